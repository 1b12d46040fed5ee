// The kit's number fields keep their limits, and say beside themselves what
// they refused, at once and in one line, until the next edit they take: a
// letter, a value past the limit, a paste that is not a number (refused
// whole, never turned into another number).
#include "toolkit/cdecimalvalidator.h"
#include "toolkit/cintvalidator.h"
#include "virad/lineeditdecimal.h"
#include "virad/lineeditinterger.h"
#include "virad/numberedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using MakeField = std::function<QWidget *(QWidget *)>;
// Lets a field factory travel as a QTest data column.
Q_DECLARE_METATYPE(MakeField)

namespace {

// The fields are either line edits or spin boxes; the static cast assumes that anything which is
// not a line edit is a QAbstractSpinBox, which holds for the four factories below.
QString textOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit->text();
    return static_cast<QAbstractSpinBox *>(field)->text();
}

// Finds the note label by its object name anywhere under the window; a label that is missing and
// one that is hidden both read as an empty string.
QString noteIn(QWidget *window)
{
    const auto *note = window->findChild<QLabel *>(QStringLiteral("m_labelFieldNote"));
    return note && note->isVisible() ? note->text() : QString();
}

// Builds an integer field limited to 0..maximum. A maxLength of 0 keeps the field's own length
// limit, and an empty limitNote keeps its own note text; for example, wholeEdit(50000, 5, "Largest
// disk: 50000 TB", "4") allows five digits.
MakeField wholeEdit(int maximum, int maxLength, const char *limitNote, const char *text)
{
    return [=](QWidget *parent) {
        auto *edit = new virad::NumberEdit(parent);
        edit->setValidator(new MovraGUIToolkit::CIntValidator(0, maximum, edit));
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        if (*limitNote)
            edit->setLimitNote(QString::fromUtf8(limitNote));
        edit->setText(QLatin1String(text));
        return edit;
    };
}

// Builds a decimal field whose validator refuses values past 204800, as the "a rate past its
// limit" row shows through its note.
MakeField rateEdit(const char *text)
{
    return [=](QWidget *parent) {
        auto *edit = new virad::NumberEdit(parent);
        edit->setValidator(new MovraGUIToolkit::CDecimalValidator(204800, 3, edit));
        edit->setText(QLatin1String(text));
        return edit;
    };
}

// The suffix is part of the spin box text, so a value of 20 reads as "20 %".
MakeField percentSpin(int value)
{
    return [=](QWidget *parent) {
        auto *spin = new virad::LineEditInterger(parent);
        spin->setRange(0, 50);
        spin->setSuffix(QStringLiteral(" %"));
        spin->setValue(value);
        return spin;
    };
}

// The starting value of 4.0 shows as "4.00" in the text, which the row with the pasted unit
// expects.
MakeField driveSizeSpin()
{
    return [](QWidget *parent) {
        auto *spin = new virad::LineEditDecimal(parent);
        spin->setRange(0.5, 100.0);
        spin->setValue(4.0);
        return spin;
    };
}

} // namespace

class tst_NumberFields : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void refusalsAreSaid_data();
    void refusalsAreSaid();
    void decimalsStayEditable();
};

void tst_NumberFields::init()
{
    // QtTest runs this before every row; the C locale fixes the decimal point as '.', and clearing
    // the clipboard keeps one row's paste out of the next.
    QLocale::setDefault(QLocale::c());
    QGuiApplication::clipboard()->clear();
}

