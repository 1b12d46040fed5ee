/*
 * Checks PlanHistory, which makes plan edits on a PlanModel through a QUndoStack. Each test builds
 * or loads a document, wraps the model in a history and changes the plan through the history's
 * methods. It then steps the stack and compares the bytes from PlanFile::write and the model's
 * modified flag. Typed input values merge until finishInputEdit, a change of shown page adds no
 * step, and changes that alter nothing add no step. setLimits bounds the steps and bytes kept,
 * dropping the oldest first.
 */
#include "catalogue/bitratecalculator.h"
#include "history/planhistory.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "tests/plangroups.h"
#include "toolkit/core/targetpath.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

using Change = std::function<void(PlanHistory &)>;
// Sets one calculator input to a value, as a field does while it is typed in.
using SetInput = std::function<void(PlanInputs &, int)>;

} // namespace

// Registers the std::function types so QTest columns can carry lambdas as row data.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(SetInput)

// Undo and redo over the plan model: every change comes back byte for byte,
// the steps say what they undo, and the plan is unmodified again once the
// history is back where it was saved.
class tst_PlanHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void undoRedoRoundTrip_data();
    void undoRedoRoundTrip();
    void typingIsOneStep();
    void oneValueIsOneStep_data();
    void oneValueIsOneStep();
    void shownPageIsNoStep();
    void undoToSavedStateIsUnmodified();
    void clearOfManyGroupsUndoes();
    void oldestStepsDropAtLimits_data();
    void oldestStepsDropAtLimits();
    void frameStandardStepsStayCompact();
    void changeOfNothingIsNoStep_data();
    void changeOfNothingIsNoStep();
};

void tst_PlanHistory::initTestCase()
{
    // The shipped tables decide the re-derived rates of a PAL/NTSC switch.
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_PlanHistory::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_PlanHistory::undoRedoRoundTrip_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("add") << Change([](PlanHistory &h) { h.addGroup(fixedGroup(4, "Quay", 3, 900, "25")); })
                         << QStringLiteral("Add \"Quay\"");
    // The step is named after the group as it was: the edit renames "Dock Cams" to "Yard", yet the
    // text still reads "Dock Cams".
    QTest::newRow("edit") << Change([](PlanHistory &h) { h.replaceGroup(2, fixedGroup(2, "Yard", 9, 1, "12")); })
                          << QStringLiteral("Edit \"Dock Cams\"");
    QTest::newRow("delete the middle group") << Change([](PlanHistory &h) { h.removeGroup(2); })
                                             << QStringLiteral("Delete \"Dock Cams\"");
    QTest::newRow("clear") << Change([](PlanHistory &h) { h.clearGroups(); }) << QStringLiteral("Clear");
    QTest::newRow("switch to NTSC") << Change([](PlanHistory &h) { h.convertFrameStandard(FrameStandard::Ntsc); })
                                    << QStringLiteral("Switch to NTSC");
    // setInputs names its step by what changed: a drive array change reads "Drive Array", while
    // headroom reads "Calculator Inputs".
    QTest::newRow("drive array") << Change([](PlanHistory &h) {
        PlanInputs inputs = h.model()->inputs();
        inputs.driveArray = DriveArray(RaidLevel::Raid5, 8.0, 6, 1);
        h.setInputs(inputs);
    }) << QStringLiteral("Drive Array");
    QTest::newRow("recording") << Change([](PlanHistory &h) {
        GroupRecording recording;
        recording.mode = GroupRecording::Mode::Motion;
        recording.activityPercent = 40;
        recording.audioKbps = 32.0;
        // The first argument is the group number, not its index: 3 is "Hall", which sits at index
        // 2.
        h.setRecording(3, recording);
    }) << QStringLiteral("Recording of \"Hall\"");
    QTest::newRow("headroom") << Change([](PlanHistory &h) {
        PlanInputs inputs = h.model()->inputs();
        inputs.headroomPercent = 15.0;
        h.setInputs(inputs);
    }) << QStringLiteral("Calculator Inputs");
    QTest::newRow("details") << Change([](PlanHistory &h) {
        PlanDetails details;
        details.site = QStringLiteral("North Quay");
        h.setDetails(details);
    }) << QStringLiteral("Plan Details");
}

