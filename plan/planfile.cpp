/*
 * Reads and writes the plan file as JSON. read checks in turn the JSON syntax, the format tag, the
 * version, the frame standard and the groups list, then hands each group, the calculator inputs
 * and the details to PlanJson, stopping at the first problem with a message; ok is set only after
 * every part has passed. load bounds the file through BoundedFile before read, and save writes
 * only bytes that read accepts again and that fit SizeLimit, through CheckedWriter.
 */
#include "plan/planfile.h"

#include "catalogue/boundedfile.h"
#include "catalogue/checkedwriter.h"
#include "plan/planjson.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char FormatName[] = "orvane-plan";

// The name a message calls a file by: a folder given as "/a/b/" has no
// file name, so the path stands in.
QString shownName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

} // namespace

PlanReadResult PlanFile::read(const QByteArray &bytes)
{
    PlanReadResult result;
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    // The message carries the parser's own error text and the byte offset, so the broken spot in
    // the file can be found.
    if (parseError.error != QJsonParseError::NoError) {
        result.error = tr("The file is not a plan: it is not valid JSON (%1 at byte %2).")
                           .arg(parseError.errorString())
                           .arg(parseError.offset);
        return result;
    }
    // root is taken before the isObject test; the test below refuses a non-object document either
    // way.
    const QJsonObject root = json.object();
    if (!json.isObject() || root.value(QLatin1String("format")).toString() != QLatin1String(FormatName)) {
        result.error = tr("The file is not an Orvane plan.");
        return result;
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    int versionNumber = 0;
    // Any version from 1 up to Version is read by the same code; a version 1 file reads with the
    // recording defaults and no headroom.
    if (!PlanJson::wholeNumber(version, 1, 1000000, &versionNumber)) {
        result.error = tr("The plan has no valid version number.");
        return result;
    }
    // Reading is all or nothing, so a newer file is refused outright rather than read in part.
    if (versionNumber > Version) {
        result.error
            = tr("The plan was written by a newer Orvane (file version %1; this version reads up to %2).")
                  .arg(versionNumber)
                  .arg(Version);
        return result;
    }

    PlanDocument document;
    const QString standard = root.value(QLatin1String("frameStandard")).toString();
    // Only these exact upper-case strings are taken; "pal" or a missing key gives the error.
    if (standard == QLatin1String("PAL")) {
        document.frameStandard = FrameStandard::Pal;
    } else if (standard == QLatin1String("NTSC")) {
        document.frameStandard = FrameStandard::Ntsc;
    } else {
        result.error = tr("The frame standard must be PAL or NTSC.");
        return result;
    }

    const QJsonValue groups = root.value(QLatin1String("groups"));
    if (!groups.isArray()) {
        result.error = tr("The plan has no list of groups.");
        return result;
    }
    const QJsonArray list = groups.toArray();
    // The count is checked before any group is parsed, so a file of 10001 groups is refused
    // without reading them.
    if (list.size() > GroupLimit) {
        result.error
            = tr("groups: a plan holds at most %1 groups; this one has %2.").arg(GroupLimit).arg(list.size());
        return result;
    }
    // groups and recordings grow together, so index i in both stays the same group, which
    // PlanDocument::recording relies on.
    document.groups.reserve(list.size());
    document.recordings.reserve(list.size());
    for (int index = 0; index < list.size(); ++index) {
        StructDeviceItem group;
        GroupRecording recording;
        QString problem;
        // index + 1 is both passed to readGroup and used in the message, so the user's numbering
        // starts at 1.
        if (!PlanJson::readGroup(list.at(index), index + 1, &group, &recording, &problem)) {
            result.error = tr("Group %1: %2").arg(index + 1).arg(problem);
            return result;
        }
        document.groups.append(group);
        document.recordings.append(recording);
    }

    QString problem;
    if (!PlanJson::readInputs(root, &document.inputs, &problem)) {
        result.error = problem;
        return result;
    }
    // write omits this key for empty details, so the value read here may be undefined.
    if (!PlanJson::readDetails(root.value(QLatin1String("details")), &document.details, &problem)) {
        result.error = problem;
        return result;
    }

    // The document is placed in the result only here, so every failure above returns the default,
    // empty document with ok false.
    result.ok = true;
    result.document = document;
    return result;
}

QByteArray PlanFile::write(const PlanDocument &document)
{
    QJsonObject root;
    root.insert(QLatin1String("format"), QLatin1String(FormatName));
    // Always the current Version, whatever version the plan was opened from.
    root.insert(QLatin1String("version"), Version);
    root.insert(QLatin1String("frameStandard"),
        document.frameStandard == FrameStandard::Pal ? QLatin1String("PAL") : QLatin1String("NTSC"));
    QJsonArray groups;
    // document.recording(index) gives the default for a group past the end of recordings, so every
    // group is written with a recording.
    for (int index = 0; index < document.groups.size(); ++index)
        groups.append(PlanJson::groupObject(document.groups.at(index), document.recording(index)));
    root.insert(QLatin1String("groups"), groups);
    PlanJson::writeInputs(document.inputs, &root);
    if (!document.details.isEmpty())
        root.insert(QLatin1String("details"), PlanJson::detailsObject(document.details));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

PlanReadResult PlanFile::load(const QString &path)
{
    PlanReadResult result;
    QByteArray bytes;
    QString reason;
    // Each kind of failure gets its own message; Missing and Failed share one that passes on the
    // reason.
    switch (BoundedFile::read(path, SizeLimit, &bytes, &reason)) {
    case BoundedFile::Result::Ok:
        return read(bytes);
    case BoundedFile::Result::NotRegular:
        result.error = tr("The file %1 is not a plan: %2.").arg(shownName(path), reason);
        break;
    case BoundedFile::Result::TooLarge:
        result.error = tr("The file %1 is too large to be a plan: a plan file holds at most %2 MB.")
                           .arg(shownName(path))
                           .arg(SizeLimit / (1024 * 1024));
        break;
    case BoundedFile::Result::Missing:
    case BoundedFile::Result::Failed:
        result.error = tr("The file %1 cannot be read: %2").arg(shownName(path), reason);
        break;
    }
    return result;
}

bool PlanFile::save(const QString &path, const PlanDocument &document, QString *error)
{
    // Only what opens again is written: a plan holding a group the reader
    // refuses (no channels, no rate) would be lost on the next open.
    const QByteArray bytes = write(document);
    const PlanReadResult check = read(bytes);
    if (!check.ok) {
        if (error)
            *error = tr("The plan cannot be kept as it is. %1").arg(check.error);
        return false;
    }
    // Checked after the round trip: a plan the reader takes can still exceed SizeLimit, and load
    // would then refuse the saved file.
    if (bytes.size() > SizeLimit) {
        if (error)
            *error = tr("The plan is too large to be kept: a plan file holds at most %1 MB.")
                         .arg(SizeLimit / (1024 * 1024));
        return false;
    }
    // CheckedWriter reports its own failure through error.
    return CheckedWriter::write(path, bytes, error);
}
