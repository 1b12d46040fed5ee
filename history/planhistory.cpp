#include "history/planhistory.h"

#include "plan/plandocument.h"
#include "plan/planmodel.h"

#include <QMap>
#include <QUndoCommand>
#include <QUndoStack>

// One undoable step. Steps run their first redo() on push, as QUndoStack
// does, so doing a change and redoing it are one code path.
class PlanStep : public QUndoCommand
{
public:
    PlanStep(PlanHistory *history, const QString &text)
        : m_history(history)
    {
        setText(text);
    }

    void undo() final
    {
        const bool was = m_history->m_replaying;
        m_history->m_replaying = true;
        backward(*m_history->model());
        m_history->m_replaying = was;
    }
    void redo() final
    {
        const bool was = m_history->m_replaying;
        m_history->m_replaying = m_done;
        forward(*m_history->model());
        m_done = true;
        m_history->m_replaying = was;
    }

protected:
    virtual void forward(PlanModel &model) = 0;
    virtual void backward(PlanModel &model) = 0;

private:
    PlanHistory *m_history;
    bool m_done = false;
};

namespace {

QString groupName(const StructDeviceItem &record)
{
    return PlanDocument::baseName(record);
}

class AddStep : public PlanStep
{
public:
    AddStep(PlanHistory *history, const StructDeviceItem &record, const GroupRecording &recording)
        : PlanStep(history, PlanHistory::tr("Add \"%1\"").arg(groupName(record)))
        , m_record(record)
        , m_recording(recording)
    {
    }
    long long groupId() const { return m_id; }

protected:
    void forward(PlanModel &model) override
    {
        if (m_id == 0)
            m_id = model.addGroup(m_record, m_recording);
        else
            model.restoreGroup(m_id, m_record, m_recording);
    }
    void backward(PlanModel &model) override { model.removeGroup(m_id); }

private:
    StructDeviceItem m_record;
    GroupRecording m_recording;
    long long m_id = 0;
};

class EditStep : public PlanStep
{
public:
    EditStep(PlanHistory *history, long long id, const DeviceGroup &before, const DeviceGroup &after)
        : PlanStep(history, PlanHistory::tr("Edit \"%1\"").arg(groupName(before.record())))
        , m_id(id)
        , m_before(before)
        , m_after(after)
    {
    }

protected:
    void forward(PlanModel &model) override { model.replaceGroup(m_id, m_after.record(), m_after.recording()); }
    void backward(PlanModel &model) override
    {
        model.replaceGroup(m_id, m_before.record(), m_before.recording());
    }

private:
    long long m_id;
    DeviceGroup m_before;
    DeviceGroup m_after;
};

class RecordingStep : public PlanStep
{
public:
    RecordingStep(PlanHistory *history, long long id, const StructDeviceItem &record,
        const GroupRecording &before, const GroupRecording &after)
        : PlanStep(history, PlanHistory::tr("Recording of \"%1\"").arg(groupName(record)))
        , m_id(id)
        , m_before(before)
        , m_after(after)
    {
    }

protected:
    void forward(PlanModel &model) override { model.setRecording(m_id, m_after); }
    void backward(PlanModel &model) override { model.setRecording(m_id, m_before); }

private:
    long long m_id;
    GroupRecording m_before;
    GroupRecording m_after;
};

class DeleteStep : public PlanStep
{
public:
    DeleteStep(PlanHistory *history, long long id, const DeviceGroup &group)
        : PlanStep(history, PlanHistory::tr("Delete \"%1\"").arg(groupName(group.record())))
        , m_id(id)
        , m_group(group)
    {
    }

protected:
    void forward(PlanModel &model) override { model.removeGroup(m_id); }
    void backward(PlanModel &model) override
    {
        model.restoreGroup(m_id, m_group.record(), m_group.recording());
    }

private:
    long long m_id;
    DeviceGroup m_group;
};

class ClearStep : public PlanStep
{
public:
    ClearStep(PlanHistory *history, const QMap<long long, DeviceGroup> &groups)
        : PlanStep(history, PlanHistory::tr("Clear"))
        , m_groups(groups)
    {
    }

protected:
    void forward(PlanModel &model) override { model.clearGroups(); }
    void backward(PlanModel &model) override { model.restoreGroups(m_groups); }

private:
    QMap<long long, DeviceGroup> m_groups;
};

QMap<long long, StructDeviceItem> records(const PlanModel &model)
{
    QMap<long long, StructDeviceItem> result;
    for (auto it = model.plan().groups().constBegin(); it != model.plan().groups().constEnd(); ++it)
        result.insert(it.key(), it->record());
    return result;
}

class FrameStandardStep : public PlanStep
{
public:
    FrameStandardStep(PlanHistory *history, FrameStandard from, FrameStandard to)
        : PlanStep(history,
              to == FrameStandard::Pal ? PlanHistory::tr("Switch to PAL") : PlanHistory::tr("Switch to NTSC"))
        , m_from(from)
        , m_to(to)
    {
    }

protected:
    void forward(PlanModel &model) override
    {
        // The first time the catalogue decides the new rates; a redo puts
        // back exactly what it decided then.
        if (!m_converted) {
            m_before = records(model);
            model.convertFrameStandard(m_to);
            m_after = records(model);
            m_converted = true;
        } else {
            model.setFrameStandardAndGroups(m_to, m_after);
        }
    }
    void backward(PlanModel &model) override { model.setFrameStandardAndGroups(m_from, m_before); }

private:
    FrameStandard m_from;
    FrameStandard m_to;
    bool m_converted = false;
    QMap<long long, StructDeviceItem> m_before;
    QMap<long long, StructDeviceItem> m_after;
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
    return found < 0 ? InputField::Several : static_cast<InputField>(found);
}

class InputsStep : public PlanStep
{
public:
    static constexpr int Id = 0x4f52;

