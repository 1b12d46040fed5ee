#pragma once

#include <QMetaType>

// How one group records, beside what it records: continuously or on motion
// for a share of its hours, its own hours a day and retention or the page's,
// and the audio each channel adds to its rate. A default-made value is how
// every group recorded before groups could differ, and gives the same figures.
struct GroupRecording
{
    enum class Mode { Continuous, Motion };

    static constexpr int ActivityLimit = 100;
    static constexpr int HoursLimit = 24;
    static constexpr int RetentionLimit = 3650;
    static constexpr double AudioLimitKbps = 1024.0;

    Mode mode = Mode::Continuous;
    // The share of its hours a motion group records, 1..100; continuous is 100.
    int activityPercent = ActivityLimit;
    // 1..24, or 0 for the page's hours.
    int hoursPerDay = 0;
    // 1..3650 days, or 0 for the size page's retention.
    int retentionDays = 0;
    // Per channel, 0..1024, added to the channel's rate.
    double audioKbps = 0.0;

    // Continuous recording records all of its hours, whatever share is kept.
    double activityShare() const;
    bool hasOwnHours() const { return hoursPerDay > 0; }
    bool hasOwnRetention() const { return retentionDays > 0; }
    bool isDefault() const { return *this == GroupRecording(); }
    // Every field within its limits: what a plan may hold.
    bool isValid() const;

    bool operator==(const GroupRecording &other) const;
    bool operator!=(const GroupRecording &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(GroupRecording)
