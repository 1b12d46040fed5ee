#pragma once

// The plan report: what an installer hands to a customer. The plan's name,
// its details, date and frame standard, the groups table, the totals, the
// storage figures of both calculator pages as the window shows them with the
// exact values behind them, and the assumptions in plain words.
//
// One layout serves every way out: the print preview and the PDF written by
// the command line set up their page with setUpPage() and paint with
// render(), so both give the same pages.

#include "plan/plandocument.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

class PlanReport
{
    Q_DECLARE_TR_FUNCTIONS(PlanReport)
public:
    // Dots per inch of every page the report is laid out on.
    static constexpr int Resolution = 1200;

    // planPath: the plan's file, or empty for a plan never saved. Texts from
    // the plan are escaped: they print as typed, never as markup.
    static QString html(const PlanDocument &document, const QString &planPath);

    // A4 landscape with the report's margins, at the report's resolution.
    static void setUpPage(QPagedPaintDevice *device);
    // Paints the report on the device's pages as its page layout stands.
    // The number of pages, or 0 when the device refused to paint.
    static int render(const PlanDocument &document, const QString &planPath, QPagedPaintDevice *device);
    static int print(const PlanDocument &document, const QString &planPath, QPrinter *printer);

    // The report as a PDF in memory; empty with the reason when it could not
    // be made.
    static QByteArray pdf(const PlanDocument &document, const QString &planPath, QString *error);
    // The PDF made in memory, then written whole through a file saved beside
    // pdfPath and moved into place. False with the reason when the file
    // could not be written; the file there before is then left as it was.
    static bool writePdf(
        const PlanDocument &document, const QString &planPath, const QString &pdfPath, QString *error);
};
