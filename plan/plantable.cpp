#include "plan/plantable.h"

#include "plan/plansummary.h"

QStringList PlanTable::headers()
{
    return { tr("No."), tr("Name"), tr("Type"), tr("Channels"), tr("Bitrate type"), tr("Resolution"),
        tr("Frame rate"), tr("Encoding"), tr("Scene"), tr("kbps per channel"), tr("Group Mbps") };
}

QVector<QStringList> PlanTable::rows(const PlanDocument &document)
{
    QVector<QStringList> rows;
    rows.reserve(document.groups.size());
    for (const StructDeviceItem &group : document.groups) {
        const bool variable = !group.strScenceName.isEmpty();
        rows.append({ QString::number(group.iChannelGroupNumber), PlanDocument::baseName(group),
            group.strDeviceType, QString::number(group.iChannelCounts),
            variable ? tr("Variable Rate") : tr("Fixed Rate"), group.strResolution, group.strFrameRate,
            group.strEncodeType, group.strScenceName, QString::number(group.dBitrate, 'g', 10),
            PlanSummary::mbpsText(static_cast<double>(group.iChannelCounts) * group.dBitrate) });
    }
    return rows;
}

QStringList PlanTable::totalRow(const PlanDocument &document)
{
    QStringList row;
    for (int column = 0; column < ColumnCount; ++column)
        row.append(QString());
    row[Number] = tr("Total");
    row[Channels] = QString::number(document.totalChannels());
    row[Mbps] = PlanSummary::mbpsText(document.totalKbps());
    return row;
}
