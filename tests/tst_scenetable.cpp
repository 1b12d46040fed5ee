/*
 * Writes Scene.csv into a temporary folder and checks what a DeviceConfigReader reads from it: the
 * scene names, and for a scene its resolutions, encodings, recommended rate and picture. Each row
 * holds name, encoding, resolution, rate and picture, after a first line always taken as the
 * header. The tables cover scenes spread over the file, repeated combinations, blank and short
 * rows, and picture paths with Windows or Unix separators. The base CatalogueFolder gives each
 * test its own folder in init and removes it in cleanup, and the last test shows that the reader
 * reads the file again at each query.
 */
#include "catalogue/deviceconfigreader.h"
#include "tests/cataloguefolder.h"

#include <QtTest>

// The scene table (Scene.csv): its scene names and the resolutions,
// encodings, recommended rates and pictures listed for a scene.

namespace {

// Rows of one scene spread over the file, a repeated combination, and pictures
// named by full Windows and Unix paths.
const QByteArray ScenceTable = ScenceHeader
    + "Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n"
      "Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n"
      "Park,H.264,720P,900,/pics/park.png\n"
      "Hospital,H.264,720P,1000,hospital3.png\n"
      "\n"
      "Hospital,H.265,720P,9999,dup.png\n"
      "Park,H.265,720P,800,park2.png\n";

// A short row between the rows of a scene.
const QByteArray ShortRowTable = ScenceHeader
    + "Hospital,H.264,720P,1000,a.png\n"
      "Park,H.264\n"
      "Hospital,H.264,1080P,2000,b.png\n"
      "Lobby\n";

} // namespace

// Privately inherits the folder helpers writeFile, picture, makeFolder and removeFolder.
class tst_SceneTable : public QObject, private CatalogueFolder
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scenceNames_data();
    void scenceNames();
    void scenceResolutionsAndEncodings();
    void scenceRecommandRate_data();
    void scenceRecommandRate();
    void scencePicture_data();
    void scencePicture();
    void picturePathKeepsFileNameOnly_data();
    void picturePathKeepsFileNameOnly();
    void shortRowsStopFieldQueries();
    void scenceTableIsReadAtEachQuery();
};

void tst_SceneTable::init()
{
    makeFolder();
}

void tst_SceneTable::cleanup()
{
    removeFolder();
}

void tst_SceneTable::scenceNames_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QVector<QString>>("names");

    // Hospital comes back after Park yet is listed once, at its first place.
    QTest::newRow("distinct names in order of first appearance")
        << ScenceTable << QVector<QString> { "Hospital", "Park" };
    // "Park,H.264" and "Lobby" have too few fields but still add names.
    QTest::newRow("short rows still name scenes")
        << ShortRowTable << QVector<QString> { "Hospital", "Park", "Lobby" };
    // The first line is dropped even though it is data, so Hospital is lost.
    QTest::newRow("the header is skipped even when it looks like data") << QByteArray(
        "Hospital,H.264,720P,1,a.png\nPark,H.264,720P,1,b.png\n") << QVector<QString> { "Park" };
    QTest::newRow("an empty first line is the header")
        << QByteArray("\nPark,H.264,720P,1,b.png\n") << QVector<QString> { "Park" };
    QTest::newRow("header only") << ScenceHeader << QVector<QString> {};
}

void tst_SceneTable::scenceNames()
{
    QFETCH(QByteArray, table);
    QFETCH(QVector<QString>, names);

    writeFile("Scene.csv", table);
    const DeviceConfigReader reader;
    // Starts non-empty to show that names are appended and the vector is not cleared.
    QVector<QString> read { "kept" };
    QVERIFY(reader.readScenceNames(read));
    QCOMPARE(read, QVector<QString> { "kept" } + names);
}

