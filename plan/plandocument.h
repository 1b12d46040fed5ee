#pragma once

#include "catalogue/devicerecords.h"
#include "plan/plandetails.h"
#include "plan/planinputs.h"
#include "plan/plantypes.h"

#include <QString>
#include <QVector>

// Everything a plan file holds: the groups in order, the frame standard their
// rates belong to, and the calculator inputs. Group numbers run 1..N in list
// order once a plan is opened.
struct PlanDocument
{
    FrameStandard frameStandard = FrameStandard::Pal;
    QVector<StructDeviceItem> groups;
    PlanInputs inputs;
    PlanDetails details;

    int totalChannels() const;
    // Channels x per-channel kbps summed in list order, as the device list does.
    double totalKbps() const;

    // The name the user typed: the channel name without the "(n)" the editor
    // appends for the group number.
    static QString baseName(const StructDeviceItem &group);
    // Channel name for a name and a group number, as the editor makes it.
    static QString channelName(const QString &name, int groupNumber);
};
