#include "plan/plansummary.h"

#include "plan/planmodel.h"

#include <QJsonDocument>

QJsonObject PlanSummary::summary(const PlanDocument &document)
{
    const PlanModel model(document);
    const double totalKbps = model.totalKbps();
    const PlanInputs &inputs = model.inputs();

    const TimeResult time = model.timeResult();
    QJsonObject timePage;
    // The disk the figures are for: the array's capacity while it is on.
    timePage.insert(QLatin1String("diskSize"), inputs.shownDiskSize());
    timePage.insert(QLatin1String("unit"),
        inputs.shownDiskUnit() == CapacityUnit::TB ? QLatin1String("TB") : QLatin1String("GB"));
    timePage.insert(QLatin1String("dailyHours"), inputs.timeDailyHours);
    // Beyond what the window shows it shows "> 3650" and so on: the figures
    // are then those limits, marked out of range.
    timePage.insert(
        QLatin1String("days"), time.outOfRange ? StorageResults::DayDisplayLimit : time.day.toInt());
    timePage.insert(
        QLatin1String("weeks"), time.outOfRange ? StorageResults::DayDisplayLimit / 7 : time.week.toInt());
    timePage.insert(
        QLatin1String("months"), time.outOfRange ? StorageResults::DayDisplayLimit / 30 : time.month.toInt());
    timePage.insert(QLatin1String("outOfRange"), time.outOfRange);
    timePage.insert(QLatin1String("exactDays"), time.exactDays);

    const SizeResult size = model.sizeResult();
    QJsonObject sizePage;
    sizePage.insert(QLatin1String("retention"), inputs.retention);
    const char *unit = inputs.retentionUnit == RetentionUnit::Day ? "DAY"
        : inputs.retentionUnit == RetentionUnit::Week             ? "WEEK"
                                                                  : "MONTH";
    sizePage.insert(QLatin1String("unit"), QLatin1String(unit));
    sizePage.insert(QLatin1String("dailyHours"), inputs.sizeDailyHours);
    sizePage.insert(
        QLatin1String("value"), size.outOfRange ? StorageResults::TerabyteDisplayLimit : size.size.toInt());
    sizePage.insert(QLatin1String("valueUnit"), size.outOfRange ? QStringLiteral("TB") : size.unit);
    sizePage.insert(QLatin1String("outOfRange"), size.outOfRange);
    sizePage.insert(QLatin1String("exactGB"), size.exactGB);

    QJsonObject result;
    result.insert(QLatin1String("channels"), document.totalChannels());
    result.insert(QLatin1String("totalKbps"), totalKbps);
    result.insert(QLatin1String("totalMbps"), totalKbps / 1000.0);
    result.insert(QLatin1String("time"), timePage);
    result.insert(QLatin1String("size"), sizePage);
    if (inputs.driveArray.isEnabled())
        result.insert(QLatin1String("driveArray"), inputs.driveArray.summaryJson(size.exactGB));
    return result;
}

QByteArray PlanSummary::toJson(const PlanDocument &document)
{
    return QJsonDocument(summary(document)).toJson(QJsonDocument::Compact);
}

QString PlanSummary::mbpsText(double kbps)
{
    return QString::number(kbps / 1000.0, 'f', 2);
}
