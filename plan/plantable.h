#pragma once

#include "plan/plandocument.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

// The groups of a plan as a table of texts, shared by the report and the
// CSV export: number, name, type, channels, bitrate type, resolution, frame
// rate, encoding, scene, kbps per channel, group Mbps; and a total row.
class PlanTable
{
    Q_DECLARE_TR_FUNCTIONS(PlanTable)
public:
    enum Column {
        Number,
        Name,
        Type,
        Channels,
        BitrateType,
        Resolution,
        FrameRate,
        Encoding,
        Scene,
        Kbps,
        Mbps,
        ColumnCount
    };

    static QStringList headers();
    static QVector<QStringList> rows(const PlanDocument &document);
    // "Total", the channel sum and the total Mbps; the other cells empty.
    static QStringList totalRow(const PlanDocument &document);
};
