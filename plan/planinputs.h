#pragma once

#include "plan/drivearray.h"
#include "plan/plantypes.h"
#include "plan/storageresults.h"

#include <optional>

// The inputs of the two calculator pages and which page is shown, as a plan
// keeps them. The defaults are the page's own start values.
struct PlanInputs
{
    enum class Page { Time, Size };

    static constexpr int DiskSizeLimit = 50000;
    static constexpr int RetentionLimit = 365;
    static constexpr int DailyHoursLimit = 24;
    static constexpr double HeadroomLimit = 50.0;

    int diskSize = 4;
    CapacityUnit diskUnit = CapacityUnit::TB;
    int timeDailyHours = 24;
    int retention = 1;
    RetentionUnit retentionUnit = RetentionUnit::Week;
    int sizeDailyHours = 24;
    Page shownPage = Page::Time;
    // Off unless the plan has one; while on, its usable capacity is the
    // time page's disk size.
    DriveArray driveArray;
    // The share of the storage kept free, 0..50 %: the time page uses the
    // rest of the disk and the size page asks for that much more.
    double headroomPercent = 0.0;

    // The time page's disk as the page shows it: the array's usable capacity
    // while it is on (whole TB as TB, anything else as GB), else the size given.
    qint64 shownDiskSize() const;
    CapacityUnit shownDiskUnit() const;
    // An array's usable capacity as that figure and unit.
    static qint64 arrayDiskSize(const DriveArray &array);
    static CapacityUnit arrayDiskUnit(const DriveArray &array);

    // The time page's capacity in GB; none while an array that is not
    // possible is on (the page computes nothing then).
    std::optional<double> capacityGB() const;
    // Exactly 1.0 without headroom, so the figures stay those of a plan
    // that has none.
    double usableFraction() const { return 1.0 - headroomPercent / 100.0; }
    // The size page's retention in days.
    int retentionDays() const;

    // What the two pages show for this total, by the page's own rules, when
    // every group records all of the page's hours and keeps its retention.
    TimeResult timeResult(double totalKbps) const;
    SizeResult sizeResult(double totalKbps) const;

    bool operator==(const PlanInputs &other) const;
    bool operator!=(const PlanInputs &other) const { return !(*this == other); }
};
