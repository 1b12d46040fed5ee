#pragma once

#include "plan/plandocument.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The figures of a plan as one JSON object, for scripts and quotes: totals,
// and both calculator pages with the figures the window shows (as numbers,
// with "outOfRange" where it shows "> limit") and the exact values behind
// them.
class PlanSummary
{
public:
    static QJsonObject summary(const PlanDocument &document);
    // One line of compact JSON.
    static QByteArray toJson(const PlanDocument &document);
};
