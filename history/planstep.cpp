/*
 * Concrete undo steps, one class per kind of plan change, made by PlanStep's factory functions and
 * pushed by PlanHistory onto its undo stack. Each step keeps the state it needs in both
 * directions. forward() applies it to the PlanModel and backward() puts the earlier state back.
 * bytes() gives the rough memory estimate that PlanHistory sums against its byte limit. An add
 * step remembers the id the model gave it. A frame-standard step remembers what its first
 * conversion decided. Input steps fold consecutive typing in one field into one step.
 */
#include "history/planstep.h"

#include "history/planhistory.h"
#include "plan/plandocument.h"
#include "plan/planmodel.h"

#include <QVector>

namespace {

QString groupName(const StructDeviceItem &record)
{
    return PlanDocument::baseName(record);
}

// A text's share: its header and characters, when it has any.
qint64 textBytes(const QString &text)
{
    // A null text counts nothing; otherwise the header plus two bytes per UTF-16 unit of capacity
    // and one for the terminator, so a capacity of 10 counts sizeof(QArrayData) + 22.
    return text.isNull() ? 0 : qint64(sizeof(QArrayData)) + 2 * (qint64(text.capacity()) + 1);
}

// What a map keeps per entry besides the value.
constexpr qint64 MapNodeBytes = 32;

class AddStep : public PlanStep
{
public:
    AddStep(const StructDeviceItem &record, const GroupRecording &recording)
        : PlanStep(PlanHistory::tr("Add \"%1\"").arg(groupName(record)))
        , m_record(record)
        , m_recording(recording)
    {
    }
    long long groupId() const override { return m_id; }
    void forward(PlanModel &model) override
    {
        // An id of 0 means the group was never added, so the first forward lets the model choose
        // the id. A redo after an undo restores the group under that same id, so later steps that
        // name it still find it.
        if (m_id == 0)
            m_id = model.addGroup(m_record, m_recording);
        else
            model.restoreGroup(m_id, m_record, m_recording);
    }
    // The record and recording stay in the step, so a later redo can restore the group exactly as
    // it was.
    void backward(PlanModel &model) override { model.removeGroup(m_id); }
    // The recording adds nothing beyond its share of sizeof(*this); only the record's texts are
    // counted apart.
    qint64 bytes() const override { return sizeof(*this) + recordBytes(m_record); }

private:
    StructDeviceItem m_record;
    GroupRecording m_recording;
    long long m_id = 0;
};

class EditStep : public PlanStep
{
public:
    EditStep(long long id, const DeviceGroup &before, const DeviceGroup &after)
        : PlanStep(PlanHistory::tr("Edit \"%1\"").arg(groupName(before.record())))
        , m_id(id)
        , m_before(before)
        , m_after(after)
    {
    }
    // The id stays the same in both directions; only the group's record and recording swap between
    // before and after.
    void forward(PlanModel &model) override { model.replaceGroup(m_id, m_after.record(), m_after.recording()); }
    void backward(PlanModel &model) override
    {
        model.replaceGroup(m_id, m_before.record(), m_before.recording());
    }
    // Both snapshots are full groups, so each adds its own size and texts.
    qint64 bytes() const override { return sizeof(*this) + groupBytes(m_before) + groupBytes(m_after); }

private:
    long long m_id;
    DeviceGroup m_before;
    DeviceGroup m_after;
};

class RecordingStep : public PlanStep
{
public:
    RecordingStep(long long id, const StructDeviceItem &record, const GroupRecording &before,
        const GroupRecording &after)
        : PlanStep(PlanHistory::tr("Recording of \"%1\"").arg(groupName(record)))
        , m_id(id)
        , m_before(before)
        , m_after(after)
    {
    }
    void forward(PlanModel &model) override { model.setRecording(m_id, m_after); }
    void backward(PlanModel &model) override { model.setRecording(m_id, m_before); }
    // Neither recording holds counted texts, so the step's own size is its whole estimate.
    qint64 bytes() const override { return sizeof(*this); }

private:
    long long m_id;
    GroupRecording m_before;
    GroupRecording m_after;
};

class DeleteStep : public PlanStep
{
public:
    DeleteStep(long long id, const DeviceGroup &group)
        : PlanStep(PlanHistory::tr("Delete \"%1\"").arg(groupName(group.record())))
        , m_id(id)
        , m_group(group)
    {
    }
    void forward(PlanModel &model) override { model.removeGroup(m_id); }
    void backward(PlanModel &model) override
    {
        // Restoring under the old id rather than adding anew keeps later steps that refer to this
        // group valid.
        model.restoreGroup(m_id, m_group.record(), m_group.recording());
    }
    qint64 bytes() const override { return sizeof(*this) + groupBytes(m_group); }

private:
    long long m_id;
    DeviceGroup m_group;
};

class ClearStep : public PlanStep
{
public:
    explicit ClearStep(const QMap<long long, DeviceGroup> &groups)
        : PlanStep(PlanHistory::tr("Clear"))
        , m_groups(groups)
    {
        // Counted once here, since the kept map never changes afterwards; each group adds a map
        // node and its own size.
        m_bytes = sizeof(*this);
        for (const DeviceGroup &group : groups)
            m_bytes += MapNodeBytes + groupBytes(group);
    }
    void forward(PlanModel &model) override { model.clearGroups(); }
    // The whole kept map goes back in one call, ids included.
    void backward(PlanModel &model) override { model.restoreGroups(m_groups); }
    qint64 bytes() const override { return m_bytes; }

private:
    QMap<long long, DeviceGroup> m_groups;
    qint64 m_bytes = 0;
};

// A switch touches only the frame-rate text and the rate of a group, so it
// keeps those two, before and after, for the groups that moved; the texts
// ("25", "30", ...) are kept once and named by their place.
class FrameStandardStep : public PlanStep
{
public:
    FrameStandardStep(FrameStandard from, FrameStandard to)
        : PlanStep(to == FrameStandard::Pal ? PlanHistory::tr("Switch to PAL") : PlanHistory::tr("Switch to NTSC"))
        , m_from(from)
        , m_to(to)
    {
    }
    void forward(PlanModel &model) override
    {
        // The first time the catalogue decides the new rates; a redo puts
        // back exactly what it decided then.
        if (m_converted) {
            apply(model, m_to, true);
            return;
        }
        // This is a copy, taken before the conversion, so it still holds the old rates when
        // compared with the new plan.
        const QMap<long long, DeviceGroup> before = model.plan().groups();
        model.convertFrameStandard(m_to);
        const QMap<long long, DeviceGroup> &after = model.plan().groups();
        // Pairs the two maps entry by entry in key order and stops at the end of the shorter one.
        for (auto was = before.constBegin(), now = after.constBegin();
             was != before.constEnd() && now != after.constEnd(); ++was, ++now) {
            const StructDeviceItem &old = was->record();
            const StructDeviceItem &current = now->record();
            // Groups the conversion left alone are not recorded, so the step stays small when few
            // groups move.
            if (old.strFrameRate == current.strFrameRate && old.dBitrate == current.dBitrate)
                continue;
            // The key comes from the map taken before the conversion; frame-rate texts are stored
            // as indices into m_rates.
            m_changes.append({ was.key(), old.dBitrate, current.dBitrate, rateIndex(old.strFrameRate),
                rateIndex(current.strFrameRate) });
        }
        // bytes() counts capacity, so trimming the capacity to the size keeps the estimate close
        // to what is held.
        m_changes.squeeze();
        m_converted = true;
    }
    void backward(PlanModel &model) override { apply(model, m_from, false); }
    qint64 bytes() const override
    {
        // For example, three changes count sizeof(*this) + 3 * sizeof(Change), plus each distinct
        // rate text once.
        qint64 total = sizeof(*this) + qint64(m_changes.capacity()) * qint64(sizeof(Change));
        for (const QString &rate : m_rates)
            total += textBytes(rate);
        return total;
    }

private:
    struct Change
    {
        long long id;
        double fromKbps;
        double toKbps;
        quint16 fromRate;
        quint16 toRate;
    };