void tst_PlanHistory::undoRedoRoundTrip()
{
    QFETCH(Change, change);
    QFETCH(QString, undoText);
    PlanModel model;
    PlanDocument document;
    document.groups = { fixedGroup(1, "Gate", 2, 512, "25"), fixedGroup(2, "Dock Cams", 4, 2048, "12"),
        fixedGroup(3, "Hall", 1, 100, "25") };
    // The middle group records in its own way: deleting or clearing it and
    // undoing must bring that back too.
    GroupRecording own;
    own.mode = GroupRecording::Mode::Motion;
    own.activityPercent = 30;
    own.hoursPerDay = 12;
    own.retentionDays = 31;
    own.audioKbps = 64.0;
    document.recordings = { GroupRecording(), own, GroupRecording() };
    model.loadDocument(document, QString());
    PlanHistory history(&model);
    const QByteArray before = PlanFile::write(model.document());
    // Confirms the middle group's own recording is in the file, so the byte comparisons below
    // cover it.
    QVERIFY(before.contains("\"retentionDays\": 31"));

    change(history);
    const QByteArray after = PlanFile::write(model.document());
    QVERIFY(after != before);
    QCOMPARE(history.stack()->undoText(), undoText);

    // Undo, redo, then undo again, so redo must reproduce the changed bytes exactly, not merely
    // some changed state.
    history.stack()->undo();
    QCOMPARE(PlanFile::write(model.document()), before);
    history.stack()->redo();
    QCOMPARE(PlanFile::write(model.document()), after);
    history.stack()->undo();
    QCOMPARE(PlanFile::write(model.document()), before);
}

void tst_PlanHistory::typingIsOneStep()
{
    PlanModel model;
    PlanHistory history(&model);
    PlanInputs inputs = model.inputs();
    // "4" -> "40" -> "400" in the disk-size field, then another field.
    for (const int size : { 40, 400 }) {
        inputs.diskSize = size;
        history.setInputs(inputs);
    }
    inputs.timeDailyHours = 12;
    history.setInputs(inputs);
    // 40 and 400 merge into one step, and the change of hours starts a second one.
    QCOMPARE(history.stack()->count(), 2);
    history.stack()->undo();
    QCOMPARE(model.inputs().diskSize, 400);
    history.stack()->undo();
    // The model starts with a disk size of 4, which the merged step restores in one undo.
    QCOMPARE(model.inputs().diskSize, 4);
}

void tst_PlanHistory::oneValueIsOneStep_data()
{
    QTest::addColumn<SetInput>("set");
    QTest::addColumn<int>("start");
    QTest::newRow("disk size") << SetInput([](PlanInputs &in, int v) { in.diskSize = v; }) << 4;
    QTest::newRow("time page hours") << SetInput([](PlanInputs &in, int v) { in.timeDailyHours = v; }) << 24;
    QTest::newRow("retention") << SetInput([](PlanInputs &in, int v) { in.retention = v; }) << 1;
    QTest::newRow("size page hours") << SetInput([](PlanInputs &in, int v) { in.sizeDailyHours = v; }) << 24;
    QTest::newRow("keep free") << SetInput([](PlanInputs &in, int v) { in.headroomPercent = v; }) << 0;
    QTest::newRow("drives") << SetInput([](PlanInputs &in, int v) {
        in.driveArray = DriveArray(RaidLevel::Raid5, 4.0, v, 0);
    }) << 4;
}

void tst_PlanHistory::oneValueIsOneStep()
{
    QFETCH(SetInput, set);
    QFETCH(int, start);
    PlanModel model;
    PlanHistory history(&model);
    PlanInputs inputs = model.inputs();
    set(inputs, start);
    history.setInputs(inputs);
    // Ends the merging, so setting the start value is its own step and not part of the typing
    // below.
    history.finishInputEdit();
    const PlanInputs before = model.inputs();
    const int steps = history.stack()->count();

    // "1", then "10": one value, one step.
    for (const int typed : { 1, 10 }) {
        set(inputs, typed);
        history.setInputs(inputs);
    }
    history.finishInputEdit();
    // The values 1 and 10 merged into a single step.
    QCOMPARE(history.stack()->count(), steps + 1);

    // The next value of the same field is a step of its own.
    set(inputs, 12);
    history.setInputs(inputs);
    QCOMPARE(history.stack()->count(), steps + 2);
    history.stack()->undo();
    PlanInputs ten = before;
    set(ten, 10);
    // Undo returns to 10, the value that was finished, not to 1.
    QVERIFY(model.inputs() == ten);
    history.stack()->undo();
    QVERIFY(model.inputs() == before);
}

