/*
 * Models a RAID drive array as a plain value and works out what it stores and how many drives a
 * need takes. problem() checks the settings in a fixed order and isValid() rests on it, so
 * usableTB(), drivesNeeded() and advice() all give their empty result for an array with any
 * problem. drivesNeeded() estimates a data-drive count from the need, settles it with the static
 * usableTB(), and adds the hot spares at the end. The text methods turn each enum result into one
 * translated sentence, and toJson() and fromJson() carry the five fields through the plan file
 * under the level keys.
 */
#include "plan/drivearray.h"

#include <QJsonValue>
#include <QLoggingCategory>

#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcDriveArray, "orvane.plan.drivearray")

const RaidLevel AllLevels[]
    = { RaidLevel::None, RaidLevel::Raid0, RaidLevel::Raid1, RaidLevel::Raid5, RaidLevel::Raid6, RaidLevel::Raid10 };

// A value cast from a number that names no level has no key and no name:
// it is reported, never taken for another level.
const char *levelKeyText(RaidLevel level)
{
    switch (level) {
    case RaidLevel::None:
        return "NONE";
    case RaidLevel::Raid0:
        return "RAID0";
    case RaidLevel::Raid1:
        return "RAID1";
    case RaidLevel::Raid5:
        return "RAID5";
    case RaidLevel::Raid6:
        return "RAID6";
    case RaidLevel::Raid10:
        return "RAID10";
    }
    qCWarning(lcDriveArray, "No RAID level %d", static_cast<int>(level));
    return nullptr;
}

// Sums of 0.5 TB steps and two-decimal sizes come out a hair off in binary;
// ten significant digits show them as typed.
QString figure(double value)
{
    return QString::number(value, 'g', 10);
}

bool isWholeInRange(const QJsonValue &value, int minimum, int maximum, int *out)
{
    // Only a JSON number passes; a string such as "4" or a bool is refused.
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The negated range test also refuses NaN, and comparing with floor keeps out fractions, so
    // 4.0 gives 4 and 4.5 fails. *out is written only when every check passes.
    if (!(number >= minimum && number <= maximum) || std::floor(number) != number)
        return false;
    *out = static_cast<int>(number);
    return true;
}

} // namespace

DriveArray::DriveArray(RaidLevel level, double driveTB, int drives, int hotSpares, bool enabled)
    : m_level(level)
    , m_driveTB(driveTB)
    , m_drives(drives)
    , m_hotSpares(hotSpares)
    , m_enabled(enabled)
{
}

DriveArray::Problem DriveArray::problem() const
{
    // Written as a negated range so that a NaN size also fails here. The first failing check
    // decides, so an array with a bad size and too few drives reports DriveSize.
    if (!(m_driveTB >= MinDriveTB && m_driveTB <= MaxDriveTB))
        return Problem::DriveSize;
    if (m_drives < MinDrives || m_drives > MaxDrives)
        return Problem::DriveCount;
    if (m_hotSpares < 0 || m_hotSpares > MaxHotSpares)
        return Problem::HotSpareCount;
    // dataDrives() goes negative when the spares outnumber the drives, and that also lands here.
    // Example: RAID 6 with 5 drives and 2 spares has 3 data drives against a minimum of 4.
    if (dataDrives() < minimumDataDrives(m_level))
        return Problem::TooFewDrives;
    // RAID 10 pairs its drives, so an odd data count leaves one drive without a partner: 6 passes
    // and 7 fails.
    if (m_level == RaidLevel::Raid10 && dataDrives() % 2 != 0)
        return Problem::OddDrives;
    return Problem::None;
}

QString DriveArray::problemText() const
{
    switch (problem()) {
    case Problem::None:
        break;
    case Problem::DriveSize:
        return tr("The drive size must be from 0.5 to 100 TB.");
    case Problem::DriveCount:
        return tr("The number of drives must be from 1 to 256.");
    case Problem::HotSpareCount:
        return tr("Hot spares must be from 0 to 16.");
    case Problem::TooFewDrives:
        return tr("%1 needs at least %2 drives besides the hot spares; this array has %3.")
            .arg(levelName(m_level))
            .arg(minimumDataDrives(m_level))
            .arg(qMax(0, dataDrives()));
    case Problem::OddDrives:
        return tr("RAID 10 needs an even number of drives besides the hot spares; this array has %1.")
            .arg(dataDrives());
    }
    return QString();
}

