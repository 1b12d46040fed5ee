#include "plan/storageresults.h"

#include "catalogue/bitratecalculator.h"

#include <cmath>
#include <limits>

namespace {

constexpr double ZeroBitrateBound = 1e-6;

// A rounded-up capacity as int. Anything that does not fit (NaN included)
// becomes the smallest int, which is shown as zero; comparing as double
// first keeps the conversion itself defined.
int toInt32OrMin(double wholeValue)
{
    if (wholeValue >= static_cast<double>(std::numeric_limits<int>::min())
        && wholeValue <= static_cast<double>(std::numeric_limits<int>::max()))
        return static_cast<int>(wholeValue);
    return std::numeric_limits<int>::min();
}

} // namespace

bool StorageResults::isNoDevices(double totalKbps)
{
    return totalKbps > -ZeroBitrateBound && totalKbps < ZeroBitrateBound;
}

double StorageResults::capacityGB(double figure, CapacityUnit unit)
{
    return unit == CapacityUnit::TB ? figure * 1000.0 : figure;
}

int StorageResults::retentionHours(int count, RetentionUnit unit, int dailyHours)
{
    const quint32 product = static_cast<quint32>(count)
        * static_cast<quint32>(PlanTypes::daysPerRetentionUnit(unit)) * static_cast<quint32>(dailyHours);
    return static_cast<int>(product);
}

TimeResult StorageResults::recordTime(double totalKbps, double capacityGB, int dailyHours)
{
    TimeResult result;
    if (isNoDevices(totalKbps) || dailyHours == 0)
        return result;

    const double hours = BitrateCalculator::recordHours(totalKbps, capacityGB);
    const double days = hours / dailyHours;
    result.computed = true;

    // Only the whole-day count decides whether the figures are shown, so
    // weeks and months are converted once days are known to be in range,
    // where every conversion is defined.
    if (!(days > -static_cast<double>(DayDisplayLimit + 1)
            && days < static_cast<double>(DayDisplayLimit + 1))) {
        result.outOfRange = days > 0.0;
        result.exactHours = hours;
        result.exactDays = days;
        return result;
    }
    const qint64 wholeDays = static_cast<qint64>(days);
    if (wholeDays > DayDisplayLimit || wholeDays < 0) {
        result.outOfRange = wholeDays > DayDisplayLimit;
        result.exactHours = hours;
        result.exactDays = days;
        return result;
    }
    result.exactHours = hours;
    result.exactDays = days;
    result.day = QString::number(wholeDays, 10);
    result.week = QString::number(static_cast<int>(days / 7.0), 10);
    result.month = QString::number(static_cast<int>(days / 30.0), 10);
    return result;
}

SizeResult StorageResults::diskSize(double totalKbps, int hours)
{
    return sizeFromGB(BitrateCalculator::diskCapacity(totalKbps, hours));
}

SizeResult StorageResults::sizeFromGB(double size)
{
    SizeResult result;
    result.exactGB = size;

    // Both roundings go up, so the figure shown never falls short of the need.
    const int wholeGB = toInt32OrMin(std::ceil(size));
    if (wholeGB <= GigabyteDisplayLimit) {
        if (wholeGB >= 0) {
            result.size = QString::number(wholeGB, 10);
        } else {
            // Either a negative total or a need too large for the figures.
            result.outOfRange = size > 0.0;
        }
        return result;
    }
    const int wholeTB = toInt32OrMin(std::ceil(wholeGB / 1000.0));
    if (wholeTB > TerabyteDisplayLimit || wholeTB < 0) {
        result.outOfRange = true;
        return result;
    }
    result.size = QString::number(wholeTB, 10);
    result.unit = QStringLiteral("TB");
    return result;
}

QString StorageResults::exactText(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);
    // The tiny nudge keeps a value held just under its decimal (47.04 as
    // 47.0399999...) from losing its last digit; adding 0.0 turns -0 into 0.
    const double hundredths = std::trunc(value * 100.0 * (1.0 + 1e-12)) + 0.0;
    return locale.toString(hundredths / 100.0, 'f', 2);
}
