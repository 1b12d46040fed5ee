/*
 * Exercises the plan model in memory against the catalogue staged at ORVANE_STAGE_DIR. Plan hands
 * out group ids that only grow, keeps order when a group is replaced, and sums channels and
 * bitrates, with audio added per channel. PlanDocument and PlanFile are checked for how a group's
 * "(n)" name suffix is stripped, written and read back, and DeviceGroup::isPossible for which
 * channel and rate pairs it allows. The PAL/NTSC rows convert a one-group plan through a
 * BitrateCalculator and check the frame rate, the per-channel rate and whether the group is
 * reported as changed.
 */
#include "catalogue/bitratecalculator.h"
#include "plan/plan.h"
#include "plan/plandocument.h"
#include "plan/planfile.h"
#include "toolkit/core/targetpath.h"

#include <QtTest>

// Lets whole device records travel as a data column in frameStandard.
Q_DECLARE_METATYPE(StructDeviceItem)

namespace {

// Builds a group record with H.264 encoding and the name kind + "(1)"; for example, group("DVR",
// 3, 300) is three channels at 300 kbps each, at 25 frames and 1080P.
StructDeviceItem group(const QString &kind, int channels, double kbps, const QString &frameRate = "25",
    const QString &resolution = "1080P", const QString &scene = QString())
{
    StructDeviceItem item;
    item.strDeviceType = kind;
    item.strChannelName = kind + "(1)";
    item.iChannelCounts = channels;
    item.dBitrate = kbps;
    item.strFrameRate = frameRate;
    item.strResolution = resolution;
    item.strEncodeType = QStringLiteral("H.264");
    item.strScenceName = scene;
    return item;
}

} // namespace

// The plan as data: ids, order, totals and the PAL/NTSC re-rating, on the
// catalogue the program ships.
class tst_Plan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void idsOnlyGrow();
    void replaceKeepsIdAndPosition();
    void totals();
    void baseName_data();
    void baseName();
    void namesReadBackAsWritten_data();
    void namesReadBackAsWritten();
    void possibleGroups_data();
    void possibleGroups();
    void frameStandard_data();
    void frameStandard();
};

