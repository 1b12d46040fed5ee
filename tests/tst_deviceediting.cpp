/*
 * Drives a DeviceEditor through editing an existing group and checks what it reports and shows
 * afterwards. initTestCase writes a catalogue into a temporary folder and points the target-path
 * override at it, so every editor built later reads those tables; cleanupTestCase clears the
 * override again. The tests show editors where visibility or key focus matters, click and type
 * into named children found through the fixture's child helper, and capture signals with a lambda,
 * a QSignalSpy or a Recorder.
 */
#include "ui/deviceeditor.h"
#include "ui/recordingsection.h"

#include "tests/deviceeditorfixture.h"
#include "tests/fixturefiles.h"
#include "toolkit/core/targetpath.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// QSignalSpy stores each signal argument in a QVariant, so StructDeviceItem must be a registered
// metatype for the spy on signalReplaceDevice.
Q_DECLARE_METATYPE(StructDeviceItem)

using namespace DeviceEditorFixture;

// Editing a group in the device editor and how the editor's recording
// section starts the next group.
class tst_DeviceEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void editEndsWithNewGroupRecording_data();
    void editEndsWithNewGroupRecording();
    void escapeCancelsEdit();
    void foldedHeaderSaysRecording_data();
    void foldedHeaderSaysRecording();
    void deviceTypeKeepsResolution_data();
    void deviceTypeKeepsResolution();
    void typedRateWithDecimals();

private:
    QTemporaryDir m_catalogue;
};

namespace {

// Builds a motion-mode recording; any GroupRecording field not set here keeps its default.
GroupRecording motionRecording(int percent, int hours, int days, double audio)
{
    GroupRecording recording;
    recording.mode = GroupRecording::Mode::Motion;
    recording.activityPercent = percent;
    recording.hoursPerDay = hours;
    recording.retentionDays = days;
    recording.audioKbps = audio;
    return recording;
}

// An IPC group numbered 3 with four channels at D1, 25 frames, H.264 and 40 kbps, used as the
// group under edit.
StructDeviceItem dockGroup()
{
    StructDeviceItem group;
    group.strDeviceType = QStringLiteral("IPC");
    group.strChannelName = QStringLiteral("Dock Cams(3)");
    group.iChannelGroupNumber = 3;
    group.iChannelCounts = 4;
    group.strResolution = QStringLiteral("D1");
    group.strFrameRate = QStringLiteral("25");
    group.strEncodeType = QStringLiteral("H.264");
    group.dBitrate = 40;
    return group;
}

} // namespace

// writeEditorCatalogue fills the folder first. The DVR H.264 table is then overwritten so the
// recorder offers CIF, D1 and 720P at 10, 1000 and 2000 kbps.
void tst_DeviceEditing::initTestCase()
{
    QVERIFY(m_catalogue.isValid());
    writeEditorCatalogue(m_catalogue.path());
    // The recorder lists CIF first: a kind change that loses the resolution
    // shows CIF.
    writeFile(m_catalogue.filePath(QStringLiteral("DVRBitrate/H.264.csv")), "CIF,10\nD1,1000\n720P,2000\n");
    writeFile(m_catalogue.filePath(QStringLiteral("Scene.csv")), Scenes);
    // Set last, so every editor the tests construct reads its tables from this folder.
    MovraGUIToolkit::SetTargetPathOverride(m_catalogue.path());
}

void tst_DeviceEditing::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

// Four endings crossed with two starting recordings give eight rows. The user's own setting
// differs from the defaults, so an editor that fell back to the defaults would fail those rows.
void tst_DeviceEditing::editEndsWithNewGroupRecording_data()
{
    QTest::addColumn<GroupRecording>("beforeEdit");
    QTest::addColumn<QString>("ending");

    const GroupRecording defaults;
    const GroupRecording userSet = motionRecording(50, 0, 0, 32);
    for (const char *ending : { "save", "cancel button", "escape", "plan cancels" }) {
        QTest::addRow("defaults, then an edit ended by %s", ending) << defaults << QString::fromLatin1(ending);
        QTest::addRow("the user's own setting, then an edit ended by %s", ending)
            << userSet << QString::fromLatin1(ending);
    }
}

