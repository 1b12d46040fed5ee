/*
 * Tests rates read from catalogue text against fixed ranges and turns them into figures.
 * isFrameRate() and isBitrate() are the range tests. The text helpers parse first and then test,
 * giving 0 for anything rejected. The two display helpers check against MaxChannelKbps before
 * converting or formatting.
 */
#include "catalogue/ratelimits.h"

#include <cmath>

bool RateLimits::isFrameRate(double framesPerSecond)
{
    // The comparisons are false for NaN, and an infinity fails the upper bound.
    return framesPerSecond > 0.0 && framesPerSecond <= MaxFrameRate;
}

bool RateLimits::isBitrate(double kbps)
{
    // NaN fails both comparisons, so it is rejected.
    return kbps >= MinBitrateKbps && kbps <= MaxBitrateKbps;
}

bool RateLimits::isFrameRateEntry(const QString &text)
{
    if (text.startsWith(QLatin1String("1/"))) {
        bool ok = false;
        // "1/0" and "1/x" are rejected. "1/4" is accepted here, though parsedFrameRate() gives 0
        // for it.
        const int divisor = text.mid(2).toInt(&ok, 10);
        return ok && divisor > 0;
    }
    bool ok = false;
    const double rate = text.toDouble(&ok);
    return ok && isFrameRate(rate);
}

double RateLimits::parsedFrameRate(const QString &text)
{
    bool ok = false;
    const double rate = text.toDouble(&ok);
    return ok && isFrameRate(rate) ? rate : 0.0;
}

int RateLimits::tableBitrate(const QString &text)
{
    bool ok = false;
    // Texts such as "25.0" or "1e3" fail the integer parse and give 0.
    const int kbps = text.toInt(&ok, 10);
    return ok && isBitrate(kbps) ? kbps : 0;
}

qint64 RateLimits::wholeKbps(double kbps)
{
    // The test is negated so that NaN, for which both comparisons are false, also gives 0.
    if (!(kbps >= -MaxChannelKbps && kbps <= MaxChannelKbps))
        return 0;
    return static_cast<qint64>(std::trunc(kbps));
}

QString RateLimits::kbpsText(double kbps)
{
    if (!(kbps >= -MaxChannelKbps && kbps <= MaxChannelKbps))
        return QStringLiteral("0");
    // Example: 2457.6 gives "2457.600", which becomes "2457.6". 25 gives "25.000", then "25.",
    // then "25".
    QString text = QString::number(kbps, 'f', KbpsDecimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A figure that rounds to nothing below zero is no negative rate.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
