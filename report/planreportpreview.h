#pragma once

#include "plan/plandocument.h"

#include <QString>

class QWidget;

// Qt's print preview of the plan report, to print it or save it as PDF.
class PlanReportPreview
{
public:
    static void show(QWidget *window, const PlanDocument &document, const QString &planPath);
};
