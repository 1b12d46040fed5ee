// The calculator's inputs on the real main window, as a user meets them:
// one typed value is one step to undo and an undo shows its figures at
// once; showing the other page changes nothing in the plan; the wheel over
// a field that has no focus scrolls the page; a refused key or paste is said
// beside the field, in the calculator and in the device editor alike.
#include "history/planhistory.h"
#include "plan/drivearray.h"
#include "plan/planmodel.h"
#include "toolkit/core/targetpath.h"
#include "ui/orvanemainpage.h"

#include "tests/mainwindowfixture.h"
#include "tests/wheelevents.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextDocument>
#include <QUndoStack>
#include <QtTest>

using namespace MainWindowFixture;

namespace {

// Label texts may carry markup, so this renders the HTML and collapses whitespace before comparing
// it with plain expected text.
QString plainText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().simplified();
}

} // namespace

// Each test builds its own OrvaneMainPage, so undo stacks and modified flags never carry over
// between tests.
class tst_CalculatorInputs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void undoShowsItsFigures();
    void oneTypedValueIsOneStep_data();
    void oneTypedValueIsOneStep();
    void showingThePageIsNoChange();
    void wheelScrollsPastFields();
    void refusalsAreSaid_data();
    void refusalsAreSaid();

private:
    void open(OrvaneMainPage &window);
    void typeInto(QWidget *field, const QString &text);
    PlanHistory *history(OrvaneMainPage &window) { return window.findChild<PlanHistory *>(); }
};

