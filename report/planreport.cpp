#include "report/planreport.h"

#include "plan/plansummary.h"
#include "plan/plantable.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

QString cell(const QString &text, const char *tag = "td")
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

QString row(const QStringList &cells, const char *tag = "td")
{
    QString text = QStringLiteral("<tr>");
    for (const QString &value : cells)
        text += cell(value, tag);
    return text + QStringLiteral("</tr>");
}

QString retentionUnitText(RetentionUnit unit)
{
    switch (unit) {
    case RetentionUnit::Day:
        return QCoreApplication::translate("DataCalculatorPage", "DAY");
    case RetentionUnit::Week:
        return QCoreApplication::translate("DataCalculatorPage", "WEEK");
    case RetentionUnit::Month:
        break;
    }
    return QCoreApplication::translate("DataCalculatorPage", "MONTH");
}

// The array, its usable capacity and the drives the size page's need takes;
// an array that is not possible says what is wrong instead.
QString driveArrayParagraph(const DriveArray &array, double exactGB)
{
    QStringList lines { PlanReport::tr("%1, %2 drives of %3 TB, hot spares: %4")
                            .arg(DriveArray::levelName(array.level()))
                            .arg(array.drives())
                            .arg(QString::number(array.driveTB(), 'g', 10))
                            .arg(array.hotSpares()) };
    if (array.isValid()) {
        lines << PlanReport::tr("Usable capacity: %1 TB").arg(QString::number(array.usableTB(), 'g', 10));
        const QString needed = DriveArray::drivesNeededText(array.drivesNeeded(exactGB), array.hotSpares());
        if (!needed.isEmpty())
            lines << needed;
        if (!array.adviceText().isEmpty())
            lines << array.adviceText();
    } else {
        lines << array.problemText();
    }
    QString text = QStringLiteral("<p><b>%1</b>").arg(PlanReport::tr("Drive array").toHtmlEscaped());
    for (const QString &line : lines)
        text += QStringLiteral("<br/>") + line.toHtmlEscaped();
    return text + QStringLiteral("</p>");
}

} // namespace

