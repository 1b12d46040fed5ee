/*
 * Converts the pieces of a plan file to and from JSON: one device group with its recording
 * settings, the calculator inputs, and the details texts. Each reader builds its result in a local
 * value and writes the caller's output only after every check has passed. A failed read therefore
 * leaves the output untouched and puts a short phrase in problem. The writers emit the keys the
 * readers accept, with frame rates in the catalogue's spelling, so a saved plan reads back as the
 * same plan. wholeNumber and frameRateText are the shared value checks behind the readers.
 */
#include "plan/planjson.h"

#include "catalogue/ratelimits.h"
#include "plan/plandocument.h"

#include <QRegularExpression>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

// Gives an empty string when the key is absent or holds a non-string, so callers test for
// emptiness rather than for type.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Names the first text of a group that is too long.
bool textsFit(const std::initializer_list<std::pair<const char *, const QString *>> &texts, QString *problem)
{
    // Walks the entries in the order given and names the first that is too long, e.g. a
    // 70-character resolution beside a short name gives "resolution must be at most 64 characters
    // long".
    for (const auto &entry : texts) {
        if (entry.second->size() > PlanJson::TextLimit) {
            *problem = PlanJson::tr("%1 must be at most %2 characters long")
                           .arg(QLatin1String(entry.first))
                           .arg(PlanJson::TextLimit);
            return false;
        }
    }
    return true;
}

} // namespace

bool PlanJson::wholeNumber(const QJsonValue &value, int low, int high, int *out)
{
    // Only a JSON number passes; a numeric string such as "4" is refused.
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The negated range test is false for NaN too, and the trunc test refuses 2.5; both bounds are
    // inclusive, so (3, 1, 3) gives 3. The range check also keeps the cast to int in range.
    if (!(number >= low && number <= high) || std::trunc(number) != number)
        return false;
    *out = static_cast<int>(number);
    return true;
}

QJsonValue PlanJson::frameRateValue(const QString &text)
{
    bool whole = false;
    // A whole-number text is written as a JSON number ("25" becomes 25); "1/2" fails toInt and
    // stays a string.
    const int number = text.toInt(&whole, 10);
    if (whole)
        return number;
    return text;
}

bool PlanJson::frameRateText(const QJsonValue &value, QString *text)
{
    // Accepts both forms frameRateValue writes: a JSON number or a string.
    if (value.isDouble()) {
        const double rate = value.toDouble();
        // Numbers must lie in (0, 1000]; the negated test refuses NaN as well.
        if (!(rate > 0.0 && rate <= 1000.0))
            return false;
        // Worked cases: 25.0 gives "25"; 0.5 has divisor 2 and gives "1/2"; 0.3 has divisor 3.33,
        // not whole, and gives "0.3".
        if (std::trunc(rate) == rate) {
            *text = QString::number(static_cast<int>(rate));
        } else if (const double divisor = 1.0 / rate;
                   divisor <= std::numeric_limits<int>::max() && std::trunc(divisor) == divisor) {
            // A rate such as 1e-300 is in range, but its divisor is no int.
            *text = QStringLiteral("1/") + QString::number(static_cast<int>(divisor));
        } else {
            *text = QString::number(rate);
        }
        return true;
    }
    // A non-string, non-number value (null, bool, absent) becomes an empty string here, which
    // fails both parses below, so a missing frame rate is refused.
    const QString rate = value.toString().trimmed();
    bool ok = false;
    // Kept in the catalogue's own spelling ("077" as "77", "1/02" as "1/2"),
    // so the plan saved again is the plan read.
    QString canonical;
    if (rate.startsWith(QLatin1String("1/"))) {
        const int divisor = rate.mid(2).toInt(&ok, 10);
        // "1/0" and "1/-3" fail this test.
        ok = ok && divisor > 0;
        canonical = QStringLiteral("1/") + QString::number(divisor);
    } else {
        const double number = rate.toDouble(&ok);
        ok = ok && number > 0.0 && number <= 1000.0;
        // Other texts must parse as a number in (0, 1000]; "12.50" becomes "12.5", and a whole
        // value is then written without a decimal part.
        canonical = QString::number(number, 'g', 15);
        if (ok && std::trunc(number) == number)
            canonical = QString::number(static_cast<int>(number));
    }
    // On failure the caller's text is left as it was.
    if (ok)
        *text = canonical;
    return ok;
}

