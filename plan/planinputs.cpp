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

qint64 PlanInputs::shownDiskSize() const
{
    if (!driveArray.isEnabled())
        return diskSize;
    const qint64 gigabytes = qRound64(driveArray.usableTB() * 1000.0);
    return shownDiskUnit() == CapacityUnit::TB ? gigabytes / 1000 : gigabytes;
}

CapacityUnit PlanInputs::shownDiskUnit() const
{
    if (!driveArray.isEnabled())
        return diskUnit;
    return qRound64(driveArray.usableTB() * 1000.0) % 1000 == 0 ? CapacityUnit::TB : CapacityUnit::GB;
}

bool PlanInputs::operator==(const PlanInputs &other) const
{
    return diskSize == other.diskSize && diskUnit == other.diskUnit && timeDailyHours == other.timeDailyHours
        && retention == other.retention && retentionUnit == other.retentionUnit
        && sizeDailyHours == other.sizeDailyHours && shownPage == other.shownPage
        && driveArray == other.driveArray;
}
