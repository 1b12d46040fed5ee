#include "history/planhistory.h"

#include "history/planstep.h"
#include "plan/planmodel.h"

#include <QSignalBlocker>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVector>

// A step on the undo stack. The step itself is shared, so that the stack can
// be laid anew around the same steps when its oldest ones are dropped. The
// first redo() runs on push, as QUndoStack does, so doing a change and
// redoing it are one code path.
class StepCommand : public QUndoCommand
{
public:
    StepCommand(PlanHistory *history, std::shared_ptr<PlanStep> step)
        : m_history(history)
        , m_step(std::move(step))
    {
        setText(m_step->text());
    }

    const std::shared_ptr<PlanStep> &step() const { return m_step; }

    void undo() override
    {
        if (!m_history->m_relaying)
            m_step->backward(*m_history->model());
    }
    void redo() override
    {
        if (!m_history->m_relaying)
            m_step->forward(*m_history->model());
    }
    int id() const override { return m_step->mergeId(); }
    bool mergeWith(const QUndoCommand *other) override
    {
        return !m_history->m_relaying && m_step->mergeWith(*static_cast<const StepCommand *>(other)->m_step);
    }

private:
    PlanHistory *m_history;
    std::shared_ptr<PlanStep> m_step;
};

PlanHistory::PlanHistory(PlanModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_stack(new QUndoStack(this))
{
    connect(m_stack, &QUndoStack::indexChanged, this, &PlanHistory::followClean);
}

PlanHistory::~PlanHistory() = default;

void PlanHistory::setLimits(int steps, qint64 bytes)
{
    m_stepLimit = qMax(1, steps);
    m_byteLimit = qMax<qint64>(0, bytes);
    keepWithinLimits();
}

qint64 PlanHistory::keptBytes() const
{
    qint64 total = 0;
    for (int i = 0; i < m_stack->count(); ++i)
        total += static_cast<const StepCommand *>(m_stack->command(i))->step()->bytes();
    return total;
}

void PlanHistory::push(std::unique_ptr<PlanStep> step)
{
    m_stack->push(new StepCommand(this, std::shared_ptr<PlanStep>(std::move(step))));
    keepWithinLimits();
    followClean();
}

void PlanHistory::followClean()
{
    // The model marks itself modified on every change; back at the state
    // on disk it is not.
    if (!m_relaying && (m_stack->count() > 0 || m_stack->cleanIndex() >= 0))
        m_model->setModified(!m_stack->isClean());
}

void PlanHistory::keepWithinLimits()
{
    // Oldest first, while over either limit; the newest step always stays,
    // so the change just made can be undone whatever it cost.
    const int count = m_stack->count();
    qint64 bytes = keptBytes();
    int dropped = 0;
    while (count - dropped > 1 && (count - dropped > m_stepLimit || bytes > m_byteLimit)) {
        bytes -= static_cast<const StepCommand *>(m_stack->command(dropped))->step()->bytes();
        ++dropped;
    }
    // Never a step that is undone now: that would change the plan.
    dropped = qMin(dropped, m_stack->index());
    if (dropped > 0)
        dropOldest(dropped);
}

void PlanHistory::dropOldest(int steps)
{
    // QUndoStack drops its oldest commands only for a count fixed while it is
    // empty, so it is laid anew around the steps that stay: the same index,
    // the same saved state (gone when it was among the dropped). Nothing in
    // the plan moves meanwhile, and what the stack reports of itself (can
    // undo, texts, clean or not) is as before, so it reports nothing.
    const int count = m_stack->count();
    const int index = m_stack->index() - steps;
    const int clean = m_stack->cleanIndex() - steps;
    QVector<std::shared_ptr<PlanStep>> kept;
    for (int i = steps; i < count; ++i)
        kept.append(static_cast<const StepCommand *>(m_stack->command(i))->step());

    const QSignalBlocker quiet(m_stack);
    m_relaying = true;
    m_stack->clear();
    for (const std::shared_ptr<PlanStep> &step : qAsConst(kept))
        m_stack->push(new StepCommand(this, step));
    if (clean >= 0) {
        m_stack->setIndex(clean);
        m_stack->setClean();
    } else {
        m_stack->resetClean();
    }
    m_stack->setIndex(index);
    m_relaying = false;
}

long long PlanHistory::addGroup(const StructDeviceItem &record, const GroupRecording &recording)
{
    std::unique_ptr<PlanStep> step = PlanStep::add(record, recording);
    PlanStep *added = step.get();
    push(std::move(step));
    return added->groupId();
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
    push(PlanStep::edit(id, m_model->plan().group(id), DeviceGroup(record, recording)));
    return true;
}

bool PlanHistory::setRecording(long long id, const GroupRecording &recording)
{
    if (!m_model->contains(id))
        return false;
    if (m_model->recording(id) == recording)
        return true;
    push(PlanStep::recording(id, m_model->group(id), m_model->recording(id), recording));
    return true;
}

bool PlanHistory::removeGroup(long long id)
{
    if (!m_model->contains(id))
        return false;
    push(PlanStep::remove(id, m_model->plan().group(id)));
    return true;
}

void PlanHistory::clearGroups()
{
    if (m_model->isEmpty())
        return;
    push(PlanStep::clear(m_model->plan().groups()));
}

void PlanHistory::convertFrameStandard(FrameStandard to)
{
    push(PlanStep::frameStandard(m_model->frameStandard(), to));
}

void PlanHistory::setInputs(const PlanInputs &inputs)
{
    PlanInputs wanted = inputs;
    wanted.shownPage = m_model->inputs().shownPage;
    if (wanted == m_model->inputs())
        return;
    push(PlanStep::inputs(m_model->inputs(), wanted, m_inputEdit));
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
    push(PlanStep::details(m_model->details(), details));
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
