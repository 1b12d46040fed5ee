#pragma once

#include "report/reportgroupstable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

class QPagedPaintDevice;
class QPainter;

// Paints the groups table from y on the current page on, a page after
// another, the heading row again at the top of each. Drawn directly rather
// than laid out as a rich-text table, which takes seconds for a thousand
// groups and grows faster than the groups do. The cells are plain text.
class ReportTablePainter
{
public:
    ReportTablePainter(QPainter *painter, QPagedPaintDevice *device);

    // The same face wherever the report is laid out; the window's own font
    // would differ from the command line's.
    static QFont font();

    // False when the device refused a new page.
    bool paint(const QString &title, const ReportGroupsTable &table, qreal y);
    int pagesAdded() const { return m_pagesAdded; }

private:
    static QFont boldFont();
    static QFont titleFont();
    void measure(const ReportGroupsTable &table);
    qreal rowHeight(const QStringList &cells) const;
    void drawCells(const QStringList &cells, bool bold, const ReportGroupsTable &table, qreal height);
    void startSegment(const QStringList &headers);
    void endSegment();
    bool newPage();
    bool drawRow(const QStringList &cells, bool bold, const ReportGroupsTable &table, qreal keepWith = 0.0);

    QPainter *m_painter;
    QPagedPaintDevice *m_device;
    QSizeF m_page;
    QFont m_plainFont = font();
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
