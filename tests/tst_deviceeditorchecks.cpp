/*
 * Drives a shown DeviceEditor through its add button with refused field values and checks three
 * things: no group leaves the editor, the hint labels beside the channel-count and rate fields
 * show the expected reason, and mending the fields hides the hints and lets the add go through.
 * initTestCase writes the editor catalogue into a temporary directory and points the target-path
 * override at it, so the editor reads that catalogue. init rewrites Scene.csv before each test
 * because sceneWithoutRate replaces it partway through. cleanupTestCase clears the override.
 * refusedEdit repeats the refusal check while an existing group is being edited.
 */
#include "ui/deviceeditor.h"

#include "tests/deviceeditorfixture.h"
#include "toolkit/core/targetpath.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace DeviceEditorFixture;

// The editor refuses a group that would count nothing or take from the total,
// and says why beside the field in question.
class tst_DeviceEditorChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void refusedGroup_data();
    void refusedGroup();
    void sceneWithoutRate();
    void refusedEdit();

private:
    // Shared by every test in the run: initTestCase fills it, and the path override points at it
    // until cleanupTestCase.
    QTemporaryDir m_catalogue;
};

void tst_DeviceEditorChecks::initTestCase()
{
    // Without a usable directory the catalogue cannot be written, and every test would read
    // nothing.
    QVERIFY(m_catalogue.isValid());
    writeEditorCatalogue(m_catalogue.path());
    MovraGUIToolkit::SetTargetPathOverride(m_catalogue.path());
}

void tst_DeviceEditorChecks::init()
{
    // Restores the fixture's scene table before each test, because the directory is shared and
    // sceneWithoutRate overwrites Scene.csv.
    writeFile(m_catalogue.filePath(QStringLiteral("Scene.csv")), Scenes);
}