QString PlanReport::html(const PlanDocument &document, const QString &planPath)
{
    const QLocale locale;
    const PlanInputs &inputs = document.inputs;
    const double totalKbps = document.totalKbps();
    const QString name = planPath.isEmpty() ? tr("Untitled plan") : QFileInfo(planPath).completeBaseName();

    QString text = QStringLiteral("<html><body style=\"font-size: 9pt;\">");
    text += QStringLiteral("<h2>%1</h2>").arg(tr("Storage plan: %1").arg(name).toHtmlEscaped());
    text += QStringLiteral("<p>%1<br/>%2</p>")
                .arg(tr("Date: %1")
                         .arg(locale.toString(QDate::currentDate(), QLocale::LongFormat))
                         .toHtmlEscaped(),
                    tr("Frame standard: %1")
                        .arg(document.frameStandard == FrameStandard::Pal ? QStringLiteral("PAL")
                                                                          : QStringLiteral("NTSC"))
                        .toHtmlEscaped());

    text += QStringLiteral("<h3>%1</h3>").arg(tr("Device groups").toHtmlEscaped());
    text += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    text += row(PlanTable::headers(), "th");
    for (const QStringList &group : PlanTable::rows(document))
        text += row(group);
    text += row(PlanTable::totalRow(document), "th");
    text += QStringLiteral("</table>");

    text += QStringLiteral("<h3>%1</h3><p>%2<br/>%3</p>")
                .arg(tr("Totals").toHtmlEscaped(),
                    tr("Channels: %1").arg(document.totalChannels()).toHtmlEscaped(),
                    tr("Total bitrate: %1 kbps = %2 Mbps")
                        .arg(QString::number(totalKbps, 'g', 12), PlanSummary::mbpsText(totalKbps))
                        .toHtmlEscaped());

    const TimeResult time = inputs.timeResult(totalKbps);
    const SizeResult size = inputs.sizeResult(totalKbps);
    text += QStringLiteral("<h3>%1</h3>").arg(tr("Storage").toHtmlEscaped());
    text += QStringLiteral("<p><b>%1</b><br/>%2<br/>%3<br/>%4</p>")
                .arg(QCoreApplication::translate("DataCalculatorPage", "Calculate Time").toHtmlEscaped(),
                    tr("Disk size %1 %2, recording %3 h a day")
                        .arg(QString::number(inputs.shownDiskSize()),
                            inputs.shownDiskUnit() == CapacityUnit::TB ? QStringLiteral("TB")
                                                                       : QStringLiteral("GB"))
                        .arg(inputs.timeDailyHours)
                        .toHtmlEscaped(),
                    tr("Shown: %1 days, %2 weeks, %3 months")
                        .arg(time.day, time.week, time.month)
                        .toHtmlEscaped(),
                    tr("Exact: %1 days").arg(QString::number(time.exactDays, 'f', 1)).toHtmlEscaped());
    text += QStringLiteral("<p><b>%1</b><br/>%2<br/>%3<br/>%4</p>")
                .arg(QCoreApplication::translate("DataCalculatorPage", "Calculate Size").toHtmlEscaped(),
                    tr("Retention %1 %2, recording %3 h a day")
                        .arg(inputs.retention)
                        .arg(retentionUnitText(inputs.retentionUnit))
                        .arg(inputs.sizeDailyHours)
                        .toHtmlEscaped(),
                    tr("Shown: %1 %2").arg(size.size, size.unit).toHtmlEscaped(),
                    tr("Exact: %1 GB").arg(QString::number(size.exactGB, 'f', 1)).toHtmlEscaped());
    if (inputs.driveArray.isEnabled())
        text += driveArrayParagraph(inputs.driveArray, size.exactGB);
    if (time.outOfRange || size.outOfRange)
        text += QStringLiteral("<p>%1</p>")
                    .arg(tr("A figure beyond what the window can show is shown as 0; the exact value stands.")
                             .toHtmlEscaped());

    text += QStringLiteral("<h3>%1</h3><ul>").arg(tr("Assumptions").toHtmlEscaped());
    const QStringList assumptions { tr("1 TB = 1000 GB, as disk makers count; 1 Mbps = 1000 kbps."),
        tr("A week is 7 days and a month 30 days; days, weeks and months are whole, rounded down."),
        tr("Every channel records at its group's bitrate for the daily hours given."),
        tr("The formulas add 0.3 % for recording overhead and a further 2.4 % margin to the space needed."),
        tr("A disk size shown is rounded up to a whole GB, or above 1000 GB to a whole TB.") };
    for (const QString &assumption : assumptions)
        text += QStringLiteral("<li>%1</li>").arg(assumption.toHtmlEscaped());
    text += QStringLiteral("</ul></body></html>");
    return text;
}

void PlanReport::print(const PlanDocument &document, const QString &planPath, QPrinter *printer)
{
    QTextDocument text;
    text.setHtml(html(document, planPath));
    text.print(printer);
}

bool PlanReport::writePdf(
    const PlanDocument &document, const QString &planPath, const QString &pdfPath, QString *error)
{
    // Written beside, then moved into place, so a failure leaves no partial file.
    QSaveFile target(pdfPath);
    if (!target.open(QIODevice::WriteOnly)) {
        if (error)
            *error = target.errorString();
        return false;
    }
    QTemporaryDir folder;
    const QString temporary = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temporary);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    print(document, planPath, &printer);
    QFile written(temporary);
    if (!folder.isValid() || !written.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The report could not be laid out.");
        target.cancelWriting();
        return false;
    }
    const QByteArray bytes = written.readAll();
    if (target.write(bytes) != bytes.size() || !target.commit()) {
        if (error)
            *error = target.errorString();
        return false;
    }
    return true;
}
