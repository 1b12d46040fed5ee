/*
 * Assembles the report's HTML apart from the groups table, all from one PlanModel. The parts
 * follow in reading order: a heading with the plan's name, the maker's details, then the date,
 * frame standard and method, then the totals. The storage section follows, with the time block and
 * size block always present and the drive array and recording blocks only when they apply. A fixed
 * list of assumptions closes the report. Each helper returns one fragment built from the
 * ReportHtml pieces, and html() concatenates them. Numbers go through the GUI locale so they read
 * as in the window.
 */
#include "report/reportsummary.h"

#include "plan/plancsv.h"
#include "plan/planformat.h"
#include "plan/planmodel.h"
#include "report/planreport.h"
#include "report/reporthtml.h"
#include "toolkit/core/guienvironment.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

using namespace ReportHtml;

namespace {

// The %n form makes tr pick the plural for the count and write the count into the text, e.g. 1
// gives the singular "day".
QString days(int count)
{
    return PlanReport::tr("%n day(s)", nullptr, count);
}

QString weeks(int count)
{
    return PlanReport::tr("%n week(s)", nullptr, count);
}

QString months(int count)
{
    return PlanReport::tr("%n month(s)", nullptr, count);
}

// Month, and any value outside the three named units, falls through to months.
QString retentionText(int count, RetentionUnit unit)
{
    switch (unit) {
    case RetentionUnit::Day:
        return days(count);
    case RetentionUnit::Week:
        return weeks(count);
    case RetentionUnit::Month:
        break;
    }
    return months(count);
}

// What each way of calculating answers, as a customer would ask it.
QString methodTitle(PlanInputs::Page page)
{
    return page == PlanInputs::Page::Time ? PlanReport::tr("Days from disk size")
                                          : PlanReport::tr("Disk size for retention");
}

QString methodLine(PlanInputs::Page page)
{
    // Names only the page the window shows, although both methods' blocks are printed below.
    return page == PlanInputs::Page::Time ? PlanReport::tr("Method: days from disk size")
                                          : PlanReport::tr("Method: disk size for retention");
}

// What the plan's maker noted about it, the ones given only.
QString detailsBlock(const PlanDetails &details)
{
    // Returns nothing when no detail is given, so no empty table is written.
    if (details.isEmpty())
        return QString();
    // The fields are shown in this fixed order; those left empty are skipped below.
    const QPair<QString, QString> fields[] = { { PlanReport::tr("Customer:"), details.customer },
        { PlanReport::tr("Site:"), details.site }, { PlanReport::tr("Installer:"), details.installer },
        { PlanReport::tr("Notes:"), details.notes } };
    QString text = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (const auto &field : fields) {
        if (field.second.isEmpty())
            continue;
        // The label is plainly escaped, while the value is kept as typed so that multi-line notes
        // keep their breaks.
        text += QLatin1String("<tr><td valign=\"top\"><b>") + escaped(field.first)
            + QLatin1String("</b></td><td>") + typed(field.second) + QLatin1String("</td></tr>");
    }
    return text + QLatin1String("</table>");
}

QString timeBlock(const PlanInputs &inputs, const TimeResult &time, const QLocale &locale)
{
    // %n takes the daily hours for the plural, and %1 and %2 take the disk size and unit as the
    // window shows them.
    QStringList lines {
        PlanReport::tr("Disk size: %1 %2, recording %n hour(s) a day", nullptr, inputs.timeDailyHours)
            .arg(locale.toString(inputs.shownDiskSize()), PlanTypes::capacityUnitName(inputs.shownDiskUnit()))
    };
    // Past the display limit, only a lower bound in days is given instead of the day, week and
    // month figures.
    if (time.outOfRange) {
        lines
            << PlanReport::tr("Video can be saved: more than %1").arg(days(StorageResults::DayDisplayLimit));
    } else {
        lines << PlanReport::tr("Video can be saved: %1, %2, %3")
                     .arg(days(time.day.toInt()), weeks(time.week.toInt()), months(time.month.toInt()));
    }
    // Shown only when a result was computed and the exact value is not negative.
    if (time.computed && time.exactDays >= 0.0) {
        lines << PlanReport::tr("Exact value: %1 days (%2 hours)")
                     .arg(StorageResults::exactText(time.exactDays, locale),
                         StorageResults::exactText(time.exactHours, locale));
    }
    return block(methodTitle(PlanInputs::Page::Time), lines);
}

QString sizeBlock(const PlanInputs &inputs, const SizeResult &size, const QLocale &locale)
{
    QStringList lines { PlanReport::tr(
        "Retention: %1, recording %n hour(s) a day", nullptr, inputs.sizeDailyHours)
                            .arg(retentionText(inputs.retention, inputs.retentionUnit)) };
    if (size.outOfRange) {
        lines << PlanReport::tr("Disk capacity needed: more than %1 TB")
                     .arg(locale.toString(StorageResults::TerabyteDisplayLimit));
    } else {
        // Size and unit arrive as ready-made text from the size result.
        lines << PlanReport::tr("Disk capacity needed: %1 %2").arg(size.size, size.unit);
    }
    // A zero exact value prints no exact line. Small values are given in GB alone; from
    // GigabyteDisplayLimit up, the TB figure is added as gb / 1000, e.g. 2500 GB also reads 2.5
    // TB.
    const double gb = size.exactGB;
    if (gb > 0.0) {
        lines << (gb < StorageResults::GigabyteDisplayLimit
                ? PlanReport::tr("Exact value: %1 GB").arg(StorageResults::exactText(gb, locale))
                : PlanReport::tr("Exact value: %1 GB (%2 TB)")
                      .arg(StorageResults::exactText(gb, locale),
                          StorageResults::exactText(gb / 1000.0, locale)));
    }
    return block(methodTitle(PlanInputs::Page::Size), lines);
}

// The array, its usable capacity and the drives the size page's need takes;
// an array that is not possible says what is wrong instead.
QString driveArrayBlock(const DriveArray &array, double exactGB, const QLocale &locale)
{
    // Each chained arg fills the lowest marker still left, so the four values go to %1 through %4
    // in turn.
    QStringList lines { PlanReport::tr("%1, %2 drives of %3 TB, hot spares: %4")
                            .arg(DriveArray::levelName(array.level()))
                            .arg(array.drives())
                            .arg(PlanFormat::numberText(array.driveTB(), locale))
                            .arg(array.hotSpares()) };
    // A valid array lists its usable capacity, the drives needed for the size page's exact need,
    // and any advice. An invalid one lists only its problem.
    if (array.isValid()) {
        lines
            << PlanReport::tr("Usable capacity: %1 TB").arg(PlanFormat::numberText(array.usableTB(), locale));
        // An empty text means there is nothing to say about the drives needed, and the line is
        // left out.
        const QString needed = DriveArray::drivesNeededText(array.drivesNeeded(exactGB), array.hotSpares());
        if (!needed.isEmpty())
            lines << needed;
        if (!array.adviceText().isEmpty())
            lines << array.adviceText();
    } else {
        lines << array.problemText();
    }
    return block(PlanReport::tr("Drive array"), lines);
}

// How the groups record, when they do not all record alike: the headroom,
// the reserve of the groups that keep their own retention, and each group's
// share at the shown page's hours.
QString recordingBlock(const PlanModel &model, const QLocale &locale)
{
    const PlanInputs &inputs = model.inputs();
    QStringList lines {
        PlanReport::tr("Headroom kept free: %1 %").arg(locale.toString(inputs.headroomPercent))
    };
    const TimeResult time = model.timeResult();
    // Reserve lines appear only when some group keeps its own retention. When the reserve does not
    // fit, leftGB() is negated so the excess prints as a positive amount.
    if (time.hasReserve()) {
        lines << PlanReport::tr("Groups with their own retention reserve %1 GB of %2 GB usable")
                     .arg(StorageResults::exactText(time.reservedGB, locale),
                         StorageResults::exactText(time.usableGB, locale));
        lines << (time.reserveFits() ? PlanReport::tr("Left after the reserve: %1 GB")
                                           .arg(StorageResults::exactText(time.leftGB(), locale))
                                     : PlanReport::tr("The reserve exceeds the disk by %1 GB")
                                           .arg(StorageResults::exactText(-time.leftGB(), locale)));
    }
    // One line per group, in the plan's order. Each group's figures come from the same inputs the
    // window uses.
    for (const DeviceGroup &group : model.plan().groups()) {
        const GroupFigures figures = PlanFigures::groupFigures(group, inputs);
        // The first arg call takes two strings and fills %1 and %2 together; the later calls fill
        // %3 to %6.
        lines << PlanReport::tr("%1: %2, %3 h a day, %4 days: %5 GB a day, %6 GB")
                     .arg(PlanDocument::baseName(group.record()), PlanCsv::recordingText(group.recording()))
                     .arg(figures.hoursPerDay)
                     .arg(figures.retentionDays)
                     .arg(StorageResults::exactText(figures.dailyGB, locale),
                         StorageResults::exactText(figures.needGB, locale));
    }
    return block(PlanReport::tr("Recording"), lines);
}

} // namespace