    InputsStep(PlanHistory *history, const PlanInputs &before, const PlanInputs &after, int edit)
        : PlanStep(history, stepText(before, after))
        , m_before(before)
        , m_after(after)
        , m_field(inputField(before, after))
        , m_edit(edit)
    {
    }
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // One value typed into one field is one step; the next value, even
        // in the same field, is a step of its own.
        const auto *next = static_cast<const InputsStep *>(other);
        if (next->m_field != m_field || m_field == InputField::Several || next->m_edit != m_edit)
            return false;
        m_after = next->m_after;
        return true;
    }

protected:
    // The page shown is not part of the step: undoing a value does not
    // turn the calculator to another page.
    void forward(PlanModel &model) override { model.setInputs(m_after); }
    void backward(PlanModel &model) override { model.setInputs(m_before); }

private:
    static QString stepText(const PlanInputs &before, const PlanInputs &after)
    {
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
    DetailsStep(PlanHistory *history, const PlanDetails &before, const PlanDetails &after)
        : PlanStep(history, PlanHistory::tr("Plan Details"))
        , m_before(before)
        , m_after(after)
    {
    }

protected:
    void forward(PlanModel &model) override { model.setDetails(m_after); }
    void backward(PlanModel &model) override { model.setDetails(m_before); }

private:
    PlanDetails m_before;
    PlanDetails m_after;
};

} // namespace

PlanHistory::PlanHistory(PlanModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_stack(new QUndoStack(this))
{
    connect(m_stack, &QUndoStack::indexChanged, this, &PlanHistory::followClean);
}

PlanHistory::~PlanHistory() = default;

void PlanHistory::push(PlanStep *step)
{
    m_stack->push(step);
    followClean();
}

void PlanHistory::followClean()
{
    // The model marks itself modified on every change; back at the state
    // on disk it is not.
    if (m_stack->count() > 0 || m_stack->cleanIndex() >= 0)
        m_model->setModified(!m_stack->isClean());
}

long long PlanHistory::addGroup(const StructDeviceItem &record, const GroupRecording &recording)
{
    auto *step = new AddStep(this, record, recording);
    push(step);
    return step->groupId();
}

bool PlanHistory::replaceGroup(long long id, const StructDeviceItem &record)
{
    if (!m_model->contains(id))
        return false;
    return replaceGroup(id, record, m_model->recording(id));
}

bool PlanHistory::replaceGroup(long long id, const StructDeviceItem &record, const GroupRecording &recording)
{
    if (!m_model->contains(id))
        return false;
    push(new EditStep(this, id, m_model->plan().group(id), DeviceGroup(record, recording)));
    return true;
}

bool PlanHistory::setRecording(long long id, const GroupRecording &recording)
{
    if (!m_model->contains(id))
        return false;
    if (m_model->recording(id) == recording)
        return true;
    push(new RecordingStep(this, id, m_model->group(id), m_model->recording(id), recording));
    return true;
}

bool PlanHistory::removeGroup(long long id)
{
    if (!m_model->contains(id))
        return false;
    push(new DeleteStep(this, id, m_model->plan().group(id)));
    return true;
}

void PlanHistory::clearGroups()
{
    if (m_model->isEmpty())
        return;
    push(new ClearStep(this, m_model->plan().groups()));
}

void PlanHistory::convertFrameStandard(FrameStandard to)
{
    push(new FrameStandardStep(this, m_model->frameStandard(), to));
}

void PlanHistory::setInputs(const PlanInputs &inputs)
{
    PlanInputs wanted = inputs;
    wanted.shownPage = m_model->inputs().shownPage;
    if (wanted == m_model->inputs())
        return;
    push(new InputsStep(this, m_model->inputs(), wanted, m_inputEdit));
}

void PlanHistory::finishInputEdit()
{
    ++m_inputEdit;
}

void PlanHistory::setShownPage(PlanInputs::Page page)
{
    m_model->setShownPage(page);
}

void PlanHistory::setDetails(const PlanDetails &details)
{
    if (details == m_model->details())
        return;
    push(new DetailsStep(this, m_model->details(), details));
}

void PlanHistory::clear()
{
    m_stack->clear();
    m_stack->setClean();
}

void PlanHistory::markSaved()
{
    m_stack->setClean();
    m_model->setModified(false);
}