int DriveArray::minimumDataDrives(RaidLevel level)
{
    switch (level) {
    case RaidLevel::None:
    case RaidLevel::Raid0:
        return 1;
    case RaidLevel::Raid1:
        return 2;
    case RaidLevel::Raid5:
        return 3;
    case RaidLevel::Raid6:
    case RaidLevel::Raid10:
        return 4;
    }
    return 1;
}

double DriveArray::usableTB(RaidLevel level, double driveTB, int dataDrives)
{
    // Returning 0 below the minimum also keeps RAID 5 and 6 from a negative result such as (1 - 2)
    // x driveTB.
    if (dataDrives < minimumDataDrives(level))
        return 0.0;
    switch (level) {
    case RaidLevel::None:
    case RaidLevel::Raid0:
        return dataDrives * driveTB;
    case RaidLevel::Raid1:
        // Every drive mirrors the others.
        return driveTB;
    case RaidLevel::Raid5:
        // One drive's worth goes to parity: 5 drives of 4 TB give 16 TB.
        return (dataDrives - 1) * driveTB;
    case RaidLevel::Raid6:
        // Two drives' worth goes to parity: 6 drives of 4 TB give 16 TB.
        return (dataDrives - 2) * driveTB;
    case RaidLevel::Raid10:
        // Half the drives mirror the other half: 8 drives of 4 TB give 16 TB, and an odd count
        // gives 0.
        return dataDrives % 2 == 0 ? (dataDrives / 2) * driveTB : 0.0;
    }
    return 0.0;
}

double DriveArray::usableTB() const
{
    return isValid() ? usableTB(m_level, m_driveTB, dataDrives()) : 0.0;
}

DrivesNeeded DriveArray::drivesNeeded(double exactGB) const
{
    DrivesNeeded result;
    // A NaN, zero or negative need leaves the result NotComputed with 0 drives.
    if (!isValid() || std::isnan(exactGB) || exactGB <= 0.0)
        return result;

    const auto holds = [this, exactGB](int dataDrives) {
        // Usable TB becomes GB at 1000 per TB, the decimal count the sizes use, before it is
        // compared with the need.
        return usableTB(m_level, m_driveTB, dataDrives) * 1000.0 >= exactGB;
    };
    // The data drives may use only what the 256-drive limit leaves after the hot spares: with 2
    // spares, at most 254.
    const int room = MaxDrives - m_hotSpares;

    if (m_level == RaidLevel::Raid1) {
        // RAID 1 holds one drive's worth at any count, so a pair settles it: if two mirrored
        // drives cannot hold the need, no larger mirror can.
        if (!holds(2)) {
            result.outcome = DrivesNeeded::Outcome::MirrorTooSmall;
            return result;
        }
        result.outcome = DrivesNeeded::Outcome::Count;
        result.drives = 2 + m_hotSpares;
        result.usableTB = usableTB(m_level, m_driveTB, 2);
        return result;
    }

    // Whole drives' worth of the need; the redundancy comes on top. The
    // estimate is only a start: the loops below settle the count on the same
    // comparison the usable capacity is judged by.
    const double portions = std::ceil(exactGB / (m_driveTB * 1000.0));
    // The negated test also catches a need so large that the quotient is infinite, and keeps the
    // cast below within int range.
    if (!(portions <= MaxDrives)) {
        result.outcome = DrivesNeeded::Outcome::AboveDriveLimit;
        return result;
    }
    const int whole = static_cast<int>(portions);
    const int minimum = minimumDataDrives(m_level);
    // RAID 10 grows in pairs, so both loops move by 2 and the count stays even, starting from an
    // even estimate and an even minimum.
    const int step = m_level == RaidLevel::Raid10 ? 2 : 1;
    int count = minimum;
    switch (m_level) {
    case RaidLevel::Raid5:
        // Example: RAID 5 on 4 TB drives with a need of 10000 GB gives portions = ceil(10000 /
        // 4000) = 3, so the count starts at 4, which holds 12000 GB.
        count = whole + 1;
        break;
    case RaidLevel::Raid6:
        count = whole + 2;
        break;
    case RaidLevel::Raid10:
        count = whole * 2;
        break;
    default:
        count = whole;
        break;
    }
    // The estimate can fall below the level's minimum; for RAID 10 a one-portion need gives 2,
    // which is lifted here to 4.
    count = qMax(minimum, count);
    // Steps down while a smaller count still holds the need, never below the minimum. In the RAID
    // 5 example, 3 drives hold only 8000 GB, so the count stays at 4.
    while (count - step >= minimum && holds(count - step))
        count -= step;
    // Steps up while the count falls short and room is left; ending past room means no count
    // within the limit holds the need.
    while (!holds(count) && count <= room)
        count += step;
    if (count > room) {
        result.outcome = DrivesNeeded::Outcome::AboveDriveLimit;
        return result;
    }
    result.outcome = DrivesNeeded::Outcome::Count;
    // The hot spares are added back, so the count covers the whole array.
    result.drives = count + m_hotSpares;
    result.usableTB = usableTB(m_level, m_driveTB, count);
    return result;
}

