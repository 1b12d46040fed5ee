#pragma once

#include "plan/devicegroup.h"
#include "plan/grouprecording.h"
#include "plan/planinputs.h"
#include "plan/storageresults.h"

#include <QVector>

// One group's share of the storage on the page shown: its rate with audio,
// the hours and retention it records by (its own or the page's), its GB a
// day and its need over that retention.
struct GroupFigures
{
    double kbpsPerChannel = 0.0;
    int hoursPerDay = 0;
    int retentionDays = 0;
    double dailyGB = 0.0;
    double needGB = 0.0;
};

// One group's part in the time page's answer: its GB a day (at its own
// hours or the page's), the days it keeps (its own retention, else the days
// the page answers for the groups without one) and what those days take of
// the disk. hasDays is false while the page has no days for the group (no
// disk, the reserve does not fit); hasShare while there is no disk size.
struct GroupTimeFigures
{
    double dailyGB = 0.0;
    bool hasDays = false;
    double days = 0.0;
    double diskGB = 0.0;
    bool hasShare = false;
    double diskPercent = 0.0;
};

// The storage figures of a plan whose groups may record differently. Each
// group counts on a page as channels x (rate + audio) x activity share x (its
// hours / the page's hours), and on the size page also x (its retention / the
// page's retention); the page's formula then runs on the sum as it does for a
// plain total, so a plan whose groups keep the defaults gets the figures of
// its total to the bit. On the time page the groups that keep their own
// retention take their need off the usable disk first and the days are those
// of the others on the rest. A page at 0 hours or 0 retention computes as it
// always has (nothing, or 0 GB).
class PlanFigures
{
public:
    static TimeResult timeResult(const QVector<DeviceGroup> &groups, const PlanInputs &inputs);
    static SizeResult sizeResult(const QVector<DeviceGroup> &groups, const PlanInputs &inputs);
    // At the hours of the page shown; a group without its own retention
    // counts the size page's.
    static GroupFigures groupFigures(const DeviceGroup &group, const PlanInputs &inputs);
    // On the time page, whichever page is shown; page is the time page's
    // answer for the whole plan.
    static GroupTimeFigures groupTimeFigures(
        const DeviceGroup &group, const TimeResult &page, const PlanInputs &inputs);

    // A channel's rate with its audio, times the channels and the activity share.
    static double recordedKbps(const DeviceGroup &group);
};
