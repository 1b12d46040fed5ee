#pragma once

#include "plan/plantypes.h"

#include <QLocale>
#include <QMetaType>
#include <QString>

// What "Calculate Time" shows: whole days, weeks and months at the daily
// recording hours, and the exact value behind them.
struct TimeResult
{
    QString day = QStringLiteral("0");
    QString week = QStringLiteral("0");
    QString month = QStringLiteral("0");
    // False when there is nothing to compute (no devices, no recording
    // hours): the figures are zeros and so are the exact values.
    bool computed = false;
    // Beyond the days the page shows (3650): the figures are zeros.
    bool outOfRange = false;
    double exactHours = 0.0;
    double exactDays = 0.0;

    // The disk after the headroom kept free, and what the groups that keep
    // their own retention take of it first; the days above are for the other
    // groups on what is left. With no such group nothing is reserved.
    double usableGB = 0.0;
    double reservedGB = 0.0;
    int reservingGroups = 0;
    int otherGroups = 0;

    bool hasReserve() const { return reservingGroups > 0; }
    // Every group keeps its own retention: there are no days to show, only
    // whether the reserve fits.
    bool allReserved() const { return reservingGroups > 0 && otherGroups == 0; }
    bool reserveFits() const { return reservedGB <= usableGB; }
    double leftGB() const { return usableGB - reservedGB; }
};

// What "Calculate Size" shows: a whole number of GB up to 1000 GB, else of
// TB up to 50000 TB, both rounded up, and the exact need behind it.
struct SizeResult
{
    QString size = QStringLiteral("0");
    QString unit = QStringLiteral("GB");
    // Beyond 50000 TB: shown as "0" GB.
    bool outOfRange = false;
    double exactGB = 0.0;
};

// The storage results as pure functions of the total bitrate (kbps) and the
// inputs of the calculator page, with the display rules: truncation of days,
// weeks and months, rounding up of sizes, and the display limits. A TB is
// 1000 GB, a week 7 days, a month 30 days.
class StorageResults
{
public:
    static constexpr int DayDisplayLimit = 3650;
    // Weeks and months of a time beyond the days shown are beyond these.
    static constexpr int WeekDisplayLimit = DayDisplayLimit / 7;
    static constexpr int MonthDisplayLimit = DayDisplayLimit / 30;
    static constexpr int GigabyteDisplayLimit = 1000;
    static constexpr int TerabyteDisplayLimit = 50000;

    // A total this close to zero means the plan has no devices.
    static bool isNoDevices(double totalKbps);
    static double capacityGB(double figure, CapacityUnit unit);
    // count x days per unit x daily hours, wrapping as 32-bit unsigned
    // arithmetic does, so even an out-of-range input cannot overflow.
    static int retentionHours(int count, RetentionUnit unit, int dailyHours);

    static TimeResult recordTime(double totalKbps, double capacityGB, int dailyHours);
    static SizeResult diskSize(double totalKbps, int hours);
    // The figure shown for an exact need in GB.
    static SizeResult sizeFromGB(double exactGB);

    // An exact value as the lines under the figures and the report write it:
    // cut (never rounded) to two decimals, so it never reads past the whole
    // figure above it; always with both decimals; digits grouped as the
    // locale groups them. 1.9649 days reads "1.96", 1025 GB "1,025.00",
    // 0.5 "0.50".
    static QString exactText(double value, const QLocale &locale);
};

// Results travel in signals and test tables.
Q_DECLARE_METATYPE(TimeResult)
Q_DECLARE_METATYPE(SizeResult)
