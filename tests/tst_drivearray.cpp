/*
 * Checks DriveArray, which works out a Problem, the usable capacity, the DrivesNeeded for a need
 * in GB, and an Advice from a RAID level, a drive size in TB, a drive count and a hot spare count.
 * Each data slot lists its cases as table rows, and the slot of the same name builds the array
 * from a row and compares every result. The drivesNeeded slot also rebuilds its answer as an
 * array, to show that it is the smallest one that holds the need. The JSON slots send toJson
 * through document text and back through fromJson; when fromJson refuses input, the target must
 * stay as it was and the error must name the bad key. Hot spares count among the drives, so each
 * level's rule applies to the drives left after the spares, and one TB is taken as 1000 GB.
 */
#include "plan/drivearray.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <limits>

// Registering these types lets QTest data columns hold them and lets QFETCH read them back;
// without the registration, the addColumn calls that use them do not compile.
Q_DECLARE_METATYPE(RaidLevel)
Q_DECLARE_METATYPE(DriveArray)
Q_DECLARE_METATYPE(DriveArray::Problem)
Q_DECLARE_METATYPE(DriveArray::Advice)
Q_DECLARE_METATYPE(DrivesNeeded::Outcome)

using Problem = DriveArray::Problem;
using Advice = DriveArray::Advice;
using Outcome = DrivesNeeded::Outcome;

// Usable capacity, drives needed and advice for every level at its minimum,
// just below it, with hot spares, with fractional drive sizes and at the
// limits; the plan file's object both ways.
class tst_DriveArray : public QObject
{
    Q_OBJECT
private slots:
    void usable_data();
    void usable();
    void drivesNeeded_data();
    void drivesNeeded();
    void advice_data();
    void advice();
    void jsonRoundTrip_data();
    void jsonRoundTrip();
    void jsonWithoutTheKeyIsOff();
    void jsonRefused_data();
    void jsonRefused();
    void summary();
    void unknownLevelIsNoLevel_data();
    void unknownLevelIsNoLevel();
    void jsonWithNowhereToPutIt();
};

