#include "catalogue/ratelimits.h"

#include <QtTest>

#include <limits>

class tst_RateLimits : public QObject
{
    Q_OBJECT
private slots:
    void ranges_data();
    void ranges();
};

void tst_RateLimits::ranges_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("frameRate");
    QTest::addColumn<bool>("bitrate");
    QTest::addColumn<qint64>("wholeKbps");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("25") << 25.0 << true << true << qint64(25);
    QTest::newRow("a fraction of a frame, 0.0625, is no bitrate") << 0.0625 << true << false << qint64(0);
    QTest::newRow("1 kbps is the first bitrate") << 1.0 << true << true << qint64(1);
    QTest::newRow("0.999 kbps is no bitrate") << 0.999 << true << false << qint64(0);
    QTest::newRow("1e-300 kbps is no bitrate") << 1e-300 << true << false << qint64(0);
    QTest::newRow("1000 frames is the last rate") << 1000.0 << true << true << qint64(1000);
    QTest::newRow("1000.5 is no frame rate, a bitrate") << 1000.5 << false << true << qint64(1000);
    QTest::newRow("1,000,000 kbps is the last bitrate") << 1e6 << false << true << qint64(1000000);
    QTest::newRow("1,000,001 kbps is no bitrate, still a channel figure")
        << 1000001.0 << false << false << qint64(1000001);
    QTest::newRow("the largest channel figure") << 1e9 << false << false << qint64(1000000000);
    QTest::newRow("just beyond it") << 1e9 + 1 << false << false << qint64(0);
    QTest::newRow("0") << 0.0 << false << false << qint64(0);
    QTest::newRow("-1.5 truncates toward zero") << -1.5 << false << false << qint64(-1);
    QTest::newRow("-1e20") << -1e20 << false << false << qint64(0);
    QTest::newRow("1e20") << 1e20 << false << false << qint64(0);
    QTest::newRow("inf") << inf << false << false << qint64(0);
    QTest::newRow("-inf") << -inf << false << false << qint64(0);
    QTest::newRow("nan") << nan << false << false << qint64(0);
}

void tst_RateLimits::ranges()
{
    QFETCH(double, value);
    QFETCH(bool, frameRate);
    QFETCH(bool, bitrate);
    QFETCH(qint64, wholeKbps);

    QCOMPARE(RateLimits::isFrameRate(value), frameRate);
    QCOMPARE(RateLimits::isBitrate(value), bitrate);
    QCOMPARE(RateLimits::wholeKbps(value), wholeKbps);
}

QTEST_GUILESS_MAIN(tst_RateLimits)
#include "tst_ratelimits.moc"
