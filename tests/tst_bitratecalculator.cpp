/*
 * Checks BitrateCalculator against bitrate tables written into a fresh temporary folder, which is
 * made the calculator's target path before each test. It covers per-channel bitrates by device
 * kind, frame rate, resolution and encoding, recording hours and disk capacity through both the
 * member and static forms, and the rewriting of the DVR XML table when a pending CSV update is
 * present at construction. init must run before each test, because it writes the default H.264
 * tables the rows depend on. cleanup restores the working folder and clears the override, so a
 * test that moves either does not affect the next one.
 */
#include "catalogue/bitratecalculator.h"
#include "catalogue/xmlelement.h"
#include "toolkit/core/targetpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using MovraGUIToolkit::SetTargetPathOverride;

namespace {

// Exact demands ==, Decimal allows 1e-9 for figures like 45.6 that a double cannot hold, and About
// uses qFuzzyCompare plus a band around 15.50.
enum class Match { Exact, Decimal, About };

} // namespace

// Needed so Match can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Match)

class tst_BitrateCalculator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelBitrate_data();
    void channelBitrate();
    void ipcIsFlatBelowOneFrame_data();
    void ipcIsFlatBelowOneFrame();
    void lookupMisses_data();
    void lookupMisses();
    void tablesAreReadAtEachCall();
    void constructionAppliesPendingDvrTable();

    void recordHours_data();
    void recordHours();
    void diskCapacity_data();
    void diskCapacity();
    void knownFigures();

private:
    void writeFile(const QString &relativePath, const QByteArray &content);
    QByteArray readFile(const QString &path) const;

    // Recreated in init and destroyed in cleanup, so each test starts from only the two default
    // tables.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Saved because constructionAppliesPendingDvrTable changes the working folder.
    QString m_previousCurrentPath;
};

void tst_BitrateCalculator::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Points the calculator's file lookups at the temporary folder, so the CSV and XML files
    // written here are the ones it reads.
    SetTargetPathOverride(m_dir->path());
    m_previousCurrentPath = QDir::currentPath();
    // D1 exists only in the IPC table, which is what the "resolution only in the IPC table" miss
    // relies on.
    writeFile("IPCBitrate/H.264.csv", "D1,64\nR100,100\n");
    writeFile("DVRBitrate/H.264.csv", "R100,100\n");
}

void tst_BitrateCalculator::cleanup()
{
    // Restores the working folder before the temporary folder is deleted, since it may lie inside
    // it.
    QDir::setCurrent(m_previousCurrentPath);
    // An empty path clears the override.
    SetTargetPathOverride(QString());
    m_dir.reset();
}

void tst_BitrateCalculator::writeFile(const QString &relativePath, const QByteArray &content)
{
    const QString path = m_dir->filePath(relativePath);
    // Creates the missing parent folders, such as IPCBitrate, before the file is opened.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Truncate above lets a test replace a default table with shorter content.
    QCOMPARE(file.write(content), qint64(content.size()));
}

