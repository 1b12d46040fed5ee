#include "plan/plan.h"

#include "catalogue/bitratecalculator.h"
#include "catalogue/deviceconfigreader.h"

#include <cmath>
#include <iterator>
#include <optional>

Plan::GroupId Plan::add(const StructDeviceItem &record, const GroupRecording &recording)
{
    const GroupId id = ++m_lastId;
    m_groups.insert(id, DeviceGroup(record, recording));
    return id;
}

bool Plan::replace(GroupId id, const StructDeviceItem &record)
{
    auto it = m_groups.find(id);
    if (it == m_groups.end())
        return false;
    it->record() = record;
    return true;
}

bool Plan::setRecording(GroupId id, const GroupRecording &recording)
{
    auto it = m_groups.find(id);
    if (it == m_groups.end())
        return false;
    it->setRecording(recording);
    return true;
}

bool Plan::remove(GroupId id)
{
    return m_groups.remove(id) > 0;
}

void Plan::clear()
{
    m_groups.clear();
}

bool Plan::restore(GroupId id, const DeviceGroup &group)
{
    if (id <= 0 || id > m_lastId || m_groups.contains(id))
        return false;
    m_groups.insert(id, group);
    return true;
}

int Plan::indexOf(GroupId id) const
{
    const auto it = m_groups.constFind(id);
    if (it == m_groups.constEnd())
        return -1;
    return static_cast<int>(std::distance(m_groups.constBegin(), it));
}

QVector<Plan::GroupId> Plan::ids() const
{
    QVector<GroupId> result;
    result.reserve(m_groups.size());
    for (auto it = m_groups.constBegin(); it != m_groups.constEnd(); ++it)
        result.append(it.key());
    return result;
}

double Plan::totalBitrate() const
{
    double total = 0.0;
    for (const DeviceGroup &group : m_groups)
        total += group.totalKbps();
    return total;
}

int Plan::totalChannels() const
{
    int total = 0;
    for (const DeviceGroup &group : m_groups)
        total += group.channels();
    return total;
}

QVector<Plan::GroupId> Plan::convertFrameStandard(FrameStandard to, BitrateCalculator &calculator)
{
    m_frameStandard = to;
    const QMap<QString, QString> conversions = to == FrameStandard::Pal
        ? QMap<QString, QString> { { QStringLiteral("30"), QStringLiteral("25") },
              { QStringLiteral("60"), QStringLiteral("50") } }
        : QMap<QString, QString> { { QStringLiteral("25"), QStringLiteral("30") },
              { QStringLiteral("50"), QStringLiteral("60") } };

    QVector<GroupId> changed;
    // Read once for the whole switch: the tables on disk at the moment of the
    // switch count for every group, as they would group by group, at a
    // fraction of the cost of a thousand reads.
    std::optional<DeviceConfigReader> catalogue;
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        StructDeviceItem &item = it->record();
        calculator.setEncoding(item.strEncodeType);

        // Variable-rate groups carry no frame rate and are never matched.
        const auto conversion = conversions.constFind(item.strFrameRate);
        if (conversion == conversions.constEnd())
            continue;
        const double fromFrames = conversion.key().toDouble();
        const QString toRate = conversion.value();
        item.strFrameRate = toRate;

        const DeviceKind kind = it->kind();
        if (kind == DeviceKind::Unknown)
            continue;
        changed.append(it.key());
        // The editor stores the computed figure (older plans hold it cut to a
        // whole number), so equal integer parts mean the user did not type a
        // rate of their own.
        if (!catalogue)
            catalogue.emplace();
        const int kindIndex = static_cast<int>(kind);
        const double recommended
            = calculator.calculateChannelBitrate(*catalogue, kindIndex, item.strResolution, fromFrames);
        if (std::trunc(recommended) == std::trunc(item.dBitrate))
            item.dBitrate = calculator.calculateChannelBitrate(
                *catalogue, kindIndex, item.strResolution, toRate.toDouble());
    }
    return changed;
}
