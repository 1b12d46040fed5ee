#include "plan/planfigures.h"

#include <QtTest>

#include <cstring>

namespace {

// A group written as "channels x kbps" and optional settings: "motion 30"
// (activity share), "h12" (own hours), "r31" (own retention in days), "a64"
// (audio kbps per channel).
DeviceGroup groupFromText(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList size = words.first().split(QLatin1Char('x'));
    StructDeviceItem record;
    record.strChannelName = text;
    record.strDeviceType = QStringLiteral("IPC");
    record.iChannelCounts = size.at(0).toInt();
    record.dBitrate = size.at(1).toDouble();
    GroupRecording recording;
    for (int i = 1; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (word == QLatin1String("motion")) {
            recording.mode = GroupRecording::Mode::Motion;
            recording.activityPercent = words.at(++i).toInt();
        } else if (word.startsWith(QLatin1Char('h'))) {
            recording.hoursPerDay = word.mid(1).toInt();
        } else if (word.startsWith(QLatin1Char('r'))) {
            recording.retentionDays = word.mid(1).toInt();
        } else if (word.startsWith(QLatin1Char('a'))) {
            recording.audioKbps = word.mid(1).toDouble();
        }
    }
    return DeviceGroup(record, recording);
}

QVector<DeviceGroup> groupsFromText(const QStringList &texts)
{
    QVector<DeviceGroup> groups;
    for (const QString &text : texts)
        groups.append(groupFromText(text));
    return groups;
}

// The sum of the rates in list order, as the device list has always added them.
double plainTotal(const QVector<DeviceGroup> &groups)
{
    double total = 0.0;
    for (const DeviceGroup &group : groups)
        total += group.totalKbps();
    return total;
}

quint64 bits(double value)
{
    quint64 result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

PlanInputs inputs(int diskGB, int timeHours, int retentionDays, int sizeHours, double headroom = 0.0)
{
    PlanInputs result;
    result.diskSize = diskGB;
    result.diskUnit = CapacityUnit::GB;
    result.timeDailyHours = timeHours;
    result.retention = retentionDays;
    result.retentionUnit = RetentionUnit::Day;
    result.sizeDailyHours = sizeHours;
    result.headroomPercent = headroom;
    return result;
}

bool near(double actual, double expected)
{
    return qAbs(actual - expected) <= qMax(1e-9, qAbs(expected) * 1e-12);
}

} // namespace

// The storage figures of plans whose groups record in their own ways: the
// defaults give the figures of the plain total to the bit, and mixed plans
// give what the arithmetic written beside each row gives. One kbps for one
// hour takes 3600 / 8e6 x 1.0030090270812437 x 1.024 = 4.621865596790371e-4 GB.
class tst_PlanFigures : public QObject
{
    Q_OBJECT
private slots:
    void defaultsKeepTodaysFigures_data();
    void defaultsKeepTodaysFigures();
    void timeOfMixedPlans_data();
    void timeOfMixedPlans();
    void sizeOfMixedPlans_data();
    void sizeOfMixedPlans();
    void groupBreakdown();
    void limits_data();
    void limits();
};

void tst_PlanFigures::defaultsKeepTodaysFigures_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("diskSize");
    QTest::addColumn<int>("diskUnit");
    QTest::addColumn<int>("timeHours");
    QTest::addColumn<int>("retention");
    QTest::addColumn<int>("retentionUnit");
    QTest::addColumn<int>("sizeHours");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("size");

