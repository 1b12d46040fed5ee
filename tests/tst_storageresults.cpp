/*
 * Tests the free functions of StorageResults, one data table each, against totals worked out by
 * hand. recordTime returns day, week and month strings with flags and exact figures; diskSize
 * returns a size string, its unit, a flag and the exact GB; retentionHours converts a count of
 * days, weeks or months to hours; exactText formats the precise figure for a locale. Every test
 * fetches one row, calls the function once and compares each field of the result, with
 * floating-point values checked within a tolerance.
 */
#include "plan/storageresults.h"

#include <QtTest>

// The figures both sides of the calculator show, from known totals: whole
// days, weeks and months truncated; sizes rounded up to GB, and above 1000 GB
// to TB; the display limits on both sides of each step.
class tst_StorageResults : public QObject
{
    Q_OBJECT
private slots:
    void recordTime_data();
    void recordTime();
    void diskSize_data();
    void diskSize();
    void retentionHours_data();
    void retentionHours();
    void exactText_data();
    void exactText();
};

void tst_StorageResults::recordTime_data()
{
    QTest::addColumn<double>("totalKbps");
    QTest::addColumn<double>("capacityGB");
    QTest::addColumn<int>("dailyHours");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<bool>("outOfRange");
    QTest::addColumn<double>("exactDays");

    // Shared by every row that shows no figures: out of range, not computed, not a number,
    // negative or under one day.
    const QStringList zeros { "0", "0", "0" };
    // Weeks and months come from the exact days by truncation: 704.306 / 7 = 100.6 gives 100, and
    // 704.306 / 30 = 23.5 gives 23.
    QTest::newRow("512 kbps, 4 TB, 24 h")
        << 512.0 << 4000.0 << 24 << QStringList { "704", "100", "23" } << true << false << 704.306;
    // Halving the daily hours doubles the days: 1408.612 / 7 = 201.2 gives 201, and / 30 = 46.95
    // gives 46.
    QTest::newRow("512 kbps, 4 TB, 12 h")
        << 512.0 << 4000.0 << 12 << QStringList { "1408", "201", "46" } << true << false << 1408.612;
    QTest::newRow("100 kbps, 40 TB: beyond 3650 days")
        << 100.0 << 40000.0 << 24 << zeros << true << true << 36060.475;
    // This row and the next pin the limit between 3650.732 and 3651.620 days. Here 3650.732 / 7 =
    // 521.5 gives 521, and / 30 = 121.7 gives 121.
    QTest::newRow("1234.7 kbps, 50000 GB: 3650 days and a fraction still show")
        << 1234.7 << 50000.0 << 24 << QStringList { "3650", "521", "121" } << true << false << 3650.732;
    QTest::newRow("1234.4 kbps, 50000 GB: 3651 days and a fraction are beyond")
        << 1234.4 << 50000.0 << 24 << zeros << true << true << 3651.620;
    // About 1.08e17 days is 1.5e16 weeks, far past a 32-bit int, so the figures are zeros and the
    // result is marked out of range.
    QTest::newRow("1e-6 kbps, 50000 TB at 1 h: weeks and months beyond 32 bits")
        << 1e-6 << 50000000.0 << 1 << zeros << true << true << 1.0818142361111112e17;
    // A NaN total is still computed but is neither in range nor out of it; exactDays stays NaN.
    QTest::newRow("a total that is not a number")
        << qQNaN() << 4000.0 << 24 << zeros << true << false << qQNaN();
    QTest::newRow("1 kbps, 50000 TB: far beyond")
        << 1.0 << 50000000.0 << 24 << zeros << true << true << 4507559317.13;
    // 0.45 days truncates to 0 in every figure, yet the result counts as computed and in range.
    QTest::newRow("100000 kbps, 500 GB: under one day")
        << 100000.0 << 500.0 << 24 << QStringList { "0", "0", "0" } << true << false << 0.4508;
    QTest::newRow("no devices") << 0.0 << 4000.0 << 24 << zeros << false << false << 0.0;
    // 0.99e-6 kbps is treated like no devices, while 1e-6 in an earlier row is computed, so the
    // threshold sits between the two.
    QTest::newRow("just under the zero bound") << 0.99e-6 << 4000.0 << 24 << zeros << false << false << 0.0;
    QTest::newRow("no recording hours") << 512.0 << 4000.0 << 0 << zeros << false << false << 0.0;
    // A negative total is computed and keeps its negative exactDays, but shows zeros and is not
    // flagged.
    QTest::newRow("negative total shows zeros")
        << -512.0 << 4000.0 << 24 << zeros << true << false << -704.306;
}

