/*
 * Tests DeviceEditor's add form against a catalogue written into a temporary folder. It covers the
 * starting state, how frame standard, frame rate, resolution, encoding and device type recompute
 * the suggested bitrate, how added groups are named and numbered, the scene-driven variable-rate
 * mode, folding, and editing an existing group. initTestCase writes the catalogue and points the
 * target-path override at it. init rewrites Scene.csv before every test because
 * noScenesHidesVarRate replaces it with a header-only file. cleanupTestCase resets the window
 * language to 0 and clears the override.
 */
#include "ui/deviceeditor.h"
#include "ui/scenceselector.h"

#include "tests/deviceeditorfixture.h"
#include "tests/fixturefiles.h"
#include "toolkit/core/guienvironment.h"
#include "toolkit/core/targetpath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Registered so StructDeviceItem can serve as a test data column, as editKeepsWhatUserLeft_data
// uses it.
Q_DECLARE_METATYPE(StructDeviceItem)

using namespace DeviceEditorFixture;

class tst_DeviceEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startState();
    void frameStandard_data();
    void frameStandard();
    void fractionalFrameRates_data();
    void fractionalFrameRates();
    void recommendedRateExact_data();
    void recommendedRateExact();
    void typedRateOverwritten_data();
    void typedRateOverwritten();
    void groupNames_data();
    void groupNames();
    void freedNumberReused();
    void noScenesHidesVarRate();
    void variableMode();
    void backToFixedMode();
    void collapse();
    void editHeading_data();
    void editHeading();
    void editKeepsWhatUserLeft_data();
    void editKeepsWhatUserLeft();

private:
    QTemporaryDir m_catalogue;
};

void tst_DeviceEditor::initTestCase()
{
    QVERIFY(m_catalogue.isValid());
    writeEditorCatalogue(m_catalogue.path());
    MovraGUIToolkit::SetTargetPathOverride(m_catalogue.path());
}

void tst_DeviceEditor::init()
{
    writeFile(m_catalogue.filePath(QStringLiteral("Scene.csv")), Scenes);
}

void tst_DeviceEditor::cleanupTestCase()
{
    MovraGUIToolkit::InitGuiLanguage(0);
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_DeviceEditor::startState()
{
    DeviceEditor editor;

    auto *frames = child<QComboBox>(editor, "m_comboxFrameRate");
    // The PAL list holds 22 rates with 50 first and 25 selected at index 1; after switching to
    // NTSC, index 1 holds 30.
    QCOMPARE(frames->count(), 22);
    QCOMPARE(frames->itemText(0), QStringLiteral("50"));
    QCOMPARE(frames->currentIndex(), 1);
    QCOMPARE(frames->currentText(), QStringLiteral("25"));
    // IPC, H.264, first resolution D1 at 25 frames per second.
    QCOMPARE(rateOf(editor), QStringLiteral("40"));

    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboBoxDeviceType")), QStringList({ "IPC", "DVR" }));
    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboBoxResolution")), QStringList({ "D1", "1080P" }));
    // Shown with the megapixels and the picture size.
    QCOMPARE(child<QComboBox>(editor, "m_comboBoxResolution")->itemText(1), QString::fromUtf8("1080P (2MP, 1920 × 1080)"));
    // English drops "Lumaro"; the list is sorted.
    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboxEncodingType")),
        QStringList({ "H.264", "H.265", "Zenvo" }));
    QVERIFY(child<QRadioButton>(editor, "m_radioButtonFixedRate")->isChecked());
    QVERIFY(!child<QRadioButton>(editor, "m_radioButtonVarRate")->isHidden());
    QVERIFY(child<ScenceSelector>(editor, "m_scenceSelector")->isHidden());
    QCOMPARE(child<QLineEdit>(editor, "m_lineEditChannelName")->text(), QStringLiteral("Channel Name"));
    QCOMPARE(child<QLineEdit>(editor, "m_lineEditChannelCounts")->text(), QStringLiteral("1"));
    QCOMPARE(editor.width(), 400);
    QCOMPARE(editor.getScenceSelector(), child<ScenceSelector>(editor, "m_scenceSelector"));
}