    const int tb = int(CapacityUnit::TB);
    const int gb = int(CapacityUnit::GB);
    const int day = int(RetentionUnit::Day);
    const int week = int(RetentionUnit::Week);
    const int month = int(RetentionUnit::Month);
    // The known figures of the calculator page and the result functions.
    QTest::newRow("512 kbps, 4 TB, 24 h; 1 week")
        << QStringList { "1x512" } << 4 << tb << 24 << 1 << week << 24 << "704"
        << "40";
    QTest::newRow("512 kbps, 4000 GB, 8 h; 1 month")
        << QStringList { "1x512" } << 4000 << gb << 8 << 1 << month << 24 << "2112"
        << "171";
    QTest::newRow("500 kbps as two groups; six months")
        << QStringList { "1x250", "2x125" } << 4 << tb << 24 << 6 << month << 24 << "721"
        << "999";
    QTest::newRow("501 kbps; six months is 2 TB")
        << QStringList { "3x167" } << 4 << tb << 24 << 180 << day << 24 << "719"
        << "2";
    QTest::newRow("100 kbps, 40 TB: beyond 3650 days")
        << QStringList { "1x100" } << 40 << tb << 24 << 1 << day << 24 << "0"
        << "2";
    QTest::newRow("411648 kbps, 365 months: 50000 TB")
        << QStringList { "1024x402" } << 4 << tb << 24 << 365 << month << 24 << "0"
        << "50000";
    QTest::newRow("rates whose sum rounds in list order")
        << QStringList { "3x1234.7", "5x333.3", "1x0.1", "16x4751.36", "7x0.3" } << 16 << tb << 12 << 2
        << week << 10 << "35"
        << "6";
    QTest::newRow("zero daily hours") << QStringList { "1x512" } << 4 << tb << 0 << 1 << week << 0 << "0"
                                      << "0";
    QTest::newRow("zero retention") << QStringList { "1x512" } << 4 << tb << 24 << 0 << week << 24 << "704"
                                    << "0";
    QTest::newRow("no groups") << QStringList() << 4 << tb << 24 << 1 << week << 24 << "0"
                               << "0";
}

void tst_PlanFigures::defaultsKeepTodaysFigures()
{
    QFETCH(QStringList, groups);
    QFETCH(int, diskSize);
    QFETCH(int, diskUnit);
    QFETCH(int, timeHours);
    QFETCH(int, retention);
    QFETCH(int, retentionUnit);
    QFETCH(int, sizeHours);
    QFETCH(QString, days);
    QFETCH(QString, size);

    PlanInputs page;
    page.diskSize = diskSize;
    page.diskUnit = static_cast<CapacityUnit>(diskUnit);
    page.timeDailyHours = timeHours;
    page.retention = retention;
    page.retentionUnit = static_cast<RetentionUnit>(retentionUnit);
    page.sizeDailyHours = sizeHours;
    const QVector<DeviceGroup> plan = groupsFromText(groups);
    const double total = plainTotal(plan);

    // Today's road: the page's formulas on the plain total.
    const TimeResult before
        = StorageResults::recordTime(total, StorageResults::capacityGB(diskSize, page.diskUnit), timeHours);
    const SizeResult sizeBefore = StorageResults::diskSize(
        total, StorageResults::retentionHours(retention, page.retentionUnit, sizeHours));
    QCOMPARE(before.day, days);
    QCOMPARE(sizeBefore.size, size);

    const TimeResult time = PlanFigures::timeResult(plan, page);
    QCOMPARE((QStringList { time.day, time.week, time.month }),
        (QStringList { before.day, before.week, before.month }));
    QCOMPARE(time.computed, before.computed);
    QCOMPARE(time.outOfRange, before.outOfRange);
    QCOMPARE(bits(time.exactDays), bits(before.exactDays));
    QCOMPARE(bits(time.exactHours), bits(before.exactHours));
    QVERIFY(!time.hasReserve());

    const SizeResult sized = PlanFigures::sizeResult(plan, page);
    QCOMPARE(sized.size, sizeBefore.size);
    QCOMPARE(sized.unit, sizeBefore.unit);
    QCOMPARE(sized.outOfRange, sizeBefore.outOfRange);
    QCOMPARE(bits(sized.exactGB), bits(sizeBefore.exactGB));
}