void tst_StorageResults::recordTime()
{
    QFETCH(double, totalKbps);
    QFETCH(double, capacityGB);
    QFETCH(int, dailyHours);
    QFETCH(QStringList, figures);
    QFETCH(bool, computed);
    QFETCH(bool, outOfRange);
    QFETCH(double, exactDays);

    const TimeResult result = StorageResults::recordTime(totalKbps, capacityGB, dailyHours);
    QCOMPARE((QStringList { result.day, result.week, result.month }), figures);
    QCOMPARE(result.computed, computed);
    QCOMPARE(result.outOfRange, outOfRange);
    // NaN never compares equal, so it is tested with qIsNaN. Otherwise the tolerance is 1e-3
    // absolute, or 1e-6 relative for large values such as 1.08e17.
    if (qIsNaN(exactDays))
        QVERIFY(qIsNaN(result.exactDays));
    else
        QVERIFY2(qAbs(result.exactDays - exactDays) <= qMax(1e-3, qAbs(exactDays) * 1e-6),
            qPrintable(QString::number(result.exactDays, 'f', 6)));
    // For every computed, finite row, exactHours must equal exactDays times the daily hours, e.g.
    // 704.306 × 24.
    if (computed && !qIsNaN(exactDays))
        QVERIFY(
            qAbs(result.exactHours - result.exactDays * dailyHours) < 1e-6 * qMax(1.0, result.exactHours));
}

void tst_StorageResults::diskSize_data()
{
    QTest::addColumn<double>("totalKbps");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("outOfRange");
    QTest::addColumn<double>("exactGB");

    // Sizes round up to whole GB: 39.755 gives "40" and 170.380 gives "171".
    QTest::newRow("512 kbps, one week at 24 h") << 512.0 << 7 * 24 << "40"
                                                << "GB" << false << 39.755;
    QTest::newRow("512 kbps, one month at 24 h") << 512.0 << 30 * 24 << "171"
                                                 << "GB" << false << 170.380;
    QTest::newRow("500 kbps, six months: 999 GB") << 500.0 << 180 * 24 << "999"
                                                  << "GB" << false << 998.323;
    // 999.210 rounds up to 1000, which is not above 1000, so the unit stays GB.
    QTest::newRow("90080 kbps, one day: exactly 1000 GB stays GB") << 90080.0 << 24 << "1000"
                                                                   << "GB" << false << 999.210;
    // Above 1000 GB the figure is in whole TB, rounded up: 1000.320 GB gives "2" TB. Likewise
    // 62188.865 GB is 62.19 TB, which gives "63".
    QTest::newRow("501 kbps, six months: just over 1000 GB is 2 TB") << 501.0 << 180 * 24 << "2"
                                                                     << "TB" << false << 1000.320;
    QTest::newRow("512 kbps, 365 months") << 512.0 << 365 * 30 * 24 << "63"
                                          << "TB" << false << 62188.865;
    // 49999847.843 GB is 49999.85 TB, which rounds up to 50000 and still shows. The next row's
    // 50006.16 TB is out of range and reads "0" GB.
    QTest::newRow("411648 kbps, 365 months: 50000 TB is still shown") << 411648.0 << 365 * 30 * 24 << "50000"
                                                                      << "TB" << false << 49999847.843;
    QTest::newRow("411700 kbps, 365 months: above 50000 TB is out of range")
        << 411700.0 << 365 * 30 * 24 << "0"
        << "GB" << true << 50006163.9;
    QTest::newRow("1000 groups of 50000 kbps for a year: beyond the int range")
        << 50000000.0 << 365 * 24 << "0"
        << "GB" << true << 202437713.14;
    QTest::newRow("no devices") << 0.0 << 24 << "0"
                                << "GB" << false << 0.0;
    QTest::newRow("no hours") << 512.0 << 0 << "0"
                              << "GB" << false << 0.0;
    // Negative sizes read "0" GB without the out-of-range flag.
    QTest::newRow("negative total shows 0 GB") << -512.0 << 24 << "0"
                                               << "GB" << false << -5.679;
}

