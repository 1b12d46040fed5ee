#pragma once

#include "plan/devicegroup.h"
#include "plan/plantypes.h"

#include <QMap>
#include <QVector>

class BitrateCalculator;

// The device groups of one installation, in the order they were added, under
// ids that only grow (a clear does not reset them), so an id always names one
// group. The frame standard is the one the groups' frame rates belong to.
class Plan
{
public:
    using GroupId = long long;

    GroupId add(const StructDeviceItem &record, const GroupRecording &recording = GroupRecording());
    // Replaces a group's record in place: its id, position and recording stay.
    bool replace(GroupId id, const StructDeviceItem &record);
    bool setRecording(GroupId id, const GroupRecording &recording);
    bool remove(GroupId id);
    void clear();
    // Puts a group back under an id handed out before (an undone delete):
    // ids order the groups, so it returns to its old position.
    bool restore(GroupId id, const DeviceGroup &group);
    // The position of a group in the list, or -1.
    int indexOf(GroupId id) const;

    bool contains(GroupId id) const { return m_groups.contains(id); }
    DeviceGroup group(GroupId id) const { return m_groups.value(id); }
    const QMap<GroupId, DeviceGroup> &groups() const { return m_groups; }
    QVector<GroupId> ids() const;
    int count() const { return m_groups.size(); }
    bool isEmpty() const { return m_groups.isEmpty(); }
    // What the groups stream, audio included, summed in the order they were
    // added.
    double totalBitrate() const;
    int totalChannels() const;

    FrameStandard frameStandard() const { return m_frameStandard; }
    void setFrameStandard(FrameStandard standard) { m_frameStandard = standard; }

    // Moves the fixed-rate groups to the other standard's frame rates (25 and
    // 30, 50 and 60) and re-derives the bitrate of every group that still
    // carries the figure the editor computed; a rate the user typed stays.
    // The catalogue is read once for the whole pass, at the time of the pass.
    // Returns the ids of the groups of a known kind that moved; a group of
    // any other kind text changes only its frame-rate text.
    QVector<GroupId> convertFrameStandard(FrameStandard to, BitrateCalculator &calculator);

private:
    QMap<GroupId, DeviceGroup> m_groups;
    GroupId m_lastId = 0;
    FrameStandard m_frameStandard = FrameStandard::Pal;
};