QJsonObject PlanJson::groupObject(const StructDeviceItem &group, const GroupRecording &recording)
{
    // A non-empty scene marks the group as variable-rate; its frameRate is then written as JSON
    // null and the scene stands for the rate.
    const bool variable = !group.strScenceName.isEmpty();
    QJsonObject object;
    object.insert(QLatin1String("name"), PlanDocument::baseName(group));
    object.insert(QLatin1String("channels"), group.iChannelCounts);
    object.insert(QLatin1String("deviceType"), group.strDeviceType);
    object.insert(
        QLatin1String("bitrateType"), variable ? QLatin1String("variable") : QLatin1String("fixed"));
    object.insert(QLatin1String("resolution"), group.strResolution);
    object.insert(QLatin1String("frameRate"), variable ? QJsonValue() : frameRateValue(group.strFrameRate));
    object.insert(QLatin1String("encoding"), group.strEncodeType);
    object.insert(QLatin1String("scene"), group.strScenceName);
    object.insert(QLatin1String("bitrateKbps"), group.dBitrate);
    const bool motion = recording.mode == GroupRecording::Mode::Motion;
    object.insert(QLatin1String("recording"), motion ? QLatin1String("motion") : QLatin1String("continuous"));
    // A continuous group is written with the full activity limit, the same value readRecording
    // forces for continuous groups.
    object.insert(QLatin1String("activityPercent"), motion ? recording.activityPercent : GroupRecording::ActivityLimit);
    // hoursPerDay and retentionDays appear only when the recording has its own, and audioKbps only
    // when non-zero, so a default recording adds none of these keys and reads back with the
    // defaults.
    if (recording.hasOwnHours())
        object.insert(QLatin1String("hoursPerDay"), recording.hoursPerDay);
    if (recording.hasOwnRetention())
        object.insert(QLatin1String("retentionDays"), recording.retentionDays);
    if (recording.audioKbps != 0.0)
        object.insert(QLatin1String("audioKbps"), recording.audioKbps);
    return object;
}

namespace {

// The recording keys of a group; absent ones keep the defaults.
bool readRecording(const QJsonObject &object, GroupRecording *recording, QString *problem)
{
    // Starts from a default recording; each key present is checked and overrides it, absent keys
    // keep the default.
    GroupRecording read;
    const QJsonValue mode = object.value(QLatin1String("recording"));
    // A missing key means continuous; any other value, including a non-string, is refused.
    if (mode == QJsonValue(QLatin1String("motion"))) {
        read.mode = GroupRecording::Mode::Motion;
    } else if (!mode.isUndefined() && mode != QJsonValue(QLatin1String("continuous"))) {
        *problem = PlanJson::tr("recording must be continuous or motion");
        return false;
    }
    const QJsonValue activity = object.value(QLatin1String("activityPercent"));
    // activityPercent is range-checked even for a continuous group, so a bad value is refused
    // there too before being replaced below.
    if (!activity.isUndefined()
        && !PlanJson::wholeNumber(activity, 1, GroupRecording::ActivityLimit, &read.activityPercent)) {
        *problem = PlanJson::tr("activityPercent must be a whole number from 1 to %1")
                       .arg(GroupRecording::ActivityLimit);
        return false;
    }
    // A continuous group records all of its hours, whatever share it names.
    if (read.mode == GroupRecording::Mode::Continuous)
        read.activityPercent = GroupRecording::ActivityLimit;
    const QJsonValue hours = object.value(QLatin1String("hoursPerDay"));
    if (!hours.isUndefined() && !PlanJson::wholeNumber(hours, 1, GroupRecording::HoursLimit, &read.hoursPerDay)) {
        *problem = PlanJson::tr("hoursPerDay must be a whole number from 1 to %1").arg(GroupRecording::HoursLimit);
        return false;
    }
    const QJsonValue retention = object.value(QLatin1String("retentionDays"));
    if (!retention.isUndefined()
        && !PlanJson::wholeNumber(retention, 1, GroupRecording::RetentionLimit, &read.retentionDays)) {
        *problem = PlanJson::tr("retentionDays must be a whole number from 1 to %1")
                       .arg(GroupRecording::RetentionLimit);
        return false;
    }
    const QJsonValue audio = object.value(QLatin1String("audioKbps"));
    if (!audio.isUndefined()) {
        // Read before the type test so the range test can use it; a non-number gives 0 here but is
        // then refused by isDouble.
        read.audioKbps = audio.toDouble();
        if (!audio.isDouble() || !(read.audioKbps >= 0.0 && read.audioKbps <= GroupRecording::AudioLimitKbps)) {
            *problem = PlanJson::tr("audioKbps must be a number from 0 to %1").arg(GroupRecording::AudioLimitKbps);
            return false;
        }
    }
    *recording = read;
    return true;
}

} // namespace