void tst_PlanHistory::shownPageIsNoStep()
{
    PlanModel model;
    PlanHistory history(&model);
    PlanInputs inputs = model.inputs();
    inputs.retention = 3;
    history.setInputs(inputs);
    // Marks this state as saved, so the check below shows that changing the page does not set the
    // modified flag.
    history.markSaved();

    QSignalSpy results(&model, &PlanModel::resultsChanged);
    history.setShownPage(PlanInputs::Page::Size);
    QCOMPARE(model.inputs().shownPage, PlanInputs::Page::Size);
    // The page change still notifies once through resultsChanged, though it adds no step.
    QCOMPARE(results.count(), 1);
    QVERIFY(!model.isModified());
    QCOMPARE(history.stack()->count(), 1);

    // Saved with the plan all the same, and an undo leaves the page shown.
    QCOMPARE(model.document().inputs.shownPage, PlanInputs::Page::Size);
    history.stack()->undo();
    QCOMPARE(model.inputs().retention, 1);
    QCOMPARE(model.inputs().shownPage, PlanInputs::Page::Size);
    // Inputs that name the other page do not turn it either.
    inputs.shownPage = PlanInputs::Page::Time;
    // The shownPage inside setInputs is ignored; only setShownPage changes it.
    history.setInputs(inputs);
    QCOMPARE(model.inputs().shownPage, PlanInputs::Page::Size);
}

void tst_PlanHistory::undoToSavedStateIsUnmodified()
{
    PlanModel model;
    PlanHistory history(&model);
    history.addGroup(fixedGroup(1, "Gate", 2, 512, "25"));
    QVERIFY(model.isModified());
    history.markSaved();
    QVERIFY(!model.isModified());

    history.addGroup(fixedGroup(2, "Dock", 1, 64, "25"));
    QVERIFY(model.isModified());
    history.stack()->undo();
    // Back at the saved step, the plan is unmodified again.
    QVERIFY(!model.isModified());
    history.stack()->undo();
    // One step before the saved state counts as modified.
    QVERIFY(model.isModified());
    history.stack()->redo();
    QVERIFY(!model.isModified());

    // A new plan starts a new history.
    model.newPlan();
    // Clears the stack after newPlan, so no undo can reach the old plan.
    history.clear();
    QVERIFY(!model.isModified());
    QVERIFY(!history.stack()->canUndo());
}

void tst_PlanHistory::clearOfManyGroupsUndoes()
{
    PlanModel model;
    PlanDocument document;
    for (int number = 1; number <= 1000; ++number)
        document.groups.append(fixedGroup(number, QStringLiteral("G%1").arg(number), 1 + number % 7, 100.5, "25"));
    model.loadDocument(document, QString());
    PlanHistory history(&model);
    const QByteArray before = PlanFile::write(model.document());
    history.clearGroups();
    QVERIFY(model.isEmpty());
    history.stack()->undo();
    QCOMPARE(PlanFile::write(model.document()), before);
    // Ids go on growing after the undone clear.
    QCOMPARE(history.addGroup(fixedGroup(1001, "Next", 1, 1, "25")), 1001LL);
}

void tst_PlanHistory::oldestStepsDropAtLimits_data()
{
    QTest::addColumn<int>("stepLimit");
    QTest::addColumn<qint64>("byteLimit");
    QTest::addColumn<int>("adds");
    QTest::addColumn<int>("savedAfter");
    QTest::addColumn<int>("kept");

    const qint64 plenty = 1 << 20;
    // A savedAfter of -1 means markSaved is never called.
    QTest::newRow("within both limits, back to the start") << 10 << plenty << 5 << -1 << 5;
    QTest::newRow("the step limit drops the oldest") << 3 << plenty << 7 << -1 << 3;
    // With 3 of 7 steps kept, states 4 to 7 remain reachable and state 2 is not among them, so
    // every reachable state is modified.
    QTest::newRow("the saved state among the dropped") << 3 << plenty << 7 << 2 << 3;
    QTest::newRow("the saved state among the kept") << 3 << plenty << 7 << 5 << 3;
    // A 1-byte limit still keeps the newest step, so one undo remains.
    QTest::newRow("the newest stays over the byte limit") << 100 << qint64(1) << 4 << 4 << 1;
}

// Past a limit the oldest steps go; what stays still undoes and redoes to
// the same files, and the saved state is unmodified only while it can be
// reached.
void tst_PlanHistory::oldestStepsDropAtLimits()
{
    QFETCH(int, stepLimit);
    QFETCH(qint64, byteLimit);
    QFETCH(int, adds);
    QFETCH(int, savedAfter);
    QFETCH(int, kept);

    PlanModel model;
    PlanHistory history(&model);
    history.setLimits(stepLimit, byteLimit);
    QVector<QByteArray> states { PlanFile::write(model.document()) };
    for (int number = 1; number <= adds; ++number) {
        history.addGroup(fixedGroup(number, QStringLiteral("Gate %1").arg(number), number, 64.0 * number));
        states.append(PlanFile::write(model.document()));
        if (number == savedAfter)
            history.markSaved();
    }
    QCOMPARE(history.stack()->count(), kept);
    // The plan is modified unless the save came after the last add.
    QVERIFY(model.isModified() == (savedAfter != adds));

    // Without a save, the state the history started at counts as saved.
    const int saved = qMax(0, savedAfter);
    while (history.stack()->canUndo())
        history.stack()->undo();
    // Walks every reachable state from the oldest. For example, 7 adds with 3 kept gives states 4
    // to 7. The redo after the last state does nothing.
    for (int state = adds - kept; state <= adds; ++state) {
        QCOMPARE(PlanFile::write(model.document()), states.at(state));
        QCOMPARE(model.isModified(), state != saved);
        history.stack()->redo();
    }
    QVERIFY(!history.stack()->canRedo());

    // A step after an undo replaces the steps above it, within the limits.
    history.stack()->undo();
    history.addGroup(fixedGroup(99, QStringLiteral("Late"), 1, 1.0));
    QVERIFY(history.stack()->count() <= kept);
    history.stack()->undo();
    QCOMPARE(PlanFile::write(model.document()), states.at(adds - 1));
}

