/*
 * Paints the groups table straight onto a paged device, so a long table costs one pass over its
 * rows. paint() first lets measure() fix the column widths and decide whether texts wrap. It then
 * draws the title, and startSegment() draws the header row. drawRow() places each group row and
 * the total, opening a new page and repeating the header when a row would not fit. The part of the
 * table on one page is a segment: its row lines are drawn as it grows, and endSegment() adds the
 * column lines once its bottom is known. m_top is the current y on the page and m_segmentTop the
 * segment's start; both are shared by every drawing method.
 */
#include "report/reporttablepainter.h"

#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr int TextFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

// Each distinct text is measured once per cache, which pays off when many rows repeat the same
// values.
qreal advance(const QFontMetricsF &metrics, QHash<QString, qreal> *known, const QString &text)
{
    auto found = known->constFind(text);
    if (found == known->constEnd())
        found = known->insert(text, metrics.horizontalAdvance(text));
    return found.value();
}

} // namespace

// The metrics are built for the device, so widths and heights are in its units. The padding is a
// quarter of a plain line's height.
ReportTablePainter::ReportTablePainter(QPainter *painter, QPagedPaintDevice *device)
    : m_painter(painter)
    , m_device(device)
    , m_page(device->width(), device->height())
    , m_plain(font(), device)
    , m_bold(boldFont(), device)
    , m_padding(m_plain.height() / 4.0)
{
}

QFont ReportTablePainter::font()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.0);
    return font;
}

QFont ReportTablePainter::boldFont()
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QFont ReportTablePainter::titleFont()
{
    QFont title = boldFont();
    title.setPointSizeF(title.pointSizeF() * 1.2);
    return title;
}

bool ReportTablePainter::paint(const QString &title, const ReportGroupsTable &table, qreal y)
{
    measure(table);
    const QFont headingFont = titleFont();
    const QFontMetricsF heading(headingFont, m_device);
    // The heading takes 1.6 line heights and sits 0.8 of a line below y.
    const qreal headingHeight = heading.height() * 1.6;
    m_top = y + heading.height() * 0.8;
    // The heading never stands alone at the foot of a page.
    const qreal firstRow = table.rows.isEmpty() ? rowHeight(table.total) : rowHeight(table.rows.first());
    // After a new page, m_top is 0, so the heading starts at the top of that page instead of at y.
    if (m_top + headingHeight + rowHeight(table.headers) + firstRow > m_page.height() && !newPage())
        return false;
    m_painter->setFont(headingFont);
    m_painter->drawText(QRectF(0, m_top, m_page.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop, title);
    m_top += headingHeight;

    // The pen is one pixel wide at 96 dpi, scaled for the device, e.g. 6.25 units at 600 dpi.
    m_painter->setPen(QPen(Qt::black, m_device->logicalDpiY() / 96.0));
    startSegment(table.headers);
    for (int index = 0; index < table.rows.size(); ++index) {
        // The last group goes over with the total, which never stands
        // alone under a repeated heading.
        const qreal keepWith = index + 1 == table.rows.size() ? rowHeight(table.total) : 0.0;
        if (!drawRow(table.rows.at(index), false, table, keepWith))
            return false;
    }
    // The total is drawn bold, matching how measure() sized it.
    if (!drawRow(table.total, true, table))
        return false;
    // Closes the last page's segment; earlier segments are closed by drawRow().
    endSegment();
    return true;
}

// Each column as wide as its widest text, the whole as wide as the page:
// the room left over shared out, or, when too wide, every column narrowed
// alike and its texts wrapped.
void ReportTablePainter::measure(const ReportGroupsTable &table)
{
    QHash<QString, qreal> plainKnown;
    QHash<QString, qreal> boldKnown;
    const int columns = table.headers.size();
    QVector<qreal> natural(columns, 0.0);
    // Headers and the total are drawn bold, so they are measured with bold metrics; group rows are
    // measured plain.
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
        // Padding on both sides plus one unit for the rule.
        width += 2.0 * m_padding + 1.0;
        sum += width;
    }
    m_widths = natural;
    m_wraps = sum > m_page.width();
    if (!m_wraps) {
        // Scaled to fill the page, e.g. naturals of 100 and 300 on a 600-wide page become 150 and
        // 450.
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

qreal ReportTablePainter::rowHeight(const QStringList &cells) const
{
    // Without wrapping, every row is one line high. With wrapping, each cell is laid out in its
    // column width, without a height limit, using bold metrics whatever the row's face.
    qreal height = m_plain.height();
    if (m_wraps) {
        for (int column = 0; column < cells.size(); ++column) {
            const QRectF room(0, 0, m_widths.at(column) - 2.0 * m_padding, 1e9);
            height = qMax(height, m_bold.boundingRect(room, TextFlags, cells.at(column)).height());
        }
    }
    return height + 2.0 * m_padding;
}

void ReportTablePainter::drawCells(
    const QStringList &cells, bool bold, const ReportGroupsTable &table, qreal height)
{
    m_painter->setFont(bold ? m_boldFont : m_plainFont);
    qreal x = 0.0;
    for (int column = 0; column < cells.size(); ++column) {
        const QRectF cell(x, m_top, m_widths.at(column), height);
        // Numeric columns align right in group rows and the total; the header row is always
        // left-aligned.
        const Qt::Alignment alignment = table.numeric.at(column) ? Qt::AlignRight : Qt::AlignLeft;
        m_painter->drawText(cell.adjusted(m_padding, m_padding, -m_padding, -m_padding),
            TextFlags | alignment | Qt::AlignVCenter, cells.at(column));
        x += m_widths.at(column);
    }
    m_top += height;
    // The rule under each row doubles as the top of the next one.
    m_painter->drawLine(QPointF(0, m_top), QPointF(m_page.width(), m_top));
}

void ReportTablePainter::startSegment(const QStringList &headers)
{
    // The headers are kept so drawRow() can repeat them after a page break. The column lines start
    // at this row's top.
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
void ReportTablePainter::endSegment()
{
    qreal x = 0.0;
    m_painter->drawLine(QPointF(x, m_segmentTop), QPointF(x, m_top));
    for (const qreal width : qAsConst(m_widths)) {
        x += width;
        m_painter->drawLine(QPointF(x, m_segmentTop), QPointF(x, m_top));
    }
}

bool ReportTablePainter::newPage()
{
    // A refused page makes paint() stop and return false.
    if (!m_device->newPage())
        return false;
    ++m_pagesAdded;
    m_top = 0.0;
    return true;
}

bool ReportTablePainter::drawRow(
    const QStringList &cells, bool bold, const ReportGroupsTable &table, qreal keepWith)
{
    const qreal height = rowHeight(cells);
    // A row moves to the next page only if the current segment already holds a row below its
    // header. A row taller than the page is drawn overflowing instead of leaving pages with
    // nothing but a header.
    if (m_top + height + keepWith > m_page.height() && m_top > m_segmentTop + rowHeight(m_headers)) {
        // The column lines must be drawn before the page turns, as they belong to the old page.
        endSegment();
        if (!newPage())
            return false;
        startSegment(m_headers);
    }
    drawCells(cells, bold, table, height);
    return true;
}
