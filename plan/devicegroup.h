#pragma once

#include "catalogue/devicerecords.h"
#include "plan/grouprecording.h"
#include "plan/plantypes.h"

// One device group as a value: the record the editor made, read through
// named types, and how the group records. The record itself is kept whole
// (texts exactly as the editor wrote them), since the cards and the signals
// carry it.
class DeviceGroup
{
public:
    DeviceGroup() = default;
    explicit DeviceGroup(const StructDeviceItem &record, const GroupRecording &recording = GroupRecording());

    const StructDeviceItem &record() const { return m_record; }
    StructDeviceItem &record() { return m_record; }
    const GroupRecording &recording() const { return m_recording; }
    void setRecording(const GroupRecording &recording) { m_recording = recording; }

    DeviceKind kind() const;
    // A variable-rate group names its scene and carries no frame rate.
    BitrateType bitrateType() const;
    int channels() const { return m_record.iChannelCounts; }
    // The video rate the editor set, without audio.
    double kbpsPerChannel() const { return m_record.dBitrate; }
    // What one channel streams: its video rate and its audio.
    double streamKbpsPerChannel() const;
    // What the group streams: channels x (video + audio) kbps. Every total
    // of the plan is the sum of these.
    double totalKbps() const;
    int groupNumber() const { return m_record.iChannelGroupNumber; }

    // At least one channel at a rate of at least 1 kbps: anything else would
    // count nothing, take from the total, or vanish in it.
    static bool isPossible(int channels, double kbpsPerChannel);
    bool isPossible() const { return isPossible(channels(), kbpsPerChannel()); }

private:
    StructDeviceItem m_record;
    GroupRecording m_recording;
};
