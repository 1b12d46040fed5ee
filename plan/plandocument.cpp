/*
 * Answers the plan-wide questions asked of a PlanDocument: the recording of a group by index, the
 * channel and rate totals over all groups, and the conversion between a typed name and the channel
 * name with its "(n)" group-number suffix.
 */
#include "plan/plandocument.h"

#include "plan/devicegroup.h"

GroupRecording PlanDocument::recording(int index) const
{
    // QVector::value gives a default-constructed GroupRecording for an index past the end, so a
    // recordings list shorter than groups still answers.
    return recordings.value(index);
}

int PlanDocument::totalChannels() const
{
    int total = 0;
    for (const StructDeviceItem &group : groups)
        total += group.iChannelCounts;
    return total;
}

double PlanDocument::totalKbps() const
{
    double total = 0.0;
    for (int index = 0; index < groups.size(); ++index)
        total += DeviceGroup(groups.at(index), recording(index)).totalKbps();
    return total;
}

QString PlanDocument::baseName(const StructDeviceItem &group)
{
    const QString suffix = QLatin1Char('(') + QString::number(group.iChannelGroupNumber) + QLatin1Char(')');
    // The size test keeps a name that is only the suffix whole, e.g. "(3)" for group 3; "Gate(3)"
    // for group 3 gives "Gate".
    if (group.strChannelName.endsWith(suffix) && group.strChannelName.size() > suffix.size())
        return group.strChannelName.left(group.strChannelName.size() - suffix.size());
    return group.strChannelName;
}

QString PlanDocument::channelName(const QString &name, int groupNumber)
{
    return name + QLatin1Char('(') + QString::number(groupNumber) + QLatin1Char(')');
}
