#include "report/planreport.h"

#include "catalogue/checkedwriter.h"

#include "plan/plancsv.h"
#include "plan/planmodel.h"

#include "plan/plansummary.h"
#include "plan/plantable.h"
#include "toolkit/core/guienvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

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
    return QLatin1String("<span style=\"white-space: pre-wrap;\">") + escaped(text)
        + QLatin1String("</span>");
}

void appendRow(QString *text, const QStringList &cells, int nameColumn, const char *tag)
{
    text->append(QLatin1String("<tr>"));
    for (int column = 0; column < cells.size(); ++column) {
        text->append(QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>'));
        text->append(column == nameColumn ? typed(cells.at(column)) : escaped(cells.at(column)));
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
    return page == PlanInputs::Page::Time
        ? QCoreApplication::translate("DataCalculatorPage", "Calculate Time")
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
        text += QLatin1String("<tr><td valign=\"top\"><b>") + escaped(field.first)
            + QLatin1String("</b></td><td>") + typed(field.second) + QLatin1String("</td></tr>");
    }
    return text + QLatin1String("</table>");
}

// The groups table as the report shows it. The scene column only when a
// group has a scene; a cell that does not apply to its group says so instead
// of standing empty.
struct GroupsTable
{
    QStringList headers;
    QVector<QStringList> rows;
    QStringList total;
    QVector<bool> numeric;
    int nameColumn = -1;
};

GroupsTable groupsTable(const PlanDocument &document)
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
    const auto kept = [&columns](const QStringList &cells, bool fill) {
        QStringList text;
        text.reserve(columns.size());
        for (const int column : qAsConst(columns)) {
            const QString &cell = cells.at(column);
            text.append(fill && cell.isEmpty() ? QString(NotApplicable) : cell);
        }
        return text;
    };

    GroupsTable table;
    table.headers = kept(PlanTable::headers(), false);
    table.rows.reserve(rows.size());
    for (const QStringList &row : rows)
        table.rows.append(kept(row, true));
    table.total = kept(PlanTable::totalRow(document), false);
    for (const int column : qAsConst(columns)) {
        table.numeric.append(column == PlanTable::Number || column == PlanTable::Channels
            || column == PlanTable::Kbps || column == PlanTable::Mbps);
    }
    table.nameColumn = columns.indexOf(PlanTable::Name);
    return table;
}

QString tableHtml(const GroupsTable &table)
{
    QString text;
    text.reserve(300 + table.rows.size() * 400);
    text += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead>");
    appendRow(&text, table.headers, -1, "th");
    text += QLatin1String("</thead>");
    for (const QStringList &row : table.rows)
        appendRow(&text, row, table.nameColumn, "td");
    appendRow(&text, table.total, -1, "th");
    return text + QLatin1String("</table>");
}