// Each row clicks the named switch buttons in order, then gives the rate at index 1, the bitrate
// and the Recorder's log. NTSC's 30 gives 40 × 30 / 25 = 48. Clicking PAL while PAL is already on
// changes and logs nothing.
void tst_DeviceEditor::frameStandard_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("NTSC") << QStringList { "m_btnOFF" } << "30"
                          << "48" << QStringList { "standard 1" };
    QTest::newRow("NTSC and back to PAL") << QStringList { "m_btnOFF", "m_btnON" } << "25"
                                          << "40" << QStringList { "standard 1", "standard 0" };
    QTest::newRow("PAL again changes nothing") << QStringList { "m_btnON" } << "25"
                                               << "40" << QStringList();
}

void tst_DeviceEditor::frameStandard()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, selected);
    QFETCH(QString, rate);
    QFETCH(QStringList, log);

    DeviceEditor editor;
    Recorder recorder(editor);
    auto *standard = child<QWidget>(editor, "PalNtscSwitch");
    // The buttons are looked up inside the switch widget, whose children they are.
    for (const QString &button : qAsConst(clicks))
        standard->findChild<QPushButton *>(button)->click();

    auto *frames = child<QComboBox>(editor, "m_comboxFrameRate");
    QCOMPARE(frames->currentIndex(), 1);
    QCOMPARE(frames->currentText(), selected);
    QCOMPARE(rateOf(editor), rate);
    QCOMPARE(recorder.log, log);
}

// Worked for position 18, half a frame: 1000 × (1/5 + 4/5 × 0.5 / 25) = 200 + 16 = 216. Position
// 17 reads as 1 frame, so 200 + 32 = 232.
void tst_DeviceEditor::fractionalFrameRates_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("rate");

    // DVR, D1 = 1000 kbps: a fifth plus four fifths scaled by f / 25.
    QTest::newRow("position 17 parses \"1\"") << 17 << "232";
    QTest::newRow("position 18 is 1/2") << 18 << "216";
    QTest::newRow("position 19 is 1/4") << 19 << "208";
    QTest::newRow("position 20 is 1/8") << 20 << "204";
    QTest::newRow("position 21 is 1/16") << 21 << "202";
}

void tst_DeviceEditor::fractionalFrameRates()
{
    QFETCH(int, position);
    QFETCH(QString, rate);

    DeviceEditor editor;
    // Index 1 switches to DVR while the resolution stays D1, whose 1000 kbps the rows rely on.
    child<QComboBox>(editor, "m_comboBoxDeviceType")->setCurrentIndex(1);
    child<QComboBox>(editor, "m_comboxFrameRate")->setCurrentIndex(position);
    QCOMPARE(rateOf(editor), rate);
}

// The indexes select device type, resolution and frame-rate position. For IPC D1, 40 × 16 / 25 =
// 25.6. For 1080P's 100 at 24 frames, 96 is shown without decimals. For DVR, a CIF figure of 10
// gives 10 × (0.2 + 0.8 × 3 / 25) = 2.96.
void tst_DeviceEditor::recommendedRateExact_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("rate");

    // The recommended figure as the cards show it: nothing cut off.
    QTest::newRow("IPC D1 at 16 frames: 25.6") << 0 << 0 << 6 << "25.6";
    QTest::newRow("IPC D1 at 8 frames: 12.96") << 0 << 0 << 11 << "12.96";
    QTest::newRow("IPC 1080P at 24 frames: 96 stays 96") << 0 << 1 << 2 << "96";
    QTest::newRow("DVR CIF at 3 frames: 2.96") << 1 << 1 << 15 << "2.96";
}

