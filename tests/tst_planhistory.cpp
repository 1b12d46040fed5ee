#include "history/planhistory.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "tests/plangroups.h"

#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

using Change = std::function<void(PlanHistory &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

// Undo and redo over the plan model: every change comes back byte for byte,
// the steps say what they undo, and the plan is unmodified again once the
// history is back where it was saved.
class tst_PlanHistory : public QObject
{
    Q_OBJECT
private slots:
    void undoRedoRoundTrip_data();
    void undoRedoRoundTrip();
    void typingIsOneStep();
    void undoToSavedStateIsUnmodified();
    void clearOfManyGroupsUndoes();
    void changeOfNothingIsNoStep_data();
    void changeOfNothingIsNoStep();
    void pageSwitchesAreStepsOfTheirOwn();
};

void tst_PlanHistory::undoRedoRoundTrip_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("undoText");

    QTest::newRow("add") << Change([](PlanHistory &h) { h.addGroup(fixedGroup(4, "Quay", 3, 900, "25")); })
                         << QStringLiteral("Add \"Quay\"");
    QTest::newRow("edit") << Change([](PlanHistory &h) { h.replaceGroup(2, fixedGroup(2, "Yard", 9, 1, "12")); })
                          << QStringLiteral("Edit \"Dock Cams\"");
    QTest::newRow("delete the middle group") << Change([](PlanHistory &h) { h.removeGroup(2); })
                                             << QStringLiteral("Delete \"Dock Cams\"");
    QTest::newRow("clear") << Change([](PlanHistory &h) { h.clearGroups(); }) << QStringLiteral("Clear");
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
    QVERIFY(before.contains("\"retentionDays\": 31"));

    change(history);
    const QByteArray after = PlanFile::write(model.document());
    QVERIFY(after != before);
    QCOMPARE(history.stack()->undoText(), undoText);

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
    QCOMPARE(history.stack()->count(), 2);
    history.stack()->undo();
    QCOMPARE(model.inputs().diskSize, 400);
    history.stack()->undo();
    QCOMPARE(model.inputs().diskSize, 4);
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
    QVERIFY(!model.isModified());
    history.stack()->undo();
    QVERIFY(model.isModified());
    history.stack()->redo();
    QVERIFY(!model.isModified());

    // A new plan starts a new history.
    model.newPlan();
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

void tst_PlanHistory::changeOfNothingIsNoStep_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<Change>("change");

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
    model.loadDocument(document, QStringLiteral("/plans/harbour.orvane"));
    PlanHistory history(&model);

    change(history);
    // Nothing to undo, and nothing to save.
    QCOMPARE(history.stack()->count(), 0);
    QVERIFY(!model.isModified());
}

void tst_PlanHistory::pageSwitchesAreStepsOfTheirOwn()
{
    PlanModel model;
    PlanHistory history(&model);
    PlanInputs inputs = model.inputs();
    // Unlike typing in one field, each switch is undone on its own.
    inputs.shownPage = PlanInputs::Page::Size;
    history.setInputs(inputs);
    inputs.shownPage = PlanInputs::Page::Time;
    history.setInputs(inputs);
    QCOMPARE(history.stack()->count(), 2);
    history.stack()->undo();
    QCOMPARE(model.inputs().shownPage, PlanInputs::Page::Size);
    history.stack()->undo();
    QCOMPARE(model.inputs().shownPage, PlanInputs::Page::Time);
}

QTEST_MAIN(tst_PlanHistory)
#include "tst_planhistory.moc"