void tst_CalculatorInputs::initTestCase()
{
    // The shipped catalogue: H.264 CIF is 512 kbps at 25 frames per second.
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_CalculatorInputs::cleanupTestCase()
{
    // An empty path clears the override for whatever runs after this case.
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_CalculatorInputs::init()
{
    // Set before each test so that texts built here with QLocale() and the digits typed into
    // fields use the same format as the widgets.
    QLocale::setDefault(QLocale::c());
}

void tst_CalculatorInputs::open(OrvaneMainPage &window)
{
    // Connections must be made before the window is shown and used, or typed values would not
    // reach the plan.
    window.initConnections();
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Calculator figures need at least one group, so every window opened here starts with one.
    addGroup(window, QStringLiteral("40"));
}

// Replaces a field's value the way a user does, and leaves it with Tab.
void tst_CalculatorInputs::typeInto(QWidget *field, const QString &text)
{
    QVERIFY(field);
    field->setFocus();
    // Selecting everything first makes the typed text replace the value instead of being inserted
    // into it.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else
        static_cast<QAbstractSpinBox *>(field)->selectAll();
    QTest::keyClicks(field, text);
    // Tab moves focus away, which is when the field commits its value as one step.
    QTest::keyClick(field, Qt::Key_Tab);
}

void tst_CalculatorInputs::undoShowsItsFigures()
{
    OrvaneMainPage window;
    open(window);
    PlanModel *model = history(window)->model();
    // Ticks the drive-array box, so the array's fields and the drives-needed line are in play.
    child<QAbstractButton>(&window, "m_checkBoxDriveArray")->click();
    // m_btnOFF on the top tab bar shows the size page.
    QTest::mouseClick(child<QAbstractButton>(child<QWidget>(&window, "m_topTabBar"), "m_btnOFF"), Qt::LeftButton);
    typeInto(child<QLineEdit>(&window, "m_lineEditSaveTime"), QStringLiteral("30"));
    child<QAbstractButton>(&window, "m_radioBtnDay")->click();

    auto *keepFree = child<QSpinBox>(&window, "m_spinHeadroom");
    typeInto(keepFree, QStringLiteral("5"));
    const PlanInputs atFive = model->inputs();
    typeInto(keepFree, QStringLiteral("10"));
    QCOMPARE(model->inputs().headroomPercent, 10.0);

    // Ctrl+Z goes to whatever holds focus after the Tab, which shows that the shortcut works from
    // the window and not only from the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(keepFree->value(), 5);
    // The whole set of inputs, not just the spin box, must return to its value at 5.
    QVERIFY(model->inputs() == atFive);
    // The figures of 5 %, on the page and in the drive array's line.
    const SizeResult expected = atFive.sizeResult(model->totalKbps());
    // The result is rebuilt from the restored inputs and the current total kbps, so stale figures
    // from 10 would fail here.
    QCOMPARE(plainText(child<QLabel>(&window, "m_labelDisplaySize")),
        QStringLiteral("%1 %2").arg(expected.size, expected.unit));
    QVERIFY2(child<QLabel>(&window, "m_labelExactSize")->text().startsWith(
                 StorageResults::exactText(expected.exactGB, QLocale()) + QLatin1String(" GB")),
        qPrintable(child<QLabel>(&window, "m_labelExactSize")->text()));
    const DriveArray array = atFive.driveArray;
    QCOMPARE(child<QLabel>(&window, "m_labelDrivesNeeded")->text(),
        DriveArray::drivesNeededText(array.drivesNeeded(expected.exactGB), array.hotSpares()));
}

void tst_CalculatorInputs::oneTypedValueIsOneStep_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("sizeSide");
    QTest::addColumn<QString>("typed");

    QTest::newRow("disk size") << "m_lineEditGT" << false << "10";
    QTest::newRow("hours of the time page") << "m_spinBoxTime" << false << "10";
    QTest::newRow("retention") << "m_lineEditSaveTime" << true << "10";
    QTest::newRow("hours of the size page") << "m_spinBoxDailyTime" << true << "10";
    QTest::newRow("keep free") << "m_spinHeadroom" << false << "10";
    QTest::newRow("drives") << "m_spinDrives" << true << "10";
    QTest::newRow("drive size") << "m_spinDriveSize" << false << "10";
}

void tst_CalculatorInputs::oneTypedValueIsOneStep()
{
    QFETCH(QString, field);
    QFETCH(bool, sizeSide);
    QFETCH(QString, typed);

    OrvaneMainPage window;
    open(window);
    // The array's fields are open; the disk-size field then shows its capacity.
    if (field != QLatin1String("m_lineEditGT"))
        child<QAbstractButton>(&window, "m_checkBoxDriveArray")->click();
    // Rows marked as size side need the size page shown for their field to be visible.
    if (sizeSide)
        QTest::mouseClick(
            child<QAbstractButton>(child<QWidget>(&window, "m_topTabBar"), "m_btnOFF"), Qt::LeftButton);
    QUndoStack *stack = history(window)->stack();
    const PlanInputs before = history(window)->model()->inputs();
    const int steps = stack->count();

    typeInto(child<QWidget>(&window, qPrintable(field)), typed);
    // Typing "10" changes the field on every key, yet the stack must grow by exactly one command.
    QCOMPARE(stack->count(), steps + 1);
    stack->undo();
    // Undoing that single command must bring back every input, compared with PlanInputs' ==.
    QVERIFY(history(window)->model()->inputs() == before);
}

void tst_CalculatorInputs::showingThePageIsNoChange()
{
    OrvaneMainPage window;
    open(window);
    PlanHistory *plan = history(window);
    // A saved point is needed for isModified and the window title to mean anything below.
    plan->markSaved();
    const int steps = plan->stack()->count();

    QWidget *sides = child<QWidget>(&window, "m_topTabBar");
    QTest::mouseClick(child<QAbstractButton>(sides, "m_btnOFF"), Qt::LeftButton);
    QVERIFY(child<QLabel>(&window, "m_labelDisplaySize")->isVisible());
    QVERIFY(!plan->model()->isModified());
    QCOMPARE(plan->stack()->count(), steps);
    // No asterisk in the title means the window does not report unsaved changes.
    QVERIFY(window.windowTitle().indexOf(QLatin1Char('*')) < 0);
    // Still the page a saved plan names.
    QCOMPARE(plan->model()->document().inputs.shownPage, PlanInputs::Page::Size);
    // Switching back to the other page must not mark the plan modified either.
    QTest::mouseClick(child<QAbstractButton>(sides, "m_btnON"), Qt::LeftButton);
    QVERIFY(!plan->model()->isModified());
}

void tst_CalculatorInputs::wheelScrollsPastFields()
{
    OrvaneMainPage window;
    open(window);
    child<QAbstractButton>(&window, "m_checkBoxDriveArray")->click();
    auto *keepFree = child<QSpinBox>(&window, "m_spinHeadroom");
    typeInto(keepFree, QStringLiteral("20"));
    // Saved after typing, so any change the wheel makes shows up as a modification.
    history(window)->markSaved();
    // Focus is parked on a field outside the list, so none of the wheeled fields starts with
    // focus.
    child<QWidget>(&window, "m_lineEditChannelName")->setFocus();

    const QStringList fields { "m_spinHeadroom", "m_comboRaidLevel", "m_spinDriveSize", "m_spinDrives",
        "m_spinBoxTime", "m_horizontalSliderTime", "m_comboBoxResolution" };
    for (const QString &name : fields) {
        QWidget *field = child<QWidget>(&window, qPrintable(name));
        QVERIFY2(field && field->isVisible(), qPrintable(name));
        wheelOver(field);
        wheelOver(field, 1);
        // The wheel must not move focus into the field it passes over.
        QVERIFY2(!field->hasFocus(), qPrintable(name));
    }
    // A wheel event that changed the spin box would leave a value other than 20.
    QCOMPARE(keepFree->value(), 20);
    QVERIFY(!history(window)->model()->isModified());
}

void tst_CalculatorInputs::refusalsAreSaid_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("note");

    // shown is the field's text after the input and note is the text of the single
    // m_labelFieldNote label; a non-empty pasted value selects a paste instead of typed keys.
    QTest::newRow("retention 6o") << "m_lineEditSaveTime" << "6o" << "" << "6" << "Only digits here";
    // The first four digits are kept and the fifth is refused, leaving 6000.
    QTest::newRow("disk 60000 TB") << "m_lineEditGT" << "60000" << "" << "6000" << "Largest disk: 50000 TB";
    QTest::newRow("rate 9999999") << "m_lineEditScenceRecommandRate" << "9999999" << ""
                                  << "99999" << "At most 204800";
    QTest::newRow("count pasted as 12a b-c,5") << "m_lineEditChannelCounts" << "" << "12a b-c,5"
                                               << "1" << "Only digits here";
    // A spin box's text includes its suffix, hence "6 %" after the second digit is refused.
    QTest::newRow("keep free 60") << "m_spinHeadroom" << "60" << "" << "6 %" << "At most 50 %";
}