bool PlanJson::readGroup(const QJsonValue &value, int groupNumber, StructDeviceItem *group,
    GroupRecording *recording, QString *problem)
{
    // Checks run in a fixed order and the first failure is the one reported.
    if (!value.isObject()) {
        *problem = tr("the entry is not a group");
        return false;
    }
    const QJsonObject object = value.toObject();
    StructDeviceItem item;
    const QString name = text(object, "name");
    // A name of spaces alone is refused, but the untrimmed name is what is checked for length and
    // stored.
    if (name.trimmed().isEmpty()) {
        *problem = tr("the group has no name");
        return false;
    }
    // An absent channels key is undefined, which wholeNumber refuses.
    if (!wholeNumber(object.value(QLatin1String("channels")), 1, ChannelLimit, &item.iChannelCounts)) {
        *problem = tr("channels must be a whole number from 1 to %1").arg(ChannelLimit);
        return false;
    }
    item.strDeviceType = text(object, "deviceType");
    // The match is exact and case-sensitive: "ipc" is refused.
    if (item.strDeviceType != QLatin1String("IPC") && item.strDeviceType != QLatin1String("DVR")) {
        *problem = tr("deviceType must be IPC or DVR");
        return false;
    }
    const QString bitrateType = text(object, "bitrateType");
    const bool variable = bitrateType == QLatin1String("variable");
    if (!variable && bitrateType != QLatin1String("fixed")) {
        *problem = tr("bitrateType must be fixed or variable");
        return false;
    }
    item.strResolution = text(object, "resolution");
    if (item.strResolution.isEmpty()) {
        *problem = tr("the group has no resolution");
        return false;
    }
    item.strEncodeType = text(object, "encoding");
    if (item.strEncodeType.isEmpty()) {
        *problem = tr("the group has no encoding");
        return false;
    }
    // A variable group needs a scene and ignores frameRate; a fixed group needs a valid frame rate
    // and its scene key is never read, so the scene stays empty and groupObject writes it back as
    // fixed.
    if (variable) {
        item.strScenceName = text(object, "scene");
        if (item.strScenceName.isEmpty()) {
            *problem = tr("a variable-rate group must name its scene");
            return false;
        }
    } else if (!frameRateText(object.value(QLatin1String("frameRate")), &item.strFrameRate)) {
        *problem = tr("a fixed-rate group needs a frame rate above 0");
        return false;
    }
    // The text as the file has it: its own spelling may be longer than ours.
    const QString frameRateAsWritten = text(object, "frameRate");
    if (!textsFit(
            { { "name", &name }, { "resolution", &item.strResolution }, { "frameRate", &frameRateAsWritten },
                { "encoding", &item.strEncodeType }, { "scene", &item.strScenceName } },
            problem))
        return false;
    const QJsonValue rate = object.value(QLatin1String("bitrateKbps"));
    item.dBitrate = rate.toDouble();
    // The bitrate must be a JSON number from RateLimits::MinBitrateKbps up to RateLimitKbps
    // (10,000,000).
    if (!rate.isDouble()
        || !(item.dBitrate >= RateLimits::MinBitrateKbps && item.dBitrate <= RateLimitKbps)) {
        *problem = tr("bitrateKbps must be a rate of at least 1 kbps");
        return false;
    }
    GroupRecording how;
    // Recording keys are checked only after every record key has passed.
    if (!readRecording(object, &how, problem))
        return false;
    item.iChannelGroupNumber = groupNumber;
    // A group left without a name in the editor is called by its number
    // alone ("(12)") and is written so; it reads back called by its new
    // number alone, not numbered twice.
    static const QRegularExpression numberAlone(QStringLiteral("^\\([0-9]+\\)$"));
    // Example: a group named "(12)" read as group 3 gets channelName of an empty name and 3; "(12)
    // lobby" does not match and keeps its name.
    item.strChannelName = PlanDocument::channelName(numberAlone.match(name).hasMatch() ? QString() : name, groupNumber);
    *group = item;
    *recording = how;
    return true;
}

