#include "report/planreportpreview.h"

#include "report/planreport.h"
#include "virad/basedialog.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

namespace {

void showProblem(QWidget *parent, const QString &text)
{
    virad::BaseDialog hint(false, false, false, false, true, false, false, parent);
    hint.QWidget::setFixedSize(420, 240);
    hint.setTitle(PlanReport::tr("Hint"));
    hint.setBottomVisible(false);
    hint.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    // The file's name is shown as typed, never as markup.
    hint.setDefaultPlainText(text);
    hint.exec();
}

} // namespace

void PlanReportPreview::show(QWidget *window, const PlanDocument &document, const QString &planPath)
{
    // The page the command line's PDF has, so both give the same pages.
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(PlanReport::Resolution);
    PlanReport::setUpPage(&printer);
    QPrintPreviewDialog dialog(&printer, window);
    dialog.setObjectName(QStringLiteral("PlanReportPreview"));
    dialog.setWindowTitle(PlanReport::tr("Report"));
    // Most of the screen, never more than it.
    if (window && window->screen()) {
        const QRect area = window->screen()->availableGeometry();
        dialog.resize(qMin(1000, area.width() * 9 / 10), area.height() * 9 / 10);
    }
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&dialog, &document, &planPath](QPrinter *target) {
            // A PDF file takes the checked road: made whole in memory and
            // moved into place, or the file there before stays as it was.
            const QString file = target->outputFileName();
            if (target->outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
                QString error;
                if (!PlanReport::writePdf(document, planPath, file, &error)) {
                    showProblem(&dialog,
                        PlanReport::tr("The report could not be written to %1.\n%2")
                            .arg(QDir::toNativeSeparators(file), error));
                }
                return;
            }
            PlanReport::print(document, planPath, target);
        });
    dialog.exec();
}
