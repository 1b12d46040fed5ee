#include "report/planreport.h"

#include "plan/plansummary.h"
#include "plan/plantable.h"
#include "toolkit/core/guienvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

constexpr qreal MarginMillimetres = 15.0;
const QChar NotApplicable(0x2014);

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Texts from the plan keep their spaces and line breaks as typed.
QString typed(const QString &text)
{
    return QLatin1String("<span style=\"white-space: pre-wrap;\">") + escaped(text) + QLatin1String("</span>");
}

void appendRow(QString *text, const QStringList &cells, const QVector<int> &columns, const char *tag)
{
    text->append(QLatin1String("<tr>"));
    for (const int column : columns) {
        text->append(QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>'));
        text->append(column == PlanTable::Name ? typed(cells.at(column)) : escaped(cells.at(column)));
        text->append(QLatin1String("</") + QLatin1String(tag) + QLatin1Char('>'));
    }
    text->append(QLatin1String("</tr>"));
}

QString paragraph(const QStringList &lines)
{
    QStringList escapedLines;
    escapedLines.reserve(lines.size());
    for (const QString &line : lines)
        escapedLines.append(escaped(line));
    return QLatin1String("<p>") + escapedLines.join(QLatin1String("<br/>")) + QLatin1String("</p>");
}

QString heading(const char *tag, const QString &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), escaped(text));
}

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

QString unitText(CapacityUnit unit)
{
    return unit == CapacityUnit::TB ? QStringLiteral("TB") : QStringLiteral("GB");
}

QString pageName(PlanInputs::Page page)
{
    return page == PlanInputs::Page::Time ? QCoreApplication::translate("DataCalculatorPage", "Calculate Time")
                                          : QCoreApplication::translate("DataCalculatorPage", "Calculate Size");
}

// What the plan's maker noted about it, the ones given only.
QString detailsBlock(const PlanDetails &details)
{
    if (details.isEmpty())
        return QString();
    const QPair<QString, QString> fields[] = { { PlanReport::tr("Customer:"), details.customer },
        { PlanReport::tr("Site:"), details.site }, { PlanReport::tr("Installer:"), details.installer },
        { PlanReport::tr("Notes:"), details.notes } };
    QString text = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    for (const auto &field : fields) {
        if (field.second.isEmpty())
            continue;
        text += QLatin1String("<tr><td valign=\"top\"><b>") + escaped(field.first) + QLatin1String("</b></td><td>")
            + typed(field.second) + QLatin1String("</td></tr>");
    }
    return text + QLatin1String("</table>");
}

// The groups table. The scene column only when a group has a scene; a cell
// that does not apply to its group says so instead of standing empty.
QString groupsTable(const PlanDocument &document)
{
    const QVector<QStringList> rows = PlanTable::rows(document);
    bool anyScene = false;
    for (const QStringList &row : rows)
        anyScene = anyScene || !row.at(PlanTable::Scene).isEmpty();
    QVector<int> columns;
    for (int column = 0; column < PlanTable::ColumnCount; ++column) {
        if (column != PlanTable::Scene || anyScene)
            columns.append(column);
    }

    QString text;
    text.reserve(300 + rows.size() * 400);
    text += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead>");
    appendRow(&text, PlanTable::headers(), columns, "th");
    text += QLatin1String("</thead>");
    for (QStringList row : rows) {
        // A scene for a fixed-rate group, a frame rate for a variable one.
        for (QString &cell : row) {
            if (cell.isEmpty())
                cell = NotApplicable;
        }
        appendRow(&text, row, columns, "td");
    }
    appendRow(&text, PlanTable::totalRow(document), columns, "th");
    return text + QLatin1String("</table>");
}

QString timeBlock(const PlanInputs &inputs, const TimeResult &time, const QLocale &locale)
{
    QStringList lines { PlanReport::tr("Disk size: %1 %2, recording %n hour(s) a day", nullptr, inputs.timeDailyHours)
                            .arg(locale.toString(inputs.shownDiskSize()), unitText(inputs.shownDiskUnit())) };
    if (time.outOfRange) {
        lines << PlanReport::tr("Video can be saved: more than %1").arg(days(StorageResults::DayDisplayLimit));
    } else {
        lines << PlanReport::tr("Video can be saved: %1, %2, %3")
                     .arg(days(time.day.toInt()), weeks(time.week.toInt()), months(time.month.toInt()));
    }
    if (time.computed && time.exactDays >= 0.0) {
        lines << PlanReport::tr("Exact value: %1 days (%2 hours)")
                     .arg(StorageResults::exactText(time.exactDays, locale),
                         StorageResults::exactText(time.exactHours, locale));
    }
    return QLatin1String("<p><b>") + escaped(pageName(PlanInputs::Page::Time)) + QLatin1String("</b></p>")
        + paragraph(lines);
}

QString sizeBlock(const PlanInputs &inputs, const SizeResult &size, const QLocale &locale)
{
    QStringList lines { PlanReport::tr("Retention: %1, recording %n hour(s) a day", nullptr, inputs.sizeDailyHours)
                            .arg(retentionText(inputs.retention, inputs.retentionUnit)) };
    if (size.outOfRange) {
        lines << PlanReport::tr("Disk capacity needed: more than %1 TB")
                     .arg(locale.toString(StorageResults::TerabyteDisplayLimit));
    } else {
        lines << PlanReport::tr("Disk capacity needed: %1 %2").arg(size.size, size.unit);
    }
    const double gb = size.exactGB;
    if (gb > 0.0) {
        lines << (gb < StorageResults::GigabyteDisplayLimit
                ? PlanReport::tr("Exact value: %1 GB").arg(StorageResults::exactText(gb, locale))
                : PlanReport::tr("Exact value: %1 GB (%2 TB)")
                      .arg(StorageResults::exactText(gb, locale), StorageResults::exactText(gb / 1000.0, locale)));
    }
    return QLatin1String("<p><b>") + escaped(pageName(PlanInputs::Page::Size)) + QLatin1String("</b></p>")
        + paragraph(lines);
}