void PlanJson::writeInputs(const PlanInputs &inputs, QJsonObject *root)
{
    // Every key of both page objects is always written, so readInputs' rule that a present page
    // object must be complete holds for files written here.
    QJsonObject time;
    time.insert(QLatin1String("diskSize"), inputs.diskSize);
    time.insert(QLatin1String("unit"), PlanTypes::capacityUnitName(inputs.diskUnit));
    time.insert(QLatin1String("dailyHours"), inputs.timeDailyHours);
    root->insert(QLatin1String("timePage"), time);

    QJsonObject size;
    size.insert(QLatin1String("retention"), inputs.retention);
    size.insert(QLatin1String("unit"), PlanTypes::retentionUnitName(inputs.retentionUnit));
    size.insert(QLatin1String("dailyHours"), inputs.sizeDailyHours);
    root->insert(QLatin1String("sizePage"), size);

    root->insert(QLatin1String("shownPage"),
        inputs.shownPage == PlanInputs::Page::Time ? QLatin1String("time") : QLatin1String("size"));
    root->insert(QLatin1String("driveArray"), inputs.driveArray.toJson());
    root->insert(QLatin1String("headroomPercent"), inputs.headroomPercent);
}

bool PlanJson::readInputs(const QJsonObject &root, PlanInputs *inputs, QString *problem)
{
    // Starts from the defaults; each page object may be absent, but a present one must carry all
    // three of its keys.
    PlanInputs read;
    const QJsonValue timeValue = root.value(QLatin1String("timePage"));
    if (!timeValue.isUndefined()) {
        // A non-object gives an empty object here; the isObject test in the next condition refuses
        // it under the diskSize message.
        const QJsonObject time = timeValue.toObject();
        const QString unit = text(time, "unit");
        if (!timeValue.isObject()
            || !wholeNumber(
                time.value(QLatin1String("diskSize")), 0, PlanInputs::DiskSizeLimit, &read.diskSize)) {
            *problem = tr("timePage: diskSize must be a whole number from 0 to %1.")
                           .arg(PlanInputs::DiskSizeLimit);
            return false;
        }
        if (unit != QLatin1String("TB") && unit != QLatin1String("GB")) {
            *problem = tr("timePage: unit must be TB or GB.");
            return false;
        }
        read.diskUnit = unit == QLatin1String("TB") ? CapacityUnit::TB : CapacityUnit::GB;
        // Zero hours is allowed here, unlike a group's hoursPerDay, which starts at 1.
        if (!wholeNumber(time.value(QLatin1String("dailyHours")), 0, PlanInputs::DailyHoursLimit,
                &read.timeDailyHours)) {
            *problem = tr("timePage: dailyHours must be a whole number from 0 to 24.");
            return false;
        }
    }
    const QJsonValue sizeValue = root.value(QLatin1String("sizePage"));
    if (!sizeValue.isUndefined()) {
        const QJsonObject size = sizeValue.toObject();
        const QString unit = text(size, "unit");
        if (!sizeValue.isObject()
            || !wholeNumber(
                size.value(QLatin1String("retention")), 0, PlanInputs::RetentionLimit, &read.retention)) {
            *problem = tr("sizePage: retention must be a whole number from 0 to %1.")
                           .arg(PlanInputs::RetentionLimit);
            return false;
        }
        if (!PlanTypes::retentionUnitFromName(unit, &read.retentionUnit)) {
            *problem = tr("sizePage: unit must be DAY, WEEK or MONTH.");
            return false;
        }
        if (!wholeNumber(size.value(QLatin1String("dailyHours")), 0, PlanInputs::DailyHoursLimit,
                &read.sizeDailyHours)) {
            *problem = tr("sizePage: dailyHours must be a whole number from 0 to 24.");
            return false;
        }
    }
    const QJsonValue shown = root.value(QLatin1String("shownPage"));
    // As with recording, a missing shownPage means the time page; any other value is refused.
    if (shown == QJsonValue(QLatin1String("size"))) {
        read.shownPage = PlanInputs::Page::Size;
    } else if (!shown.isUndefined() && shown != QJsonValue(QLatin1String("time"))) {
        *problem = tr("shownPage must be time or size.");
        return false;
    }
    const QJsonValue headroom = root.value(QLatin1String("headroomPercent"));
    if (!headroom.isUndefined()) {
        // Same pattern as audioKbps: read first, then refused if it is not a number or lies
        // outside 0 to HeadroomLimit.
        read.headroomPercent = headroom.toDouble();
        if (!headroom.isDouble()
            || !(read.headroomPercent >= 0.0 && read.headroomPercent <= PlanInputs::HeadroomLimit)) {
            *problem = tr("headroomPercent must be a number from 0 to %1.").arg(PlanInputs::HeadroomLimit);
            return false;
        }
    }
    // A plan without the key has the array off.
    if (!DriveArray::fromJson(root.value(QLatin1String("driveArray")), &read.driveArray, problem))
        return false;
    // One that is off computes nothing and keeps what the user left in it.
    if (read.driveArray.isEnabled() && !read.driveArray.isValid()) {
        *problem = tr("driveArray: %1").arg(read.driveArray.problemText());
        return false;
    }
    *inputs = read;
    return true;
}

