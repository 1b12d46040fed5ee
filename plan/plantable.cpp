/*
 * Builds the plan's group table as rows of texts indexed by Column: the headers, one row per
 * group, and a total row. Numbers go through PlanFormat in the locale the caller passes. The total
 * row starts from emptyRow, so every cell it does not set stays an empty string.
 */
#include "plan/plantable.h"

#include "plan/plandocument.h"
#include "plan/planformat.h"

QStringList PlanTable::headers()
{
    // The group kbps column came from the CSV, and keeps the CSV's words.
    return { tr("No."), tr("Name"), tr("Type"), tr("Channels"), tr("Bitrate type"), tr("Resolution"),
        tr("Frame rate"), tr("Encoding"), tr("Scene"), tr("kbps per channel"),
        QCoreApplication::translate("PlanCsv", "Group kbps"), tr("Group Mbps") };
}

QString PlanTable::bitrateTypeText(const DeviceGroup &group)
{
    // Any type other than Variable reads as fixed.
    return group.bitrateType() == BitrateType::Variable ? tr("Variable Rate") : tr("Fixed Rate");
}

QVector<QStringList> PlanTable::rows(const Plan &plan, const QLocale &locale)
{
    QVector<QStringList> rows;
    rows.reserve(plan.count());
    for (const DeviceGroup &group : plan.groups()) {
        const StructDeviceItem &record = group.record();
        // Cells are appended in Column order. The group number is written with QString::number,
        // unlocalised, while the channel count goes through the locale.
        rows.append({ QString::number(group.groupNumber()), PlanDocument::baseName(record),
            record.strDeviceType, locale.toString(group.channels()), bitrateTypeText(group),
            record.strResolution, record.strFrameRate, record.strEncodeType, record.strScenceName,
            PlanFormat::numberText(group.streamKbpsPerChannel(), locale),
            PlanFormat::numberText(group.totalKbps(), locale),
            PlanFormat::mbpsText(group.totalKbps(), locale) });
    }
    return rows;
}

QStringList PlanTable::totalRow(const Plan &plan, const QLocale &locale)
{
    // emptyRow supplies exactly ColumnCount cells, which keeps the indexed assignments below in
    // bounds.
    QStringList row = emptyRow();
    row[Number] = tr("Total");
    row[Channels] = locale.toString(plan.totalChannels());
    row[GroupKbps] = PlanFormat::numberText(plan.totalBitrate(), locale);
    // The Mbps cell is formatted from the whole plan rather than from the kbps cell above, so it
    // does not depend on that cell's rounded text.
    row[GroupMbps] = PlanFormat::totalMbpsText(plan, locale);
    return row;
}

QStringList PlanTable::emptyRow()
{
    QStringList row;
    for (int column = 0; column < ColumnCount; ++column)
        row.append(QString());
    return row;
}
