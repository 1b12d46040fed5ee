#include "catalogue/ratelimits.h"

#include <cmath>

bool RateLimits::isFrameRate(double framesPerSecond)
{
    // The comparisons are false for NaN, and an infinity fails the upper bound.
    return framesPerSecond > 0.0 && framesPerSecond <= MaxFrameRate;
}

bool RateLimits::isBitrate(double kbps)
{
    return kbps >= MinBitrateKbps && kbps <= MaxBitrateKbps;
}

bool RateLimits::isFrameRateEntry(const QString &text)
{
    if (text.startsWith(QLatin1String("1/"))) {
        bool ok = false;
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
    const int kbps = text.toInt(&ok, 10);
    return ok && isBitrate(kbps) ? kbps : 0;
}

qint64 RateLimits::wholeKbps(double kbps)
{
    if (!(kbps >= -MaxChannelKbps && kbps <= MaxChannelKbps))
        return 0;
    return static_cast<qint64>(std::trunc(kbps));
}
