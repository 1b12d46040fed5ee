/*
 * Works out storage figures when groups may record by their own hours, retention and activity
 * share. Each group's kbps is scaled by its activity share, then by the ratio of its own hours to
 * the page's (and on the size page, of its own retention to the page's), and the scaled sum goes
 * through the page's ordinary formula in PlanInputs. On the time page, groups with their own
 * retention reserve their whole need first and the rest share what remains. The per-group
 * functions use the same recordedKbps and hour choice as the totals.
 */
#include "plan/planfigures.h"

#include "catalogue/bitratecalculator.h"

namespace {

// The factor of a group's own value over the page's: exactly 1 for a group
// that keeps the page's, and for a page at 0, whose formula gives 0 anyway.
double ratio(int own, int page)
{
    // A non-positive own value means the group keeps the page's setting; e.g. own 12 h on a 24 h
    // page gives 0.5, own 0 gives 1.
    if (own <= 0 || page <= 0)
        return 1.0;
    return static_cast<double>(own) / static_cast<double>(page);
}

int hoursOf(const GroupRecording &recording, int pageHours)
{
    return recording.hasOwnHours() ? recording.hoursPerDay : pageHours;
}

} // namespace

double PlanFigures::recordedKbps(const DeviceGroup &group)
{
    return group.totalKbps() * group.recording().activityShare();
}

TimeResult PlanFigures::timeResult(const QVector<DeviceGroup> &groups, const PlanInputs &inputs)
{
    const int pageHours = inputs.timeDailyHours;
    double othersKbps = 0.0;
    double reservedGB = 0.0;
    int reserving = 0;
    int others = 0;
    for (const DeviceGroup &group : groups) {
        const GroupRecording &recording = group.recording();
        if (recording.hasOwnRetention()) {
            // A reserving group is counted directly in GB at its own hours times its own days, not
            // scaled against the page, since its days are fixed.
            reservedGB += BitrateCalculator::diskCapacity(
                recordedKbps(group), hoursOf(recording, pageHours) * recording.retentionDays);
            ++reserving;
        } else {
            othersKbps += recordedKbps(group) * ratio(recording.hoursPerDay, pageHours);
            ++others;
        }
    }
    // With no group reserving, the plain page formula runs on the scaled sum, so a plan on
    // defaults matches the single-total figures.
    if (reserving == 0) {
        TimeResult result = inputs.timeResult(othersKbps);
        result.otherGroups = others;
        return result;
    }

    const std::optional<double> capacity = inputs.capacityGB();
    // No usable capacity (e.g. an impossible array) or a page at 0 hours gives an empty,
    // uncomputed result.
    if (!capacity || pageHours == 0)
        return TimeResult();
    TimeResult result;
    const double usable = *capacity * inputs.usableFraction();
    if (others > 0 && reservedGB <= usable)
        result = StorageResults::recordTime(othersKbps, usable - reservedGB, pageHours);
    // Days are not shown when the reserve alone does not fit, nor when no
    // group is left to have them; the page tells how the reserve stands.
    result.computed = true;
    result.usableGB = usable;
    result.reservedGB = reservedGB;
    result.reservingGroups = reserving;
    result.otherGroups = others;
    return result;
}

SizeResult PlanFigures::sizeResult(const QVector<DeviceGroup> &groups, const PlanInputs &inputs)
{
    const int pageDays = inputs.retentionDays();
    double totalKbps = 0.0;
    for (const DeviceGroup &group : groups) {
        const GroupRecording &recording = group.recording();
        // Both ratios multiply: e.g. a group at 12 of 24 hours and 60 of 30 days counts 0.5 x 2 =
        // 1 times its recorded kbps.
        totalKbps += recordedKbps(group) * ratio(recording.hoursPerDay, inputs.sizeDailyHours)
            * ratio(recording.retentionDays, pageDays);
    }
    return inputs.sizeResult(totalKbps);
}

GroupFigures PlanFigures::groupFigures(const DeviceGroup &group, const PlanInputs &inputs)
{
    const GroupRecording &recording = group.recording();
    const int pageHours
        = inputs.shownPage == PlanInputs::Page::Time ? inputs.timeDailyHours : inputs.sizeDailyHours;
    GroupFigures figures;
    figures.kbpsPerChannel = group.streamKbpsPerChannel();
    figures.hoursPerDay = hoursOf(recording, pageHours);
    figures.retentionDays = recording.hasOwnRetention() ? recording.retentionDays : inputs.retentionDays();
    const double kbps = recordedKbps(group);
    figures.dailyGB = BitrateCalculator::diskCapacity(kbps, figures.hoursPerDay);
    figures.needGB = BitrateCalculator::diskCapacity(kbps, figures.hoursPerDay * figures.retentionDays);
    return figures;
}

GroupTimeFigures PlanFigures::groupTimeFigures(
    const DeviceGroup &group, const TimeResult &page, const PlanInputs &inputs)
{
    const GroupRecording &recording = group.recording();
    const double kbps = recordedKbps(group);
    const int hours = hoursOf(recording, inputs.timeDailyHours);
    GroupTimeFigures figures;
    figures.dailyGB = BitrateCalculator::diskCapacity(kbps, hours);
    if (recording.hasOwnRetention()) {
        figures.hasDays = true;
        figures.days = recording.retentionDays;
        figures.diskGB = BitrateCalculator::diskCapacity(kbps, hours * recording.retentionDays);
    } else if (page.computed && page.otherGroups > 0 && (!page.hasReserve() || page.reserveFits())
        && page.exactDays > 0.0) {
        figures.hasDays = true;
        figures.days = page.exactDays;
        figures.diskGB = figures.dailyGB * page.exactDays;
    }
    const std::optional<double> capacity = inputs.capacityGB();
    // A zero capacity would divide by zero, so no share is given then.
    if (figures.hasDays && capacity && *capacity > 0.0) {
        figures.hasShare = true;
        figures.diskPercent = figures.diskGB / *capacity * 100.0;
    }
    return figures;
}
