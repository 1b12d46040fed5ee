#include "plan/planinputs.h"

TimeResult PlanInputs::timeResult(double totalKbps) const
{
    if (driveArray.isEnabled()) {
        // An array that is not possible computes nothing, as on the page.
        if (!driveArray.isValid())
            return TimeResult();
        return StorageResults::recordTime(totalKbps, driveArray.usableTB() * 1000.0, timeDailyHours);
    }
    return StorageResults::recordTime(
        totalKbps, StorageResults::capacityGB(diskSize, diskUnit), timeDailyHours);
}

SizeResult PlanInputs::sizeResult(double totalKbps) const
{
    return StorageResults::diskSize(
        totalKbps, StorageResults::retentionHours(retention, retentionUnit, sizeDailyHours));
}

bool PlanInputs::operator==(const PlanInputs &other) const
{
    return diskSize == other.diskSize && diskUnit == other.diskUnit && timeDailyHours == other.timeDailyHours
        && retention == other.retention && retentionUnit == other.retentionUnit
        && sizeDailyHours == other.sizeDailyHours && shownPage == other.shownPage
        && driveArray == other.driveArray;
}
