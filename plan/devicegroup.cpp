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

double DeviceGroup::totalKbps() const
{
    return static_cast<double>(m_record.iChannelCounts) * m_record.dBitrate;
}

bool DeviceGroup::isPossible(int channels, double kbpsPerChannel)
{
    return channels >= 1 && std::isfinite(kbpsPerChannel) && kbpsPerChannel >= RateLimits::MinBitrateKbps;
}