QString DriveArray::drivesNeededText(const DrivesNeeded &needed, int hotSpares)
{
    switch (needed.outcome) {
    case DrivesNeeded::Outcome::NotComputed:
        break;
    case DrivesNeeded::Outcome::Count:
        // Only the wording changes: the spares are named when there are any, and the drive count
        // already includes them.
        if (hotSpares > 0)
            return tr("Drives needed: %1 (%2 TB usable, hot spares: %3)")
                .arg(needed.drives)
                .arg(figure(needed.usableTB))
                .arg(hotSpares);
        return tr("Drives needed: %1 (%2 TB usable)").arg(needed.drives).arg(figure(needed.usableTB));
    case DrivesNeeded::Outcome::MirrorTooSmall:
        return tr("No mirror pair of these drives is big enough.");
    case DrivesNeeded::Outcome::AboveDriveLimit:
        return tr("More than 256 drives needed.");
    }
    // NotComputed shows nothing.
    return QString();
}

DriveArray::Advice DriveArray::advice() const
{
    if (!isValid())
        return Advice::None;
    // A single drive draws none of this advice, even at None or RAID 0.
    if ((m_level == RaidLevel::None || m_level == RaidLevel::Raid0) && m_drives > 1)
        return Advice::NoRedundancy;
    // Checks run weightiest first and the first match wins: RAID 5 with ten 10 TB drives gets the
    // large-drive advice, not the many-drive one.
    if (m_level == RaidLevel::Raid5 && m_driveTB >= 8.0)
        return Advice::Raid5LargeDrives;
    if (m_level == RaidLevel::Raid5 && m_drives > 8)
        return Advice::Raid5ManyDrives;
    // This applies at any level, so RAID 6 or RAID 10 with 8 or more drives and no spare still
    // gets it.
    if (m_hotSpares == 0 && m_drives >= 8)
        return Advice::NoHotSpare;
    return Advice::None;
}

QString DriveArray::adviceText() const
{
    switch (advice()) {
    case Advice::None:
        break;
    case Advice::NoRedundancy:
        return tr("No redundancy: one failed drive loses video.");
    case Advice::Raid5LargeDrives:
        return tr("RAID 5 on 8 TB+ drives: consider RAID 6.");
    case Advice::Raid5ManyDrives:
        return tr("RAID 5 over 8 drives: consider RAID 6.");
    case Advice::NoHotSpare:
        return tr("8+ drives and no hot spare: consider one.");
    }
    return QString();
}

QString DriveArray::levelKey(RaidLevel level)
{
    return QLatin1String(levelKeyText(level));
}

bool DriveArray::levelFromKey(const QString &key, RaidLevel *level)
{
    // A null target is warned about and refused rather than written through.
    if (!level) {
        qCWarning(lcDriveArray, "levelFromKey was given nowhere to put the level");
        return false;
    }
    // Compares with each level's key in turn, case-sensitively, so "raid5" matches nothing and
    // *level keeps its old value.
    for (const RaidLevel candidate : AllLevels) {
        if (key == QLatin1String(levelKeyText(candidate))) {
            *level = candidate;
            return true;
        }
    }
    return false;
}