void tst_SceneTable::scenceResolutionsAndEncodings()
{
    writeFile("Scene.csv", ScenceTable);
    const DeviceConfigReader reader;

    QStringList resolutions;
    // 720P appears on three Hospital rows but is listed once; order follows first appearance.
    QVERIFY(reader.getScenceResolutions("Hospital", resolutions));
    QCOMPARE(resolutions, (QStringList { "720P", "1080P" }));
    resolutions.clear();
    // An unknown scene is not an error: true with an empty list.
    QVERIFY(reader.getScenceResolutions("Nowhere", resolutions));
    QCOMPARE(resolutions, QStringList {});

    QStringList encodings;
    QVERIFY(reader.getScenceEncodings("Hospital", "720P", encodings));
    // Hospital 720P gives H.265 (first row), H.264 (fourth), then H.265 again on the dup row, kept
    // once.
    QCOMPARE(encodings, (QStringList { "H.265", "H.264" }));
    encodings.clear();
    QVERIFY(reader.getScenceEncodings("Park", "720P", encodings));
    QCOMPARE(encodings, (QStringList { "H.264", "H.265" }));
    encodings.clear();
    QVERIFY(reader.getScenceEncodings("Park", "1080P", encodings));
    // Park has no 1080P row; the call still succeeds with nothing found.
    QCOMPARE(encodings, QStringList {});
}

void tst_SceneTable::scenceRecommandRate_data()
{
    QTest::addColumn<QString>("scence");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<int>("rate");

    // Hospital H.265 720P appears with 1204 and later 9999; the first row wins.
    QTest::newRow("first of two equal rows") << "Hospital"
                                             << "H.265"
                                             << "720P" << 1204;
    // The fourth data row, found after Park's row in between.
    QTest::newRow("row after another scene's rows") << "Hospital"
                                                    << "H.264"
                                                    << "720P" << 1000;
    QTest::newRow("other scene") << "Park"
                                 << "H.265"
                                 << "720P" << 800;
    // -1 means no row matched.
    QTest::newRow("combination not listed") << "Hospital"
                                            << "H.265"
                                            << "1080P" << -1;
    QTest::newRow("unknown scene") << "Lobby"
                                   << "H.264"
                                   << "720P" << -1;
    // "hospital" does not match "Hospital".
    QTest::newRow("case-sensitive") << "hospital"
                                    << "H.265"
                                    << "720P" << -1;
}

void tst_SceneTable::scenceRecommandRate()
{
    QFETCH(QString, scence);
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(int, rate);

    writeFile("Scene.csv", ScenceTable);
    const DeviceConfigReader reader;
    QCOMPARE(reader.getScenceRecommandRate(scence, encoding, resolution), rate);
}

void tst_SceneTable::scencePicture_data()
{
    QTest::addColumn<QString>("scence");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("fileName"); // empty: no picture

    QTest::newRow("exact row") << "Hospital"
                               << "H.264"
                               << "1080P"
                               << "hospital2.png";
    QTest::newRow("first of two equal rows") << "Hospital"
                                             << "H.265"
                                             << "720P"
                                             << "hospital1.png";
    // Hospital has no 4K row, so the picture of Hospital's last row, dup.png, is returned.
    QTest::newRow("combination not listed gives the scene's last row") << "Hospital"
                                                                       << "H.265"
                                                                       << "4K"
                                                                       << "dup.png";
    QTest::newRow("other scene, not listed") << "Park"
                                             << "H.264"
                                             << "4K"
                                             << "park2.png";
    // An unknown scene gives a null QString.
    QTest::newRow("unknown scene") << "Lobby"
                                   << "H.264"
                                   << "720P"
                                   << "";
}

void tst_SceneTable::scencePicture()
{
    QFETCH(QString, scence);
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(QString, fileName);

    writeFile("Scene.csv", ScenceTable);
    const DeviceConfigReader reader;
    // picture() gives the expected full path for a file name, so only the file name taken from the
    // table matters.
    QCOMPARE(reader.getScencePicture(scence, encoding, resolution),
        fileName.isEmpty() ? QString() : picture(fileName));
}