QByteArray tst_BitrateCalculator::readFile(const QString &path) const
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, which compares unequal to any written
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_BitrateCalculator::channelBitrate_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<double>("expected");
    QTest::addColumn<Match>("match");
    QTest::addColumn<int>("truncated");

    // Table value 100 kbps at the reference 25 frames per second.
    const double slowest = 40 * std::pow(0.9, 9);
    // IPC rows scale the table value by f / 25 from 10 fps up, then lose a tenth per frame below
    // 10, e.g. 8 fps gives 40 × 0.9 × 0.9 = 32.4, and are flat below 1 fps at 40 × 0.9^9. DVR rows
    // fit 100 × (0.2 + 0.8 × f / 25), e.g. 30 fps gives 20 + 96 = 116.
    struct Row
    {
        double f;
        double ipc;
        Match ipcMatch;
        int ipcTruncated;
        double dvr;
        Match dvrMatch;
        int dvrTruncated;
    } rows[] = {
        { 30, 120, Match::Exact, 120, 116, Match::Exact, 116 },
        { 25, 100, Match::Exact, 100, 100, Match::Exact, 100 },
        { 20, 80, Match::Exact, 80, 84, Match::Exact, 84 },
        { 12.5, 50, Match::Exact, 50, 60, Match::Exact, 60 },
        { 10, 40, Match::Exact, 40, 52, Match::Exact, 52 },
        { 8, 32.4, Match::Decimal, 32, 45.6, Match::Decimal, 45 },
        { 1, slowest, Match::About, 15, 23.2, Match::Decimal, 23 },
        { 0.5, slowest, Match::About, 15, 21.6, Match::Decimal, 21 },
        { 0.0625, slowest, Match::About, 15, 20.2, Match::Decimal, 20 },
    };
    for (const Row &row : rows) {
        QTest::addRow("IPC at %g fps", row.f) << 0 << row.f << row.ipc << row.ipcMatch << row.ipcTruncated;
        // Each frame rate yields two data rows, kind 0 for IPC and kind 1 for DVR.
        QTest::addRow("DVR at %g fps", row.f) << 1 << row.f << row.dvr << row.dvrMatch << row.dvrTruncated;
    }
    // The linear IPC scaling continues above the reference rate: 100 × 60 / 25 = 240.
    QTest::newRow("IPC at 60 fps") << 0 << 60.0 << 240.0 << Match::Exact << 240;
    // At 0 fps the DVR formula leaves only its fixed part, 100 × 0.2 = 20.
    QTest::newRow("DVR at 0 fps keeps a fifth") << 1 << 0.0 << 20.0 << Match::Exact << 20;
    QTest::newRow("kind 2 counts as IPC") << 2 << 30.0 << 120.0 << Match::Exact << 120;
    // Any kind other than 1, including negative values, follows the IPC rule.
    QTest::newRow("kind -1 counts as IPC") << -1 << 30.0 << 120.0 << Match::Exact << 120;
}

void tst_BitrateCalculator::channelBitrate()
{
    QFETCH(int, kind);
    QFETCH(double, frameRate);
    QFETCH(double, expected);
    QFETCH(Match, match);
    QFETCH(int, truncated);

    const BitrateCalculator calculator;
    const double bitrate = calculator.calculateChannelBitrate(kind, "R100", frameRate);
    // Seventeen significant digits, so a failure message shows the whole double.
    const QByteArray shown = QByteArray::number(bitrate, 'g', 17);
    switch (match) {
    case Match::Exact:
        QVERIFY2(bitrate == expected, shown.constData());
        break;
    case Match::Decimal:
        // A decimal figure that a double only approximates.
        QVERIFY2(std::abs(bitrate - expected) < 1e-9, shown.constData());
        break;
    case Match::About:
        QVERIFY2(qFuzzyCompare(bitrate, expected), shown.constData());
        // The band pins the slowest figure, 40 × 0.9^9 ≈ 15.4968, independently of the computed
        // expected value.
        QVERIFY2(std::abs(bitrate - 15.50) < 0.005, shown.constData());
        break;
    }
    // The cast truncates toward zero, e.g. 45.6 becomes 45 and 15.4968 becomes 15.
    QCOMPARE(static_cast<int>(bitrate), truncated);
}

void tst_BitrateCalculator::ipcIsFlatBelowOneFrame_data()
{
    QTest::addColumn<double>("frameRate");
    QTest::newRow("0.5 fps") << 0.5;
    QTest::newRow("0.25 fps") << 0.25;
    QTest::newRow("0.125 fps") << 0.125;
    QTest::newRow("0.0625 fps") << 0.0625;
    QTest::newRow("0 fps") << 0.0;
}

void tst_BitrateCalculator::ipcIsFlatBelowOneFrame()
{
    QFETCH(double, frameRate);
    const BitrateCalculator calculator;
    // Comparing the seventeen-digit texts demands bit-identical results, not merely close ones.
    QCOMPARE(QByteArray::number(calculator.calculateChannelBitrate(0, "R100", frameRate), 'g', 17),
        QByteArray::number(calculator.calculateChannelBitrate(0, "R100", 1.0), 'g', 17));
}

void tst_BitrateCalculator::lookupMisses_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<double>("bitrate");

    QTest::newRow("letter case differs") << "H.264" << 0 << "r100" << 0.0;
    QTest::newRow("surrounding blank") << "H.264" << 0 << " R100" << 0.0;
    QTest::newRow("trailing blank, DVR") << "H.264" << 1 << "R100 " << 0.0;
    QTest::newRow("resolution only in the IPC table") << "H.264" << 1 << "D1" << 0.0;
    QTest::newRow("encoding chosen, IPC") << "H.265" << 0 << "R100" << 60.0;
    QTest::newRow("encoding without DVR table") << "H.265" << 1 << "R100" << 0.0;
    QTest::newRow("unknown encoding") << "MPEG-4" << 0 << "R100" << 0.0;
}