    quint16 rateIndex(const QString &rate)
    {
        // For example, "25", then "30", then "25" again give indices 0, 1, 0, and m_rates holds
        // two texts.
        int index = m_rates.indexOf(rate);
        if (index < 0) {
            index = m_rates.size();
            m_rates.append(rate);
        }
        return static_cast<quint16>(index);
    }

    // Starts from the group as the model has it now and overwrites only the frame rate and
    // bitrate. The standard and all the records then go to the model in one call.
    void apply(PlanModel &model, FrameStandard standard, bool forwards) const
    {
        QMap<long long, StructDeviceItem> records;
        for (const Change &change : m_changes) {
            StructDeviceItem record = model.group(change.id);
            record.strFrameRate = m_rates.at(forwards ? change.toRate : change.fromRate);
            record.dBitrate = forwards ? change.toKbps : change.fromKbps;
            records.insert(change.id, record);
        }
        model.setFrameStandardAndGroups(standard, records);
    }

    FrameStandard m_from;
    FrameStandard m_to;
    bool m_converted = false;
    QVector<Change> m_changes;
    QVector<QString> m_rates;
};

// Which input a change touched, so that typing "40" into one field is one
// step while a change of another field starts a new one.
enum class InputField {
    DriveArray,
    DiskSize,
    DiskUnit,
    TimeDailyHours,
    Retention,
    RetentionUnit,
    SizeDailyHours,
    Headroom,
    Several,
};

InputField inputField(const PlanInputs &a, const PlanInputs &b)
{
    // The order of these comparisons must match InputField's order, because a field's position
    // here is cast to the enum.
    const bool moved[] = { a.driveArray != b.driveArray, a.diskSize != b.diskSize, a.diskUnit != b.diskUnit,
        a.timeDailyHours != b.timeDailyHours, a.retention != b.retention, a.retentionUnit != b.retentionUnit,
        a.sizeDailyHours != b.sizeDailyHours, a.headroomPercent != b.headroomPercent };
    int found = -1;
    for (int field = 0; field < int(sizeof moved / sizeof moved[0]); ++field) {
        if (!moved[field])
            continue;
        if (found >= 0)
            return InputField::Several;
        found = field;
    }
    // Exactly one moved field gives that field; none or more than one gives Several. For example,
    // if only diskSize differs, found is 1, which is DiskSize.
    return found < 0 ? InputField::Several : static_cast<InputField>(found);
}

class InputsStep : public PlanStep
{
public:
    // Any id other than -1 lets QUndoStack offer the next pushed command with the same id to
    // mergeWith; only InputsStep returns this one.
    static constexpr int Id = 0x4f52;

