#pragma once

#include "catalogue/devicerecords.h"
#include "plan/devicegroup.h"
#include "plan/grouprecording.h"
#include "plan/plandetails.h"
#include "plan/planinputs.h"
#include "plan/plantypes.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <memory>

class PlanModel;

// One change of the plan as the history keeps it: what to do again and what
// to put back, and the memory that costs. Each kind of change keeps only what
// it needs to go both ways; a frame-standard switch keeps the groups it
// moved, not a copy of the plan.
class PlanStep
{
public:
    virtual ~PlanStep() = default;

    QString text() const { return m_text; }
    // The first forward() makes the change; later ones put back exactly what
    // it made.
    virtual void forward(PlanModel &model) = 0;
    virtual void backward(PlanModel &model) = 0;
    // Bytes the step keeps, roughly (texts counted as if they were its own).
    virtual qint64 bytes() const = 0;
    // Steps of one kind may fold the next into themselves (typing in one
    // field): -1 for none.
    virtual int mergeId() const { return -1; }
    virtual bool mergeWith(const PlanStep &) { return false; }
    // The group an add made, once made.
    virtual long long groupId() const { return 0; }

    static std::unique_ptr<PlanStep> add(const StructDeviceItem &record, const GroupRecording &recording);
    static std::unique_ptr<PlanStep> edit(long long id, const DeviceGroup &before, const DeviceGroup &after);
    static std::unique_ptr<PlanStep> recording(
        long long id, const StructDeviceItem &record, const GroupRecording &before, const GroupRecording &after);
    static std::unique_ptr<PlanStep> remove(long long id, const DeviceGroup &group);
    static std::unique_ptr<PlanStep> clear(const QMap<long long, DeviceGroup> &groups);
    static std::unique_ptr<PlanStep> frameStandard(FrameStandard from, FrameStandard to);
    // Changes with the same edit number fold into one step per field.
    static std::unique_ptr<PlanStep> inputs(const PlanInputs &before, const PlanInputs &after, int edit);
    static std::unique_ptr<PlanStep> details(const PlanDetails &before, const PlanDetails &after);

    // What a record or group keeps in memory, for the steps' estimates.
    static qint64 recordBytes(const StructDeviceItem &record);
    static qint64 groupBytes(const DeviceGroup &group);

protected:
    explicit PlanStep(const QString &text)
        : m_text(text)
    {
    }

private:
    QString m_text;
};