void tst_PlanFigures::timeOfMixedPlans_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<double>("headroom");
    QTest::addColumn<QString>("days");
    QTest::addColumn<double>("exactDays");
    QTest::addColumn<double>("reservedGB");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<bool>("allReserved");

    // All rows: a 4000 GB disk at 24 h a day. A day of 1 kbps takes
    // 24 x 4.621865596790371e-4 = 0.011092477432296891 GB.

    // 10 x 1000 x 0.5 = 5000 kbps; 4000 / (5000 x 0.0110924774) = 72.1209 days.
    QTest::newRow("motion 50 %") << QStringList { "10x1000 motion 50" } << 0.0 << "72" << 72.12094907407406
                                 << 0.0 << true << false;
    // 10000 + 10000 x 12 / 24 = 15000 kbps; 4000 / (15000 x 0.0110924774) = 24.0403 days.
    QTest::newRow("one group at its own 12 h") << QStringList { "10x1000", "10x1000 h12" } << 0.0 << "24"
                                               << 24.040316358024686 << 0.0 << true << false;
    // 4 x (2000 + 64) = 8256 kbps; 4000 / (8256 x 0.0110924774) = 43.6779 days.
    QTest::newRow("audio 64 kbps") << QStringList { "4x2000 a64" } << 0.0 << "43" << 43.677900359783244 << 0.0
                                   << true << false;
    // 4000 x (1 - 0.2) = 3200 GB; 3200 / (10000 x 0.0110924774) = 28.8484 days.
    QTest::newRow("headroom 20 %") << QStringList { "10x1000" } << 20.0 << "28" << 28.84837962962963 << 0.0
                                   << true << false;
    // Reserve: 10000 kbps x 24 h x 31 d x 4.62186559679e-4 = 3438.668 GB;
    // left 4000 - 3438.668 = 561.332 GB for 10000 x 0.5 x 12 / 24 = 2500 kbps:
    // 561.332 / (2500 x 0.0110924774) = 20.2419 days.
    QTest::newRow("own retention 31 d first, then motion 50 % at 12 h")
        << QStringList { "10x1000 r31", "10x1000 motion 50 h12" } << 0.0 << "20" << 20.241898148148138
        << 3438.6680040120364 << true << false;
    // Reserve: 20000 x 24 x 31 x 4.62186559679e-4 = 6877.336 GB, 2877.336 GB
    // more than the disk: no days.
    QTest::newRow("the reserve exceeds the disk")
        << QStringList { "20x1000 r31", "1x512" } << 0.0 << "0" << 0.0 << 6877.336008024073 << false << false;
    // 10000 x 24 x 7 x 4.62186559679e-4 = 776.474 GB and 5 x 2000 x 0.25 =
    // 2500 kbps x 8 h x 30 d x 4.62186559679e-4 = 277.312 GB: 1053.785 GB fit.
    QTest::newRow("every group keeps its own retention")
        << QStringList { "10x1000 r7", "5x2000 motion 25 h8 r30" } << 0.0 << "0" << 0.0 << 1053.7853560682047
        << true << true;
    // Usable 4000 x 0.5 = 2000 GB < 3438.668 GB reserved.
    QTest::newRow("headroom 50 % makes the reserve exceed")
        << QStringList { "10x1000 r31" } << 50.0 << "0" << 0.0 << 3438.6680040120364 << false << true;
}

void tst_PlanFigures::timeOfMixedPlans()
{
    QFETCH(QStringList, groups);
    QFETCH(double, headroom);
    QFETCH(QString, days);
    QFETCH(double, exactDays);
    QFETCH(double, reservedGB);
    QFETCH(bool, fits);
    QFETCH(bool, allReserved);

    const PlanInputs page = inputs(4000, 24, 7, 24, headroom);
    const TimeResult time = PlanFigures::timeResult(groupsFromText(groups), page);
    QVERIFY(time.computed);
    QCOMPARE(time.day, days);
    QVERIFY2(near(time.exactDays, exactDays), qPrintable(QString::number(time.exactDays, 'g', 17)));
    QVERIFY2(near(time.reservedGB, reservedGB), qPrintable(QString::number(time.reservedGB, 'g', 17)));
    QVERIFY(near(time.usableGB, 4000.0 * (1.0 - headroom / 100.0)));
    QCOMPARE(time.reserveFits(), fits);
    QCOMPARE(time.allReserved(), allReserved);
    QVERIFY(near(time.leftGB(), time.usableGB - reservedGB));
}

void tst_PlanFigures::sizeOfMixedPlans_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<double>("headroom");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("exactGB");

    // All rows: the size page keeps 7 days at 24 h, 168 hours; an hour of
    // 1 kbps takes 4.621865596790371e-4 GB.

    // 5000 kbps x 168 h x 4.62186559679e-4 = 388.237 GB.
    QTest::newRow("motion 50 %") << QStringList { "10x1000 motion 50" } << 0.0 << "389"
                                 << "GB" << 388.2367101303912;
    // 15000 kbps x 168 x 4.62186559679e-4 = 1164.710 GB, 2 TB.
    QTest::newRow("one group at its own 12 h") << QStringList { "10x1000", "10x1000 h12" } << 0.0 << "2"
                                               << "TB" << 1164.7101303911736;
    // 8256 kbps x 168 x 4.62186559679e-4 = 641.056 GB.
    QTest::newRow("audio 64 kbps") << QStringList { "4x2000 a64" } << 0.0 << "642"
                                   << "GB" << 641.0564557673018;
    // 10000 x 168 x 4.62186559679e-4 / 0.8 = 776.474 / 0.8 = 970.592 GB.
    QTest::newRow("headroom 20 %") << QStringList { "10x1000" } << 20.0 << "971"
                                   << "GB" << 970.591775325978;
    // 10000 x 31 / 7 + 10000 x 0.5 x 12 / 24 = 46785.71 kbps x 168 x
    // 4.62186559679e-4 = 3632.786 GB, 4 TB.
    QTest::newRow("own retention 31 d and motion 50 % at 12 h")
        << QStringList { "10x1000 r31", "10x1000 motion 50 h12" } << 0.0 << "4"
        << "TB" << 3632.786359077232;
    // 10000 x 7 / 7 + 2500 x 8 / 24 x 30 / 7 = 13571.43 kbps x 168 x
    // 4.62186559679e-4 = 1053.785 GB: the need of each group over its own.
    QTest::newRow("every group keeps its own retention")
        << QStringList { "10x1000 r7", "5x2000 motion 25 h8 r30" } << 0.0 << "2"
        << "TB" << 1053.7853560682045;
}

