#pragma once

#include "plan/plan.h"

#include <QLocale>
#include <QString>

// How every view and output writes the plan's numbers, one rule each, in the
// locale it is given: the window, the report and the card tips pass the
// user's, so a language reads its numbers one way everywhere; the CSV passes
// plainLocale(), since a spreadsheet reads bare digits as numbers.
class PlanFormat
{
public:
    // Digits and a point, no grouping: numbers for files and scripts.
    static QLocale plainLocale();

    // A value as it is held (a rate in kbps, a drive's TB), with no more
    // decimals than it has: "121,216", "1,342.6".
    static QString numberText(double value, const QLocale &locale);
    // A rate in Mbps (1 Mbps = 1000 kbps): rounded to a whole kbps (half
    // away from zero), so always three decimals: "121.216".
    static QString mbpsText(double kbps, const QLocale &locale);
    // The plan's total the same way: the sum of its groups' whole kbps, so
    // the groups' Mbps add up to it as they are written.
    static QString totalMbpsText(const Plan &plan, const QLocale &locale);
    // A figure beyond what the pages show: "> 3650".
    static QString beyondText(int limit, const QLocale &locale);
};