void tst_NumberFields::refusalsAreSaid_data()
{
    QTest::addColumn<MakeField>("make");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note");

    // Typing starts with the whole text selected, as a user replacing it.
    QTest::newRow("a letter in the retention") << wholeEdit(365, 0, "", "1") << "6o" << ""
                                               << "6" << "Only digits here";
    QTest::newRow("60000 TB of disk") << wholeEdit(50000, 5, "Largest disk: 50000 TB", "4") << "60000" << ""
                                      << "6000" << "Largest disk: 50000 TB";
    QTest::newRow("a sixth digit of disk") << wholeEdit(50000, 5, "Largest disk: 50000 TB", "4") << "123456"
                                           << "" << "12345" << "Largest disk: 50000 TB";
    QTest::newRow("a rate past its limit") << rateEdit("512") << "9999999" << ""
                                           << "99999" << "At most 204800";
    QTest::newRow("a rate with a second point") << rateEdit("512") << "4.5." << ""
                                                << "4.5" << "Only one decimal point";
    QTest::newRow("a count pasted with letters and signs") << wholeEdit(1024, 0, "", "1") << ""
                                                           << "12a b-c,5" << "1" << "Only digits here";
    QTest::newRow("a paste longer than the field") << wholeEdit(50000, 5, "Largest disk: 50000 TB", "4") << ""
                                                   << "123456" << "4" << "Largest disk: 50000 TB";
    QTest::newRow("a paste past the limit") << wholeEdit(1024, 0, "", "1") << "" << "2048"
                                            << "1" << "At most 1024";
    QTest::newRow("a number pasted with spaces") << wholeEdit(1024, 0, "", "1") << "" << " 125 "
                                                 << "125" << "";
    QTest::newRow("keep free past 50 %") << percentSpin(20) << "60" << "" << "6 %" << "At most 50 %";
    QTest::newRow("a letter in keep free") << percentSpin(20) << "x" << "" << "20 %" << "Only digits here";
    QTest::newRow("keep free pasted with a comma") << percentSpin(20) << "" << "1,0" << "20 %"
                                                   << "Only digits here";
    QTest::newRow("a drive past 100 TB") << driveSizeSpin() << "1000" << "" << "100" << "At most 100";
    QTest::newRow("a letter in the drive size") << driveSizeSpin() << "8x" << "" << "8" << "Only a number here";
    QTest::newRow("a drive size pasted with its unit") << driveSizeSpin() << "" << "8 TB" << "4.00"
                                                       << "Only a number here";
}

// For example, the "60000 TB of disk" row: 6, 0, 0 and 0 are accepted, but the fifth 0 would make
// 60000, past 50000, so the text stays "6000" and the limit note appears.
void tst_NumberFields::refusalsAreSaid()
{
    QFETCH(MakeField, make);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, note);

    QWidget window;
    window.resize(300, 200);
    auto *layout = new QVBoxLayout(&window);
    QWidget *field = make(&window);
    layout->addWidget(field);
    layout->addStretch(1);
    window.show();
    // The note's isVisible is false until its window is shown, so the note checks need an exposed
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    QCOMPARE(noteIn(&window), QString());

    // Selecting everything first means the typed or pasted text replaces the starting value, as a
    // user would.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else
        static_cast<QAbstractSpinBox *>(field)->selectAll();
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        // The paste goes through the platform's standard key sequence, so the field's own paste
        // handling is what gets tested.
        QTest::keySequence(field, QKeySequence::Paste);
    } else {
        QTest::keyClicks(field, typed);
    }
    // A paste with spaces around it, " 125 ", is accepted as "125" and shows no note.
    QCOMPARE(textOf(field), shown);
    QCOMPARE(noteIn(&window), note);

    // The next edit the field takes clears the note.
    if (!note.isEmpty()) {
        // A backspace counts as an edit the field takes.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(noteIn(&window), QString());
    }
}

// A rate opened from a plan keeps its decimals and can be shortened.
void tst_NumberFields::decimalsStayEditable()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // The factory's parent is the window, and the layout then places the field.
    auto *edit = static_cast<QLineEdit *>(rateEdit("4915.2")(&window));
    layout->addWidget(edit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    // Passing false moves the cursor to the end without selecting, so each backspace removes one
    // character: "4915.2" becomes "4915.", which must still be accepted, and then "4915".
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("4915."));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("4915"));
    // Typing two decimals must be accepted after a trailing point was removed.
    QTest::keyClicks(edit, QStringLiteral(".25"));
    QCOMPARE(edit->text(), QStringLiteral("4915.25"));
    QCOMPARE(noteIn(&window), QString());
}

QTEST_MAIN(tst_NumberFields)
#include "tst_numberfields.moc"
