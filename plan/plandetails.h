#pragma once

#include <QString>

// What an installer notes about a plan besides its groups: for whom and
// where it is, who made it, and free notes. Each may be empty; the report
// prints the ones that are not.
struct PlanDetails
{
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
