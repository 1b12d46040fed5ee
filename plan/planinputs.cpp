/*
 * Turns the calculator page settings into storage answers. Capacity comes from the drive array
 * when it is enabled, else from the disk size and unit; the time result scales that capacity down
 * by usableFraction, the size result scales the need up by it, and the shown disk size and unit
 * are derived from the array when one is used.
 */
#include "plan/planinputs.h"

#include "catalogue/bitratecalculator.h"

std::optional<double> PlanInputs::capacityGB() const
{
    if (driveArray.isEnabled()) {
        // An array that is not possible computes nothing, as on the page.
        if (!driveArray.isValid())
            return std::nullopt;
        return driveArray.usableTB() * 1000.0;
    }
    return StorageResults::capacityGB(diskSize, diskUnit);
}

int PlanInputs::retentionDays() const
{
    // Passing 1 hour a day makes the hour count equal the number of days.
    return StorageResults::retentionHours(retention, retentionUnit, 1);
}

TimeResult PlanInputs::timeResult(double totalKbps) const
{
    const std::optional<double> capacity = capacityGB();
    if (!capacity)
        return TimeResult();
    // Only the usable part of the disk records, so the time page's days are worked out on it.
    const double usable = *capacity * usableFraction();
    TimeResult result = StorageResults::recordTime(totalKbps, usable, timeDailyHours);
    result.usableGB = usable;
    return result;
}

SizeResult PlanInputs::sizeResult(double totalKbps) const
{
    const double need = BitrateCalculator::diskCapacity(
        totalKbps, StorageResults::retentionHours(retention, retentionUnit, sizeDailyHours));
    // Dividing by the usable fraction grows the need to the raw disk that holds it; e.g. a 900 GB
    // need at 0.9 usable calls for 1000 GB.
    return StorageResults::sizeFromGB(need / usableFraction());
}

qint64 PlanInputs::shownDiskSize() const
{
    return driveArray.isEnabled() ? arrayDiskSize(driveArray) : diskSize;
}

CapacityUnit PlanInputs::shownDiskUnit() const
{
    return driveArray.isEnabled() ? arrayDiskUnit(driveArray) : diskUnit;
}

// Sizes have at most two decimals of a TB, so the GB figure is whole.
qint64 PlanInputs::arrayDiskSize(const DriveArray &array)
{
    // e.g. 12.5 TB gives 12500 GB, not whole TB, so it shows as 12500 GB; 12 TB gives 12000 GB and
    // shows as 12 TB.
    const qint64 gigabytes = qRound64(array.usableTB() * 1000.0);
    return arrayDiskUnit(array) == CapacityUnit::TB ? gigabytes / 1000 : gigabytes;
}

CapacityUnit PlanInputs::arrayDiskUnit(const DriveArray &array)
{
    return qRound64(array.usableTB() * 1000.0) % 1000 == 0 ? CapacityUnit::TB : CapacityUnit::GB;
}

bool PlanInputs::operator==(const PlanInputs &other) const
{
    return diskSize == other.diskSize && diskUnit == other.diskUnit && timeDailyHours == other.timeDailyHours
        && retention == other.retention && retentionUnit == other.retentionUnit
        && sizeDailyHours == other.sizeDailyHours && shownPage == other.shownPage
        && driveArray == other.driveArray && headroomPercent == other.headroomPercent;
}