void tst_DriveArray::usable_data()
{
    QTest::addColumn<RaidLevel>("level");
    QTest::addColumn<double>("driveTB");
    QTest::addColumn<int>("drives");
    QTest::addColumn<int>("spares");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<double>("usableTB");

    // NaN fails every ordered comparison, so a plain range test could let it through; the row
    // further down expects Problem::DriveSize for it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // None/JBOD adds up every data drive, RAID 1 gives one drive's size however many mirrors it
    // has, RAID 5 and RAID 6 lose one and two drives to parity, and RAID 10 halves its data
    // drives, which must be even.
    QTest::newRow("None/JBOD, 1 x 4 TB") << RaidLevel::None << 4.0 << 1 << 0 << Problem::None << 4.0;
    QTest::newRow("None/JBOD, 5 x 3.5 TB") << RaidLevel::None << 3.5 << 5 << 0 << Problem::None << 17.5;
    QTest::newRow("None/JBOD, 1 drive that is a spare")
        << RaidLevel::None << 4.0 << 1 << 1 << Problem::TooFewDrives << 0.0;
    QTest::newRow("RAID 0, 3 x 2.5 TB") << RaidLevel::Raid0 << 2.5 << 3 << 0 << Problem::None << 7.5;
    QTest::newRow("RAID 1 at its minimum, 2 x 8 TB")
        << RaidLevel::Raid1 << 8.0 << 2 << 0 << Problem::None << 8.0;
    QTest::newRow("RAID 1 just below, 1 drive")
        << RaidLevel::Raid1 << 8.0 << 1 << 0 << Problem::TooFewDrives << 0.0;
    // 4 drives less 1 spare leave 3 mirrors, which still hold only one drive: 8 TB.
    QTest::newRow("RAID 1, 3 mirrors and a spare")
        << RaidLevel::Raid1 << 8.0 << 4 << 1 << Problem::None << 8.0;
    QTest::newRow("RAID 5 at its minimum, 3 x 4 TB")
        << RaidLevel::Raid5 << 4.0 << 3 << 0 << Problem::None << 8.0;
    QTest::newRow("RAID 5 just below, 2 drives")
        << RaidLevel::Raid5 << 4.0 << 2 << 0 << Problem::TooFewDrives << 0.0;
    // 6 drives less 1 spare leave 5, and one of them is parity: 4 x 8 = 32 TB.
    QTest::newRow("RAID 5, 6 x 8 TB, 1 spare") << RaidLevel::Raid5 << 8.0 << 6 << 1 << Problem::None << 32.0;
    // 3 drives less 1 spare leave 2, which is below the three that RAID 5 needs.
    QTest::newRow("RAID 5, 3 drives, 1 spare: below")
        << RaidLevel::Raid5 << 8.0 << 3 << 1 << Problem::TooFewDrives << 0.0;
    QTest::newRow("RAID 6 at its minimum, 4 x 10 TB")
        << RaidLevel::Raid6 << 10.0 << 4 << 0 << Problem::None << 20.0;
    // 5 drives less 2 spares leave 3, which is below the four that RAID 6 needs, so here the
    // spares push the array under its minimum.
    QTest::newRow("RAID 6 with 3 data drives")
        << RaidLevel::Raid6 << 10.0 << 5 << 2 << Problem::TooFewDrives << 0.0;
    // 7 drives less 2 parity leave 5, and 5 x 2.4 = 12 TB; fractional sizes like this one are why
    // usable() compares with a tolerance.
    QTest::newRow("RAID 6, 7 x 2.4 TB") << RaidLevel::Raid6 << 2.4 << 7 << 0 << Problem::None << 12.0;
    QTest::newRow("RAID 10 at its minimum, 4 x 6 TB")
        << RaidLevel::Raid10 << 6.0 << 4 << 0 << Problem::None << 12.0;
    QTest::newRow("RAID 10 with 5 data drives")
        << RaidLevel::Raid10 << 6.0 << 5 << 0 << Problem::OddDrives << 0.0;
    // 6 drives less 1 spare leave 5 data drives, an odd number, so the Problem is OddDrives rather
    // than TooFewDrives.
    QTest::newRow("RAID 10 with 6 drives and 1 spare")
        << RaidLevel::Raid10 << 6.0 << 6 << 1 << Problem::OddDrives << 0.0;
    QTest::newRow("RAID 10 just below, 2 drives")
        << RaidLevel::Raid10 << 6.0 << 2 << 0 << Problem::TooFewDrives << 0.0;
    // 10 drives less 2 spares leave 8, which make 4 mirrored pairs: 4 x 1.5 = 6 TB.
    QTest::newRow("RAID 10, 10 x 1.5 TB, 2 spares")
        << RaidLevel::Raid10 << 1.5 << 10 << 2 << Problem::None << 6.0;
    // 256 drives and 100 TB per drive are the top of both ranges, so these rows test the largest
    // arrays allowed.
    QTest::newRow("None/JBOD, 256 x 100 TB")
        << RaidLevel::None << 100.0 << 256 << 0 << Problem::None << 25600.0;
    QTest::newRow("RAID 10, 256 x 100 TB")
        << RaidLevel::Raid10 << 100.0 << 256 << 0 << Problem::None << 12800.0;
    // 256 drives less 16 spares less 2 parity leave 238: 238 x 100 = 23800 TB.
    QTest::newRow("RAID 6, 256 x 100 TB, 16 spares")
        << RaidLevel::Raid6 << 100.0 << 256 << 16 << Problem::None << 23800.0;
    // 255 drives less 1 parity leave 254: 254 x 99.5 = 25273 TB.
    QTest::newRow("RAID 5, 255 x 99.5 TB")
        << RaidLevel::Raid5 << 99.5 << 255 << 0 << Problem::None << 25273.0;
    QTest::newRow("RAID 5, smallest drives, 0.5 TB")
        << RaidLevel::Raid5 << 0.5 << 4 << 0 << Problem::None << 1.5;
    // Drive counts run from 1 to 256 and drive sizes from 0.5 to 100 TB; any value outside those
    // ranges is refused, and usable capacity is then 0.
    QTest::newRow("257 drives") << RaidLevel::None << 4.0 << 257 << 0 << Problem::DriveCount << 0.0;
    QTest::newRow("no drives") << RaidLevel::None << 4.0 << 0 << 0 << Problem::DriveCount << 0.0;
    QTest::newRow("0.4 TB drives") << RaidLevel::None << 0.4 << 2 << 0 << Problem::DriveSize << 0.0;
    QTest::newRow("100.5 TB drives") << RaidLevel::None << 100.5 << 2 << 0 << Problem::DriveSize << 0.0;
    QTest::newRow("a drive size that is not a number")
        << RaidLevel::None << nan << 2 << 0 << Problem::DriveSize << 0.0;
    // Hot spares run from 0 to 16, so 17 is refused even with 30 drives.
    QTest::newRow("17 hot spares") << RaidLevel::Raid5 << 4.0 << 30 << 17 << Problem::HotSpareCount << 0.0;
    QTest::newRow("negative hot spares")
        << RaidLevel::Raid5 << 4.0 << 4 << -1 << Problem::HotSpareCount << 0.0;
    // 19 drives less 16 spares leave 3, exactly the RAID 5 minimum: 2 x 4 = 8 TB.
    QTest::newRow("16 hot spares leave 3 for RAID 5")
        << RaidLevel::Raid5 << 4.0 << 19 << 16 << Problem::None << 8.0;
}