QString DriveArray::levelName(RaidLevel level)
{
    switch (level) {
    case RaidLevel::None:
        return tr("None/JBOD");
    case RaidLevel::Raid0:
        return tr("RAID 0");
    case RaidLevel::Raid1:
        return tr("RAID 1");
    case RaidLevel::Raid5:
        return tr("RAID 5");
    case RaidLevel::Raid6:
        return tr("RAID 6");
    case RaidLevel::Raid10:
        return tr("RAID 10");
    }
    qCWarning(lcDriveArray, "No RAID level %d", static_cast<int>(level));
    return QString();
}

QJsonObject DriveArray::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("enabled"), m_enabled);
    // The level is written as its key text, the same keys levelFromKey() reads back.
    object.insert(QStringLiteral("raid"), levelKey(m_level));
    object.insert(QStringLiteral("driveTB"), m_driveTB);
    object.insert(QStringLiteral("drives"), m_drives);
    object.insert(QStringLiteral("hotSpares"), m_hotSpares);
    return object;
}

bool DriveArray::fromJson(const QJsonValue &value, DriveArray *array, QString *error)
{
    if (!array || !error) {
        qCWarning(lcDriveArray, "DriveArray::fromJson was given nowhere to put the array or the error");
        return false;
    }
    // Plans written before there were drive arrays have none: off.
    if (value.isUndefined()) {
        *array = DriveArray();
        return true;
    }
    if (!value.isObject()) {
        *error = tr("driveArray must be an object.");
        return false;
    }
    const QJsonObject object = value.toObject();
    // Filled field by field and copied to *array only at the end, so any failure leaves the
    // caller's array as it was.
    DriveArray read;

    const QJsonValue enabled = object.value(QLatin1String("enabled"));
    if (!enabled.isBool()) {
        *error = tr("driveArray: \"enabled\" must be true or false.");
        return false;
    }
    read.m_enabled = enabled.toBool();

    // A missing or non-string "raid" reads as an empty string, which matches no key.
    if (!levelFromKey(object.value(QLatin1String("raid")).toString(), &read.m_level)) {
        *error = tr("driveArray: \"raid\" must be one of NONE, RAID0, RAID1, RAID5, RAID6, RAID10.");
        return false;
    }

    const QJsonValue driveTB = object.value(QLatin1String("driveTB"));
    // A non-number reads as -1, outside the range, though the isDouble() check refuses it first.
    read.m_driveTB = driveTB.toDouble(-1.0);
    if (!driveTB.isDouble() || !(read.m_driveTB >= MinDriveTB && read.m_driveTB <= MaxDriveTB)) {
        *error = tr("driveArray: \"driveTB\" must be a number from 0.5 to 100.");
        return false;
    }
    if (!isWholeInRange(object.value(QLatin1String("drives")), MinDrives, MaxDrives, &read.m_drives)) {
        *error = tr("driveArray: \"drives\" must be a whole number from 1 to 256.");
        return false;
    }
    if (!isWholeInRange(object.value(QLatin1String("hotSpares")), 0, MaxHotSpares, &read.m_hotSpares)) {
        *error = tr("driveArray: \"hotSpares\" must be a whole number from 0 to 16.");
        return false;
    }
    *array = read;
    return true;
}

QJsonObject DriveArray::summaryJson(double exactGB) const
{
    // The need is worked out once, and only a Count outcome puts a number in the summary.
    const DrivesNeeded needed = drivesNeeded(exactGB);
    QJsonObject object;
    object.insert(QStringLiteral("raid"), levelKey(m_level));
    object.insert(QStringLiteral("driveTB"), m_driveTB);
    object.insert(QStringLiteral("drives"), m_drives);
    object.insert(QStringLiteral("hotSpares"), m_hotSpares);
    // Usable TB is 0 for an array with a problem.
    object.insert(QStringLiteral("usableTB"), usableTB());
    object.insert(QStringLiteral("drivesNeeded"),
        needed.outcome == DrivesNeeded::Outcome::Count ? QJsonValue(needed.drives) : QJsonValue());
    object.insert(QStringLiteral("advice"), adviceText());
    return object;
}

bool DriveArray::operator==(const DriveArray &other) const
{
    // Doubles compare exactly and enabled counts, so an array switched off differs from the same
    // array switched on.
    return m_enabled == other.m_enabled && m_level == other.m_level && m_driveTB == other.m_driveTB
        && m_drives == other.m_drives && m_hotSpares == other.m_hotSpares;
}
