#pragma once

#include "plan/drivearray.h"
#include "plan/plantypes.h"
#include "plan/storageresults.h"

// The inputs of the two calculator pages and which page is shown, as a plan
// keeps them. The defaults are the page's own start values.
struct PlanInputs
{
    enum class Page { Time, Size };

    static constexpr int DiskSizeLimit = 50000;
    static constexpr int RetentionLimit = 365;
    static constexpr int DailyHoursLimit = 24;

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

    // The time page's disk as the page shows it: the array's usable capacity
    // while it is on (whole TB as TB, anything else as GB), else the size given.
    qint64 shownDiskSize() const;
    CapacityUnit shownDiskUnit() const;

    // What the two pages show for this total, by the page's own rules.
    TimeResult timeResult(double totalKbps) const;
    SizeResult sizeResult(double totalKbps) const;

    bool operator==(const PlanInputs &other) const;
    bool operator!=(const PlanInputs &other) const { return !(*this == other); }
};
