/*
 * Tests the plan model by logging its signals in order, then checking what each operation emits,
 * when the modified flag moves, and when nothing is emitted at all. SignalLog turns each signal
 * into one word, or a word and a group id, and take() hands back the words since the last call.
 * Each test builds its own PlanModel, so no test's state reaches another. Other tests check that a
 * removed group is restored to its old position and that a document survives the model byte for
 * byte. They also check that the model's figures equal those PlanSummary computes from the model's
 * document.
 */
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "plan/plansummary.h"
#include "tests/plangroups.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The model's signals in the order they came, one word each.
class SignalLog : public QObject
{
public:
    // Each connection uses the log as its context, so the lambdas stop being called once the log
    // is destroyed.
    explicit SignalLog(PlanModel *model)
    {
        connect(model, &PlanModel::groupAdded, this, [this](long long id) { add("added", id); });
        connect(model, &PlanModel::groupChanged, this, [this](long long id) { add("changed", id); });
        connect(model, &PlanModel::groupRemoved, this, [this](long long id) { add("removed", id); });
        connect(model, &PlanModel::groupsReset, this, [this] { add("reset"); });
        connect(model, &PlanModel::totalChanged, this, [this] { add("total"); });
        connect(model, &PlanModel::inputsChanged, this, [this] { add("inputs"); });
        connect(model, &PlanModel::resultsChanged, this, [this] { add("results"); });
        // The new value of the flag is logged, not just the fact that it changed.
        connect(model, &PlanModel::modifiedChanged, this,
            [this](bool modified) { add(modified ? "modified" : "unmodified"); });
    }
    // Emptying the log on each take means each check sees only the signals of the operations since
    // the previous take.
    QStringList take()
    {
        const QStringList words = m_words;
        m_words.clear();
        return words;
    }

private:
    // An id of 0 is logged as the bare word, as for signals that carry no id; the ids used here
    // start at 1.
    void add(const char *word, long long id = 0)
    {
        // For example, add("removed", 1) appends "removed 1" and add("total") appends "total".
        m_words.append(id ? QStringLiteral("%1 %2").arg(QLatin1String(word)).arg(id) : QLatin1String(word));
    }
    QStringList m_words;
};

} // namespace

// The plan model: the one owner of the plan. Its operations, the order of
// its signals, and its figures against the summary a script gets.
class tst_PlanModel : public QObject
{
    Q_OBJECT
private slots:
    void signalsOfEachOperation();
    void restoredGroupReturnsToItsPosition_data();
    void restoredGroupReturnsToItsPosition();
    void documentRoundTrip();
    void figuresAreTheSummarys_data();
    void figuresAreTheSummarys();
};

void tst_PlanModel::signalsOfEachOperation()
{
    PlanModel model;
    SignalLog log(&model);

    QCOMPARE(model.addGroup(fixedGroup(1, "Gate", 2, 512)), 1);
    // The group's own signal comes first, then the total, then the results; "modified" appears
    // here only because the plan was not modified before.
    QCOMPARE(log.take(), QStringList({ "added 1", "total", "results", "modified" }));
    QVERIFY(model.replaceGroup(1, fixedGroup(1, "Gate", 4, 512)));
    // The plan is already modified, so this change does not emit "modified" again.
    QCOMPARE(log.take(), QStringList({ "changed 1", "total", "results" }));
    // Id 7 was never handed out, so the replace fails and emits nothing.
    QVERIFY(!model.replaceGroup(7, fixedGroup(7, "Nowhere", 1, 1)));
    QVERIFY(log.take().isEmpty());

    PlanInputs inputs = model.inputs();
    inputs.diskSize = 8;
    model.setInputs(inputs);
    // Inputs do not change the total bitrate, so there is no "total" here, only the results.
    QCOMPARE(log.take(), QStringList({ "inputs", "results" }));
    model.setInputs(inputs);
    QVERIFY(log.take().isEmpty());

    QVERIFY(model.removeGroup(1));
    QCOMPARE(log.take(), QStringList({ "removed 1", "total", "results" }));
    // Ids are not reused: after group 1 is removed, this new group gets id 2, as the expected
    // "added 2" shows.
    model.addGroup(fixedGroup(1, "Dock", 1, 100));
    model.clearGroups();
    // Clearing emits one "reset" for all groups rather than a removal for each one.
    QCOMPARE(log.take(), QStringList({ "added 2", "total", "results", "reset", "total", "results" }));

    // Loading is a new plan: unmodified, ids from 1 again.
    PlanDocument document;
    document.groups = { fixedGroup(1, "A", 1, 1), fixedGroup(2, "B", 1, 2) };
    // The file name the model reports is the last part of this path.
    model.loadDocument(document, QStringLiteral("/plans/x.orvane"));
    QCOMPARE(log.take(), QStringList({ "reset", "inputs", "total", "results", "unmodified" }));
    QCOMPARE(model.ids(), QVector<long long>({ 1, 2 }));
    QCOMPARE(model.fileName(), QStringLiteral("x.orvane"));

    // Details are part of the plan: a change to them is a change to save,
    // the same details again are none.
    PlanDetails details;
    details.customer = QStringLiteral("Harbour office");
    model.setDetails(details);
    QCOMPARE(model.details(), details);
    QCOMPARE(log.take(), QStringList({ "modified" }));
    // Taking the log after clearing the flag throws away the "unmodified" word, so the next check
    // starts from a clean plan and an empty log.
    model.setModified(false);
    log.take();
    model.setDetails(details);
    QVERIFY(log.take().isEmpty());

    // A group's recording set to what it is already changes nothing.
    GroupRecording audio;
    audio.audioKbps = 32.0;
    // Group 1 here is the "A" group of the loaded document.
    QVERIFY(model.setRecording(1, audio));
    QCOMPARE(log.take(), QStringList({ "changed 1", "total", "results", "modified" }));
    model.setModified(false);
    log.take();
    QVERIFY(model.setRecording(1, audio));
    QVERIFY(log.take().isEmpty());
}

