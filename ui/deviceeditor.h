#pragma once

#include "catalogue/devicerecords.h"
#include "plan/grouprecording.h"
#include "plan/plantypes.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class BitrateCalculator;
class DeviceConfigReader;
class DeviceInfoManager;
class OrvaneMainPage;
class QComboBox;
class QKeyEvent;
class QLabel;
class QObject;
class QPushButton;

namespace Ui {
class DeviceEditor;
}

namespace virad {
class WrappingLabel;
}

// The form where the user describes a device group and adds it to the list:
// kind, name, channel count, and either fixed rate (resolution, frame rate,
// encoding; the bitrate is computed) or variable rate (scene, resolution,
// encoding; the bitrate comes from the scene table). The recommended rate
// stays editable. A switch picks the PAL or NTSC frame-rate list.
class DeviceEditor : public QWidget
{
    Q_OBJECT
    // The main window wires the private slots to the device list.
    friend class OrvaneMainPage;

public:
    explicit DeviceEditor(QWidget *parent = nullptr);
    ~DeviceEditor() override;

    // An opened plan: the frame list of its standard without converting any
    // group.
    void setFrameStandardQuietly(FrameStandard standard);
    // The standard the PAL/NTSC switch shows.
    FrameStandard shownFrameStandard() const;
    // The group numbers in use are exactly these (a plan arrived or came
    // back by an undo); a number the plan holds is never handed out again.
    void followGroupNumbers(const QVector<int> &numbers);
    void takeGroupNumber(int number);

    // Editing a group: its values and its recording go into the form, "+ Add"
    // reads "Save Changes" and saving emits signalReplaceDevice with the
    // group's number and recording. Whichever way the edit ends (saved,
    // cancelled, Esc), the recording section goes back to what it held for
    // new groups before: an edited group's recording never passes to the
    // next group added.
    void beginEdit(long long id, const StructDeviceItem &group,
        const GroupRecording &recording = GroupRecording());
    // How the next group added, or the group edited, records: the folded
    // "Recording" section.
    GroupRecording recording() const;
    void setRecording(const GroupRecording &recording);
    void cancelEdit();
    bool isEditing() const { return m_editId != 0; }
    long long editedId() const { return m_editId; }
    // Folded to its narrow strip, as by the fold check box.
    bool isFolded() const;
    void setFolded(bool folded);
    // Compact: the form's gaps close up, for windows too low for it
    // otherwise. compactSaving() is the height that saves.
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }
    int compactSaving() const;

signals:
    void signalAddDevice(const StructDeviceItem &item);
    void signalAppStart();
    void signalCurrentFrameStandard(int index);
    void signalReplaceDevice(long long id, const StructDeviceItem &item, const GroupRecording &recording);

public slots:
    void setDeviceTypes(QVector<StructDeviceType> deviceTypes);
    void setDeviceResolutions(QMap<int, QString> deviceTypes);
    void setScenceRecommandRateText(QString rate);
    void OnRateSelected();
    QObject *getScenceSelector();
    void OnSpreadChanged(bool spread);
    void OnFrametareStandardPAL();
    void OnFrametareStandardNTSC();

protected:
    // Esc cancels an edit.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void OnDeviceTypeChanged(int index);
    void OnResolutionChanged(int index);
    void OnFixedRateFrameRateChanged(int index);
    void OnEncodingTypeChanged(int index);
    void OnScenceChanged(int scenceType);
    void OnBtnAddDeviceClicked();
    void OnDeleteChannelGroupNumber(int iChannelGroupNumber);
    void OnSetFrameByStandard(int index);

private:
    // The scene list's least height for the editor's room and its open
    // recording fields.
    void fitScenceSelector();
    void initControls();
    void initConnections();
    void enterFixedRateMode();
    void refreshFixedRate();
    void refreshVarRateEncodings();
    void refreshVarRateRecommendation();
    // The picture and the recommended rate of one scene combination.
    void applyScence(const QString &scence, const QString &encoding, const QString &resolution);
    bool isFixedRateMode() const;
    // The form as a group record under the given number.
    StructDeviceItem formRecord(int groupNumber) const;
    // The group being edited as the user left it: only the fields changed
    // in the form differ from the group as it was.
    StructDeviceItem editedRecord() const;
    void saveEdit();
    static void selectText(QComboBox *box, const QString &text);
    static void selectEncoding(QComboBox *box, const QString &encoding);
    // The small labels under the channel-count and rate fields that say why
    // "+ Add" refused a group; hidden until then.
    void addFieldHints();
    // False, with the reason shown next to the field, for a group that could
    // not be recorded: no channel, or a rate below 1 kbps.
    bool checkGroupPossible(int channels, double kbps);
    void showRateHint(const QString &text);

    // Resolutions are refilled while disconnected but reconnected before the
    // items go in, so the first item runs OnResolutionChanged.
    void refillResolutionsNotifying(const QStringList &resolutions);
    void refillResolutionsQuietly(const QStringList &resolutions);
    void refillEncodingsQuietly(const QStringList &encodings);
    // The list shows each resolution with its megapixels and picture size;
    // the catalogue's name stays in the item, as groups and files keep it.
    void addResolutions(const QStringList &resolutions);
    QString currentResolution() const;
    void connectResolutionList();
    void connectEncodingList();

    DeviceInfoManager *m_pDeviceInfoManager = nullptr;
    std::unique_ptr<BitrateCalculator> m_pBitrateCalculator;
    std::unique_ptr<DeviceConfigReader> m_pDeviceConfigReader;
    std::unique_ptr<Ui::DeviceEditor> ui;
    int m_iCurrentScence = 0;
    bool m_bAppStarted = false;
    bool m_compact = false;
    long long m_editId = 0;
    int m_editGroupNumber = 0;
    // The group as it came in, and the form as it showed it.
    StructDeviceItem m_editOriginal;
    StructDeviceItem m_editLoaded;
    // The recording section as it was for new groups when the edit began.
    GroupRecording m_newGroupRecording;
    QPushButton *m_btnCancelEdit = nullptr;
    // The rate field holds the scene table's "no such row" answer.
    bool m_bScenceHasNoRate = false;
    virad::WrappingLabel *m_labelChannelCountsHint = nullptr;
    virad::WrappingLabel *m_labelRateHint = nullptr;
};