// The array, its usable capacity and the drives the size page's need takes;
// an array that is not possible says what is wrong instead.
QString driveArrayBlock(const DriveArray &array, double exactGB)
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
    return QLatin1String("<p><b>") + escaped(PlanReport::tr("Drive array")) + QLatin1String("</b></p>")
        + paragraph(lines);
}

// The same face wherever the report is laid out; the window's own font
// would differ from the command line's.
QFont reportFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.0);
    return font;
}

} // namespace

QString PlanReport::html(const PlanDocument &document, const QString &planPath)
{
    const QLocale locale = MovraGUIToolkit::GuiLocale();
    const PlanInputs &inputs = document.inputs;
    const double totalKbps = document.totalKbps();
    const QString name = planPath.isEmpty() ? tr("Untitled plan") : QFileInfo(planPath).completeBaseName();

    QString text = QStringLiteral("<html><body>");
    text += QLatin1String("<h2>") + escaped(tr("Storage plan: %1").arg(name)) + QLatin1String("</h2>");
    text += detailsBlock(document.details);
    text += paragraph({ tr("Date: %1").arg(locale.toString(QDate::currentDate(), QLocale::LongFormat)),
        tr("Frame standard: %1")
            .arg(document.frameStandard == FrameStandard::Pal ? QStringLiteral("PAL") : QStringLiteral("NTSC")),
        tr("Shown page: %1").arg(pageName(inputs.shownPage)) });

    text += heading("h3", tr("Device groups"));
    text += groupsTable(document);

    text += heading("h3", tr("Totals"));
    text += paragraph({ tr("Channels: %1").arg(document.totalChannels()),
        tr("Total bitrate: %1 kbps = %2 Mbps")
            .arg(QString::number(totalKbps, 'g', 12), PlanSummary::mbpsText(totalKbps)) });

    const SizeResult size = inputs.sizeResult(totalKbps);
    text += heading("h3", tr("Storage"));
    text += timeBlock(inputs, inputs.timeResult(totalKbps), locale);
    text += sizeBlock(inputs, size, locale);
    if (inputs.driveArray.isEnabled())
        text += driveArrayBlock(inputs.driveArray, size.exactGB);

    text += heading("h3", tr("Assumptions"));
    const QStringList assumptions { tr("1 TB = 1000 GB, as disk makers count; 1 Mbps = 1000 kbps."),
        tr("A week is 7 days and a month 30 days; days, weeks and months are whole, rounded down."),
        tr("Every channel records at its group's bitrate for the daily hours given."),
        tr("The formulas add 0.3 % for recording overhead and a further 2.4 % margin to the space needed."),
        tr("A disk size shown is rounded up to a whole GB, or above 1000 GB to a whole TB."),
        tr("Exact values are cut to two decimals, never rounded up.") };
    text += QLatin1String("<ul>");
    for (const QString &assumption : assumptions)
        text += QLatin1String("<li>") + escaped(assumption) + QLatin1String("</li>");
    text += QLatin1String("</ul></body></html>");
    return text;
}

void PlanReport::setUpPage(QPagedPaintDevice *device)
{
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter));
}

int PlanReport::render(const PlanDocument &document, const QString &planPath, QPagedPaintDevice *device)
{
    // Laid out on the device itself, page by page, so neither the screen's
    // resolution nor the program's font changes where a page breaks.
    QTextDocument text;
    text.setDefaultFont(reportFont());
    text.setDocumentMargin(0);
    text.documentLayout()->setPaintDevice(device);
    text.setHtml(html(document, planPath));
    const QSizeF page(device->width(), device->height());
    text.setPageSize(page);

    QPainter painter;
    if (!painter.begin(device))
        return 0;
    const int pages = text.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device->newPage())
            return 0;
        painter.save();
        painter.translate(0, -index * page.height());
        text.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
        painter.restore();
    }
    return painter.end() ? pages : 0;
}

int PlanReport::print(const PlanDocument &document, const QString &planPath, QPrinter *printer)
{
    return render(document, planPath, printer);
}

QByteArray PlanReport::pdf(const PlanDocument &document, const QString &planPath, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setCreator(QStringLiteral("Orvane"));
        setUpPage(&writer);
        if (render(document, planPath, &writer) == 0) {
            if (error)
                *error = tr("The report could not be laid out.");
            return QByteArray();
        }
    }
    return bytes;
}

bool PlanReport::writePdf(
    const PlanDocument &document, const QString &planPath, const QString &pdfPath, QString *error)
{
    // Made whole in memory first: nothing touches the disk until the report
    // exists, and an interrupted run leaves nothing behind.
    const QByteArray bytes = pdf(document, planPath, error);
    if (bytes.isEmpty())
        return false;
    QSaveFile target(pdfPath);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.flush()
        || !target.commit()) {
        if (error)
            *error = target.errorString();
        return false;
    }
    return true;
}
