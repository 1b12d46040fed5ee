/*
 * Holds the plan's groups, inputs, details, file path and unsaved flag, and routes each edit
 * through one method that updates the state and emits the matching signal. Group edits then call
 * changed(), which announces the new total when it moved, then resultsChanged, then marks the plan
 * unsaved. Figures are computed on demand by PlanFigures from the current groups and inputs.
 * loadDocument rebuilds everything from a PlanDocument and leaves the plan unmodified; document()
 * builds one back.
 */
#include "plan/planmodel.h"

#include "catalogue/bitratecalculator.h"
#include "plan/planfile.h"

#include <QFileInfo>

PlanModel::PlanModel(QObject *parent)
    : QObject(parent)
{
}

PlanModel::PlanModel(const PlanDocument &document, QObject *parent)
    : QObject(parent)
{
    loadDocument(document, QString());
}

PlanModel::~PlanModel() = default;

PlanModel::GroupId PlanModel::addGroup(const StructDeviceItem &record, const GroupRecording &recording)
{
    const GroupId id = m_plan.add(record, recording);
    // The group signal goes out before changed(), so views know the group before the new total
    // reaches them.
    emit groupAdded(id);
    changed(true);
    return id;
}

bool PlanModel::replaceGroup(GroupId id, const StructDeviceItem &record)
{
    if (!m_plan.replace(id, record))
        return false;
    emit groupChanged(id);
    changed(true);
    return true;
}

bool PlanModel::replaceGroup(GroupId id, const StructDeviceItem &record, const GroupRecording &recording)
{
    if (!m_plan.replace(id, record))
        return false;
    m_plan.setRecording(id, recording);
    emit groupChanged(id);
    changed(true);
    return true;
}

bool PlanModel::setRecording(GroupId id, const GroupRecording &recording)
{
    if (!m_plan.contains(id))
        return false;
    // Setting the recording a group already has returns true without signals or an unsaved mark.
    if (m_plan.group(id).recording() == recording)
        return true;
    m_plan.setRecording(id, recording);
    emit groupChanged(id);
    // The sum of the rates stays, but what the pages count of it moved: the
    // views that recompute on a new total do so.
    changed(true);
    return true;
}

bool PlanModel::removeGroup(GroupId id)
{
    if (!m_plan.contains(id))
        return false;
    // Copied before the removal so groupRemoved can still carry what the group held.
    const StructDeviceItem record = m_plan.group(id).record();
    m_plan.remove(id);
    emit groupRemoved(id, record);
    changed(true);
    return true;
}

bool PlanModel::restoreGroup(GroupId id, const StructDeviceItem &record, const GroupRecording &recording)
{
    if (!m_plan.restore(id, DeviceGroup(record, recording)))
        return false;
    emit groupAdded(id);
    changed(true);
    return true;
}

void PlanModel::restoreGroups(const QMap<GroupId, DeviceGroup> &groups)
{
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it)
        m_plan.restore(it.key(), it.value());
    emit groupsReset();
    changed(true);
}

void PlanModel::clearGroups()
{
    m_plan.clear();
    emit groupsReset();
    changed(true);
}

void PlanModel::convertFrameStandard(FrameStandard to)
{
    BitrateCalculator calculator;
    const QVector<GroupId> moved = m_plan.convertFrameStandard(to, calculator);
    emit frameStandardChanged(to);
    // Only groups whose records the conversion moved get groupChanged, after frameStandardChanged.
    for (const GroupId id : moved)
        emit groupChanged(id);
    changed(true);
}

void PlanModel::setFrameStandardAndGroups(FrameStandard standard, const QMap<GroupId, StructDeviceItem> &records)
{
    m_plan.setFrameStandard(standard);
    emit frameStandardChanged(standard);
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        // Ids not in the plan are skipped without a signal.
        if (m_plan.replace(it.key(), it.value()))
            emit groupChanged(it.key());
    }
    changed(true);
}

void PlanModel::setInputs(const PlanInputs &inputs)
{
    PlanInputs kept = inputs;
    // The current page overwrites the one passed in, so inputs that differ only in shownPage count
    // as equal and emit nothing.
    kept.shownPage = m_inputs.shownPage;
    if (kept == m_inputs)
        return;
    m_inputs = kept;
    emit inputsChanged();
    // Inputs leave the sum of the rates unchanged, so only resultsChanged goes out before the
    // unsaved mark.
    changed(false);
}

void PlanModel::setShownPage(PlanInputs::Page page)
{
    if (page == m_inputs.shownPage)
        return;
    m_inputs.shownPage = page;
    emit inputsChanged();
    // A group's share is counted at the shown page's hours.
    emit resultsChanged();
}

void PlanModel::setDetails(const PlanDetails &details)
{
    if (details == m_details)
        return;
    m_details = details;
    emit detailsChanged();
    // Details feed no figures, so no resultsChanged; they only mark the plan unsaved.
    setModified(true);
}

TimeResult PlanModel::timeResult() const
{
    return PlanFigures::timeResult(m_plan.groups().values().toVector(), m_inputs);
}

SizeResult PlanModel::sizeResult() const
{
    return PlanFigures::sizeResult(m_plan.groups().values().toVector(), m_inputs);
}

GroupFigures PlanModel::groupFigures(GroupId id) const
{
    return PlanFigures::groupFigures(m_plan.group(id), m_inputs);
}

GroupTimeFigures PlanModel::groupTimeFigures(GroupId id) const
{
    // Recomputes the whole time result on each call.
    return PlanFigures::groupTimeFigures(m_plan.group(id), timeResult(), m_inputs);
}

bool PlanModel::hasRecordingSettings() const
{
    for (const DeviceGroup &group : m_plan.groups()) {
        if (!group.recording().isDefault())
            return true;
    }
    return false;
}

PlanDocument PlanModel::document() const
{
    PlanDocument document;
    document.frameStandard = m_plan.frameStandard();
    document.groups.reserve(m_plan.count());
    document.recordings.reserve(m_plan.count());
    for (const DeviceGroup &group : m_plan.groups()) {
        document.groups.append(group.record());
        document.recordings.append(group.recording());
    }
    document.inputs = m_inputs;
    document.details = m_details;
    return document;
}

QByteArray PlanModel::fileBytes() const
{
    return PlanFile::write(document());
}

void PlanModel::loadDocument(const PlanDocument &document, const QString &path)
{
    // A fresh Plan restarts the ids.
    m_plan = Plan();
    m_plan.setFrameStandard(document.frameStandard);
    for (int index = 0; index < document.groups.size(); ++index)
        m_plan.add(document.groups.at(index), document.recording(index));
    // inputsChanged goes out only when the inputs differ, while detailsChanged always goes out.
    const bool inputsMoved = m_inputs != document.inputs;
    m_inputs = document.inputs;
    m_details = document.details;
    emit frameStandardChanged(document.frameStandard);
    emit groupsReset();
    if (inputsMoved)
        emit inputsChanged();
    emit detailsChanged();
    emit totalChanged(totalKbps());
    emit resultsChanged();
    setFilePath(path);
    setModified(false);
}

void PlanModel::newPlan()
{
    loadDocument(PlanDocument(), QString());
}

void PlanModel::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    emit filePathChanged(path);
}

void PlanModel::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

QString PlanModel::fileName() const
{
    return m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).fileName();
}

void PlanModel::changed(bool totalMoved)
{
    if (totalMoved)
        emit totalChanged(totalKbps());
    emit resultsChanged();
    setModified(true);
}
