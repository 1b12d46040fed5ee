// The catalogue that ships beside the program must hang together: every scene
// row must point at an encoding the editor can list, a resolution that table
// knows and a picture that exists, and the editor's lists must be complete.

#include "catalogue/deviceconfigreader.h"
#include "toolkit/core/targetpath.h"

#include <QFileInfo>
#include <QtTest>

using MovraGUIToolkit::SetTargetPathOverride;

// Checks the staged catalogue files through DeviceConfigReader. The files are found by redirecting
// the toolkit target path to ORVANE_STAGE_DIR for the whole run.
class tst_ShippedCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void h264TablesHavePositiveBitrates_data();
    void h264TablesHavePositiveBitrates();
    void frameListsAreComplete_data();
    void frameListsAreComplete();
    void scenceRowsAreCoherent();
};

void tst_ShippedCatalogue::initTestCase()
{
    // Scene.csv is checked before the override is set, so a catalogue that was never staged stops
    // the run with a single clear message instead of a failure in every test.
    QVERIFY2(QFileInfo::exists(QStringLiteral(ORVANE_STAGE_DIR "/Scene.csv")), "catalogue not staged");
    SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
}

void tst_ShippedCatalogue::cleanupTestCase()
{
    // Clears the override with an empty path, so nothing that runs after the suite is still
    // pointed at the stage folder.
    SetTargetPathOverride(QString());
}

void tst_ShippedCatalogue::h264TablesHavePositiveBitrates_data()
{
    // The number selects a bitrate table. Table 1 is the same table that scenceRowsAreCoherent
    // checks every scene row against.
    QTest::addColumn<int>("table");
    QTest::newRow("IPC") << 1;
    QTest::newRow("DVR") << 2;
}

void tst_ShippedCatalogue::h264TablesHavePositiveBitrates()
{
    QFETCH(int, table);

    DeviceConfigReader reader;
    QVERIFY(reader.getEncodingTypes().contains(QStringLiteral("H.264")));
    QStringList resolutions;
    reader.getResolutionNames(resolutions, table);
    QVERIFY(!resolutions.isEmpty());
    // Every resolution the table lists must have a positive bitrate. The resolution name is
    // printed when one fails.
    for (const QString &resolution : qAsConst(resolutions))
        QVERIFY2(reader.getTableBitrate(resolution, table) > 0, qPrintable(resolution));
}

void tst_ShippedCatalogue::frameListsAreComplete_data()
{
    // 0 selects the PAL frame list and 1 selects the NTSC list.
    QTest::addColumn<int>("standard");
    QTest::newRow("PAL") << 0;
    QTest::newRow("NTSC") << 1;
}

void tst_ShippedCatalogue::frameListsAreComplete()
{
    QFETCH(int, standard);

    const DeviceConfigReader reader;
    QStringList frames;
    reader.getFrameRates(frames, standard);
    // The editor expects exactly 22 entries in each list.
    QCOMPARE(frames.size(), 22);
    // The editor parses the first 18 entries as numbers; 18 to 21 are fixed fractions.
    for (int i = 0; i < 18; ++i) {
        bool ok = false;
        // ok must be true as well, so text that only partly converts still fails. The failing
        // entry is printed.
        QVERIFY2(frames.at(i).toDouble(&ok) > 0 && ok, qPrintable(frames.at(i)));
    }
}

void tst_ShippedCatalogue::scenceRowsAreCoherent()
{
    DeviceConfigReader reader;
    const QStringList encodings = reader.getEncodingTypes();
    QVector<QString> scences;
    // Returns false when the scene names cannot be read.
    QVERIFY(reader.readScenceNames(scences));
    QVERIFY(!scences.isEmpty());

    int rows = 0;
    for (const QString &scence : qAsConst(scences)) {
        QStringList resolutions;
        QVERIFY2(reader.getScenceResolutions(scence, resolutions), "short row in Scene.csv");
        QVERIFY2(!resolutions.isEmpty(), qPrintable(scence));
        for (const QString &resolution : qAsConst(resolutions)) {
            QStringList scenceEncodings;
            QVERIFY(reader.getScenceEncodings(scence, resolution, scenceEncodings));
            for (const QString &encoding : qAsConst(scenceEncodings)) {
                // The row is written as scene,encoding,resolution in each failure message, so the
                // bad line can be found in Scene.csv.
                const QString row = scence + QLatin1Char(',') + encoding + QLatin1Char(',') + resolution;
                ++rows;
                QVERIFY2(encodings.contains(encoding), qPrintable(row));
                // The encoding is set for each row before the bitrate lookup, because that lookup
                // takes no encoding argument.
                reader.setEncoding(encoding);
                QVERIFY2(reader.getTableBitrate(resolution, 1) > 0, qPrintable(row));
                QVERIFY2(reader.getScenceRecommandRate(scence, encoding, resolution) > 0, qPrintable(row));
                const QString picture = reader.getScencePicture(scence, encoding, resolution);
                // isFile fails for an empty path, a path that does not exist and a directory.
                QVERIFY2(QFileInfo(picture).isFile(), qPrintable(row + QLatin1String(": ") + picture));
            }
        }
    }
    // If every scene had empty encoding lists, the loops above would pass without checking
    // anything; this line catches that case.
    QVERIFY(rows > 0);
}

QTEST_GUILESS_MAIN(tst_ShippedCatalogue)
#include "tst_shippedcatalogue.moc"