    InputsStep(const PlanInputs &before, const PlanInputs &after, int edit)
        : PlanStep(stepText(before, after))
        , m_before(before)
        , m_after(after)
        , m_field(inputField(before, after))
        , m_edit(edit)
    {
    }
    int mergeId() const override { return Id; }
    bool mergeWith(const PlanStep &other) override
    {
        // One value typed into one field is one step; the next value, even
        // in the same field, is a step of its own.
        const auto &next = static_cast<const InputsStep &>(other);
        // Several never merges. A different edit number means finishInputEdit ran in between, so a
        // new step starts.
        if (next.m_field != m_field || m_field == InputField::Several || next.m_edit != m_edit)
            return false;
        // The step's own m_before stays. For example, typing "4" and then "40" into the disk size
        // leaves one step going from the old size to 40.
        m_after = next.m_after;
        return true;
    }
    // The page shown is not part of the step: undoing a value does not
    // turn the calculator to another page.
    void forward(PlanModel &model) override { model.setInputs(m_after); }
    void backward(PlanModel &model) override { model.setInputs(m_before); }
    qint64 bytes() const override { return sizeof(*this); }

private:
    static QString stepText(const PlanInputs &before, const PlanInputs &after)
    {
        // Any change of the drive array names the step after it, even when other fields changed
        // too.
        if (before.driveArray != after.driveArray)
            return PlanHistory::tr("Drive Array");
        return PlanHistory::tr("Calculator Inputs");
    }

    PlanInputs m_before;
    PlanInputs m_after;
    InputField m_field;
    int m_edit;
};

class DetailsStep : public PlanStep
{
public:
    DetailsStep(const PlanDetails &before, const PlanDetails &after)
        : PlanStep(PlanHistory::tr("Plan Details"))
        , m_before(before)
        , m_after(after)
    {
    }
    void forward(PlanModel &model) override { model.setDetails(m_after); }
    void backward(PlanModel &model) override { model.setDetails(m_before); }
    // Each snapshot adds its four texts on top of the step's own size.
    qint64 bytes() const override { return sizeof(*this) + detailsBytes(m_before) + detailsBytes(m_after); }

private:
    static qint64 detailsBytes(const PlanDetails &details)
    {
        return textBytes(details.customer) + textBytes(details.site) + textBytes(details.installer)
            + textBytes(details.notes);
    }

    PlanDetails m_before;
    PlanDetails m_after;
};

} // namespace

qint64 PlanStep::recordBytes(const StructDeviceItem &record)
{
    // Only the seven texts are counted here; the record's plain fields are counted by whoever
    // holds the record.
    return textBytes(record.strDeviceType) + textBytes(record.strChannelName) + textBytes(record.strReserved)
        + textBytes(record.strScenceName) + textBytes(record.strEncodeType) + textBytes(record.strResolution)
        + textBytes(record.strFrameRate);
}

qint64 PlanStep::groupBytes(const DeviceGroup &group)
{
    // The group's fixed size is counted once, plus its record's texts; the recording adds nothing
    // beyond sizeof(DeviceGroup).
    return sizeof(DeviceGroup) + recordBytes(group.record());
}

std::unique_ptr<PlanStep> PlanStep::add(const StructDeviceItem &record, const GroupRecording &recording)
{
    return std::make_unique<AddStep>(record, recording);
}

std::unique_ptr<PlanStep> PlanStep::edit(long long id, const DeviceGroup &before, const DeviceGroup &after)
{
    return std::make_unique<EditStep>(id, before, after);
}

std::unique_ptr<PlanStep> PlanStep::recording(
    long long id, const StructDeviceItem &record, const GroupRecording &before, const GroupRecording &after)
{
    return std::make_unique<RecordingStep>(id, record, before, after);
}

std::unique_ptr<PlanStep> PlanStep::remove(long long id, const DeviceGroup &group)
{
    return std::make_unique<DeleteStep>(id, group);
}

std::unique_ptr<PlanStep> PlanStep::clear(const QMap<long long, DeviceGroup> &groups)
{
    return std::make_unique<ClearStep>(groups);
}

std::unique_ptr<PlanStep> PlanStep::frameStandard(FrameStandard from, FrameStandard to)
{
    return std::make_unique<FrameStandardStep>(from, to);
}

std::unique_ptr<PlanStep> PlanStep::inputs(const PlanInputs &before, const PlanInputs &after, int edit)
{
    return std::make_unique<InputsStep>(before, after, edit);
}

std::unique_ptr<PlanStep> PlanStep::details(const PlanDetails &before, const PlanDetails &after)
{
    return std::make_unique<DetailsStep>(before, after);
}
