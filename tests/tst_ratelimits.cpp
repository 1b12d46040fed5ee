/*
 * Table-driven checks of RateLimits: each row of ranges feeds one value through isFrameRate,
 * isBitrate and wholeKbps and compares all three answers, and each row of kbpsText compares the
 * formatted text. The rows mark the bounds the functions must keep. Frame rates run from above
 * zero up to 1000 inclusive, and bitrates from 1 to 1,000,000 kbps. wholeKbps truncates toward
 * zero up to 1e9 in size and gives 0 beyond that, and 0 for infinities and NaN.
 */
#include "catalogue/ratelimits.h"

#include <QtTest>

#include <limits>

class tst_RateLimits : public QObject
{
    Q_OBJECT
private slots:
    void ranges_data();
    void ranges();
    void kbpsText_data();
    void kbpsText();
};

void tst_RateLimits::ranges_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("frameRate");
    QTest::addColumn<bool>("bitrate");
    QTest::addColumn<qint64>("wholeKbps");

    // Non-finite inputs must fall outside every range, so wholeKbps must not convert them to an
    // integer.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("25") << 25.0 << true << true << qint64(25);
    // A fraction above zero still counts as a frame rate, but anything under 1 kbps is no bitrate
    // and truncates to 0.
    QTest::newRow("a fraction of a frame, 0.0625, is no bitrate") << 0.0625 << true << false << qint64(0);
    QTest::newRow("1 kbps is the first bitrate") << 1.0 << true << true << qint64(1);
    QTest::newRow("0.999 kbps is no bitrate") << 0.999 << true << false << qint64(0);
    QTest::newRow("1e-300 kbps is no bitrate") << 1e-300 << true << false << qint64(0);
    QTest::newRow("1000 frames is the last rate") << 1000.0 << true << true << qint64(1000);
    // The frame-rate bound is inclusive at 1000, so 1000.5 fails it; it still passes as a bitrate
    // and truncates to 1000.
    QTest::newRow("1000.5 is no frame rate, a bitrate") << 1000.5 << false << true << qint64(1000);
    QTest::newRow("1,000,000 kbps is the last bitrate") << 1e6 << false << true << qint64(1000000);
    QTest::newRow("1,000,001 kbps is no bitrate, still a channel figure")
        << 1000001.0 << false << false << qint64(1000001);
    QTest::newRow("the largest channel figure") << 1e9 << false << false << qint64(1000000000);
    // 1e9 is the largest magnitude wholeKbps keeps; one more collapses to 0 rather than being
    // truncated.
    QTest::newRow("just beyond it") << 1e9 + 1 << false << false << qint64(0);
    QTest::newRow("0") << 0.0 << false << false << qint64(0);
    // Truncation goes toward zero, so -1.5 gives -1 and not -2; -1e20 is beyond the magnitude
    // limit and gives 0.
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

void tst_RateLimits::kbpsText_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<QString>("text");

    const double nan = std::numeric_limits<double>::quiet_NaN();

    // 2048 * 30 / 25 is 2457.6; the text must keep the fraction instead of cutting it to a whole
    // number.
    QTest::newRow("2048 at 30 frames of 25 is 2457.6, not 2457") << 2048.0 * 30 / 25 << "2457.6";
    QTest::newRow("4096 at 30 frames of 25 is 4915.2") << 4096.0 * 30 / 25 << "4915.2";
    QTest::newRow("a whole figure has no point") << 2048.0 << "2048";
    QTest::newRow("thousandths stay") << 12.125 << "12.125";
    // 0.1 + 0.2 is not exactly 0.3 in binary, so the text must drop trailing binary noise rather
    // than print every digit.
    QTest::newRow("float noise goes") << 0.1 + 0.2 << "0.3";
    QTest::newRow("a million, not 1e+06") << 1e6 << "1000000";
    QTest::newRow("the largest channel figure") << 1e9 << "1000000000";
    QTest::newRow("beyond it") << 1e9 + 1 << "0";
    // -1 keeps its sign, while -0.0001 becomes "0", so tiny negative values do not print as "-0".
    QTest::newRow("the scene table's missing row") << -1.0 << "-1";
    QTest::newRow("a negative crumb is 0") << -0.0001 << "0";
    QTest::newRow("nan") << nan << "0";
}

void tst_RateLimits::kbpsText()
{
    QFETCH(double, kbps);
    QFETCH(QString, text);

    QCOMPARE(RateLimits::kbpsText(kbps), text);
}

QTEST_GUILESS_MAIN(tst_RateLimits)
#include "tst_ratelimits.moc"