void tst_StorageResults::diskSize()
{
    QFETCH(double, totalKbps);
    QFETCH(int, hours);
    QFETCH(QString, size);
    QFETCH(QString, unit);
    QFETCH(bool, outOfRange);
    QFETCH(double, exactGB);

    const SizeResult result = StorageResults::diskSize(totalKbps, hours);
    QCOMPARE(result.size, size);
    QCOMPARE(result.unit, unit);
    QCOMPARE(result.outOfRange, outOfRange);
    // NaN and infinity are compared through their text, since NaN never equals itself; other
    // values get a 1e-4 relative tolerance.
    if (qIsNaN(exactGB) || qIsInf(exactGB))
        QCOMPARE(QString::number(result.exactGB), QString::number(exactGB));
    else
        QVERIFY2(qAbs(result.exactGB - exactGB) <= qMax(1e-3, qAbs(exactGB) * 1e-4),
            qPrintable(QString::number(result.exactGB, 'f', 6)));
}

void tst_StorageResults::retentionHours_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("dailyHours");
    QTest::addColumn<int>("hours");

    // Hours are count × days per unit × daily hours, with 1, 7 or 30 days per unit: 3 × 1 × 8 =
    // 24, 2 × 7 × 24 = 336, and 365 × 30 × 24 = 262800.
    QTest::newRow("3 days at 8 h") << 3 << int(RetentionUnit::Day) << 8 << 24;
    QTest::newRow("2 weeks at 24 h") << 2 << int(RetentionUnit::Week) << 24 << 336;
    QTest::newRow("365 months at 24 h") << 365 << int(RetentionUnit::Month) << 24 << 262800;
    // -1 × 30 × 24 = -720 is returned as is.
    QTest::newRow("a negative count wraps instead of overflowing")
        << -1 << int(RetentionUnit::Month) << 24 << -720;
}

void tst_StorageResults::retentionHours()
{
    QFETCH(int, count);
    QFETCH(int, unit);
    QFETCH(int, dailyHours);
    QFETCH(int, hours);
    QCOMPARE(StorageResults::retentionHours(count, static_cast<RetentionUnit>(unit), dailyHours), hours);
}

void tst_StorageResults::exactText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    // Cut, never rounded: the exact line never reads past the whole figure.
    QTest::newRow("1.9649 days") << 1.9649 << "1.96" << "1.96";
    // Cutting 0.999 to two decimals gives 0.99; rounding would have given 1.00.
    QTest::newRow("0.999 days") << 0.999 << "0.99" << "0.99";
    // Always both decimals, grouped as the language groups.
    QTest::newRow("1342.6 GB") << 1342.6 << "1,342.60" << "1,342.60";
    QTest::newRow("1025 GB") << 1025.0 << "1,025.00" << "1,025.00";
    QTest::newRow("half a day") << 0.5 << "0.50" << "0.50";
    // Held just under its decimal, it keeps it.
    QTest::newRow("47.04 hours") << 47.04 << "47.04" << "47.04";
    // The cut value carries no minus sign, so -0.001 reads "0.00".
    QTest::newRow("a hair under zero") << -0.001 << "0.00" << "0.00";
}

void tst_StorageResults::exactText()
{
    QFETCH(double, value);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    // Both locales must give the same text for each row, digit grouping included.
    QCOMPARE(StorageResults::exactText(value, QLocale(QLocale::English, QLocale::UnitedStates)), english);
    QCOMPARE(StorageResults::exactText(value, QLocale(QLocale::Chinese, QLocale::China)), chinese);
}

QTEST_GUILESS_MAIN(tst_StorageResults)
#include "tst_storageresults.moc"