// Each row removes the first, an inner or the last of four groups, and gives the index where that
// id must reappear.
void tst_PlanModel::restoredGroupReturnsToItsPosition_data()
{
    QTest::addColumn<long long>("removed");
    QTest::addColumn<int>("position");
    QTest::newRow("first of four") << 1LL << 0;
    QTest::newRow("second of four") << 2LL << 1;
    QTest::newRow("last of four") << 4LL << 3;
}

void tst_PlanModel::restoredGroupReturnsToItsPosition()
{
    QFETCH(long long, removed);
    QFETCH(int, position);
    PlanModel model;
    for (int number = 1; number <= 4; ++number)
        model.addGroup(fixedGroup(number, QStringLiteral("G%1").arg(number), number, 100));
    // The whole written file is the reference, so the restore must bring back the group's contents
    // and its position, not just its id.
    const QByteArray before = PlanFile::write(model.document());
    // The record is taken before the removal, while the group still exists.
    const StructDeviceItem record = model.group(removed);
    QVERIFY(model.removeGroup(removed));
    QCOMPARE(model.plan().indexOf(removed), -1);

    // The spy is created after the removal, so it counts only the restore's groupAdded.
    QSignalSpy added(&model, &PlanModel::groupAdded);
    QVERIFY(model.restoreGroup(removed, record));
    QCOMPARE(added.count(), 1);
    QCOMPARE(model.plan().indexOf(removed), position);
    QCOMPARE(PlanFile::write(model.document()), before);
    // An id never handed out, or one in use, cannot be restored.
    QVERIFY(!model.restoreGroup(removed, record));
    QVERIFY(!model.restoreGroup(9, record));
}

void tst_PlanModel::documentRoundTrip()
{
    PlanDocument document;
    // The document combines NTSC, non-ASCII group names, fractional bitrates, non-default inputs
    // and notes with a line break.
    document.frameStandard = FrameStandard::Ntsc;
    for (int number = 1; number <= 5; ++number)
        document.groups.append(fixedGroup(number, QString::fromUtf8("组 %1").arg(number), number, 333.33 * number));
    document.inputs.retention = 9;
    document.inputs.shownPage = PlanInputs::Page::Size;
    document.details.customer = QStringLiteral("Harbour Board");
    document.details.notes = QStringLiteral("Two gates\nand a quay");
    const QByteArray bytes = PlanFile::write(document);

    PlanModel model;
    model.loadDocument(document, QString());
    // Comparing the written bytes covers every part of the document the file holds, not only the
    // fields named here.
    QCOMPARE(PlanFile::write(model.document()), bytes);
    const PlanReadResult read = PlanFile::read(bytes);
    QVERIFY(read.ok);
    // The details are also checked after reading them back from those bytes.
    QCOMPARE(read.document.details, document.details);
}

void tst_PlanModel::figuresAreTheSummarys_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<int>("retention");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("size");
    // The expected day and size figures are strings, so the model's display format is checked
    // along with the value.
    QTest::newRow("512 kbps on 4 TB, one week") << 512.0 << 1 << QStringLiteral("704") << QStringLiteral("40");
    QTest::newRow("50 kbps on 4 TB, beyond 3650 days") << 50.0 << 1 << QStringLiteral("0") << QStringLiteral("4");
    QTest::newRow("2048 kbps, 300 weeks") << 2048.0 << 300 << QStringLiteral("176") << QStringLiteral("48");
}

void tst_PlanModel::figuresAreTheSummarys()
{
    QFETCH(double, kbps);
    QFETCH(int, retention);
    QFETCH(QString, days);
    QFETCH(QString, size);
    PlanModel model;
    model.addGroup(fixedGroup(1, "One", 1, kbps));
    PlanInputs inputs = model.inputs();
    inputs.retention = retention;
    model.setInputs(inputs);

    // The model's results come after setInputs, so they reflect the row's retention.
    QCOMPARE(model.timeResult().day, days);
    QCOMPARE(model.sizeResult().size, size);
    const QJsonObject summary = PlanSummary::summary(model.document());
    // The summary gets the model's own document, so both figures come from the same plan; QCOMPARE
    // compares doubles fuzzily.
    QCOMPARE(summary.value("totalKbps").toDouble(), model.totalKbps());
    QCOMPARE(summary.value("time").toObject().value("exactDays").toDouble(), model.timeResult().exactDays);
    QCOMPARE(summary.value("size").toObject().value("exactGB").toDouble(), model.sizeResult().exactGB);
}

QTEST_GUILESS_MAIN(tst_PlanModel)
#include "tst_planmodel.moc"