QString timeBlock(const PlanInputs &inputs, const TimeResult &time, const QLocale &locale)
{
    QStringList lines { PlanReport::tr(
        "Disk size: %1 %2, recording %n hour(s) a day", nullptr, inputs.timeDailyHours)
                            .arg(locale.toString(inputs.shownDiskSize()), unitText(inputs.shownDiskUnit())) };
    if (time.outOfRange) {
        lines
            << PlanReport::tr("Video can be saved: more than %1").arg(days(StorageResults::DayDisplayLimit));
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
    QStringList lines { PlanReport::tr(
        "Retention: %1, recording %n hour(s) a day", nullptr, inputs.sizeDailyHours)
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
                      .arg(StorageResults::exactText(gb, locale),
                          StorageResults::exactText(gb / 1000.0, locale)));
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

// How the groups record, when they do not all record alike: the headroom,
// the reserve of the groups that keep their own retention, and each group's
// share at the shown page's hours.
QString recordingBlock(const PlanModel &model, const QLocale &locale)
{
    const PlanInputs &inputs = model.inputs();
    QStringList lines { PlanReport::tr("Headroom kept free: %1 %").arg(locale.toString(inputs.headroomPercent)) };
    const TimeResult time = model.timeResult();
    if (time.hasReserve()) {
        lines << PlanReport::tr("Groups with their own retention reserve %1 GB of %2 GB usable")
                     .arg(StorageResults::exactText(time.reservedGB, locale),
                         StorageResults::exactText(time.usableGB, locale));
        lines << (time.reserveFits()
                ? PlanReport::tr("Left after the reserve: %1 GB").arg(StorageResults::exactText(time.leftGB(), locale))
                : PlanReport::tr("The reserve exceeds the disk by %1 GB")
                      .arg(StorageResults::exactText(-time.leftGB(), locale)));
    }
    for (const DeviceGroup &group : model.plan().groups()) {
        const GroupFigures figures = PlanFigures::groupFigures(group, inputs);
        lines << PlanReport::tr("%1: %2, %3 h a day, %4 days: %5 GB a day, %6 GB")
                     .arg(PlanDocument::baseName(group.record()), PlanCsv::recordingText(group.recording()))
                     .arg(figures.hoursPerDay)
                     .arg(figures.retentionDays)
                     .arg(StorageResults::exactText(figures.dailyGB, locale),
                         StorageResults::exactText(figures.needGB, locale));
    }
    return QLatin1String("<p><b>") + escaped(PlanReport::tr("Recording")) + QLatin1String("</b></p>")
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

// Everything but the groups table: the plan, its figures and assumptions.
QString summaryHtml(const PlanDocument &document, const QString &planPath)
{
    const QLocale locale = MovraGUIToolkit::GuiLocale();
    // The figures the window shows come from its plan model; so do these.
    const PlanModel model(document);
    const PlanInputs &inputs = model.inputs();
    const double totalKbps = model.totalKbps();
    const QString name
        = planPath.isEmpty() ? PlanReport::tr("Untitled plan") : QFileInfo(planPath).completeBaseName();

    QString text = QLatin1String("<h2>") + escaped(PlanReport::tr("Storage plan: %1").arg(name))
        + QLatin1String("</h2>");
    text += detailsBlock(document.details);
    text += paragraph(
        { PlanReport::tr("Date: %1").arg(locale.toString(QDate::currentDate(), QLocale::LongFormat)),
            PlanReport::tr("Frame standard: %1")
                .arg(document.frameStandard == FrameStandard::Pal ? QStringLiteral("PAL")
                                                                  : QStringLiteral("NTSC")),
            PlanReport::tr("Shown page: %1").arg(pageName(inputs.shownPage)) });

    text += heading("h3", PlanReport::tr("Totals"));
    text += paragraph({ PlanReport::tr("Channels: %1").arg(document.totalChannels()),
        PlanReport::tr("Total bitrate: %1 kbps = %2 Mbps")
            .arg(QString::number(totalKbps, 'g', 12), PlanSummary::mbpsText(totalKbps)) });

    const SizeResult size = model.sizeResult();
    text += heading("h3", PlanReport::tr("Storage"));
    text += timeBlock(inputs, model.timeResult(), locale);
    text += sizeBlock(inputs, size, locale);
    if (inputs.driveArray.isEnabled())
        text += driveArrayBlock(inputs.driveArray, size.exactGB);
    if (model.hasRecordingSettings() || inputs.headroomPercent != 0.0)
        text += recordingBlock(model, locale);

    text += heading("h3", PlanReport::tr("Assumptions"));
    const QStringList assumptions { PlanReport::tr(
                                        "1 TB = 1000 GB, as disk makers count; 1 Mbps = 1000 kbps."),
        PlanReport::tr(
            "A week is 7 days and a month 30 days; days, weeks and months are whole, rounded down."),
        PlanReport::tr("Every channel records at its group's bitrate for the daily hours given."),
        PlanReport::tr(
            "The formulas add 0.3 % for recording overhead and a further 2.4 % margin to the space needed."),
        PlanReport::tr("A disk size shown is rounded up to a whole GB, or above 1000 GB to a whole TB."),
        PlanReport::tr("Exact values are cut to two decimals, never rounded up.") };
    text += QLatin1String("<ul>");
    for (const QString &assumption : assumptions)
        text += QLatin1String("<li>") + escaped(assumption) + QLatin1String("</li>");
    return text + QLatin1String("</ul>");
}

// Paints the groups table from y on the current page on, a page after
// another, the heading row again at the top of each. Drawn directly rather
// than laid out as a rich-text table, which takes seconds for a thousand
// groups and grows faster than the groups do. The cells are plain text.
class TablePainter
{
public:
    TablePainter(QPainter *painter, QPagedPaintDevice *device)
        : m_painter(painter)
        , m_device(device)
        , m_page(device->width(), device->height())
        , m_plain(reportFont(), device)
        , m_bold(boldFont(), device)
        , m_padding(m_plain.height() / 4.0)
    {
    }

    // False when the device refused a new page.
    bool paint(const QString &title, const GroupsTable &table, qreal y)
    {
        measure(table);
        const QFont headingFont = titleFont();
        const QFontMetricsF heading(headingFont, m_device);
        const qreal headingHeight = heading.height() * 1.6;
        m_top = y + heading.height() * 0.8;
        // The heading never stands alone at the foot of a page.
        const qreal firstRow = table.rows.isEmpty() ? rowHeight(table.total) : rowHeight(table.rows.first());
        if (m_top + headingHeight + rowHeight(table.headers) + firstRow > m_page.height() && !newPage())
            return false;
        m_painter->setFont(headingFont);
        m_painter->drawText(
            QRectF(0, m_top, m_page.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop, title);
        m_top += headingHeight;

        m_painter->setPen(QPen(Qt::black, m_device->logicalDpiY() / 96.0));
        startSegment(table.headers);
        for (int index = 0; index < table.rows.size(); ++index) {
            // The last group goes over with the total, which never stands
            // alone under a repeated heading.
            const qreal keepWith = index + 1 == table.rows.size() ? rowHeight(table.total) : 0.0;
            if (!drawRow(table.rows.at(index), false, table, keepWith))
                return false;
        }
        if (!drawRow(table.total, true, table))
            return false;
        endSegment();
        return true;
    }

    int pagesAdded() const { return m_pagesAdded; }

private:
    static QFont boldFont()
    {
        QFont font = reportFont();
        font.setBold(true);
        return font;
    }
    static QFont titleFont()
    {
        QFont font = boldFont();
        font.setPointSizeF(font.pointSizeF() * 1.2);
        return font;
    }

    qreal advance(const QFontMetricsF &metrics, QHash<QString, qreal> *known, const QString &text)
    {
        auto found = known->constFind(text);
        if (found == known->constEnd())
            found = known->insert(text, metrics.horizontalAdvance(text));
        return found.value();
    }

    // Each column as wide as its widest text, the whole as wide as the page:
    // the room left over shared out, or, when too wide, every column narrowed
    // alike and its texts wrapped.
    void measure(const GroupsTable &table)
    {
        QHash<QString, qreal> plainKnown;
        QHash<QString, qreal> boldKnown;
        const int columns = table.headers.size();
        QVector<qreal> natural(columns, 0.0);
        for (int column = 0; column < columns; ++column) {
            natural[column] = qMax(advance(m_bold, &boldKnown, table.headers.at(column)),
                advance(m_bold, &boldKnown, table.total.at(column)));
        }
        for (const QStringList &row : table.rows) {
            for (int column = 0; column < columns; ++column)
                natural[column] = qMax(natural[column], advance(m_plain, &plainKnown, row.at(column)));
        }
        qreal sum = 0.0;
        for (qreal &width : natural) {
            width += 2.0 * m_padding + 1.0;
            sum += width;
        }
        m_widths = natural;
        m_wraps = sum > m_page.width();
        if (!m_wraps) {
            for (qreal &width : m_widths)
                width = m_page.width() * width / sum;
            return;
        }
        // Too wide: the narrow columns keep their width, the widest ones
        // share the rest alike.
        QVector<qreal> sorted = natural;
        std::sort(sorted.begin(), sorted.end());
        qreal room = m_page.width();
        qreal cap = room / columns;
        for (int index = 0; index < columns; ++index) {
            const int left = columns - index;
            if (sorted.at(index) * left > room) {
                cap = room / left;
                break;
            }
            room -= sorted.at(index);
        }
        for (qreal &width : m_widths)
            width = qMin(width, cap);
    }

    qreal rowHeight(const QStringList &cells) const
    {
        qreal height = m_plain.height();
        if (m_wraps) {
            for (int column = 0; column < cells.size(); ++column) {
                const QRectF room(0, 0, m_widths.at(column) - 2.0 * m_padding, 1e9);
                height = qMax(height, m_bold.boundingRect(room, TextFlags, cells.at(column)).height());
            }
        }
        return height + 2.0 * m_padding;
    }

    void drawCells(const QStringList &cells, bool bold, const GroupsTable &table, qreal height)
    {
        m_painter->setFont(bold ? m_boldFont : m_plainFont);
        qreal x = 0.0;
        for (int column = 0; column < cells.size(); ++column) {
            const QRectF cell(x, m_top, m_widths.at(column), height);
            const Qt::Alignment alignment = table.numeric.at(column) ? Qt::AlignRight : Qt::AlignLeft;
            m_painter->drawText(cell.adjusted(m_padding, m_padding, -m_padding, -m_padding),
                TextFlags | alignment | Qt::AlignVCenter, cells.at(column));
            x += m_widths.at(column);
        }
        m_top += height;
        m_painter->drawLine(QPointF(0, m_top), QPointF(m_page.width(), m_top));
    }

    void startSegment(const QStringList &headers)
    {
        m_headers = headers;
        m_segmentTop = m_top;
        m_painter->drawLine(QPointF(0, m_top), QPointF(m_page.width(), m_top));
        m_painter->setFont(m_boldFont);
        qreal x = 0.0;
        const qreal height = rowHeight(headers);
        for (int column = 0; column < headers.size(); ++column) {
            m_painter->drawText(QRectF(x, m_top, m_widths.at(column), height)
                                    .adjusted(m_padding, m_padding, -m_padding, -m_padding),
                TextFlags | Qt::AlignLeft | Qt::AlignVCenter, headers.at(column));
            x += m_widths.at(column);
        }
        m_top += height;
        m_painter->drawLine(QPointF(0, m_top), QPointF(m_page.width(), m_top));
    }

    // The column lines of the part of the table on this page.
    void endSegment()
    {
        qreal x = 0.0;
        m_painter->drawLine(QPointF(x, m_segmentTop), QPointF(x, m_top));
        for (const qreal width : qAsConst(m_widths)) {
            x += width;
            m_painter->drawLine(QPointF(x, m_segmentTop), QPointF(x, m_top));
        }
    }

    bool newPage()
    {
        if (!m_device->newPage())
            return false;
        ++m_pagesAdded;
        m_top = 0.0;
        return true;
    }

    bool drawRow(const QStringList &cells, bool bold, const GroupsTable &table, qreal keepWith = 0.0)
    {
        const qreal height = rowHeight(cells);
        if (m_top + height + keepWith > m_page.height() && m_top > m_segmentTop + rowHeight(m_headers)) {
            endSegment();
            if (!newPage())
                return false;
            startSegment(m_headers);
        }
        drawCells(cells, bold, table, height);
        return true;
    }

    static constexpr int TextFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

    QPainter *m_painter;
    QPagedPaintDevice *m_device;
    QSizeF m_page;
    QFont m_plainFont = reportFont();
    QFont m_boldFont = boldFont();
    QFontMetricsF m_plain;
    QFontMetricsF m_bold;
    qreal m_padding;
    QVector<qreal> m_widths;
    bool m_wraps = false;
    QStringList m_headers;
    qreal m_top = 0.0;
    qreal m_segmentTop = 0.0;
    int m_pagesAdded = 0;
};

} // namespace

QString PlanReport::html(const PlanDocument &document, const QString &planPath)
{
    return QLatin1String("<html><body>") + summaryHtml(document, planPath)
        + heading("h3", tr("Device groups")) + tableHtml(groupsTable(document))
        + QLatin1String("</body></html>");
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
    text.setHtml(summaryHtml(document, planPath));
    const QSizeF page(device->width(), device->height());
    text.setPageSize(page);

    QPainter painter;
    if (!painter.begin(device))
        return 0;
    const int textPages = text.pageCount();
    for (int index = 0; index < textPages; ++index) {
        if (index > 0 && !device->newPage())
            return 0;
        painter.save();
        painter.translate(0, -index * page.height());
        text.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
        painter.restore();
    }
    // The table goes on below the text's last line.
    const qreal textEnd = text.documentLayout()->blockBoundingRect(text.lastBlock()).bottom()
        - (textPages - 1) * page.height();
    TablePainter table(&painter, device);
    if (!table.paint(tr("Device groups"), groupsTable(document), textEnd))
        return 0;
    return painter.end() ? textPages + table.pagesAdded() : 0;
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
    return CheckedWriter::write(pdfPath, bytes, error);
}