void tst_Plan::initTestCase()
{
    // Points the target path at the staged program folder so the calculator reads the catalogue
    // the program ships.
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_Plan::cleanupTestCase()
{
    // An empty string clears the override.
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

// The trace: ids 1 and 2 are given out, 2 is removed (and a second removal fails), the next add
// gets 3 rather than 2, and after clear() the count goes on to 4.
void tst_Plan::idsOnlyGrow()
{
    Plan plan;
    QCOMPARE(plan.add(group("IPC", 1, 100)), 1);
    QCOMPARE(plan.add(group("IPC", 1, 100)), 2);
    QVERIFY(plan.remove(2));
    QVERIFY(!plan.remove(2));
    QCOMPARE(plan.add(group("IPC", 1, 100)), 3);
    plan.clear();
    QVERIFY(plan.isEmpty());
    QCOMPARE(plan.add(group("IPC", 1, 100)), 4);
    QCOMPARE(plan.ids(), (QVector<Plan::GroupId> { 4 }));
}

void tst_Plan::replaceKeepsIdAndPosition()
{
    Plan plan;
    plan.add(group("IPC", 1, 100));
    const Plan::GroupId middle = plan.add(group("IPC", 2, 200));
    plan.add(group("DVR", 3, 300));
    // The replacement also changes the kind, so the middle group becomes a DVR group of 5 channels
    // at 50 kbps.
    QVERIFY(plan.replace(middle, group("DVR", 5, 50)));
    QVERIFY(!plan.replace(99, group("DVR", 5, 50)));
    QCOMPARE(plan.ids(), (QVector<Plan::GroupId> { 1, 2, 3 }));
    QCOMPARE(plan.group(middle).channels(), 5);
    QCOMPARE(plan.group(middle).kind(), DeviceKind::Dvr);
    // The total after the replacement is 1 × 100 + 5 × 50 + 3 × 300 = 1250.
    QCOMPARE(plan.totalBitrate(), 100.0 + 250.0 + 900.0);
}

// The totals are 16 + 8 + 1 = 25 channels and 65536 + 4100 + 45.6 = 69681.6 kbps.
void tst_Plan::totals()
{
    Plan plan;
    QCOMPARE(plan.totalBitrate(), 0.0);
    plan.add(group("IPC", 16, 4096));
    plan.add(group("DVR", 8, 512.5));
    // A kind text that is neither IPC nor DVR, which the plan classes as Unknown.
    plan.add(group(QString::fromUtf8("\xe7\xbd\x91\xe7\xbb\x9c"), 1, 45.6));
    QCOMPARE(plan.totalChannels(), 25);
    QCOMPARE(plan.totalBitrate(), 16 * 4096.0 + 8 * 512.5 + 45.6);
    QCOMPARE(plan.group(3).kind(), DeviceKind::Unknown);

    // Audio is streamed with the video: 16 channels with 64 kbps each.
    GroupRecording audio;
    audio.audioKbps = 64.0;
    QVERIFY(plan.setRecording(1, audio));
    // The audio is added per channel: (4096 + 64) × 16 = 66560 kbps.
    QCOMPARE(plan.group(1).totalKbps(), 16 * 4160.0);
    QCOMPARE(plan.totalBitrate(), 16 * 4160.0 + 8 * 512.5 + 45.6);
}

void tst_Plan::baseName_data()
{
    QTest::addColumn<QString>("channelName");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");

    // A trailing "(n)" is dropped only when n equals the group's number and some name comes before
    // it, and only one suffix is dropped.
    QTest::newRow("the editor's suffix goes") << "Gate(3)" << 3 << "Gate";
    QTest::newRow("another group's number stays") << "Gate(2)" << 3 << "Gate(2)";
    QTest::newRow("no suffix") << "Gate" << 3 << "Gate";
    QTest::newRow("a name that is only the suffix stays whole") << "(3)" << 3 << "(3)";
    QTest::newRow("a suffix of a name typed with one") << "Gate(3)(3)" << 3 << "Gate(3)";
}

void tst_Plan::baseName()
{
    QFETCH(QString, channelName);
    QFETCH(int, number);
    QFETCH(QString, name);
    StructDeviceItem record;
    record.strChannelName = channelName;
    record.iChannelGroupNumber = number;
    QCOMPARE(PlanDocument::baseName(record), name);
}

void tst_Plan::namesReadBackAsWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("opened");

    // A plan opens with its groups numbered 1, 2, 3 in list order.
    QTest::newRow("a name") << "Gate" << 3 << "Gate(1)";
    QTest::newRow("a name ending in another number") << "Gate(2)" << 3 << "Gate(2)(1)";
    // The editor takes an empty name: the group is then called by its
    // number alone, and must not get a second one from the file.
    QTest::newRow("no name") << "" << 1 << "(1)";
    // An empty name opens as the number alone, "(1)", whatever number it was written with.
    QTest::newRow("no name, a later group") << "" << 12 << "(1)";
}

void tst_Plan::namesReadBackAsWritten()
{
    QFETCH(QString, typed);
    QFETCH(int, number);
    QFETCH(QString, opened);
    StructDeviceItem record;
    record.strDeviceType = QStringLiteral("IPC");
    record.strResolution = QStringLiteral("1080P");
    record.strFrameRate = QStringLiteral("25");
    record.strEncodeType = QStringLiteral("H.264");
    record.iChannelCounts = 2;
    record.dBitrate = 2048;
    record.iChannelGroupNumber = number;
    record.strChannelName = PlanDocument::channelName(typed, number);
    PlanDocument document;
    document.groups = { record };
    document.recordings = { GroupRecording() };

    const QByteArray written = PlanFile::write(document);
    const PlanReadResult read = PlanFile::read(written);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.groups.size(), 1);
    QCOMPARE(read.document.groups.at(0).strChannelName, opened);
    // And again: a second save and open changes nothing more.
    const PlanReadResult again = PlanFile::read(PlanFile::write(read.document));
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.document.groups.at(0).strChannelName, opened);
}