void tst_DriveArray::usable()
{
    QFETCH(RaidLevel, level);
    QFETCH(double, driveTB);
    QFETCH(int, drives);
    QFETCH(int, spares);
    QFETCH(Problem, problem);
    QFETCH(double, usableTB);

    const DriveArray array(level, driveTB, drives, spares);
    QCOMPARE(array.problem(), problem);
    // isValid and an empty problemText must both agree with Problem::None, so every problem comes
    // with text.
    QCOMPARE(array.isValid(), problem == Problem::None);
    QCOMPARE(array.problemText().isEmpty(), problem == Problem::None);
    // A product such as 7 x 2.4 is not exact in a double, so the result is compared within 1e-9
    // and printed with all 17 digits if it fails.
    QVERIFY2(
        qAbs(array.usableTB() - usableTB) < 1e-9, qPrintable(QString::number(array.usableTB(), 'g', 17)));
}

// The drives column is only the array's current count and does not change the answer; the spares
// column does, because spares are added on top of the drives the level needs.
void tst_DriveArray::drivesNeeded_data()
{
    QTest::addColumn<RaidLevel>("level");
    QTest::addColumn<double>("driveTB");
    QTest::addColumn<int>("drives");
    QTest::addColumn<int>("spares");
    QTest::addColumn<double>("needGB");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("needed");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Exactly 4000 GB fits on one 4 TB drive, but 4000.001 GB needs a second, so the count rounds
    // up.
    QTest::newRow("JBOD, 4 TB, a need of exactly one drive")
        << RaidLevel::None << 4.0 << 1 << 0 << 4000.0 << Outcome::Count << 1;
    QTest::newRow("JBOD, 4 TB, just over one drive")
        << RaidLevel::None << 4.0 << 1 << 0 << 4000.001 << Outcome::Count << 2;
    QTest::newRow("RAID 0, 8 TB, 32000 GB")
        << RaidLevel::Raid0 << 8.0 << 2 << 0 << 32000.0 << Outcome::Count << 4;
    // A RAID 1 set holds at most one drive's size, so any need above 8000 GB gives MirrorTooSmall
    // and no count.
    QTest::newRow("RAID 1, one drive holds it")
        << RaidLevel::Raid1 << 8.0 << 2 << 0 << 7999.9 << Outcome::Count << 2;
    QTest::newRow("RAID 1 with a spare")
        << RaidLevel::Raid1 << 8.0 << 3 << 1 << 8000.0 << Outcome::Count << 3;
    QTest::newRow("RAID 1, no pair big enough")
        << RaidLevel::Raid1 << 8.0 << 2 << 0 << 8000.1 << Outcome::MirrorTooSmall << 0;
    // The count never drops below the level's minimum, which is three drives here.
    QTest::newRow("RAID 5, a tiny need takes its minimum")
        << RaidLevel::Raid5 << 8.0 << 3 << 0 << 1.0 << Outcome::Count << 3;
    QTest::newRow("RAID 5, 8 TB, 1 spare, 32000 GB")
        << RaidLevel::Raid5 << 8.0 << 6 << 1 << 32000.0 << Outcome::Count << 6;
    QTest::newRow("RAID 5, 8 TB, 1 spare, just over 32000 GB")
        << RaidLevel::Raid5 << 8.0 << 6 << 1 << 32000.5 << Outcome::Count << 7;
    // 12000 / 2400 gives 5 data drives, plus one parity drive makes 6.
    QTest::newRow("RAID 5, 2.4 TB, 12000 GB")
        << RaidLevel::Raid5 << 2.4 << 3 << 0 << 12000.0 << Outcome::Count << 6;
    QTest::newRow("RAID 5, 0.5 TB, 1000 GB")
        << RaidLevel::Raid5 << 0.5 << 3 << 0 << 1000.0 << Outcome::Count << 3;
    QTest::newRow("RAID 6, a tiny need takes its minimum")
        << RaidLevel::Raid6 << 4.0 << 4 << 0 << 1.0 << Outcome::Count << 4;
    // 12000 / 4000 gives 3 data drives, plus 2 parity and 2 spares makes 7.
    QTest::newRow("RAID 6, 4 TB, 2 spares, 12000 GB")
        << RaidLevel::Raid6 << 4.0 << 6 << 2 << 12000.0 << Outcome::Count << 7;
    QTest::newRow("RAID 10, 6 TB, 12000 GB")
        << RaidLevel::Raid10 << 6.0 << 4 << 0 << 12000.0 << Outcome::Count << 4;
    // A need just over 12 TB takes a third pair, because RAID 10 grows two drives at a time.
    QTest::newRow("RAID 10, 6 TB, just over 12000 GB")
        << RaidLevel::Raid10 << 6.0 << 4 << 0 << 12000.5 << Outcome::Count << 6;
    // 4000 / 1500 rounds up to 3 pairs, which is 6 drives, plus 3 spares makes 9.
    QTest::newRow("RAID 10, 1.5 TB, 3 spares, 4000 GB")
        << RaidLevel::Raid10 << 1.5 << 7 << 3 << 4000.0 << Outcome::Count << 9;
    // 256 x 100 TB = 25,600,000 GB, the most that any array can hold.
    QTest::newRow("JBOD at the limit, 256 x 100 TB")
        << RaidLevel::None << 100.0 << 1 << 0 << 25600000.0 << Outcome::Count << 256;
    QTest::newRow("JBOD just beyond the limit")
        << RaidLevel::None << 100.0 << 1 << 0 << 25600000.5 << Outcome::AboveDriveLimit << 0;
    QTest::newRow("RAID 10 at the limit")
        << RaidLevel::Raid10 << 100.0 << 4 << 0 << 12800000.0 << Outcome::Count << 256;
    QTest::newRow("RAID 10 just beyond the limit")
        << RaidLevel::Raid10 << 100.0 << 4 << 0 << 12800001.0 << Outcome::AboveDriveLimit << 0;
    // 256 drives less 16 spares less 2 parity leave 238 x 100 TB, which is 23,800,000 GB.
    QTest::newRow("RAID 6 at the limit with 16 spares")
        << RaidLevel::Raid6 << 100.0 << 20 << 16 << 23800000.0 << Outcome::Count << 256;
    QTest::newRow("RAID 6 beyond the limit with 16 spares")
        << RaidLevel::Raid6 << 100.0 << 20 << 16 << 23800001.0 << Outcome::AboveDriveLimit << 0;
    // Needs that are huge or infinite must end as AboveDriveLimit with a count of 0.
    QTest::newRow("a need far beyond any array")
        << RaidLevel::Raid5 << 0.5 << 3 << 0 << 1e18 << Outcome::AboveDriveLimit << 0;
    QTest::newRow("an infinite need")
        << RaidLevel::Raid5 << 8.0 << 3 << 0 << infinity << Outcome::AboveDriveLimit << 0;
    // A need of zero, a NaN need and an invalid array all give NotComputed.
    QTest::newRow("no need") << RaidLevel::Raid5 << 8.0 << 3 << 0 << 0.0 << Outcome::NotComputed << 0;
    QTest::newRow("a need that is not a number")
        << RaidLevel::Raid5 << 8.0 << 3 << 0 << nan << Outcome::NotComputed << 0;
    QTest::newRow("an array below its minimum computes nothing")
        << RaidLevel::Raid6 << 8.0 << 5 << 2 << 1000.0 << Outcome::NotComputed << 0;
}

