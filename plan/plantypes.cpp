/*
 * Converts between the plan's enum codes and the texts and integers used by the catalogue, the
 * widgets and plan files. Reading falls back to a fixed value for unknown input: Unknown, NTSC,
 * table 1 or one day. retentionUnitFromName reports failure instead. The two encoding names are
 * treated as one encoding.
 */
#include "plan/plantypes.h"

namespace {

// The one encoding's name under language 0 and under every other language.
const QLatin1String EnglishEncodingName("Zenvo");
const QLatin1String OtherEncodingName("Lumaro");

bool isTwoNamedEncoding(const QString &encoding)
{
    return encoding == EnglishEncodingName || encoding == OtherEncodingName;
}

} // namespace

namespace PlanTypes {

DeviceKind deviceKindFromText(const QString &deviceType)
{
    // The match is exact and case-sensitive, so "ipc" gives Unknown.
    if (deviceType == QLatin1String("IPC"))
        return DeviceKind::Ipc;
    if (deviceType == QLatin1String("DVR"))
        return DeviceKind::Dvr;
    return DeviceKind::Unknown;
}

QString deviceKindText(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Ipc:
        return QStringLiteral("IPC");
    case DeviceKind::Dvr:
        return QStringLiteral("DVR");
    case DeviceKind::Unknown:
        // Unknown, and any value outside the enum, gives an empty string.
        break;
    }
    return QString();
}

int bitrateTableNumber(DeviceKind kind)
{
    // Every kind other than Dvr, Unknown included, uses table 1.
    return kind == DeviceKind::Dvr ? 2 : 1;
}

FrameStandard frameStandardFromIndex(int index)
{
    // For example, index 1 and index -1 both give NTSC.
    return index == 0 ? FrameStandard::Pal : FrameStandard::Ntsc;
}

int frameStandardIndex(FrameStandard standard)
{
    return standard == FrameStandard::Pal ? 0 : 1;
}

QString capacityUnitName(CapacityUnit unit)
{
    return unit == CapacityUnit::TB ? QStringLiteral("TB") : QStringLiteral("GB");
}

QString retentionUnitName(RetentionUnit unit)
{
    switch (unit) {
    case RetentionUnit::Day:
        return QStringLiteral("DAY");
    case RetentionUnit::Week:
        return QStringLiteral("WEEK");
    case RetentionUnit::Month:
        // Month leaves the switch and returns "MONTH" below, as does any value outside the enum.
        break;
    }
    return QStringLiteral("MONTH");
}

bool retentionUnitFromName(const QString &name, RetentionUnit *unit)
{
    // Reading compares against retentionUnitName itself, so names round-trip. On failure *unit is
    // left untouched.
    for (const RetentionUnit candidate : { RetentionUnit::Day, RetentionUnit::Week, RetentionUnit::Month }) {
        if (name == retentionUnitName(candidate)) {
            *unit = candidate;
            return true;
        }
    }
    return false;
}

int daysPerRetentionUnit(RetentionUnit unit)
{
    switch (unit) {
    case RetentionUnit::Day:
        return 1;
    case RetentionUnit::Week:
        return 7;
    case RetentionUnit::Month:
        return 30;
    }
    // Reached only for a value outside the enum; one day keeps the products it feeds nonzero.
    return 1;
}

QString encodingForLanguage(const QString &encoding, int language)
{
    if (!isTwoNamedEncoding(encoding))
        return encoding;
    // For example, "Lumaro" with language 0 gives "Zenvo", and "Zenvo" with language 3 gives
    // "Lumaro".
    return language == 0 ? QString(EnglishEncodingName) : QString(OtherEncodingName);
}

bool sameEncoding(const QString &a, const QString &b)
{
    // Equal texts match, and so do the two encoding names in either order, including each with
    // itself.
    return a == b || (isTwoNamedEncoding(a) && isTwoNamedEncoding(b));
}

} // namespace PlanTypes
