/*
 * Gives a group's recording its share of hours, checks each field against its limits, and compares
 * recordings field by field, which is how isDefault() tests against a default-made value.
 */
#include "plan/grouprecording.h"

#include <cmath>

double GroupRecording::activityShare() const
{
    // Exactly 1.0 for continuous groups, so their rate is unchanged to the bit.
    return mode == Mode::Continuous ? 1.0 : activityPercent / 100.0;
}

bool GroupRecording::isValid() const
{
    // A continuous group must keep its activity at 100, so Continuous at 50 is invalid.
    return activityPercent >= 1 && activityPercent <= ActivityLimit
        && (mode == Mode::Motion || activityPercent == ActivityLimit) && hoursPerDay >= 0
        && hoursPerDay <= HoursLimit && retentionDays >= 0 && retentionDays <= RetentionLimit
        && std::isfinite(audioKbps) && audioKbps >= 0.0 && audioKbps <= AudioLimitKbps;
}

bool GroupRecording::operator==(const GroupRecording &other) const
{
    return mode == other.mode && activityPercent == other.activityPercent && hoursPerDay == other.hoursPerDay
        && retentionDays == other.retentionDays && audioKbps == other.audioKbps;
}
