/*
 * Reads a device group's editor record through typed accessors and works out its streaming rates,
 * per channel and for the whole group, from the record's video rate and the recording's audio.
 */
#include "plan/devicegroup.h"

#include "catalogue/ratelimits.h"

#include <cmath>

DeviceGroup::DeviceGroup(const StructDeviceItem &record, const GroupRecording &recording)
    : m_record(record)
    , m_recording(recording)
{
}

DeviceKind DeviceGroup::kind() const
{
    return PlanTypes::deviceKindFromText(m_record.strDeviceType);
}

BitrateType DeviceGroup::bitrateType() const
{
    return m_record.strScenceName.isEmpty() ? BitrateType::Fixed : BitrateType::Variable;
}

double DeviceGroup::streamKbpsPerChannel() const
{
    // Adding a zero audio keeps a group without audio at its rate to the bit.
    return m_record.dBitrate + m_recording.audioKbps;
}

double DeviceGroup::totalKbps() const
{
    // Example: 8 channels at 2048 kbps video and 64 kbps audio give 8 x 2112 = 16896 kbps.
    return static_cast<double>(m_record.iChannelCounts) * streamKbpsPerChannel();
}

bool DeviceGroup::isPossible(int channels, double kbpsPerChannel)
{
    return channels >= 1 && std::isfinite(kbpsPerChannel) && kbpsPerChannel >= RateLimits::MinBitrateKbps;
}
