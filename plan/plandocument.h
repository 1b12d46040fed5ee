#pragma once

#include "catalogue/devicerecords.h"
#include "plan/grouprecording.h"
#include "plan/plandetails.h"
#include "plan/planinputs.h"
#include "plan/plantypes.h"

#include <QString>
#include <QVector>

// Everything a plan file holds: the groups in order, the frame standard their
// rates belong to, and the calculator inputs. Group numbers run 1..N in list
// order once a plan is opened. How each group records runs beside the groups
// in recordings; a group without an entry records as groups did by default.
struct PlanDocument
{
    FrameStandard frameStandard = FrameStandard::Pal;
    QVector<StructDeviceItem> groups;
    QVector<GroupRecording> recordings;
    PlanInputs inputs;
    PlanDetails details;

    // The recording of the group at index, the default one if it has none.
    GroupRecording recording(int index) const;

    int totalChannels() const;
    // What the groups stream, audio included, summed in list order, as the
    // device list does.
    double totalKbps() const;

    // The name the user typed: the channel name without the "(n)" the editor
    // appends for the group number.
    static QString baseName(const StructDeviceItem &group);
    // Channel name for a name and a group number, as the editor makes it.
    static QString channelName(const QString &name, int groupNumber);
};
