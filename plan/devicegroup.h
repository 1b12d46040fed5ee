#pragma once

#include "catalogue/devicerecords.h"
#include "plan/plantypes.h"

// One device group as a value: the record the editor made, read through
// named types. The record itself is kept whole (texts exactly as the editor
// wrote them), since the cards and the signals carry it.
class DeviceGroup
{
public:
    DeviceGroup() = default;
    explicit DeviceGroup(const StructDeviceItem &record);

    const StructDeviceItem &record() const { return m_record; }
    StructDeviceItem &record() { return m_record; }

    DeviceKind kind() const;
    // A variable-rate group names its scene and carries no frame rate.
    BitrateType bitrateType() const;
    int channels() const { return m_record.iChannelCounts; }
    double kbpsPerChannel() const { return m_record.dBitrate; }
    // Channels x per-channel kbps.
    double totalKbps() const;
    int groupNumber() const { return m_record.iChannelGroupNumber; }

    // At least one channel at a rate above zero: anything else would count
    // nothing, or take from the total.
    static bool isPossible(int channels, double kbpsPerChannel);
    bool isPossible() const { return isPossible(channels(), kbpsPerChannel()); }

private:
    StructDeviceItem m_record;
};
