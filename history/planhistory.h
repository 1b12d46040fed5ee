#pragma once

// The plan's history: every change a user makes to a plan (add, edit,
// delete, clear, PAL/NTSC, the calculator inputs, the drive array, the
// details) goes through here as an undoable step over the plan model's
// operations. The model stays the one owner of the plan; this keeps the
// steps and marks the model unmodified when the history is back at the
// state last saved or opened. It keeps at most a number of steps and of
// bytes: past either, the oldest steps are dropped (never the newest).

#include "catalogue/devicerecords.h"
#include "plan/grouprecording.h"
#include "plan/plandetails.h"
#include "plan/planinputs.h"
#include "plan/plantypes.h"

#include <QObject>
#include <QString>

#include <memory>

class PlanModel;
class PlanStep;
class QUndoStack;

class PlanHistory : public QObject
{
    Q_OBJECT
public:
    explicit PlanHistory(PlanModel *model, QObject *parent = nullptr);
    ~PlanHistory() override;

    PlanModel *model() const { return m_model; }
    QUndoStack *stack() const { return m_stack; }

    long long addGroup(const StructDeviceItem &record, const GroupRecording &recording = GroupRecording());
    bool replaceGroup(long long id, const StructDeviceItem &record);
    bool replaceGroup(long long id, const StructDeviceItem &record, const GroupRecording &recording);
    bool setRecording(long long id, const GroupRecording &recording);
    bool removeGroup(long long id);
    void clearGroups();
    void convertFrameStandard(FrameStandard to);
    // Changes of one field merge into one step until finishInputEdit()
    // says the value is complete (the field lost focus or took Enter).
    void setInputs(const PlanInputs &inputs);
    void finishInputEdit();
    // Which calculator page is shown: saved with the plan, but no step and
    // no unsaved change of its own.
    void setShownPage(PlanInputs::Page page);
    void setDetails(const PlanDetails &details);

    // New and Open start a new history; a save marks the current step as
    // the state on disk.
    void clear();
    void markSaved();

    static constexpr int DefaultStepLimit = 100;
    static constexpr qint64 DefaultByteLimit = 32 * 1024 * 1024;
    void setLimits(int steps, qint64 bytes);
    int stepLimit() const { return m_stepLimit; }
    qint64 byteLimit() const { return m_byteLimit; }
    // What the steps kept now take, roughly.
    qint64 keptBytes() const;

private:
    friend class StepCommand;

    void push(std::unique_ptr<PlanStep> step);
    void followClean();
    void keepWithinLimits();
    void dropOldest(int steps);

    PlanModel *m_model = nullptr;
    QUndoStack *m_stack = nullptr;
    int m_stepLimit = DefaultStepLimit;
    qint64 m_byteLimit = DefaultByteLimit;
    // While the stack is laid anew without its oldest steps, its undo and
    // redo calls move nothing.
    bool m_relaying = false;
    int m_inputEdit = 0;
};
