#include "plan/planformat.h"

#include <cmath>

QLocale PlanFormat::plainLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString PlanFormat::numberText(double value, const QLocale &locale)
{
    // A sum of rates carries the doubles' noise (12345.670000000002); no
    // rate is held to a millionth, so that is where the text ends.
    const double rounded = std::round(value * 1e6) / 1e6 + 0.0;
    return locale.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

namespace {

// The nudge keeps a product held just under its half (a decimal x.5 as
// x.4999999...) rounding the way its decimal does.
qint64 wholeKbps(double kbps)
{
    return qRound64(kbps * (1.0 + 1e-12));
}

QString wholeKbpsAsMbps(qint64 kbps, const QLocale &locale)
{
    return locale.toString(static_cast<double>(kbps) / 1000.0, 'f', 3);
}

} // namespace

QString PlanFormat::mbpsText(double kbps, const QLocale &locale)
{
    return wholeKbpsAsMbps(wholeKbps(kbps), locale);
}

QString PlanFormat::totalMbpsText(const Plan &plan, const QLocale &locale)
{
    qint64 total = 0;
    for (const DeviceGroup &group : plan.groups())
        total += wholeKbps(group.totalKbps());
    return wholeKbpsAsMbps(total, locale);
}

QString PlanFormat::beyondText(int limit, const QLocale &locale)
{
    return QStringLiteral("> ") + locale.toString(limit);
}
