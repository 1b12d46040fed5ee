/*
 * Points MovraGUIToolkit's target path at a temporary folder filled by writeEditorCatalogue. For
 * each row it then rewrites that folder's Frame.xml with damaged items placed inside both the PAL
 * and the NTSC lists. Each row builds a fresh DeviceEditor, reads the frame-rate combo box and the
 * bitrate shown for each rate, then switches to NTSC and adds a device, checking what the recorder
 * received. cleanupTestCase passes an empty string to drop the override.
 */
#include "ui/deviceeditor.h"

#include "tests/deviceeditorfixture.h"
#include "tests/fixturefiles.h"
#include "toolkit/core/targetpath.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace DeviceEditorFixture;

// The editor started on a program folder whose frame-rate lists were damaged
// by hand: it offers only real rates and never shows a figure made from the
// others.
class tst_DamagedCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void damagedFrameRates_data();
    void damagedFrameRates();

private:
    QTemporaryDir m_catalogue;
};

void tst_DamagedCatalogue::initTestCase()
{
    QVERIFY(m_catalogue.isValid());
    writeEditorCatalogue(m_catalogue.path());
    MovraGUIToolkit::SetTargetPathOverride(m_catalogue.path());
}

void tst_DamagedCatalogue::cleanupTestCase()
{
    MovraGUIToolkit::SetTargetPathOverride(QString());
}

void tst_DamagedCatalogue::damagedFrameRates_data()
{
    QTest::addColumn<QByteArray>("entries");

    // One damaged value per row, then all six together in one row. Each row's entries are inserted
    // twice into each list.
    QTest::newRow("inf") << QByteArray("<Item>inf</Item>");
    QTest::newRow("nan") << QByteArray("<Item>nan</Item>");
    QTest::newRow("1e20") << QByteArray("<Item>1e20</Item>");
    QTest::newRow("-5") << QByteArray("<Item>-5</Item>");
    QTest::newRow("0") << QByteArray("<Item>0</Item>");
    QTest::newRow("-inf") << QByteArray("<Item>-inf</Item>");
    QTest::newRow("all of them") << QByteArray(
        "<Item>inf</Item><Item>nan</Item><Item>1e20</Item><Item>-5</Item><Item>0</Item><Item>-inf</Item>");
}

void tst_DamagedCatalogue::damagedFrameRates()
{
    QFETCH(QByteArray, entries);

    // The damage sits where the selected full rate belongs, and at the end.
    writeFile(m_catalogue.filePath(QStringLiteral("Frame.xml")),
        "<FrameRates><PAL><Item>50</Item>" + entries + "<Item>25</Item><Item>12</Item><Item>1/2</Item>"
            + entries + "</PAL><NTSC><Item>60</Item>" + entries + "<Item>30</Item><Item>1/4</Item>" + entries
            + "</NTSC></FrameRates>");

    DeviceEditor editor;
    Recorder recorder(editor);
    auto *frames = child<QComboBox>(editor, "m_comboxFrameRate");

    // IPC D1 is 40 kbps at 25 frames; "1/2" at a parsed position counts as 0.
    QCOMPARE(itemsOf(frames), (QStringList { "50", "25", "12", "1/2" }));
    QCOMPARE(frames->currentText(), QStringLiteral("25"));
    QCOMPARE(rateOf(editor), QStringLiteral("40"));
    QStringList shown;
    for (int i = 0; i < frames->count(); ++i) {
        frames->setCurrentIndex(i);
        shown << rateOf(editor);
    }
    // The bitrate scales with the frame rate from 40 at 25: a rate of 50 gives 40 × 50 / 25 = 80,
    // and 12 gives 19.2.
    QCOMPARE(shown, (QStringList { "80", "40", "19.2", "6.199" }));

    // The OFF side of the PalNtscSwitch selects the NTSC list.
    child<QWidget>(editor, "PalNtscSwitch")->findChild<QPushButton *>(QStringLiteral("m_btnOFF"))->click();
    QCOMPARE(itemsOf(frames), (QStringList { "60", "30", "1/4" }));
    shown.clear();
    for (int i = 0; i < frames->count(); ++i) {
        frames->setCurrentIndex(i);
        shown << rateOf(editor);
    }
    // The same scaling applies: 60 gives 96 and 30 gives 48.
    QCOMPARE(shown, (QStringList { "96", "48", "6.199" }));

    frames->setCurrentIndex(1);
    clickAdd(editor);
    QCOMPARE(recorder.added.size(), 1);
    // Index 1 is 30, so the added device carries that text and a bitrate of 48.
    QCOMPARE(recorder.added.at(0).strFrameRate, QStringLiteral("30"));
    QCOMPARE(recorder.added.at(0).dBitrate, 48.0);
}

QTEST_MAIN(tst_DamagedCatalogue)
#include "tst_damagedcatalogue.moc"