void tst_DeviceEditor::recommendedRateExact()
{
    QFETCH(int, kind);
    QFETCH(int, resolution);
    QFETCH(int, position);
    QFETCH(QString, rate);

    DeviceEditor editor;
    child<QComboBox>(editor, "m_comboBoxDeviceType")->setCurrentIndex(kind);
    child<QComboBox>(editor, "m_comboBoxResolution")->setCurrentIndex(resolution);
    child<QComboBox>(editor, "m_comboxFrameRate")->setCurrentIndex(position);
    QCOMPARE(rateOf(editor), rate);
}

// Each row changes one control after 999 was typed, and the computed figure for the new choice
// replaces it. For example, 50 frames doubles D1's 40 to 80.
void tst_DeviceEditor::typedRateOverwritten_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("rate");

    QTest::newRow("frame rate 50") << "m_comboxFrameRate" << 0 << "80";
    QTest::newRow("resolution 1080P") << "m_comboBoxResolution" << 1 << "100";
    QTest::newRow("encoding H.265") << "m_comboxEncodingType" << 1 << "20";
    QTest::newRow("device type DVR") << "m_comboBoxDeviceType" << 1 << "1000";
}

void tst_DeviceEditor::typedRateOverwritten()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, rate);

    DeviceEditor editor;
    auto *field = child<QLineEdit>(editor, "m_lineEditScenceRecommandRate");
    // The field is cleared and typed so it holds a user value, confirmed before the change.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("999"));
    QCOMPARE(field->text(), QStringLiteral("999"));

    editor.findChild<QComboBox *>(control)->setCurrentIndex(index);
    QCOMPARE(field->text(), rate);
}

// A null name leaves the default "Channel Name" in place, while an empty string clears the field
// and so gives "(1)". Each add logs the name with the group number in parentheses, after the
// "start" entry.
void tst_DeviceEditor::groupNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("default name") << QString()
                                  << QStringList { "start", "add Channel Name(1)", "add Channel Name(2)",
                                         "add Channel Name(3)" };
    QTest::newRow("empty name") << "" << QStringList { "start", "add (1)", "add (2)", "add (3)" };
    QTest::newRow("typed name") << "Gate"
                                << QStringList { "start", "add Gate(1)", "add Gate(2)", "add Gate(3)" };
}

void tst_DeviceEditor::groupNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, log);

    DeviceEditor editor;
    Recorder recorder(editor);
    // isNull, not isEmpty, separates the default row from the empty-name row.
    if (!name.isNull()) {
        auto *field = child<QLineEdit>(editor, "m_lineEditChannelName");
        field->clear();
        QTest::keyClicks(field, name);
    }
    clickAdd(editor);
    clickAdd(editor);
    clickAdd(editor);

    QCOMPARE(recorder.log, log);
    const StructDeviceItem &item = recorder.added.at(2);
    QCOMPARE(item.iChannelGroupNumber, 3);
    QCOMPARE(item.strDeviceType, QStringLiteral("IPC"));
    QCOMPARE(item.iChannelCounts, 1);
    QCOMPARE(item.strResolution, QStringLiteral("D1"));
    QCOMPARE(item.strFrameRate, QStringLiteral("25"));
    QCOMPARE(item.strScenceName, QString());
    QCOMPARE(item.strEncodeType, QStringLiteral("H.264"));
    QCOMPARE(item.dBitrate, 40.0);
    QCOMPARE(item.strReserved, QString());
    QCOMPARE(item.bReserved, false);
}

// Groups 1 to 3 are added, and reporting 2 as deleted makes the next add take 2 again. Reporting 0
// afterwards makes the next add take 1. log.mid(4) skips "start" and the first three adds.
void tst_DeviceEditor::freedNumberReused()
{
    DeviceEditor editor;
    Recorder recorder(editor);
    clickAdd(editor);
    clickAdd(editor);
    clickAdd(editor);

    // As the device list reports a deleted group.
    QVERIFY(QMetaObject::invokeMethod(&editor, "OnDeleteChannelGroupNumber", Q_ARG(int, 2)));
    clickAdd(editor);
    QVERIFY(QMetaObject::invokeMethod(&editor, "OnDeleteChannelGroupNumber", Q_ARG(int, 0)));
    clickAdd(editor);

    QCOMPARE(recorder.log.mid(4), QStringList({ "add Channel Name(2)", "add Channel Name(1)" }));
}