void tst_BitrateCalculator::lookupMisses()
{
    QFETCH(QString, encoding);
    QFETCH(int, kind);
    QFETCH(QString, resolution);
    QFETCH(double, bitrate);

    // Adds an H.265 IPC table only. At 30 fps its 50 becomes 50 × 30 / 25 = 60, while a DVR lookup
    // for H.265 finds no table and gives 0.
    writeFile("IPCBitrate/H.265.csv", "R100,50\n");
    BitrateCalculator calculator;
    calculator.setEncoding(encoding);
    // Resolution keys are matched exactly: a different letter case or a leading or trailing blank
    // gives 0, as do an unknown encoding and a missing table.
    QCOMPARE(calculator.calculateChannelBitrate(kind, resolution, 30), bitrate);
}

void tst_BitrateCalculator::tablesAreReadAtEachCall()
{
    const BitrateCalculator calculator;
    // One calculator is used throughout, so the second and third results show that the table is
    // not cached between calls.
    QCOMPARE(calculator.calculateChannelBitrate(0, "R100", 25), 100.0);
    writeFile("IPCBitrate/H.264.csv", "R100,300\n");
    QCOMPARE(calculator.calculateChannelBitrate(0, "R100", 25), 300.0);
    QFile::remove(m_dir->filePath("IPCBitrate/H.264.csv"));
    // A missing table gives 0 rather than the last value read.
    QCOMPARE(calculator.calculateChannelBitrate(0, "R100", 25), 0.0);
}

void tst_BitrateCalculator::constructionAppliesPendingDvrTable()
{
    // The update file's path is relative on this platform: it is looked up
    // under the working folder.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // The update is looked up under the working folder, so it is moved to a folder this test owns.
    QVERIFY(QDir::setCurrent(work.path()));
    const QByteArray original
        = "<ConfigList><ConfigItem><Resolution>OLD</Resolution></ConfigItem></ConfigList>";
    // Placed under the target path, where the calculator keeps its XML tables.
    writeFile("DVRBitrateConfig.xml", original);
    writeFile("IPCBitrateConfig.xml", original);

    {
        // The braces destroy the calculator at once: construction alone must leave the DVR XML
        // untouched when no update exists.
        BitrateCalculator withoutUpdate;
    }
    QCOMPARE(readFile(m_dir->filePath("DVRBitrateConfig.xml")), original);

    // A folder literally named "C:" lets the relative path "C:/DVRBitrateConfig.csv" resolve under
    // the working folder.
    QVERIFY(QDir(work.path()).mkdir("C:"));
    QFile update(work.path() + "/C:/DVRBitrateConfig.csv");
    QVERIFY(update.open(QIODevice::WriteOnly));
    update.write("960H,1280\n");
    update.close();

    {
        // This construction finds the update and rewrites the DVR XML.
        BitrateCalculator withUpdate;
    }
    XmlElement written;
    QVERIFY(written.load(m_dir->filePath("DVRBitrateConfig.xml")));
    // The old OLD item is gone: the XML holds exactly one item, built from the single CSV row.
    QCOMPARE(written.childElementCount(), 1);
    QCOMPARE(written.childElement(0).firstDescendant("Resolution").text(), QStringLiteral("960H"));
    QCOMPARE(written.childElement(0).firstDescendant("Bitrate").text(), QStringLiteral("1280"));
    // Only the DVR table is rewritten; the IPC XML keeps its bytes.
    QCOMPARE(readFile(m_dir->filePath("IPCBitrateConfig.xml")), original);
}

void tst_BitrateCalculator::recordHours_data()
{
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<QByteArray>("hours");

    // Each figure to all 17 digits: the rounding of every step shows, and
    // most rows come out differently when the overhead is applied before
    // the division, so they pin the order of the steps.
    QTest::newRow("512 kbps, 4 TB") << 512.0 << 4000.0 << QByteArray("16903.347439236109");
    // Against the 4 TB row at the same rate this gives 16903.347… × 3 / 4, so hours are
    // proportional to capacity.
    QTest::newRow("512 kbps, 3 TB") << 512.0 << 3000.0 << QByteArray("12677.510579427084");
    QTest::newRow("500 kbps, 123.45 GB") << 500.0 << 123.45 << QByteArray("534.19986979166663");
    QTest::newRow("1234.5 kbps, 40 TB") << 1234.5 << 40000.0 << QByteArray("70105.418298006378");
    QTest::newRow("45.6 kbps, 4 TB") << 45.6 << 4000.0 << QByteArray("189791.97124756334");
    QTest::newRow("0.000001 kbps, 1 GB") << 1e-06 << 1.0 << QByteArray("2163628472.2222223");
    // Zero capacity gives zero hours.
    QTest::newRow("no capacity") << 512.0 << 0.0 << QByteArray("0");
}

