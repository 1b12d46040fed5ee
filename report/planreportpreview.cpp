#include "report/planreportpreview.h"

#include "report/planreport.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

void PlanReportPreview::show(QWidget *window, const PlanDocument &document, const QString &planPath)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialog(&printer, window);
    dialog.setObjectName(QStringLiteral("PlanReportPreview"));
    dialog.setWindowTitle(PlanReport::tr("Report"));
    // Most of the screen, never more than it.
    if (window && window->screen()) {
        const QRect area = window->screen()->availableGeometry();
        dialog.resize(qMin(1000, area.width() * 9 / 10), area.height() * 9 / 10);
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&document, &planPath](QPrinter *target) { PlanReport::print(document, planPath, target); });
    dialog.exec();
}