// A motion group edited leaves its recording in the folded section only
// while it is edited: the next group added records as the section held for
// new groups before, the defaults unless the user set them.
void tst_DeviceEditing::editEndsWithNewGroupRecording()
{
    QFETCH(GroupRecording, beforeEdit);
    QFETCH(QString, ending);

    DeviceEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // This is the recording the section holds for new groups; the test expects it back once the
    // edit ends.
    editor.setRecording(beforeEdit);
    const GroupRecording edited = motionRecording(30, 12, 0, 0);
    GroupRecording saved;
    QObject::connect(&editor, &DeviceEditor::signalReplaceDevice, &editor,
        [&saved](long long, const StructDeviceItem &, const GroupRecording &recording) { saved = recording; });

    // beginEdit puts the edited group's recording into the section, which the next check confirms.
    editor.beginEdit(3, dockGroup(), edited);
    QCOMPARE(editor.recording(), edited);
    // The branches end the edit by the add button (which saves while editing), the cancel button,
    // Esc in a line edit, or a direct cancelEdit call.
    if (ending == QLatin1String("save"))
        clickAdd(editor);
    else if (ending == QLatin1String("cancel button"))
        child<QPushButton>(editor, "m_btnCancelEdit")->click();
    else if (ending == QLatin1String("escape"))
        QTest::keyClick(child<QLineEdit>(editor, "m_lineEditChannelName"), Qt::Key_Escape);
    else
        editor.cancelEdit();

    QVERIFY(!editor.isEditing());
    if (ending == QLatin1String("save"))
        QCOMPARE(saved, edited);
    // Whatever the ending, the section is back at the pre-edit recording, so the edited recording
    // never reaches the next new group.
    QCOMPARE(editor.recording(), beforeEdit);
}

// Esc in any field ends the edit: the plan hears nothing, the form adds
// again.
void tst_DeviceEditing::escapeCancelsEdit()
{
    DeviceEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Recorder recorder(editor);
    QSignalSpy replaced(&editor, &DeviceEditor::signalReplaceDevice);

    editor.beginEdit(3, dockGroup(), motionRecording(30, 12, 0, 0));
    auto *counts = child<QLineEdit>(editor, "m_lineEditChannelCounts");
    counts->selectAll();
    // The count is changed before Esc, which shows that Esc discards the unsaved change instead of
    // saving it.
    QTest::keyClicks(counts, QStringLiteral("9"));
    QTest::keyClick(counts, Qt::Key_Escape);

    QVERIFY(!editor.isEditing());
    QCOMPARE(replaced.count(), 0);
    QVERIFY(recorder.log.isEmpty());
    QCOMPARE(child<QLabel>(editor, "m_label_AddDevice")->text(), QStringLiteral("Add Device"));
    QCOMPARE(child<QPushButton>(editor, "m_btnAddDevice")->text(), QStringLiteral("+ Add"));
    QVERIFY(child<QPushButton>(editor, "m_btnCancelEdit")->isHidden());

    // Not editing, Esc does nothing.
    QTest::keyClick(counts, Qt::Key_Escape);
    // Outside an edit, the same key must leave the Recorder's log empty.
    QVERIFY(recorder.log.isEmpty());
}

