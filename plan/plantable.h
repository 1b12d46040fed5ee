#pragma once

#include "plan/plan.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QVector>

// The groups of a plan as a table, shared by the report and the CSV export:
// number, name, type, channels, bitrate type, resolution, frame rate,
// encoding, scene, kbps per channel, group kbps, group Mbps; and a total row.
// The rates are what the groups stream, audio included, so each row's kbps
// is its channels times its kbps per channel and the rows add up to the
// total.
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
        GroupKbps,
        GroupMbps,
        ColumnCount
    };

    static QStringList headers();
    // "Fixed Rate" or "Variable Rate", in the user's language.
    static QString bitrateTypeText(const DeviceGroup &group);
    // The cells as texts, numbers in the locale given.
    static QVector<QStringList> rows(const Plan &plan, const QLocale &locale);
    // "Total", the channel sum and the total kbps and Mbps; the other cells
    // empty.
    static QStringList totalRow(const Plan &plan, const QLocale &locale);
    static QStringList emptyRow();
};