void tst_SceneTable::picturePathKeepsFileNameOnly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("Windows path with drive") << "D:\\secne\\hospital1.png"
                                             << "hospital1.png";
    QTest::newRow("Unix path") << "/home/user/pics/lobby.png"
                               << "lobby.png";
    // The last separator of either kind marks where the file name starts.
    QTest::newRow("mixed separators, last one counts") << "C:/x\\y/z\\shop.png"
                                                       << "shop.png";
    QTest::newRow("bare file name") << "street.png"
                                    << "street.png";
    QTest::newRow("blanks kept") << "D:\\my pics\\car park.png"
                                 << "car park.png";
    // A drive letter with no folder is dropped along with its colon.
    QTest::newRow("drive without a folder") << "D:hospital3.png"
                                            << "hospital3.png";
}

void tst_SceneTable::picturePathKeepsFileNameOnly()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);

    writeFile("Scene.csv", ScenceHeader + "Hospital,H.264,720P,1000," + path.toUtf8() + "\n");
    const DeviceConfigReader reader;
    QCOMPARE(reader.getScencePicture("Hospital", "H.264", "720P"), picture(fileName));
}

void tst_SceneTable::shortRowsStopFieldQueries()
{
    writeFile("Scene.csv", ShortRowTable);
    const DeviceConfigReader reader;

    QStringList resolutions;
    // A short Hospital row makes the query fail; what was found before it stays in the list.
    QVERIFY(!reader.getScenceResolutions("Hospital", resolutions));
    QCOMPARE(resolutions, QStringList { "720P" }); // found before the short row
    QStringList encodings;
    // The 1080P row lies after the short row, so nothing is found.
    QVERIFY(!reader.getScenceEncodings("Hospital", "1080P", encodings));
    QCOMPARE(encodings, QStringList {});

    // A row before the short row is still found.
    QCOMPARE(reader.getScenceRecommandRate("Hospital", "H.264", "720P"), 1000);
    // The 1080P row after the short row is never reached.
    QCOMPARE(reader.getScenceRecommandRate("Hospital", "H.264", "1080P"), -1);
    QCOMPARE(reader.getScencePicture("Hospital", "H.264", "720P"), picture("a.png"));
    // The scene already matched before the short row, yet nothing is returned.
    QCOMPARE(reader.getScencePicture("Hospital", "H.264", "1080P"), QString());

    // Here the short row is Hospital's first row, so nothing of it can be read.
    writeFile("Scene.csv", ScenceHeader + "Hospital,H.264\nPark\n");
    QVector<QString> names;
    // Names still come from short rows.
    QVERIFY(reader.readScenceNames(names));
    QCOMPARE(names, (QVector<QString> { "Hospital", "Park" }));
    resolutions.clear();
    QVERIFY(!reader.getScenceResolutions("Hospital", resolutions));
    QCOMPARE(resolutions, QStringList {});
    QCOMPARE(reader.getScenceRecommandRate("Hospital", "H.264", "720P"), -1);
    QCOMPARE(reader.getScencePicture("Hospital", "H.264", "720P"), QString());
}

void tst_SceneTable::scenceTableIsReadAtEachQuery()
{
    writeFile("Scene.csv", ScenceTable);
    // One reader for all three queries, with the file rewritten in between.
    const DeviceConfigReader reader;
    QCOMPARE(reader.getScenceRecommandRate("Hospital", "H.264", "1080P"), 2048);

    writeFile("Scene.csv", ScenceHeader + "Hospital,H.264,1080P,4000,new.png\n");
    // The new rate shows that the reader does not cache the first read.
    QCOMPARE(reader.getScenceRecommandRate("Hospital", "H.264", "1080P"), 4000);
    QCOMPARE(reader.getScencePicture("Hospital", "H.264", "1080P"), picture("new.png"));
}

// No widgets here, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_SceneTable)
#include "tst_scenetable.moc"