namespace {

// Pairs a JSON key with a pointer to the PlanDetails member, so the writer and reader share one
// table and one key order.
struct DetailKey
{
    const char *key;
    QString PlanDetails::*field;
};

// This order is the order in which readDetails checks the keys, so it decides which bad key is
// named first.
const DetailKey DetailKeys[] = {
    { "customer", &PlanDetails::customer },
    { "site", &PlanDetails::site },
    { "installer", &PlanDetails::installer },
    { "notes", &PlanDetails::notes },
};

} // namespace

QJsonObject PlanJson::detailsObject(const PlanDetails &details)
{
    QJsonObject object;
    for (const DetailKey &entry : DetailKeys) {
        // Empty texts are left out, so all-empty details write as {}.
        if (!(details.*entry.field).isEmpty())
            object.insert(QLatin1String(entry.key), details.*entry.field);
    }
    return object;
}

bool PlanJson::readDetails(const QJsonValue &value, PlanDetails *details, QString *problem)
{
    PlanDetails read;
    // Missing or null details read as all-empty details.
    if (value.isUndefined() || value.isNull()) {
        *details = read;
        return true;
    }
    if (!value.isObject()) {
        *problem = tr("details must be an object of texts.");
        return false;
    }
    const QJsonObject object = value.toObject();
    for (const DetailKey &entry : DetailKeys) {
        const QJsonValue field = object.value(QLatin1String(entry.key));
        // An absent key leaves its text empty; keys outside the table are ignored.
        if (field.isUndefined())
            continue;
        if (!field.isString()) {
            *problem = tr("details: %1 must be a text.").arg(QLatin1String(entry.key));
            return false;
        }
        const QString text = field.toString();
        // Notes get NotesLimit and a line-count check through notesFit; the other three texts get
        // LineLimit.
        const bool notes = entry.field == &PlanDetails::notes;
        const int limit = notes ? PlanDetails::NotesLimit : PlanDetails::LineLimit;
        if (text.size() > limit) {
            *problem = tr("details: %1 must be at most %2 characters long.")
                           .arg(QLatin1String(entry.key))
                           .arg(limit);
            return false;
        }
        if (notes && !PlanDetails::notesFit(text)) {
            *problem = tr("details: %1 must be at most %2 lines long.")
                           .arg(QLatin1String(entry.key))
                           .arg(PlanDetails::NotesLineLimit);
            return false;
        }
        // Writes through the member pointer into the local copy; the caller's details change only
        // after every key has passed.
        read.*entry.field = text;
    }
    *details = read;
    return true;
}
