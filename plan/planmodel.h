#pragma once

#include "plan/plan.h"
#include "plan/plandetails.h"
#include "plan/plandocument.h"
#include "plan/planfigures.h"
#include "plan/planinputs.h"
#include "plan/storageresults.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

// The one owner of the plan on screen: its groups (ids and order), frame
// standard, calculator inputs, details, file and unsaved state. Every change
// goes through an operation here and every view follows the signals; the
// figures a window, report, CSV or summary shows come from timeResult(),
// sizeResult() and document(), so they cannot disagree.
//
// Signals: a single change emits its group signal, then totalChanged when the
// total moved, then resultsChanged. Bulk changes (load, clear, new, PAL/NTSC)
// emit groupsReset or one groupChanged per group, then the same two.
class PlanModel : public QObject
{
    Q_OBJECT
public:
    using GroupId = Plan::GroupId;

    explicit PlanModel(QObject *parent = nullptr);
    // A model of a plan that did not come from the window (a file on the
    // command line): the summary, CSV and report read their figures from it
    // exactly as the window reads them.
    explicit PlanModel(const PlanDocument &document, QObject *parent = nullptr);
    ~PlanModel() override;

    const Plan &plan() const { return m_plan; }
    int count() const { return m_plan.count(); }
    bool isEmpty() const { return m_plan.isEmpty(); }
    bool contains(GroupId id) const { return m_plan.contains(id); }
    StructDeviceItem group(GroupId id) const { return m_plan.group(id).record(); }
    GroupRecording recording(GroupId id) const { return m_plan.group(id).recording(); }
    QVector<GroupId> ids() const { return m_plan.ids(); }
    double totalKbps() const { return m_plan.totalBitrate(); }
    int totalChannels() const { return m_plan.totalChannels(); }

    GroupId addGroup(const StructDeviceItem &record, const GroupRecording &recording = GroupRecording());
    // The record alone keeps the group's recording.
    bool replaceGroup(GroupId id, const StructDeviceItem &record);
    bool replaceGroup(GroupId id, const StructDeviceItem &record, const GroupRecording &recording);
    // How a group records; emitted as a change of the group.
    bool setRecording(GroupId id, const GroupRecording &recording);
    bool removeGroup(GroupId id);
    // An undone delete: the group returns under its id, at its position.
    bool restoreGroup(
        GroupId id, const StructDeviceItem &record, const GroupRecording &recording = GroupRecording());
    // Puts back several groups at once (an undone clear).
    void restoreGroups(const QMap<GroupId, DeviceGroup> &groups);
    void clearGroups();

    FrameStandard frameStandard() const { return m_plan.frameStandard(); }
    // Re-rates the groups to the other standard, reading the catalogue once.
    void convertFrameStandard(FrameStandard to);
    // Sets the standard and the given groups' records as they were at some
    // earlier point (an undone or redone conversion).
    void setFrameStandardAndGroups(FrameStandard standard, const QMap<GroupId, StructDeviceItem> &records);

    const PlanInputs &inputs() const { return m_inputs; }
    // The page shown is kept apart from the other inputs: it is saved with
    // the plan, but showing the other page is no change to the plan (no
    // step to undo, nothing unsaved). setInputs() keeps the page shown.
    void setInputs(const PlanInputs &inputs);
    void setShownPage(PlanInputs::Page page);

    const PlanDetails &details() const { return m_details; }
    void setDetails(const PlanDetails &details);

    // The figures of both calculator pages for the plan as it is.
    TimeResult timeResult() const;
    SizeResult sizeResult() const;
    // One group's share on the page shown.
    GroupFigures groupFigures(GroupId id) const;
    // One group's part in the time page's answer.
    GroupTimeFigures groupTimeFigures(GroupId id) const;
    // Some group records other than all of the page's hours at its rate.
    bool hasRecordingSettings() const;

    // The plan as a file holds it: groups in order, numbered as they stand.
    PlanDocument document() const;
    // The same as the bytes of a plan file, for a caller that reaches the
    // model through the meta-object system only (a probe inside the running
    // program); with filePath() and isModified() it is the whole state.
    Q_INVOKABLE QByteArray fileBytes() const;
    // Replaces the whole plan; ids start again at 1 and the plan is
    // unmodified under path (empty for a plan that was never saved).
    void loadDocument(const PlanDocument &document, const QString &path);
    void newPlan();

    Q_INVOKABLE QString filePath() const { return m_filePath; }
    void setFilePath(const QString &path);
    Q_INVOKABLE bool isModified() const { return m_modified; }
    void setModified(bool modified);
    // What a title shows: the file's name, or "" for a plan never saved.
    QString fileName() const;

signals:
    void groupAdded(long long id);
    void groupChanged(long long id);
    // Emitted after the group left the plan; record is what it held.
    void groupRemoved(long long id, const StructDeviceItem &record);
    void groupsReset();
    void frameStandardChanged(FrameStandard standard);
    void totalChanged(double totalKbps);
    void inputsChanged();
    void detailsChanged();
    void resultsChanged();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString &path);

private:
    void changed(bool totalMoved);

    Plan m_plan;
    PlanInputs m_inputs;
    PlanDetails m_details;
    QString m_filePath;
    bool m_modified = false;
};