void tst_DeviceEditor::noScenesHidesVarRate()
{
    // A Scene.csv with only its header leaves no scene to choose, so the variable-rate option is
    // hidden.
    writeFile(m_catalogue.filePath(QStringLiteral("Scene.csv")), SceneHeader);
    DeviceEditor editor;

    QVERIFY(child<QRadioButton>(editor, "m_radioButtonVarRate")->isHidden());
    QCOMPARE(child<QListWidget>(editor, "m_listWidgetScences")->count(), 0);
}

void tst_DeviceEditor::variableMode()
{
    DeviceEditor editor;
    // Shown because the isVisible checks below need a shown window.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Recorder recorder(editor);

    // Variable rate hides the frame rate and shows the scene selector. Resolutions, encodings and
    // the 1856 rate then come from scene 0, not from the fixed-rate lists.
    child<QRadioButton>(editor, "m_radioButtonVarRate")->click();

    QVERIFY(child<ScenceSelector>(editor, "m_scenceSelector")->isVisible());
    QVERIFY(child<QComboBox>(editor, "m_comboxFrameRate")->isHidden());
    QVERIFY(child<QLabel>(editor, "m_labelFrameRate")->isHidden());
    QVERIFY(child<QComboBox>(editor, "m_comboxEncodingType")->isVisible());
    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboBoxResolution")), QStringList({ "1080P", "D1" }));
    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboxEncodingType")), QStringList({ "H.264", "H.265" }));
    QCOMPARE(rateOf(editor), QStringLiteral("1856"));

    child<QComboBox>(editor, "m_comboxEncodingType")->setCurrentIndex(1);
    QCOMPARE(rateOf(editor), QStringLiteral("900"));
    // Picking D1 narrows the encodings to H.264 alone.
    child<QComboBox>(editor, "m_comboBoxResolution")->setCurrentIndex(1);
    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboxEncodingType")), QStringList({ "H.264" }));
    QCOMPARE(rateOf(editor), QStringLiteral("500"));

    // Another scene through its button, then a variable-rate group.
    QTest::mouseClick(sceneButton(editor, 1), Qt::LeftButton);
    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboBoxResolution")), QStringList({ "720P" }));
    QCOMPARE(rateOf(editor), QStringLiteral("777"));
    clickAdd(editor);
    QCOMPARE(recorder.added.size(), 1);
    QCOMPARE(recorder.added.at(0).strScenceName, QStringLiteral("Street"));
    // A variable-rate group saves an empty frame rate and the scene's name; its encoding is the
    // H.265 picked earlier.
    QCOMPARE(recorder.added.at(0).strFrameRate, QString());
    QCOMPARE(recorder.added.at(0).strEncodeType, QStringLiteral("H.265"));
    QCOMPARE(recorder.added.at(0).dBitrate, 777.0);

    // Leaving and re-entering variable mode applies scene 0, although the
    // selector still shows the other scene checked.
    child<QRadioButton>(editor, "m_radioButtonFixedRate")->click();
    child<QRadioButton>(editor, "m_radioButtonVarRate")->click();
    QVERIFY(sceneButton(editor, 1)->isChecked());
    QCOMPARE(rateOf(editor), QStringLiteral("1856"));
    clickAdd(editor);
    QCOMPARE(recorder.added.at(1).strScenceName, QStringLiteral("Office"));
}