void tst_PlanFigures::sizeOfMixedPlans()
{
    QFETCH(QStringList, groups);
    QFETCH(double, headroom);
    QFETCH(QString, size);
    QFETCH(QString, unit);
    QFETCH(double, exactGB);

    const SizeResult result
        = PlanFigures::sizeResult(groupsFromText(groups), inputs(4000, 24, 7, 24, headroom));
    QCOMPARE(result.size, size);
    QCOMPARE(result.unit, unit);
    QVERIFY2(near(result.exactGB, exactGB), qPrintable(QString::number(result.exactGB, 'g', 17)));
}

void tst_PlanFigures::groupBreakdown()
{
    PlanInputs page = inputs(4000, 24, 7, 10);
    page.shownPage = PlanInputs::Page::Size;

    // 2 x (1000 + 64) x 0.3 = 638.4 kbps at its own 12 h: 638.4 x 12 x
    // 4.62186559679e-4 = 3.54072 GB a day, x 31 days = 109.762 GB.
    const GroupFigures own = PlanFigures::groupFigures(groupFromText("2x1000 motion 30 h12 r31 a64"), page);
    QCOMPARE(own.kbpsPerChannel, 1064.0);
    QCOMPARE(own.hoursPerDay, 12);
    QCOMPARE(own.retentionDays, 31);
    QVERIFY2(near(own.dailyGB, 3.5407187963891675), qPrintable(QString::number(own.dailyGB, 'g', 17)));
    QVERIFY2(near(own.needGB, 109.7622826880642), qPrintable(QString::number(own.needGB, 'g', 17)));

    // On the defaults: the size page's 10 h and 7 days; 1000 x 10 x
    // 4.62186559679e-4 = 4.62187 GB a day, 32.3531 GB in a week.
    const GroupFigures plain = PlanFigures::groupFigures(groupFromText("1x1000"), page);
    QCOMPARE(plain.hoursPerDay, 10);
    QCOMPARE(plain.retentionDays, 7);
    QVERIFY(near(plain.dailyGB, 4.621865596790371));
    QVERIFY(near(plain.needGB, 32.35305917753259));
    // Time page shown: its hours count.
    page.shownPage = PlanInputs::Page::Time;
    QCOMPARE(PlanFigures::groupFigures(groupFromText("1x1000"), page).hoursPerDay, 24);
}

void tst_PlanFigures::limits_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("valid");

    QTest::newRow("defaults") << "1x1" << true;
    QTest::newRow("motion 1 %") << "1x1 motion 1" << true;
    QTest::newRow("motion 0 %") << "1x1 motion 0" << false;
    QTest::newRow("motion 101 %") << "1x1 motion 101" << false;
    QTest::newRow("24 h") << "1x1 h24" << true;
    QTest::newRow("25 h") << "1x1 h25" << false;
    QTest::newRow("3650 days") << "1x1 r3650" << true;
    QTest::newRow("3651 days") << "1x1 r3651" << false;
    QTest::newRow("audio 1024 kbps") << "1x1 a1024" << true;
    QTest::newRow("audio 1024.5 kbps") << "1x1 a1024.5" << false;
    QTest::newRow("audio below 0") << "1x1 a-1" << false;
}

void tst_PlanFigures::limits()
{
    QFETCH(QString, group);
    QFETCH(bool, valid);
    QCOMPARE(groupFromText(group).recording().isValid(), valid);
}

QTEST_GUILESS_MAIN(tst_PlanFigures)
#include "tst_planfigures.moc"
