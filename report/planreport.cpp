/*
 * Produces the plan report from a PlanModel built per call. html() joins the summary markup and
 * the groups table. render() lays the summary out on the paged device itself and draws it one page
 * at a time. A ReportTablePainter then continues with the groups table below the summary's last
 * line. print() and pdf() both go through render. writePdf writes pdf()'s bytes through
 * CheckedWriter only when they are non-empty.
 */
#include "report/planreport.h"

#include "catalogue/checkedwriter.h"

#include "plan/plancsv.h"
#include "plan/planmodel.h"
#include "report/reportgroupstable.h"
#include "report/reporthtml.h"
#include "report/reportsummary.h"
#include "report/reporttablepainter.h"
#include "toolkit/core/guienvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The same margin on all four sides of the page.
constexpr qreal MarginMillimetres = 15.0;

} // namespace

QString PlanReport::html(const PlanDocument &document, const QString &planPath)
{
    const PlanModel model(document);
    return QLatin1String("<html><body>") + ReportSummary::html(model, planPath)
        + ReportHtml::heading("h3", tr("Device groups"))
        + ReportGroupsTable::of(model.plan(), MovraGUIToolkit::GuiLocale()).html()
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
    const PlanModel model(document);
    QTextDocument text;
    text.setDefaultFont(ReportTablePainter::font());
    text.setDocumentMargin(0);
    // Layout takes its font metrics from the device, which is why page breaks follow the device.
    text.documentLayout()->setPaintDevice(device);
    text.setHtml(ReportSummary::html(model, planPath));
    const QSizeF page(device->width(), device->height());
    // The page size is in device units, so pageCount() splits the text into the device's pages.
    text.setPageSize(page);

    QPainter painter;
    if (!painter.begin(device))
        return 0;
    const int textPages = text.pageCount();
    for (int index = 0; index < textPages; ++index) {
        // Every page after the first needs newPage(); a refusal ends the report with 0.
        if (index > 0 && !device->newPage())
            return 0;
        painter.save();
        // The shift moves this page's slice of the text to the top of the sheet. For example,
        // index 1 draws text y from h to 2h at 0 to h.
        painter.translate(0, -index * page.height());
        text.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
        painter.restore();
    }
    // The table goes on below the text's last line.
    const qreal textEnd = text.documentLayout()->blockBoundingRect(text.lastBlock()).bottom()
        - (textPages - 1) * page.height();
    // textEnd is the last block's bottom measured on the last text page. With 2 pages and a bottom
    // at 1.4h, it is 0.4h.
    ReportTablePainter table(&painter, device);
    if (!table.paint(
            tr("Device groups"), ReportGroupsTable::of(model.plan(), MovraGUIToolkit::GuiLocale()), textEnd))
        return 0;
    // A page count of 0 means failure, so a painter that cannot end also yields 0.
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
        // The writer fills the in-memory buffer at Resolution on the same page setup the preview's
        // printer gets.
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setCreator(QStringLiteral("Orvane"));
        setUpPage(&writer);
        if (render(document, planPath, &writer) == 0) {
            if (error)
                *error = tr("The report could not be laid out.");
            // An empty array is the failure signal that writePdf tests.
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
    // pdf() has already set the reason when the bytes are empty, so this call is reached only with
    // a finished report.
    return CheckedWriter::write(pdfPath, bytes, error);
}