void tst_DeviceEditor::backToFixedMode()
{
    DeviceEditor editor;
    child<QComboBox>(editor, "m_comboBoxDeviceType")->setCurrentIndex(1);
    child<QRadioButton>(editor, "m_radioButtonVarRate")->click();
    // After the round trip the encodings are the full fixed list again, and the rate is recomputed
    // for DVR D1 at 25 frames.
    child<QRadioButton>(editor, "m_radioButtonFixedRate")->click();

    QVERIFY(child<ScenceSelector>(editor, "m_scenceSelector")->isHidden());
    QVERIFY(!child<QComboBox>(editor, "m_comboxFrameRate")->isHidden());
    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboxEncodingType")),
        QStringList({ "H.264", "H.265", "Zenvo" }));
    // The resolutions of the chosen kind, DVR, and its computed rate.
    QCOMPARE(itemsOf(child<QComboBox>(editor, "m_comboBoxResolution")), QStringList({ "D1", "CIF" }));
    QCOMPARE(rateOf(editor), QStringLiteral("1000"));
}

void tst_DeviceEditor::collapse()
{
    DeviceEditor editor;
    auto *spread = child<QCheckBox>(editor, "m_checkBoxSpread");

    // Checking m_checkBoxSpread folds the editor to 34 px with verticalFrame showing; unchecking
    // sets 390 px and brings the add form back.
    spread->setChecked(true);
    QCOMPARE(editor.width(), 34);
    QVERIFY(child<QWidget>(editor, "m_verticalWidgetAddBorder")->isHidden());
    QVERIFY(!child<QWidget>(editor, "verticalFrame")->isHidden());

    spread->setChecked(false);
    QCOMPARE(editor.width(), 390);
    QVERIFY(!child<QWidget>(editor, "m_verticalWidgetAddBorder")->isHidden());
    QVERIFY(child<QWidget>(editor, "verticalFrame")->isHidden());
}

namespace {

// The group the editor saves, by its replace signal.
StructDeviceItem savedGroup(DeviceEditor &editor)
{
    StructDeviceItem saved;
    // Qt lets a functor take fewer arguments than the signal sends. The connection is direct, so
    // saved is filled during clickAdd, before it returns.
    QObject::connect(&editor, &DeviceEditor::signalReplaceDevice, &editor,
        [&saved](long long, const StructDeviceItem &item) { saved = item; });
    clickAdd(editor);
    return saved;
}

// An IPC group numbered 3 with four channels at 30 frames; encoding, resolution and rate vary per
// test.
StructDeviceItem fixedGroup(const QString &encoding, const QString &resolution, double kbps)
{
    StructDeviceItem group;
    group.strDeviceType = QStringLiteral("IPC");
    group.strChannelName = QStringLiteral("Dock Cams(3)");
    group.iChannelGroupNumber = 3;
    group.iChannelCounts = 4;
    group.strResolution = resolution;
    group.strFrameRate = QStringLiteral("30");
    group.strEncodeType = encoding;
    group.dBitrate = kbps;
    return group;
}

} // namespace

void tst_DeviceEditor::editHeading_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("adding");
    QTest::addColumn<QString>("editing");

    QTest::newRow("English") << "en" << "Add Device" << "Edit Group";
    QTest::newRow("Chinese") << "zh" << QString::fromUtf8("添加设备") << QString::fromUtf8("编辑设备组");
}

// The heading says what the form does: editing a group, then adding again
// once the edit is saved or cancelled.
void tst_DeviceEditor::editHeading()
{
    QFETCH(QString, language);
    QFETCH(QString, adding);
    QFETCH(QString, editing);

    // The translator is installed before the editor is built and removed at the end, so later
    // tests run untranslated.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("orvane_%1.qm").arg(language),
        QLatin1String(ORVANE_STAGE_DIR) + QStringLiteral("/translations")));
    QCoreApplication::installTranslator(&translator);

    DeviceEditor editor;
    auto *heading = child<QLabel>(editor, "m_label_AddDevice");
    QCOMPARE(heading->text(), adding);

    // Both cancelling and saving through savedGroup must return the heading to the adding text.
    editor.beginEdit(3, fixedGroup(QStringLiteral("H.264"), QStringLiteral("D1"), 48));
    QCOMPARE(heading->text(), editing);
    editor.cancelEdit();
    QCOMPARE(heading->text(), adding);

    editor.beginEdit(3, fixedGroup(QStringLiteral("H.264"), QStringLiteral("D1"), 48));
    QCOMPARE(heading->text(), editing);
    savedGroup(editor);
    QVERIFY(!editor.isEditing());
    QCOMPARE(heading->text(), adding);

    QCoreApplication::removeTranslator(&translator);
}

