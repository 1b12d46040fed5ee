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
// know are ignored, so later versions can add some. Writing goes through
// QSaveFile, so a failed save leaves the old file whole.
class PlanFile
{
    Q_DECLARE_TR_FUNCTIONS(PlanFile)
public:
    static constexpr int Version = 2;
    static constexpr qint64 SizeLimit = 64 * 1024 * 1024;

    static PlanReadResult read(const QByteArray &bytes);
    static QByteArray write(const PlanDocument &document);

    static PlanReadResult load(const QString &path);
    // False with the reason in *error when the file could not be written, or
    // when the plan holds something the reader would refuse.
    static bool save(const QString &path, const PlanDocument &document, QString *error);
};
