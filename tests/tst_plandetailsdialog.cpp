/*
 * Opens the plan details dialog on PlanDetails values, finds its widgets by object name and drives
 * them with QTest key events, then reads the result back through details(). The tests check three
 * things. Texts left alone come back exactly as given. Edited texts come back trimmed. The notes
 * editor takes back a keystroke that would pass 2000 characters or 100 lines, leaves the text and
 * cursor where they were, and shows a hint label beneath the field.
 */
#include "ui/plandetailsdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

// Registers PlanDetails with the meta-type system, so that QTest::addColumn and QFETCH can carry
// whole plans as one data column.
Q_DECLARE_METATYPE(PlanDetails)

namespace {

// Finds a child by object name and stops the whole run with qFatal when none matches, so a renamed
// widget fails at once rather than through a null pointer.
template <typename T> T *child(const QWidget &parent, const char *name)
{
    auto *widget = parent.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

PlanDetails details(
    const QString &customer, const QString &site, const QString &installer, const QString &notes)
{
    PlanDetails value;
    value.customer = customer;
    value.site = site;
    value.installer = installer;
    value.notes = notes;
    return value;
}

// Notes of `lines` lines and `characters` characters in all, none of them
// blank.
QString notes(int lines, int characters)
{
    QString text(QLatin1Char('n'));
    for (int line = 1; line < lines; ++line)
        text += QLatin1String("\nn");
    // Each newline counts as one character, and the last line is padded up to the total. For
    // example, notes(3, 10) builds "n\nn\nn" (5 characters) and then appends five more 'n'.
    return text + QString(characters - text.size(), QLatin1Char('n'));
}

} // namespace

// The Plan Details dialog shows the plan's texts whole and gives back exactly
// what the user changed: a text left alone comes back as it came.
class tst_PlanDetailsDialog : public QObject
{
    Q_OBJECT
private slots:
    void untouchedTextsComeBackAsTheyWere_data();
    void untouchedTextsComeBackAsTheyWere();
    void editedTextsAreTrimmed();
    void notesRefuseEditsPastTheLimits_data();
    void notesRefuseEditsPastTheLimits();
};

void tst_PlanDetailsDialog::untouchedTextsComeBackAsTheyWere_data()
{
    QTest::addColumn<PlanDetails>("plan");
    // LineLimit copies of one character: a single-line text exactly at its limit, used for the
    // customer, site and installer fields below.
    const QString line(PlanDetails::LineLimit, QChar(0x5165));
    QTest::newRow("nothing") << PlanDetails();
    QTest::newRow("spaces around every text") << details(QStringLiteral("  Acme  "),
        QStringLiteral(" Dock 4\t"), QStringLiteral(" Li "), QStringLiteral("\n  cable run  \n"));
    QTest::newRow("no-break spaces and a paragraph separator in the notes")
        << details(QString(), QString(), QString(), QString::fromUtf8("a\u00a0b\u2029c"));
    // 100 lines and 2000 characters are the same notes limits that the refusal rows below probe
    // from either side.
    QTest::newRow("every text at its limit") << details(line, line, line, notes(100, 2000));
}

void tst_PlanDetailsDialog::untouchedTextsComeBackAsTheyWere()
{
    QFETCH(PlanDetails, plan);
    PlanDetailsDialog dialog(plan);
    QCOMPARE(child<QLineEdit>(dialog, "m_lineEditCustomer")->text(), plan.customer);
    // Only the length of the notes is compared, which is enough to show the editor received every
    // character of a text as long as 2000.
    QCOMPARE(child<QPlainTextEdit>(dialog, "m_textEditNotes")->toPlainText().size(), plan.notes.size());
    // An untouched dialog must return the plan unchanged: surrounding spaces, tabs, no-break
    // spaces and the paragraph separator all survive.
    QVERIFY(dialog.details() == plan);
}

void tst_PlanDetailsDialog::editedTextsAreTrimmed()
{
    const PlanDetails plan
        = details(QStringLiteral(" Acme "), QStringLiteral(" Dock "), QString(), QStringLiteral(" n "));
    PlanDetailsDialog dialog(plan);
    // The dialog is shown so that setFocus and the key clicks reach the widgets.
    dialog.show();
    auto *customer = child<QLineEdit>(dialog, "m_lineEditCustomer");
    customer->setFocus();
    // end(false) moves the cursor past " Acme " without selecting, so the typed spaces are
    // appended instead of replacing the text.
    customer->end(false);
    QTest::keyClicks(customer, "  ");
    auto *notesEdit = child<QPlainTextEdit>(dialog, "m_textEditNotes");
    notesEdit->setFocus();
    notesEdit->moveCursor(QTextCursor::Start);
    QTest::keyClicks(notesEdit, "x ");

    // The customer was edited and comes back trimmed to "Acme". The site was not touched and keeps
    // its spaces. The notes become "x  n " after typing, then "x  n" once trimmed.
    const PlanDetails result = dialog.details();
    QCOMPARE(result.customer, QStringLiteral("Acme"));
    QCOMPARE(result.site, plan.site);
    QCOMPARE(result.notes, QStringLiteral("x  n"));
}

void tst_PlanDetailsDialog::notesRefuseEditsPastTheLimits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    // Each notes(1, n) row plus one typed character totals n + 1: 1999 and 2000 are taken, 2001 is
    // refused. The line rows start at 99 and 100 lines of 200 characters.
    QTest::newRow("a character to 1,999") << notes(1, 1998) << "x" << false;
    QTest::newRow("a character to 2,000") << notes(1, 1999) << "x" << false;
    QTest::newRow("a character past 2,000") << notes(1, 2000) << "x" << true;
    QTest::newRow("a 100th line") << notes(99, 200) << "\n" << false;
    QTest::newRow("a 101st line") << notes(100, 200) << "\n" << true;
}

// What goes past a limit is taken back and said beneath the field; the
// notes stay what they were.
void tst_PlanDetailsDialog::notesRefuseEditsPastTheLimits()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    PlanDetailsDialog dialog(details(QString(), QString(), QString(), start));
    dialog.show();
    auto *notesEdit = child<QPlainTextEdit>(dialog, "m_textEditNotes");
    auto *hint = child<QLabel>(dialog, "m_labelNotesHint");
    notesEdit->setFocus();
    notesEdit->moveCursor(QTextCursor::End);
    // The line rows press Return to add a line break; the other rows type their text as key
    // clicks.
    if (typed == QLatin1String("\n"))
        QTest::keyClick(notesEdit, Qt::Key_Return);
    else
        QTest::keyClicks(notesEdit, typed);

    QCOMPARE(hint->isVisible(), refused);
    // An accepted edit is kept untrimmed in the editor, but details() trims it; a refused edit
    // leaves both exactly at the start text.
    QCOMPARE(notesEdit->toPlainText(), refused ? start : start + typed);
    QCOMPARE(dialog.details().notes, refused ? start : QString(start + typed).trimmed());
    if (refused) {
        QCOMPARE(hint->text(), QStringLiteral("Notes hold at most 2000 characters and 100 lines."));
        // After a refusal the cursor sits back at the end of the original text, where the typing
        // began.
        QCOMPARE(notesEdit->textCursor().position(), start.size());
    }
}

QTEST_MAIN(tst_PlanDetailsDialog)
#include "tst_plandetailsdialog.moc"
