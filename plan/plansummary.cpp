/*
 * Turns one plan document into a JSON object that carries the figures the window shows. A single
 * PlanModel built from the document supplies the total kbps, the inputs, the time and size results
 * and the plan's groups. They are assembled into a time page, a size page, one entry per group and
 * the top-level totals. A drive-array part is added only while the array is enabled, and it is fed
 * the size page's exact GB. toJson writes that same object as compact text.
 */
#include "plan/plansummary.h"

#include "plan/planfigures.h"
#include "plan/planmodel.h"

#include <QJsonArray>
#include <QJsonDocument>

QJsonObject PlanSummary::summary(const PlanDocument &document)
{
    // Every figure below is read from this one model, so the pages, the groups and the totals come
    // from the same computation.
    const PlanModel model(document);
    const double totalKbps = model.totalKbps();
    const PlanInputs &inputs = model.inputs();

    const TimeResult time = model.timeResult();
    QJsonObject timePage;
    // The disk the figures are for: the array's capacity while it is on.
    timePage.insert(QLatin1String("diskSize"), inputs.shownDiskSize());
    timePage.insert(QLatin1String("unit"), PlanTypes::capacityUnitName(inputs.shownDiskUnit()));
    timePage.insert(QLatin1String("dailyHours"), inputs.timeDailyHours);
    // Beyond what the window shows it shows "> 3650" and so on: the figures
    // are then those limits, marked out of range.
    timePage.insert(
        QLatin1String("days"), time.outOfRange ? StorageResults::DayDisplayLimit : time.day.toInt());
    // When out of range, the three figures are the limits themselves: 3650 days, 3650 / 7 = 521
    // weeks and 3650 / 30 = 121 months, each cut by integer division.
    timePage.insert(
        QLatin1String("weeks"), time.outOfRange ? StorageResults::WeekDisplayLimit : time.week.toInt());
    timePage.insert(
        QLatin1String("months"), time.outOfRange ? StorageResults::MonthDisplayLimit : time.month.toInt());
    timePage.insert(QLatin1String("outOfRange"), time.outOfRange);
    // With every group on its own retention there are no days to give.
    if (!time.allReserved())
        timePage.insert(QLatin1String("exactDays"), time.exactDays);
    timePage.insert(QLatin1String("reservedGB"), time.reservedGB);
    timePage.insert(QLatin1String("usableGB"), time.usableGB);
    // True whenever the reserve is no larger than the usable disk; with no reserving group,
    // reservedGB stays 0.
    timePage.insert(QLatin1String("fits"), time.reserveFits());

    const SizeResult size = model.sizeResult();
    QJsonObject sizePage;
    sizePage.insert(QLatin1String("retention"), inputs.retention);
    sizePage.insert(QLatin1String("unit"), PlanTypes::retentionUnitName(inputs.retentionUnit));
    sizePage.insert(QLatin1String("dailyHours"), inputs.sizeDailyHours);
    sizePage.insert(
        QLatin1String("value"), size.outOfRange ? StorageResults::TerabyteDisplayLimit : size.size.toInt());
    // In the out-of-range case the SizeResult keeps its default "GB", so the unit is forced to
    // "TB" to match the 50000 limit written as the value.
    sizePage.insert(QLatin1String("valueUnit"), size.outOfRange ? QStringLiteral("TB") : size.unit);
    sizePage.insert(QLatin1String("outOfRange"), size.outOfRange);
    sizePage.insert(QLatin1String("exactGB"), size.exactGB);

    QJsonArray groupList;
    for (const DeviceGroup &group : model.plan().groups()) {
        // Each group's figures come from the same inputs as the pages, so its retention and
        // headroom settings apply here too.
        const GroupFigures figures = PlanFigures::groupFigures(group, inputs);
        const GroupRecording &recording = group.recording();
        QJsonObject entry;
        entry.insert(QLatin1String("name"), PlanDocument::baseName(group.record()));
        entry.insert(QLatin1String("channels"), group.channels());
        entry.insert(QLatin1String("kbpsPerChannel"), figures.kbpsPerChannel);
        // Any mode other than Motion is written as "continuous".
        entry.insert(QLatin1String("recording"),
            recording.mode == GroupRecording::Mode::Motion ? QLatin1String("motion") : QLatin1String("continuous"));
        entry.insert(QLatin1String("activityPercent"), recording.activityPercent);
        entry.insert(QLatin1String("hoursPerDay"), figures.hoursPerDay);
        entry.insert(QLatin1String("retentionDays"), figures.retentionDays);
        entry.insert(QLatin1String("dailyGB"), figures.dailyGB);
        entry.insert(QLatin1String("needGB"), figures.needGB);
        groupList.append(entry);
    }

    QJsonObject result;
    result.insert(QLatin1String("channels"), document.totalChannels());
    result.insert(QLatin1String("totalKbps"), totalKbps);
    // Decimal megabits: for example, 12500 kbps gives 12.5.
    result.insert(QLatin1String("totalMbps"), totalKbps / 1000.0);
    result.insert(QLatin1String("time"), timePage);
    result.insert(QLatin1String("size"), sizePage);
    result.insert(QLatin1String("headroomPercent"), inputs.headroomPercent);
    result.insert(QLatin1String("groups"), groupList);
    if (inputs.driveArray.isEnabled())
        result.insert(QLatin1String("driveArray"), inputs.driveArray.summaryJson(size.exactGB));
    return result;
}

QByteArray PlanSummary::toJson(const PlanDocument &document)
{
    // Compact output puts the whole object on one line with no indentation.
    return QJsonDocument(summary(document)).toJson(QJsonDocument::Compact);
}
