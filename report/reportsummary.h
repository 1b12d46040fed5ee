#pragma once

#include <QString>

class PlanModel;

// Everything in the report but the groups table: the plan's name and
// details, the totals, the storage figures of both ways of calculating with
// the exact values behind them, the drive array, how the groups record, and
// the assumptions, in the words an installer uses with a customer. The texts
// are the report's (PlanReport's translations).
class ReportSummary
{
public:
    static QString html(const PlanModel &model, const QString &planPath);
};