// A PAL/NTSC switch keeps what moved, not the plan: ten switches of 2000
// groups fit where two copies of the plan per switch would not.
void tst_PlanHistory::frameStandardStepsStayCompact()
{
    // The rate computed for 1080P at 25 fps, truncated like the rates the groups carry.
    const double computed = std::trunc(BitrateCalculator().calculateChannelBitrate(0, QStringLiteral("1080P"), 25.0));
    QVERIFY(computed > 0);
    PlanModel model;
    PlanDocument document;
    for (int number = 1; number <= 2000; ++number) {
        // Every third group at a rate of its own, every fifth a scene group.
        StructDeviceItem group = fixedGroup(number, QStringLiteral("Camera %1").arg(number), 1 + number % 8,
            number % 3 ? computed : 333.0, number % 5 ? QStringLiteral("25") : QString());
        if (number % 5 == 0)
            group.strScenceName = QStringLiteral("Office");
        document.groups.append(group);
    }
    model.loadDocument(document, QString());
    PlanHistory history(&model);
    // The byte limit is set to 1 MB.
    history.setLimits(100, 1 << 20);
    const QByteArray before = PlanFile::write(model.document());

    for (int round = 0; round < 10; ++round)
        history.convertFrameStandard(round % 2 ? FrameStandard::Pal : FrameStandard::Ntsc);
    const QByteArray after = PlanFile::write(model.document());
    // All ten switches stay within the byte limit.
    QCOMPARE(history.stack()->count(), 10);
    QVERIFY(history.keptBytes() <= history.byteLimit());

    history.stack()->undo();
    const QByteArray ntsc = PlanFile::write(model.document());
    // The undone step returns to the NTSC state, where every frame rate has moved from 25 to 30.
    QVERIFY(ntsc.contains("\"frameRate\": 30"));
    QVERIFY(!ntsc.contains("\"frameRate\": 25"));
    while (history.stack()->canUndo())
        history.stack()->undo();
    QCOMPARE(PlanFile::write(model.document()), before);
    while (history.stack()->canRedo())
        history.stack()->redo();
    QCOMPARE(PlanFile::write(model.document()), after);

}

void tst_PlanHistory::changeOfNothingIsNoStep_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<Change>("change");

    // The other rows repeat values the loaded document already holds: customer, disk size 8 with
    // all other inputs at their defaults, and group 1's 32 kbps audio.
    QTest::newRow("clear of an empty plan") << true << Change([](PlanHistory &h) { h.clearGroups(); });
    QTest::newRow("the same details again") << false << Change([](PlanHistory &h) {
        PlanDetails details;
        details.customer = QStringLiteral("Harbour office");
        h.setDetails(details);
    });
    QTest::newRow("the same inputs again") << false << Change([](PlanHistory &h) {
        PlanInputs inputs;
        inputs.diskSize = 8;
        h.setInputs(inputs);
    });
    QTest::newRow("the same recording again") << false << Change([](PlanHistory &h) {
        GroupRecording recording;
        recording.audioKbps = 32.0;
        h.setRecording(1, recording);
    });
}

void tst_PlanHistory::changeOfNothingIsNoStep()
{
    QFETCH(bool, empty);
    QFETCH(Change, change);
    PlanModel model;
    PlanDocument document;
    if (!empty) {
        document.groups = { fixedGroup(1, "Gate", 2, 512, "25") };
        GroupRecording recording;
        recording.audioKbps = 32.0;
        document.recordings = { recording };
        document.details.customer = QStringLiteral("Harbour office");
        document.inputs.diskSize = 8;
    }
    // Loaded with a path, so the model starts unmodified and any real step would mark it modified.
    model.loadDocument(document, QStringLiteral("/plans/harbour.orvane"));
    PlanHistory history(&model);

    change(history);
    // Nothing to undo, and nothing to save.
    QCOMPARE(history.stack()->count(), 0);
    QVERIFY(!model.isModified());
}

QTEST_MAIN(tst_PlanHistory)
#include "tst_planhistory.moc"