QString ReportSummary::html(const PlanModel &model, const QString &planPath)
{
    // One locale for every number and the date, the same one the window formats with.
    const QLocale locale = MovraGUIToolkit::GuiLocale();
    // The figures the window shows come from its plan model; so do these.
    const PlanInputs &inputs = model.inputs();
    const double totalKbps = model.totalKbps();
    // completeBaseName drops only the last suffix, e.g. "site.v2.plan" gives "site.v2".
    const QString name
        = planPath.isEmpty() ? PlanReport::tr("Untitled plan") : QFileInfo(planPath).completeBaseName();

    QString text = QLatin1String("<h2>") + escaped(PlanReport::tr("Storage plan: %1").arg(name))
        + QLatin1String("</h2>");
    text += detailsBlock(model.details());
    text += paragraph(
        { PlanReport::tr("Date: %1").arg(locale.toString(QDate::currentDate(), QLocale::LongFormat)),
            PlanReport::tr("Frame standard: %1")
                .arg(model.frameStandard() == FrameStandard::Pal ? QStringLiteral("PAL")
                                                                 : QStringLiteral("NTSC")),
            methodLine(inputs.shownPage) });

    text += heading("h3", PlanReport::tr("Totals"));
    text += paragraph({ PlanReport::tr("Channels: %1").arg(locale.toString(model.totalChannels())),
        PlanReport::tr("Total bitrate: %1 kbps = %2 Mbps")
            .arg(PlanFormat::numberText(totalKbps, locale),
                PlanFormat::totalMbpsText(model.plan(), locale)) });

    // Fetched once because the size block and the drive array both use it; the array is sized by
    // the size page's exact need.
    const SizeResult size = model.sizeResult();
    text += heading("h3", PlanReport::tr("Storage"));
    // Both methods are reported whichever page is shown; only the method line above tells which
    // one the window shows.
    text += timeBlock(inputs, model.timeResult(), locale);
    text += sizeBlock(inputs, size, locale);
    if (inputs.driveArray.isEnabled())
        text += driveArrayBlock(inputs.driveArray, size.exactGB, locale);
    // Written when the model has recording settings or the headroom is not zero. Without either,
    // every group records alike with no headroom, and the block would add nothing.
    if (model.hasRecordingSettings() || inputs.headroomPercent != 0.0)
        text += recordingBlock(model, locale);

    text += heading("h3", PlanReport::tr("Assumptions"));
    const QStringList assumptions { PlanReport::tr(
                                        "1 TB = 1000 GB, as disk makers count; 1 Mbps = 1000 kbps."),
        PlanReport::tr(
            "A week is 7 days and a month 30 days; days, weeks and months are whole, rounded down."),
        PlanReport::tr(
            "Every channel records at its group's bitrate, audio included, for the daily hours given."),
        PlanReport::tr(
            "The formulas add 0.3 % for recording overhead and a further 2.4 % margin to the space needed."),
        PlanReport::tr("A disk size shown is rounded up to a whole GB, or above 1000 GB to a whole TB."),
        PlanReport::tr("Exact values are cut to two decimals, never rounded up.") };
    // Each assumption is escaped into a list item.
    text += QLatin1String("<ul>");
    for (const QString &assumption : assumptions)
        text += QLatin1String("<li>") + escaped(assumption) + QLatin1String("</li>");
    return text + QLatin1String("</ul>");
}