void tst_DeviceEditor::editKeepsWhatUserLeft_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<StructDeviceItem>("group");
    QTest::addColumn<QString>("shownEncoding");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<StructDeviceItem>("saved");

    // Language 1 shows Zenvo as Lumaro and language 0 shows Lumaro as Zenvo, yet the saved
    // encoding keeps the plan's name. The rates 4751.36 and 14.4, and the unlisted 4K, must come
    // back unchanged rather than recomputed.
    const StructDeviceItem englishZenvo = fixedGroup(QStringLiteral("Zenvo"), QStringLiteral("1080P"), 4751.36);
    StructDeviceItem renamed = englishZenvo;
    renamed.strChannelName = QStringLiteral("Gate(3)");

    QTest::newRow("an English plan's Zenvo group saved unchanged in Chinese")
        << 1 << englishZenvo << "Lumaro" << QString() << englishZenvo;
    QTest::newRow("an English plan's Zenvo group renamed in Chinese")
        << 1 << englishZenvo << "Lumaro" << "Gate" << renamed;
    const StructDeviceItem chineseLumaro = fixedGroup(QStringLiteral("Lumaro"), QStringLiteral("D1"), 14.4);
    QTest::newRow("a Chinese plan's Lumaro group saved unchanged in English")
        << 0 << chineseLumaro << "Zenvo" << QString() << chineseLumaro;
    // A resolution the catalogue does not list stays as the plan has it.
    const StructDeviceItem unlisted = fixedGroup(QStringLiteral("H.265"), QStringLiteral("4K"), 9000);
    QTest::newRow("a resolution the catalogue lacks") << 0 << unlisted << "H.265" << QString() << unlisted;
}

// Editing an opened group changes only what the user changed: the encoding
// shows under the window language's name and keeps the plan's, and the
// rate and texts the form cannot show exactly stay as they were.
void tst_DeviceEditor::editKeepsWhatUserLeft()
{
    QFETCH(int, language);
    QFETCH(StructDeviceItem, group);
    QFETCH(QString, shownEncoding);
    QFETCH(QString, newName);
    QFETCH(StructDeviceItem, saved);

    // The language is set before the editor is built, so the encoding list uses its names.
    MovraGUIToolkit::InitGuiLanguage(language);
    DeviceEditor editor;
    editor.beginEdit(3, group);
    QCOMPARE(child<QComboBox>(editor, "m_comboxEncodingType")->currentText(), shownEncoding);
    // An empty newName leaves the loaded name; otherwise the typed name replaces it, and saving
    // appends the group number, giving "Gate(3)".
    if (!newName.isEmpty()) {
        auto *name = child<QLineEdit>(editor, "m_lineEditChannelName");
        name->selectAll();
        QTest::keyClicks(name, newName);
    }

    const StructDeviceItem result = savedGroup(editor);
    // Reset before the comparisons, because a failing QCOMPARE returns at once and would otherwise
    // leave the language set.
    MovraGUIToolkit::InitGuiLanguage(0);
    QCOMPARE(result.strChannelName, saved.strChannelName);
    QCOMPARE(result.strEncodeType, saved.strEncodeType);
    QCOMPARE(result.dBitrate, saved.dBitrate);
    QCOMPARE(result.strResolution, saved.strResolution);
    QCOMPARE(result.strFrameRate, saved.strFrameRate);
    QCOMPARE(result.strDeviceType, saved.strDeviceType);
    QCOMPARE(result.iChannelCounts, saved.iChannelCounts);
    QCOMPARE(result.iChannelGroupNumber, saved.iChannelGroupNumber);
}

// QTEST_MAIN creates the QApplication the editor's widgets need.
QTEST_MAIN(tst_DeviceEditor)
#include "tst_deviceeditor.moc"