void tst_DriveArray::drivesNeeded()
{
    QFETCH(RaidLevel, level);
    QFETCH(double, driveTB);
    QFETCH(int, drives);
    QFETCH(int, spares);
    QFETCH(double, needGB);
    QFETCH(Outcome, outcome);
    QFETCH(int, needed);

    const DriveArray array(level, driveTB, drives, spares);
    const DrivesNeeded result = array.drivesNeeded(needGB);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.drives, needed);
    // Only NotComputed has empty text; MirrorTooSmall and AboveDriveLimit still produce text.
    QCOMPARE(DriveArray::drivesNeededText(result, spares).isEmpty(), outcome == Outcome::NotComputed);
    if (outcome != Outcome::Count)
        return;
    // The answer is the smallest array of its kind that holds the need.
    const DriveArray answer(level, driveTB, needed, spares);
    // The rebuilt answer must be valid, report the same usableTB as the result, and hold the need.
    QVERIFY(answer.isValid());
    QCOMPARE(result.usableTB, answer.usableTB());
    QVERIFY(answer.usableTB() * 1000.0 >= needGB);
    // An array one step smaller, or two drives smaller for RAID 10 since its pairs come in twos,
    // must be invalid or too small, which proves the count is the least that works.
    const int step = level == RaidLevel::Raid10 ? 2 : 1;
    const DriveArray smaller(level, driveTB, needed - step, spares);
    QVERIFY(!smaller.isValid() || smaller.usableTB() * 1000.0 < needGB);
}