void tst_DeviceEditorChecks::cleanupTestCase()
{
    // Undoes the override set in initTestCase before the temporary directory is removed.
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_DeviceEditorChecks::refusedGroup_data()
{
    // Each row gives the text typed into the two fields and the reason each hint should show; an
    // empty expected hint means that label must stay hidden.
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("channelHint");
    QTest::addColumn<QString>("rateHint");

    const QString noChannel = QStringLiteral("At least 1 channel.");
    const QString noRate = QStringLiteral("Enter a rate of at least 1 kbps.");
    QTest::newRow("0 channels") << "0"
                                << "40" << noChannel << QString();
    QTest::newRow("empty channel count") << ""
                                         << "40" << noChannel << QString();
    QTest::newRow("empty rate") << "4"
                                << "" << QString() << noRate;
    QTest::newRow("0 kbps") << "4"
                            << "0" << QString() << noRate;
    // 0.5 and 1e-300 are above zero but below 1, so the rule is at least 1 kbps, not merely
    // positive.
    QTest::newRow("0.5 kbps") << "4"
                              << "0.5" << QString() << noRate;
    QTest::newRow("1e-300 kbps") << "4"
                                 << "1e-300" << QString() << noRate;
    QTest::newRow("negative rate") << "4"
                                   << "-5" << QString() << noRate;
    // Both fields are bad here and both reasons must appear, so the checks do not stop at the
    // first bad field.
    QTest::newRow("neither") << ""
                             << "" << noChannel << noRate;
}

void tst_DeviceEditorChecks::refusedGroup()
{
    QFETCH(QString, channels);
    QFETCH(QString, rate);
    QFETCH(QString, channelHint);
    QFETCH(QString, rateHint);

    DeviceEditor editor;
    editor.show();
    // The editor must be exposed for isVisible on the hint labels to mean anything, because a
    // child of a hidden window always reports not visible.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Recorder recorder(editor);
    auto *channelHintLabel = child<QLabel>(editor, "m_labelChannelCountsHint");
    auto *rateHintLabel = child<QLabel>(editor, "m_labelRateHint");
    // Both hints start hidden, so a visible hint afterwards can only come from the refused press.
    QVERIFY(!channelHintLabel->isVisible());
    QVERIFY(!rateHintLabel->isVisible());

    // setText does not emit textEdited, whereas the repair below types with keyClicks, which does.
    child<QLineEdit>(editor, "m_lineEditChannelCounts")->setText(channels);
    child<QLineEdit>(editor, "m_lineEditScenceRecommandRate")->setText(rate);
    clickAdd(editor);

    // Nothing leaves the editor, not even the start of the list.
    QCOMPARE(recorder.log, QStringList());
    // Visibility follows the row; the text is compared only when that row expects a hint.
    QCOMPARE(channelHintLabel->isVisible(), !channelHint.isEmpty());
    if (!channelHint.isEmpty())
        QCOMPARE(channelHintLabel->text(), channelHint);
    QCOMPARE(rateHintLabel->isVisible(), !rateHint.isEmpty());
    if (!rateHint.isEmpty())
        QCOMPARE(rateHintLabel->text(), rateHint);

    // Mending the fields by hand clears the reasons, and the next group is
    // the first one: the refused press took no group number.
    auto *countField = child<QLineEdit>(editor, "m_lineEditChannelCounts");
    // The field is cleared first so the typed digit replaces the refused value instead of being
    // appended; in the 0 channels row the field would otherwise read 02.
    countField->clear();
    QTest::keyClicks(countField, "2");
    auto *rateField = child<QLineEdit>(editor, "m_lineEditScenceRecommandRate");
    rateField->clear();
    QTest::keyClicks(rateField, "64");
    QVERIFY(!channelHintLabel->isVisible());
    QVERIFY(!rateHintLabel->isVisible());
    clickAdd(editor);
    // Channel Name(1) shows that group number 1 was still free after the refused press.
    QCOMPARE(recorder.log, QStringList({ "start", "add Channel Name(1)" }));
    // The 64 typed by hand reaches the added item as its bitrate.
    QCOMPARE(recorder.added.at(0).dBitrate, 64.0);
}

void tst_DeviceEditorChecks::sceneWithoutRate()
{
    DeviceEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Recorder recorder(editor);
    // In variable-rate mode the rate field is filled from the scene clicked below instead of being
    // typed.
    child<QRadioButton>(editor, "m_radioButtonVarRate")->click();
    auto *rateHint = child<QLabel>(editor, "m_labelRateHint");
    QVERIFY(!rateHint->isVisible());

    // An import replaced the table after the scene list was read: "Street"
    // is gone, and the reader answers -1 for it.
    writeFile(m_catalogue.filePath(QStringLiteral("Scene.csv")),
        SceneHeader + "Office,H.264,1080P,1856,office.png\n");
    // The rate is looked up when the button is clicked, so the rewritten table is the one that
    // answers.
    QTest::mouseClick(sceneButton(editor, 1), Qt::LeftButton);
    // The -1 goes into the rate field as it is; the hint, not the field, carries the reason.
    QCOMPARE(rateOf(editor), QStringLiteral("-1"));
    const QString noSceneRate = QStringLiteral("This scene has no rate for this resolution and encoding.");
    QVERIFY(rateHint->isVisible());
    QCOMPARE(rateHint->text(), noSceneRate);

    // A rate of -1 is refused like any rate below 1, and the same reason stays on screen.
    clickAdd(editor);
    QCOMPARE(recorder.log, QStringList());
    QVERIFY(rateHint->isVisible());
    QCOMPARE(rateHint->text(), noSceneRate);

    // A scene that has its rate takes the reason away and adds.
    QTest::mouseClick(sceneButton(editor, 0), Qt::LeftButton);
    // Office is still in the rewritten table with 1856, so the lookup succeeds and the hint goes
    // away.
    QCOMPARE(rateOf(editor), QStringLiteral("1856"));
    QVERIFY(!rateHint->isVisible());
    clickAdd(editor);
    QCOMPARE(recorder.log, QStringList({ "start", "add Channel Name(1)" }));
}

void tst_DeviceEditorChecks::refusedEdit()
{
    DeviceEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // While editing, a press of add replaces a group through signalReplaceDevice instead of adding
    // one, so the spy counts replacements.
    QSignalSpy replaced(&editor, &DeviceEditor::signalReplaceDevice);
    StructDeviceItem group;
    group.strDeviceType = QStringLiteral("IPC");
    group.strChannelName = QStringLiteral("Gate(1)");
    group.iChannelCounts = 4;
    group.dBitrate = 40;
    group.strResolution = QStringLiteral("D1");
    group.strFrameRate = QStringLiteral("25");
    group.strEncodeType = QStringLiteral("H.264");
    group.iChannelGroupNumber = 1;
    // Editing starts with 7 and this group; only the count is changed below, so the group's other
    // values must stand as valid, rate 40 among them.
    editor.beginEdit(7, group);

    child<QLineEdit>(editor, "m_lineEditChannelCounts")->setText(QStringLiteral("0"));
    clickAdd(editor);
    // A refused edit neither replaces the group nor leaves edit mode, so the user can correct the
    // count and try again.
    QCOMPARE(replaced.count(), 0);
    QVERIFY(editor.isEditing());
    QVERIFY(child<QLabel>(editor, "m_labelChannelCountsHint")->isVisible());

    child<QLineEdit>(editor, "m_lineEditChannelCounts")->setText(QStringLiteral("2"));
    clickAdd(editor);
    // A count of 2 with the group's rate of 40 passes: one replacement is emitted and the hint is
    // hidden.
    QCOMPARE(replaced.count(), 1);
    QVERIFY(!child<QLabel>(editor, "m_labelChannelCountsHint")->isVisible());
}

QTEST_MAIN(tst_DeviceEditorChecks)
#include "tst_deviceeditorchecks.moc"