void tst_CalculatorInputs::refusalsAreSaid()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, note);

    OrvaneMainPage window;
    window.initConnections();
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // These three fields belong to the calculator and need a group before they show figures; the
    // other rows use the device editor.
    const bool calculator = field == QLatin1String("m_spinHeadroom") || field == QLatin1String("m_lineEditGT")
        || field == QLatin1String("m_lineEditSaveTime");
    if (calculator)
        addGroup(window, QStringLiteral("4"));
    // Retention is on the size page, so that page is shown first.
    if (field == QLatin1String("m_lineEditSaveTime"))
        QTest::mouseClick(
            child<QAbstractButton>(child<QWidget>(&window, "m_topTabBar"), "m_btnOFF"), Qt::LeftButton);
    if (field == QLatin1String("m_lineEditChannelCounts"))
        child<QLineEdit>(&window, "m_lineEditChannelCounts")->setText(QStringLiteral("1"));

    QWidget *target = child<QWidget>(&window, qPrintable(field));
    QVERIFY2(target && target->isVisible(), qPrintable(field));
    target->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        edit->selectAll();
    else
        static_cast<QAbstractSpinBox *>(target)->selectAll();
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(target, QKeySequence::Paste);
    } else {
        QTest::keyClicks(target, typed);
    }
    auto *edit = qobject_cast<QLineEdit *>(target);
    // Line edits and spin boxes expose their text through different classes.
    QCOMPARE(edit ? edit->text() : static_cast<QAbstractSpinBox *>(target)->text(), shown);
    const auto *shownNote = window.findChild<QLabel *>(QStringLiteral("m_labelFieldNote"));
    QVERIFY(shownNote && shownNote->isVisible());
    QCOMPARE(shownNote->text(), note);
    // Beside the field, whole in the window.
    const QRect fieldRect(target->mapTo(&window, QPoint(0, 0)), target->size());
    QVERIFY(window.rect().contains(shownNote->geometry()));
    // The note must touch the field, directly below it or directly above it, with two pixels of
    // slack.
    QVERIFY(qAbs(shownNote->geometry().top() - fieldRect.bottom()) <= 2
        || qAbs(shownNote->geometry().bottom() - fieldRect.top()) <= 2);
}

QTEST_MAIN(tst_CalculatorInputs)
#include "tst_calculatorinputs.moc"