void tst_DriveArray::advice_data()
{
    QTest::addColumn<RaidLevel>("level");
    QTest::addColumn<double>("driveTB");
    QTest::addColumn<int>("drives");
    QTest::addColumn<int>("spares");
    QTest::addColumn<Advice>("advice");

    // A single plain drive gets no advice, but two or more drives with no redundancy get
    // NoRedundancy.
    QTest::newRow("one plain drive") << RaidLevel::None << 4.0 << 1 << 0 << Advice::None;
    QTest::newRow("two plain drives") << RaidLevel::None << 4.0 << 2 << 0 << Advice::NoRedundancy;
    QTest::newRow("RAID 0 of two") << RaidLevel::Raid0 << 4.0 << 2 << 0 << Advice::NoRedundancy;
    QTest::newRow("RAID 0 of ten, no spare") << RaidLevel::Raid0 << 4.0 << 10 << 0 << Advice::NoRedundancy;
    // RAID 5 warns from 8 TB drives upward; 7.5 TB drives draw no warning.
    QTest::newRow("RAID 5 of 7.5 TB drives") << RaidLevel::Raid5 << 7.5 << 4 << 0 << Advice::None;
    QTest::newRow("RAID 5 of 8 TB drives") << RaidLevel::Raid5 << 8.0 << 4 << 0 << Advice::Raid5LargeDrives;
    QTest::newRow("RAID 5 of 8 drives and a spare") << RaidLevel::Raid5 << 4.0 << 8 << 1 << Advice::None;
    QTest::newRow("RAID 5 of 9 drives with a spare")
        << RaidLevel::Raid5 << 4.0 << 9 << 1 << Advice::Raid5ManyDrives;
    // When both RAID 5 advices apply, the advice about drive size is the one returned.
    QTest::newRow("RAID 5, 9 x 8 TB: the drive size first")
        << RaidLevel::Raid5 << 8.0 << 9 << 0 << Advice::Raid5LargeDrives;
    // RAID 6 and RAID 10 arrays of eight drives with no spare get NoHotSpare; adding one spare
    // clears it.
    QTest::newRow("RAID 6 of 7, no spare") << RaidLevel::Raid6 << 4.0 << 7 << 0 << Advice::None;
    QTest::newRow("RAID 6 of 8, no spare") << RaidLevel::Raid6 << 4.0 << 8 << 0 << Advice::NoHotSpare;
    QTest::newRow("RAID 6 of 8 with a spare") << RaidLevel::Raid6 << 4.0 << 8 << 1 << Advice::None;
    QTest::newRow("RAID 10 of 8, no spare") << RaidLevel::Raid10 << 4.0 << 8 << 0 << Advice::NoHotSpare;
    // 300 drives is a DriveCount problem, and an array with a problem gets no advice.
    QTest::newRow("an array with a problem gets none") << RaidLevel::Raid0 << 4.0 << 300 << 0 << Advice::None;
}