void tst_BitrateCalculator::recordHours()
{
    QFETCH(double, bitrate);
    QFETCH(double, capacity);
    QFETCH(QByteArray, hours);
    QCOMPARE(QByteArray::number(BitrateCalculator().calculateRecordHours(bitrate, capacity), 'g', 17), hours);
    // The static and member forms must agree to the last digit.
    QCOMPARE(QByteArray::number(BitrateCalculator::recordHours(bitrate, capacity), 'g', 17), hours);
}

void tst_BitrateCalculator::diskCapacity_data()
{
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QByteArray>("size");

    QTest::newRow("512 kbps, a week") << 512.0 << 168 << QByteArray("39.755439117352054");
    QTest::newRow("512 kbps, a month") << 512.0 << 720 << QByteArray("170.38045336008022");
    QTest::newRow("500 kbps, 6 months") << 500.0 << 4320 << QByteArray("998.32296890672023");
    // One more kbps than the previous row takes six months past 1000 GB.
    QTest::newRow("501 kbps, 6 months") << 501.0 << 4320 << QByteArray("1000.3196148445336");
    QTest::newRow("512 kbps, 365 months") << 512.0 << 262800 << QByteArray("62188.865476429295");
    QTest::newRow("1234.5 kbps, a week") << 1234.5 << 168 << QByteArray("95.855643731193595");
    QTest::newRow("96 kbps, 6 months") << 96.0 << 4320 << QByteArray("191.67801003009029");
    QTest::newRow("333.3 kbps, 6 months") << 333.3 << 4320 << QByteArray("665.48209107321952");
    QTest::newRow("116 kbps, 365 months") << 116.0 << 262800 << QByteArray("14089.66483450351");
    // Zero bitrate or zero hours gives zero size.
    QTest::newRow("no bitrate") << 0.0 << 720 << QByteArray("0");
    QTest::newRow("no hours") << 512.0 << 0 << QByteArray("0");
}

void tst_BitrateCalculator::diskCapacity()
{
    QFETCH(double, bitrate);
    QFETCH(int, hours);
    QFETCH(QByteArray, size);
    QCOMPARE(QByteArray::number(BitrateCalculator().calculateDiskCapacity(bitrate, hours), 'g', 17), size);
    // As with the hours, the static and member forms must match exactly.
    QCOMPARE(QByteArray::number(BitrateCalculator::diskCapacity(bitrate, hours), 'g', 17), size);
}

void tst_BitrateCalculator::knownFigures()
{
    const BitrateCalculator calculator;
    const double days = calculator.calculateRecordHours(512, 4000) / 24;
    // 16903.347… hours / 24 ≈ 704.31 days, so ten times that rounds to 7043.
    QVERIFY2(qRound64(days * 10) == 7043, QByteArray::number(days, 'g', 17).constData());

    // Needs in GB rounded to hundredths, and the two that only matter by range.
    const struct
    {
        double bitrate;
        int hours;
        qint64 hundredths;
        double low;
        double high;
    } needs[] = {
        { 512, 168, 3976, 0, 0 },
        { 512, 720, 17038, 0, 0 },
        { 500, 4320, 99832, 0, 0 },
        { 501, 4320, 0, 1000.0, 1001.0 },
        { 512, 262800, 0, 62000.0, 63000.0 },
    };
    for (const auto &need : needs) {
        const double size = calculator.calculateDiskCapacity(need.bitrate, need.hours);
        const QByteArray shown = QByteArray::number(size, 'g', 17);
        // A zero in hundredths selects the range check, e.g. 501 kbps for 4320 hours must fall
        // strictly between 1000 and 1001 GB.
        if (need.hundredths)
            QVERIFY2(qRound64(size * 100) == need.hundredths, shown.constData());
        else
            QVERIFY2(size > need.low && size < need.high, shown.constData());
    }
}

// No widgets are used, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(tst_BitrateCalculator)
#include "tst_bitratecalculator.moc"
