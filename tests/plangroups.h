#pragma once

#include "plan/plandocument.h"

// A fixed-rate IPC group at 25 fps, 1080P, H.264, numbered and named as the
// editor names it.
inline StructDeviceItem fixedGroup(int number, const QString &name, int channels, double kbps,
    const QString &frameRate = QStringLiteral("25"))
{
    StructDeviceItem item;
    item.iChannelGroupNumber = number;
    item.strChannelName = PlanDocument::channelName(name, number);
    item.strDeviceType = QStringLiteral("IPC");
    item.iChannelCounts = channels;
    item.dBitrate = kbps;
    item.strFrameRate = frameRate;
    item.strResolution = QStringLiteral("1080P");
    item.strEncodeType = QStringLiteral("H.264");
    return item;
}