void tst_DriveArray::advice()
{
    QFETCH(RaidLevel, level);
    QFETCH(double, driveTB);
    QFETCH(int, drives);
    QFETCH(int, spares);
    QFETCH(Advice, advice);

    const DriveArray array(level, driveTB, drives, spares);
    QCOMPARE(array.advice(), advice);
    // Advice and its text must agree: only Advice::None has empty text.
    QCOMPARE(array.adviceText().isEmpty(), advice == Advice::None);
}

void tst_DriveArray::jsonRoundTrip_data()
{
    QTest::addColumn<DriveArray>("array");

    QTest::newRow("off, as a fresh plan has it") << DriveArray();
    QTest::newRow("RAID 5, 6 x 8 TB, 1 spare") << DriveArray(RaidLevel::Raid5, 8.0, 6, 1);
    QTest::newRow("JBOD, 256 x 100 TB") << DriveArray(RaidLevel::None, 100.0, 256, 0);
    // The fifth argument is the enabled flag; a disabled array must keep all its other fields
    // through the round trip.
    QTest::newRow("RAID 10, 2.4 TB, 16 spares, off") << DriveArray(RaidLevel::Raid10, 2.4, 20, 16, false);
    // Being below the level's minimum is a Problem, not a reason for fromJson to refuse the
    // object.
    QTest::newRow("RAID 6 below its minimum is kept as it is") << DriveArray(RaidLevel::Raid6, 4.0, 3, 0);
}

void tst_DriveArray::jsonRoundTrip()
{
    QFETCH(DriveArray, array);

    // Through the text of a file, as a plan is saved and opened.
    const QByteArray text = QJsonDocument(array.toJson()).toJson();
    // The target is set to other values first, so the final comparison fails if fromJson leaves
    // any field untouched.
    DriveArray read(RaidLevel::Raid1, 1.0, 2, 0);
    QString error;
    QVERIFY2(DriveArray::fromJson(QJsonDocument::fromJson(text).object(), &read, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(read == array);
}

void tst_DriveArray::jsonWithoutTheKeyIsOff()
{
    // A plan with no driveArray key yields an undefined value, which fromJson accepts, reading it
    // as the default, disabled array.
    const QJsonObject plan { { QStringLiteral("devices"), QJsonArray() } };
    // The target starts enabled, so the check below shows that fromJson really turned it off.
    DriveArray read(RaidLevel::Raid1, 1.0, 2, 0, true);
    QString error;
    QVERIFY(DriveArray::fromJson(plan.value(QLatin1String("driveArray")), &read, &error));
    QVERIFY(!read.isEnabled());
    QVERIFY(read == DriveArray());
}

void tst_DriveArray::jsonRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("named");

    // Each row breaks one field, and the error must name that key in quotes; input that is not an
    // object must name driveArray instead.
    QTest::newRow("257 drives") << QByteArray(
        R"({"enabled":true,"raid":"RAID5","driveTB":8,"drives":257,"hotSpares":0})")
                                << "\"drives\"";
    QTest::newRow("no drives") << QByteArray(
        R"({"enabled":true,"raid":"RAID5","driveTB":8,"drives":0,"hotSpares":0})")
                               << "\"drives\"";
    // drives must be a whole number, and driveTB must be a number, not text.
    QTest::newRow("half a drive") << QByteArray(
        R"({"enabled":true,"raid":"RAID5","driveTB":8,"drives":4.5,"hotSpares":0})")
                                  << "\"drives\"";
    QTest::newRow("17 hot spares") << QByteArray(
        R"({"enabled":true,"raid":"RAID5","driveTB":8,"drives":40,"hotSpares":17})")
                                   << "\"hotSpares\"";
    // hotSpares is required even when its value would be zero.
    QTest::newRow("hot spares missing")
        << QByteArray(R"({"enabled":true,"raid":"RAID5","driveTB":8,"drives":4})") << "\"hotSpares\"";
    QTest::newRow("0.4 TB drives") << QByteArray(
        R"({"enabled":true,"raid":"RAID5","driveTB":0.4,"drives":4,"hotSpares":0})")
                                   << "\"driveTB\"";
    QTest::newRow("101 TB drives") << QByteArray(
        R"({"enabled":true,"raid":"RAID5","driveTB":101,"drives":4,"hotSpares":0})")
                                   << "\"driveTB\"";
    QTest::newRow("a drive size as text")
        << QByteArray(R"({"enabled":true,"raid":"RAID5","driveTB":"8","drives":4,"hotSpares":0})")
        << "\"driveTB\"";
    // The level key must match exactly, so "RAID 5" with a space is refused.
    QTest::newRow("an unknown level")
        << QByteArray(R"({"enabled":true,"raid":"RAID 5","driveTB":8,"drives":4,"hotSpares":0})")
        << "\"raid\"";
    QTest::newRow("enabled as text") << QByteArray(
        R"({"enabled":"yes","raid":"RAID5","driveTB":8,"drives":4,"hotSpares":0})")
                                     << "\"enabled\"";
    QTest::newRow("not an object") << QByteArray(R"([true])") << "driveArray";
}

void tst_DriveArray::jsonRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, named);

    const QJsonDocument document = QJsonDocument::fromJson(json);
    // fromJson takes a QJsonValue, so the parsed object or array is wrapped first; "[true]" parses
    // as an array.
    const QJsonValue value
        = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    const DriveArray before(RaidLevel::Raid1, 1.0, 2, 0);
    DriveArray read = before;
    QString error;
    QVERIFY(!DriveArray::fromJson(value, &read, &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    // A refused read must leave the target exactly as it was.
    QVERIFY(read == before);
}

void tst_DriveArray::summary()
{
    // For 82000 GB on 8 TB drives, 10.25 rounds up to 11 data drives, plus parity and the spare
    // makes 13; usable capacity stays 32 TB for the 6 drives as set.
    const QJsonObject summary = DriveArray(RaidLevel::Raid5, 8.0, 6, 1).summaryJson(82000.0);
    QCOMPARE(summary.value(QLatin1String("raid")).toString(), QStringLiteral("RAID5"));
    QCOMPARE(summary.value(QLatin1String("driveTB")).toDouble(), 8.0);
    QCOMPARE(summary.value(QLatin1String("drives")).toInt(), 6);
    QCOMPARE(summary.value(QLatin1String("hotSpares")).toInt(), 1);
    QCOMPARE(summary.value(QLatin1String("usableTB")).toDouble(), 32.0);
    QCOMPARE(summary.value(QLatin1String("drivesNeeded")).toInt(), 13);
    // RAID 5 on 8 TB drives draws the large-drive advice, whose text names RAID 6.
    QVERIFY(summary.value(QLatin1String("advice")).toString().contains(QLatin1String("RAID 6")));

    // No pair of 8 TB mirrors holds 82 TB: no count, and no advice for RAID 1.
    const QJsonObject mirror = DriveArray(RaidLevel::Raid1, 8.0, 2, 0).summaryJson(82000.0);
    // A MirrorTooSmall result is written as a null drivesNeeded.
    QVERIFY(mirror.value(QLatin1String("drivesNeeded")).isNull());
    QCOMPARE(mirror.value(QLatin1String("advice")).toString(), QString());
}

// A number cast to a level that names none (a damaged value, a newer
// program's level) is said in the log and has no key or name: never those
// of another level.
void tst_DriveArray::unknownLevelIsNoLevel_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("one past the last level") << static_cast<int>(RaidLevel::Raid10) + 1;
    QTest::newRow("negative") << -1;
}

