#pragma once

#include "plan/plandocument.h"

// A plan of `groups` device groups as the benchmarks use it: both kinds,
// both rate types (every fifth a scene group), counts and rates that vary.
inline PlanDocument benchmarkPlan(int groups)
{
    PlanDocument document;
    for (int number = 1; number <= groups; ++number) {
        StructDeviceItem item;
        item.iChannelGroupNumber = number;
        item.strChannelName = PlanDocument::channelName(QStringLiteral("Camera %1").arg(number), number);
        item.strDeviceType = number % 4 ? QStringLiteral("IPC") : QStringLiteral("DVR");
        item.iChannelCounts = number % 16 + 1;
        item.strResolution = QStringLiteral("1080P");
        item.strEncodeType = QStringLiteral("H.264");
        if (number % 5 == 0)
            item.strScenceName = QStringLiteral("Office");
        else
            item.strFrameRate = QStringLiteral("25");
        item.dBitrate = 512.0 + number;
        document.groups.append(item);
    }
    return document;
}
