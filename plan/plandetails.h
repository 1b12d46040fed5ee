#pragma once

#include <QString>

// What an installer notes about a plan besides its groups: for whom and
// where it is, who made it, and free notes. Each may be empty; the report
// prints the ones that are not.
struct PlanDetails
{
    // The most a detail holds: the Plan Details dialog's limits, which the
    // plan reader holds a file to as well, so the dialog always shows a
    // plan's texts whole and any plan's report stays a few pages.
    static constexpr int LineLimit = 120;
    static constexpr int NotesLimit = 2000;
    static constexpr int NotesLineLimit = 100;

    // Whether notes are within NotesLimit characters and NotesLineLimit lines.
    static bool notesFit(const QString &notes)
    {
        return notes.size() <= NotesLimit && notes.count(QLatin1Char('\n')) < NotesLineLimit;
    }

    QString customer;
    QString site;
    QString installer;
    QString notes;

    bool isEmpty() const
    {
        return customer.isEmpty() && site.isEmpty() && installer.isEmpty() && notes.isEmpty();
    }
    bool operator==(const PlanDetails &other) const
    {
        return customer == other.customer && site == other.site && installer == other.installer
            && notes == other.notes;
    }
    bool operator!=(const PlanDetails &other) const { return !(*this == other); }
};
