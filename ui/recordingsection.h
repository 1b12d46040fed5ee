#pragma once

#include "plan/grouprecording.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QToolButton;
class QVBoxLayout;

namespace virad {
class WrappingLabel;
}

// The editor's "Recording" section: how the group records (continuously or
// on motion for a share of its hours), its own hours a day and retention or
// the page's, and the audio each channel adds. Folded by default, so the
// form looks as it always has until the user opens it; its fields start at
// the defaults, which record as every group did before. Folded with
// anything but the defaults, its header says what differs, so no group
// takes settings the user cannot see.
class RecordingSection : public QWidget
{
    Q_OBJECT
public:
    explicit RecordingSection(QWidget *parent = nullptr);

    GroupRecording recording() const;
    // Shows a group's recording; emits nothing.
    void setRecording(const GroupRecording &recording);
    bool isOpen() const;
    void setOpen(bool open);
    // What differs from the defaults, as the folded header says it
    // ("motion 30 %, 12 h"); empty for the defaults.
    static QString summary(const GroupRecording &recording);

signals:
    // The user changed a field.
    void recordingChanged();
    // The fields were shown or hidden.
    void openChanged(bool open);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void fieldChanged();
    void updateHeader();
    // Every spin box at least as wide as its longest text needs.
    void fitFields();

    QVBoxLayout *m_vlayoutRecording = nullptr;
    QHBoxLayout *m_hlayoutRecordingHeader = nullptr;
    QToolButton *m_btnRecording = nullptr;
    virad::WrappingLabel *m_labelRecordingSummary = nullptr;
    QWidget *m_widgetRecordingFields = nullptr;
    QGridLayout *m_gridRecording = nullptr;
    QLabel *m_labelRecordingMode = nullptr;
    QComboBox *m_comboRecordingMode = nullptr;
    QLabel *m_labelActivity = nullptr;
    QSpinBox *m_spinActivity = nullptr;
    QLabel *m_labelGroupHours = nullptr;
    QSpinBox *m_spinGroupHours = nullptr;
    QLabel *m_labelGroupRetention = nullptr;
    QSpinBox *m_spinGroupRetention = nullptr;
    QLabel *m_labelAudio = nullptr;
    QDoubleSpinBox *m_spinAudio = nullptr;
    bool m_filling = false;
    // The share typed for motion, kept while the field shows continuous
    // recording's 100 %.
    int m_motionShare = GroupRecording::ActivityLimit;
};
