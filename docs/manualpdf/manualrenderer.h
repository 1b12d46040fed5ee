#pragma once

// Lays out one HTML page of the user manual at the page size of a QPdfWriter
// and paints it one page at a time, with what a printed manual needs and the
// HTML cannot say: chapters (h1) start on a new page, a heading is not left
// alone at the foot of a page nor a short table cut in two, the contents list
// gets page numbers, and every page a footer. Pictures that are not there yet
// are left out instead of showing Qt's "broken picture" icon.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QVector>

#include <cmath>

class QPainter;
class QPdfWriter;

// What the command line chose.
struct ManualOptions
{
    QStringList fontFamilies;
    QString footerFormat = QStringLiteral("%1 / %2");
    QString input;
    QString output;
};

class ManualRenderer
{
public:
    // Pixels per inch of the PDF the renderer lays out for.
    static constexpr int Resolution = 300;

    ManualRenderer(QPdfWriter &writer, const ManualOptions &options)
        : m_writer(writer)
        , m_options(options)
    {
    }

    bool render(const QString &html);

private:
    QFont font(qreal pointSize) const;
    void layOut(const QString &html);
    void startChaptersOnNewPages();
    void keepTogether();
    void relayOut();
    QVector<int> headingPages(int count) const;
    int pageOf(qreal y) const { return int(std::floor(y / m_pageHeight)) + 1; }
    void paintFooter(QPainter &painter, int page, int pageCount, const QString &title) const;

    QPdfWriter &m_writer;
    const ManualOptions &m_options;
    QTextDocument m_document;
    QStringList m_missingImages;
    QRectF m_paintRect;
    qreal m_pageHeight = 0;
    qreal m_footerHeight = 0;
};