void tst_DriveArray::unknownLevelIsNoLevel()
{
    QFETCH(int, value);
    const auto level = static_cast<RaidLevel>(value);
    const QRegularExpression warning(QStringLiteral("No RAID level"));
    // Each call logs one warning and each ignoreMessage matches one message, so it is set again
    // before each call; a warning that is missing or unexpected fails the test.
    QTest::ignoreMessage(QtWarningMsg, warning);
    QCOMPARE(DriveArray::levelName(level), QString());
    QTest::ignoreMessage(QtWarningMsg, warning);
    QCOMPARE(DriveArray::levelKey(level), QString());
}

void tst_DriveArray::jsonWithNowhereToPutIt()
{
    const QJsonValue value = DriveArray(RaidLevel::Raid5, 8.0, 6, 1).toJson();
    DriveArray array;
    QString error;
    // fromJson refuses both a null target and a null error pointer with a warning, and the array
    // stays at its default.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nowhere to put")));
    QVERIFY(!DriveArray::fromJson(value, nullptr, &error));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nowhere to put")));
    QVERIFY(!DriveArray::fromJson(value, &array, nullptr));
    QVERIFY(array == DriveArray());
}

QTEST_GUILESS_MAIN(tst_DriveArray)
#include "tst_drivearray.moc"