void tst_Plan::possibleGroups_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("kbps");
    QTest::addColumn<bool>("possible");

    // A rate of 1 kbps passes while 0.5 kbps does not; zero or negative channel counts, a zero
    // rate, -1, NaN and infinity are all refused.
    QTest::newRow("1 channel at 1 kbps") << 1 << 1.0 << true;
    QTest::newRow("1 channel at 0.5 kbps") << 1 << 0.5 << false;
    QTest::newRow("1 channel at 1e-300 kbps") << 1 << 1e-300 << false;
    QTest::newRow("0 channels") << 0 << 512.0 << false;
    QTest::newRow("negative channels") << -3 << 512.0 << false;
    QTest::newRow("0 kbps") << 4 << 0.0 << false;
    QTest::newRow("a scene without a rate (-1)") << 10 << -1.0 << false;
    QTest::newRow("not a number") << 1 << qQNaN() << false;
    QTest::newRow("infinite") << 1 << qInf() << false;
}

void tst_Plan::possibleGroups()
{
    QFETCH(int, channels);
    QFETCH(double, kbps);
    QFETCH(bool, possible);
    QCOMPARE(DeviceGroup::isPossible(channels, kbps), possible);
}

void tst_Plan::frameStandard_data()
{
    QTest::addColumn<StructDeviceItem>("item");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<double>("kbps");
    QTest::addColumn<bool>("moved");

    // IPC 1080P H.264 is 4096 kbps at 25 frames; DVR D1 H.264 is 1024.
    QTest::newRow("NTSC: IPC at the computed 25-frame rate is re-rated")
        << group("IPC", 1, 4096, "25") << 1 << "30" << 4915.2 << true;
    // Only the integer part is matched, so 4096.9 also counts as the computed 4096 and becomes
    // 4915.2.
    QTest::newRow("NTSC: the same integer part counts as computed")
        << group("IPC", 1, 4096.9, "25") << 1 << "30" << 4915.2 << true;
    // A typed rate keeps its 5000 kbps, yet the group is still reported as changed because its
    // frame rate moved.
    QTest::newRow("NTSC: a typed rate stays") << group("IPC", 1, 5000, "25") << 1 << "30" << 5000.0 << true;
    // The DVR rate is 1024 / 5 + frames × 4 × 1024 / 125: at 50 frames that is 204.8 + 1638.4 =
    // 1843.2, and at 60 it is 204.8 + 1966.08 = 2170.88.
    QTest::newRow("NTSC: DVR at 50 becomes 60")
        << group("DVR", 1, 1024 / 5.0 + 50 * 4.0 * 1024 / 125, "50", "D1") << 1 << "60"
        << 1024 / 5.0 + 60 * 4.0 * 1024 / 125 << true;
    QTest::newRow("PAL: IPC at 30 goes back to 25")
        << group("IPC", 1, 4915.2, "30") << 0 << "25" << 4096.0 << true;
    QTest::newRow("PAL: a group already at 25 is not touched")
        << group("IPC", 1, 4096, "25") << 0 << "25" << 4096.0 << false;
    // A scene group has no frame rate, so nothing changes and it is not reported.
    QTest::newRow("NTSC: a variable-rate group has no frame rate")
        << group("IPC", 1, 3000, QString(), "1080P", "Lobby") << 1 << QString() << 3000.0 << false;
    // A kind text that is not recognised gets the new frame rate but keeps its rate, and it is not
    // listed as changed.
    QTest::newRow("NTSC: another kind text moves only its frame rate")
        << group("Camera", 1, 4096, "25") << 1 << "30" << 4096.0 << false;
}

void tst_Plan::frameStandard()
{
    QFETCH(StructDeviceItem, item);
    QFETCH(int, standard);
    QFETCH(QString, frameRate);
    QFETCH(double, kbps);
    QFETCH(bool, moved);

    Plan plan;
    const Plan::GroupId id = plan.add(item);
    BitrateCalculator calculator;
    // In these rows, index 0 is PAL and 1 is NTSC.
    const FrameStandard to = PlanTypes::frameStandardFromIndex(standard);
    const QVector<Plan::GroupId> changed = plan.convertFrameStandard(to, calculator);
    QCOMPARE(plan.frameStandard(), to);
    QCOMPARE(plan.group(id).record().strFrameRate, frameRate);
    // The rate comes from floating-point arithmetic, so it is compared within 1e-9 and printed
    // with six decimals when the check fails.
    QVERIFY2(qAbs(plan.group(id).kbpsPerChannel() - kbps) < 1e-9,
        qPrintable(QString::number(plan.group(id).kbpsPerChannel(), 'f', 6)));
    // The returned ids list only the groups the conversion reports as moved.
    QCOMPARE(changed.contains(id), moved);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Plan)
#include "tst_plan.moc"