// The header button reads "Recording" alone for defaults and "Recording:" otherwise. The summary
// names only the parts that differ: mode with percent and hours, then days, then audio.
void tst_DeviceEditing::foldedHeaderSaysRecording_data()
{
    QTest::addColumn<GroupRecording>("recording");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("summary");

    QTest::newRow("defaults say nothing more") << GroupRecording() << "Recording" << QString();
    QTest::newRow("motion 30 %, 12 h") << motionRecording(30, 12, 0, 0) << "Recording:"
                                      << "motion 30 %, 12 h";
    GroupRecording kept;
    kept.retentionDays = 30;
    QTest::newRow("continuous, kept 30 days") << kept << "Recording:" << "30 d";
    GroupRecording audio;
    audio.audioKbps = 64;
    QTest::newRow("audio alone") << audio << "Recording:" << "audio 64 kbps";
    QTest::newRow("everything") << motionRecording(100, 24, 3650, 1024) << "Recording:"
                                << "motion 100 %, 24 h, 3650 d, audio 1024 kbps";
}

// Folded, the section's header tells how the group will record whenever that
// is not the defaults; open, the fields say it.
void tst_DeviceEditing::foldedHeaderSaysRecording()
{
    QFETCH(GroupRecording, recording);
    QFETCH(QString, button);
    QFETCH(QString, summary);

    DeviceEditor editor;
    editor.show();
    // Shown because isVisible is false for every widget of a window that is not shown, and the
    // label's visibility is what this test checks.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *section = child<RecordingSection>(editor, "m_recordingSection");
    auto *header = child<QToolButton>(editor, "m_btnRecording");
    auto *label = child<QLabel>(editor, "m_labelRecordingSummary");
    editor.setRecording(recording);

    QVERIFY(!section->isOpen());
    QCOMPARE(header->text(), button);
    QCOMPARE(label->text(), summary);
    QCOMPARE(label->isVisible(), !summary.isEmpty());

    // Opening hides the summary label whatever it says; folding again restores the earlier
    // visibility.
    section->setOpen(true);
    QVERIFY(!label->isVisible());
    section->setOpen(false);
    QCOMPARE(label->isVisible(), !summary.isEmpty());
}

// D1 exists in the recorder list and keeps its 1000 kbps. 1080P does not, so the recorder's first
// resolution, CIF at 10 kbps, replaces it.
void tst_DeviceEditing::deviceTypeKeepsResolution_data()
{
    QTest::addColumn<QString>("ipcResolution");
    QTest::addColumn<QString>("dvrResolution");
    QTest::addColumn<QString>("rate");

    QTest::newRow("D1 is a recorder resolution too") << "D1" << "D1" << "1000";
    QTest::newRow("1080P is not: the recorder's first") << "1080P" << "CIF" << "10";
}

void tst_DeviceEditing::deviceTypeKeepsResolution()
{
    QFETCH(QString, ipcResolution);
    QFETCH(QString, dvrResolution);
    QFETCH(QString, rate);

    DeviceEditor editor;
    auto *resolution = child<QComboBox>(editor, "m_comboBoxResolution");
    // The list shows "D1 (0.4MP, 704 x 576)" and keeps the catalogue's name.
    resolution->setCurrentIndex(resolution->findData(ipcResolution));
    QCOMPARE(resolution->currentData().toString(), ipcResolution);

    // Index 1 is DVR, since the device-type list is IPC then DVR.
    child<QComboBox>(editor, "m_comboBoxDeviceType")->setCurrentIndex(1);
    QCOMPARE(resolution->currentData().toString(), dvrResolution);
    QCOMPARE(rateOf(editor), rate);
}

// A rate with decimals, as the cards show one, is typed and added as it is.
void tst_DeviceEditing::typedRateWithDecimals()
{
    DeviceEditor editor;
    Recorder recorder(editor);
    auto *rate = child<QLineEdit>(editor, "m_lineEditScenceRecommandRate");
    rate->selectAll();
    // The field accepts the decimal point. The added group carries 2457.6 as a double, not rounded
    // to a whole rate.
    QTest::keyClicks(rate, QStringLiteral("2457.6"));
    QCOMPARE(rate->text(), QStringLiteral("2457.6"));
    clickAdd(editor);
    QCOMPARE(recorder.added.size(), 1);
    QCOMPARE(recorder.added.first().dBitrate, 2457.6);
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(tst_DeviceEditing)
#include "tst_deviceediting.moc"
