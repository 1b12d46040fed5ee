#pragma once

#include "plan/plan.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

// The groups table as the report shows it: the plan's table with the scene
// column only when a group has a scene, and a dash in a cell that does not
// apply to its group instead of an empty one.
struct ReportGroupsTable
{
    QStringList headers;
    QVector<QStringList> rows;
    QStringList total;
    QVector<bool> numeric;
    int nameColumn = -1;

    static ReportGroupsTable of(const Plan &plan, const QLocale &locale);
    // As an HTML table; the names keep their spaces and line breaks as typed.
    QString html() const;
};
