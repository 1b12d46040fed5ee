#pragma once

#include "plan/plandocument.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// What reading a plan gave: the plan, or a message naming the problem.
struct PlanReadResult
{
    bool ok = false;
    QString error;
    PlanDocument document;
};

// The .orvane plan file: UTF-8 JSON, {"format": "orvane-plan", "version": 2,
// "frameStandard", "groups": [...], "timePage", "sizePage", "shownPage",
// "headroomPercent"}. Version 1 had no recording keys in its groups and no
// headroom; it reads with the defaults, and a plan is always written as 2.
// Reading is all or nothing and a pure function of the bytes; keys it does not
// know are ignored, so later versions can add some. A plan may come from
// anyone, so loading takes only a regular file of bounded size and the reader
// refuses what the program could not hold. Writing goes through the checked
// writer, so a failed save leaves the old file whole and says why.
class PlanFile
{
    Q_DECLARE_TR_FUNCTIONS(PlanFile)
public:
    static constexpr int Version = 2;
    // The largest plan a user can make within the limits (10 000 groups, every
    // text 64 Chinese characters) writes about 11 MB. Parsing costs about ten
    // times the file's size in memory, so the cap is also what a hostile file
    // can cost: 16 MB, about 160 MB and 2 s. Texts of control characters,
    // which JSON writes six bytes each, can exceed it; such a plan is not
    // saved.
    static constexpr qint64 SizeLimit = 16 * 1024 * 1024;
    static constexpr int GroupLimit = 10000;

    static PlanReadResult read(const QByteArray &bytes);
    static QByteArray write(const PlanDocument &document);

    // Reads the file at `path` through BoundedFile: a FIFO, device, socket or
    // folder is refused at once, and so is a file above SizeLimit.
    static PlanReadResult load(const QString &path);
    // False with the reason in *error when the file could not be written, or
    // when the plan holds something the reader would refuse.
    static bool save(const QString &path, const PlanDocument &document, QString *error);
};
