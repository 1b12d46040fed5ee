#pragma once

// The plan report: what an installer hands to a customer. The plan's name,
// date and frame standard, the groups table, the totals, the storage figures
// of both calculator pages exactly as the window shows them with the exact
// values behind them, and the assumptions in plain words.

#include "plan/plandocument.h"

#include <QCoreApplication>
#include <QString>

class QPrinter;
class QTextDocument;

class PlanReport
{
    Q_DECLARE_TR_FUNCTIONS(PlanReport)
public:
    // planPath: the plan's file, or empty for a plan never saved.
    static QString html(const PlanDocument &document, const QString &planPath);
    static void print(const PlanDocument &document, const QString &planPath, QPrinter *printer);
    // False with the reason when the file could not be written.
    static bool writePdf(
        const PlanDocument &document, const QString &planPath, const QString &pdfPath, QString *error);
};
