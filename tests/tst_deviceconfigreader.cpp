/*
 * Exercises DeviceConfigReader against bitrate tables written into a scratch catalogue folder. It
 * checks which encoding names the reader derives from the IPCBitrate file names, how it parses
 * table rows, which table a table number and the chosen encoding select, and what each query
 * returns when no catalogue exists. Every test writes its files first and only then constructs the
 * reader.
 */
#include "catalogue/deviceconfigreader.h"
#include "tests/cataloguefolder.h"

#include <QtTest>

// The bitrate tables (IPCBitrate/ and DVRBitrate/): encodings, rows and
// look-ups, and a program folder without any catalogue. The scene table and
// the XML files have units of their own (tst_scenetable, tst_cataloguexml).

class tst_DeviceConfigReader : public QObject, private CatalogueFolder
{
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around every test function and every data row, so each row
    // starts with an empty folder of its own.
    void init();
    void cleanup();

    void encodingTypes_data();
    void encodingTypes();
    void laterFileReplacesTable();
    void tableRows();
    void tableNumberAndEncoding_data();
    void tableNumberAndEncoding();
    void resolutionNamesComeFromH264();
    void missingCatalogue();
    void bitratesOutOfRangeAbsent_data();
    void bitratesOutOfRangeAbsent();
};

void tst_DeviceConfigReader::init()
{
    makeFolder();
}

void tst_DeviceConfigReader::cleanup()
{
    removeFolder();
}

// Only IPCBitrate files name encodings, and each name is the file name minus its last dot part.
// That is why "H.265" with no extension gives "H", and why two files for one encoding list it
// twice.
void tst_DeviceConfigReader::encodingTypes_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("encodings");

    QTest::newRow("the last extension is dropped")
        << QStringList { "IPCBitrate/H.264.csv", "IPCBitrate/H.265.csv" } << QStringList { "H.264", "H.265" };
    QTest::newRow("a name without extension loses its last dot part")
        << QStringList { "IPCBitrate/H.265" } << QStringList { "H" };
    QTest::newRow("name order ignores letter case") << QStringList { "IPCBitrate/b.csv", "IPCBitrate/C.csv",
        "IPCBitrate/A.csv" } << QStringList { "A", "b", "C" };
    QTest::newRow("blanks belong to the name")
        << QStringList { "IPCBitrate/Smart Codec.csv" } << QStringList { "Smart Codec" };
    QTest::newRow("hidden files and subfolders are left out") << QStringList { "IPCBitrate/.hidden.csv",
        "IPCBitrate/sub/X.csv", "IPCBitrate/H.264.csv" } << QStringList { "H.264" };
    QTest::newRow("one encoding in two files is listed twice")
        << QStringList { "IPCBitrate/H.264.txt", "IPCBitrate/H.264.csv" } << QStringList { "H.264", "H.264" };
    QTest::newRow("DVR tables name no encodings")
        << QStringList { "DVRBitrate/H.264.csv", "DVRBitrate/H.265.csv" } << QStringList {};
}

void tst_DeviceConfigReader::encodingTypes()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, encodings);

    // Every file gets the same valid row, so the rows differ only in file names.
    for (const QString &file : files)
        writeFile(file, "1080P,4096\n");
    const DeviceConfigReader reader;
    QCOMPARE(reader.getEncodingTypes(), encodings);
}

// H.264.csv sorts before H.264.txt, and the later file's table replaces the earlier one instead of
// merging with it. As a result 1080P reads 2, and 720P, which only the .csv has, is gone from both
// the look-up and the names.
void tst_DeviceConfigReader::laterFileReplacesTable()
{
    writeFile("IPCBitrate/H.264.csv", "1080P,1\n720P,7\n");
    writeFile("IPCBitrate/H.264.txt", "1080P,2\n");
    DeviceConfigReader reader;
    QCOMPARE(reader.getTableBitrate("1080P", 1), 2);
    QCOMPARE(reader.getTableBitrate("720P", 1), 0);
    QStringList names;
    reader.getResolutionNames(names, 1);
    QCOMPARE(names, QStringList { "1080P" });
}

// A line with fewer than two comma fields, such as "short" or the blank line, yields no row. A row
// whose figure is not a number still lists its name but looks up as 0.
void tst_DeviceConfigReader::tableRows()
{
    writeFile("IPCBitrate/H.264.csv",
        "1080P,4096\n"
        "short\n"
        "\n"
        "720P,abc\n"
        "1080P,1\n"
        "CIF,5,extra\n"
        " D1,64\n"
        "4K,2048\r\n");
    DeviceConfigReader reader;

    // getResolutionNames appends to the list it is given, so "kept" stays in front and both 1080P
    // rows appear in file order.
    QStringList names { "kept" };
    reader.getResolutionNames(names, 1);
    QCOMPARE(names, (QStringList { "kept", "1080P", "720P", "1080P", "CIF", " D1", "4K" }));

    QCOMPARE(reader.getTableBitrate("1080P", 1), 4096); // the first equal row wins
    QCOMPARE(reader.getTableBitrate("720P", 1), 0); // not a number
    QCOMPARE(reader.getTableBitrate("CIF", 1), 5); // fields beyond two are ignored
    QCOMPARE(reader.getTableBitrate("4K", 1), 2048); // CR LF line ends
    // Look-ups match names exactly, with no case folding ("1080p") and no trimming (" D1" matches
    // only with its blank).
    QCOMPARE(reader.getTableBitrate("short", 1), 0);
    QCOMPARE(reader.getTableBitrate("1080p", 1), 0);
    QCOMPARE(reader.getTableBitrate("D1", 1), 0);
    QCOMPARE(reader.getTableBitrate(" D1", 1), 64);
}

// Only table number 1 selects the IPC table; 0, 2 and 7 all select the DVR table. An encoding with
// no file, including a case variant, looks up as 0.
void tst_DeviceConfigReader::tableNumberAndEncoding_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("bitrate");

    QTest::newRow("H.264, table 1 is IPC") << "H.264" << 1 << 100;
    QTest::newRow("H.264, table 2 is DVR") << "H.264" << 2 << 200;
    QTest::newRow("H.264, table 0 is DVR") << "H.264" << 0 << 200;
    QTest::newRow("H.264, table 7 is DVR") << "H.264" << 7 << 200;
    QTest::newRow("H.265 IPC") << "H.265" << 1 << 50;
    QTest::newRow("H.265 without DVR table") << "H.265" << 2 << 0;
    QTest::newRow("unknown encoding") << "MJPEG" << 1 << 0;
    QTest::newRow("encoding names are case-sensitive") << "h.264" << 1 << 0;
}

void tst_DeviceConfigReader::tableNumberAndEncoding()
{
    QFETCH(QString, encoding);
    QFETCH(int, table);
    QFETCH(int, bitrate);

    writeFile("IPCBitrate/H.264.csv", "1080P,100\n");
    writeFile("IPCBitrate/H.265.csv", "1080P,50\n");
    writeFile("DVRBitrate/H.264.csv", "1080P,200\n");
    DeviceConfigReader reader;
    // setEncoding picks the encoding whose tables getTableBitrate reads. H.265 has no DVR file
    // here, hence 0 for table 2.
    reader.setEncoding(encoding);
    QCOMPARE(reader.getTableBitrate("1080P", table), bitrate);
}

// With H.265 selected, getResolutionNames still reads the H.264 table of the asked kind. IPC
// therefore gives nothing, and DVR gives H.264's 960H and D1 rather than H.265's CIF.
void tst_DeviceConfigReader::resolutionNamesComeFromH264()
{
    writeFile("IPCBitrate/H.265.csv", "720P,1\n");
    writeFile("DVRBitrate/H.264.csv", "960H,1\nD1,2\n");
    writeFile("DVRBitrate/H.265.csv", "CIF,1\n");
    DeviceConfigReader reader;
    reader.setEncoding("H.265");

    QStringList ipc;
    reader.getResolutionNames(ipc, 1);
    QCOMPARE(ipc, QStringList {}); // no H.264 IPC table, whatever the encoding
    QStringList dvr;
    reader.getResolutionNames(dvr, 2);
    QCOMPARE(dvr, (QStringList { "960H", "D1" }));
    // Other encodings still look up fine.
    QCOMPARE(reader.getTableBitrate("720P", 1), 1);
    QCOMPARE(reader.getTableBitrate("CIF", 2), 1);
}

void tst_DeviceConfigReader::missingCatalogue()
{
    DeviceConfigReader reader;
    QCOMPARE(reader.getEncodingTypes(), QStringList {});
    // The same list is passed to both calls; because getResolutionNames appends, an empty result
    // shows that neither call added anything.
    QStringList list;
    reader.getResolutionNames(list, 1);
    reader.getResolutionNames(list, 2);
    QCOMPARE(list, QStringList {});
    reader.getFrameRates(list, 0);
    QCOMPARE(list, QStringList {});
    QCOMPARE(reader.getTableBitrate("1080P", 1), 0);
    QCOMPARE(reader.getTableBitrate("1080P", 2), 0);

    QVector<QString> names;
    QVERIFY(!reader.readScenceNames(names));
    QVERIFY(names.isEmpty());
    QVERIFY(!reader.getScenceResolutions("Hospital", list));
    QVERIFY(!reader.getScenceEncodings("Hospital", "720P", list));
    QCOMPARE(list, QStringList {});
    QCOMPARE(reader.getScenceRecommandRate("Hospital", "H.264", "720P"), -1);
    QCOMPARE(reader.getScencePicture("Hospital", "H.264", "720P"), QString());
}

// A table figure counts only as a whole number from 1 to 1,000,000; anything else reads as 0. The
// scene rate is instead the field read as an integer, so 1000001 and -5 pass through, while inf,
// 12.5 or empty give 0.
void tst_DeviceConfigReader::bitratesOutOfRangeAbsent_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tableBitrate"); // 0: missing
    // The scene query gives the field as a whole number, as it always has
    // (text that is none gives 0); the editor refuses what is not a rate.
    QTest::addColumn<int>("scenceRate");

    QTest::newRow("512") << "512" << 512 << 512;
    QTest::newRow("1,000,000 is the highest bitrate") << "1000000" << 1000000 << 1000000;
    QTest::newRow("1,000,001") << "1000001" << 0 << 1000001;
    QTest::newRow("0") << "0" << 0 << 0;
    QTest::newRow("-5") << "-5" << 0 << -5;
    QTest::newRow("inf") << "inf" << 0 << 0;
    QTest::newRow("nan") << "nan" << 0 << 0;
    QTest::newRow("1e20") << "1e20" << 0 << 0;
    QTest::newRow("beyond int") << "99999999999" << 0 << 0;
    QTest::newRow("not whole") << "12.5" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void tst_DeviceConfigReader::bitratesOutOfRangeAbsent()
{
    QFETCH(QString, field);
    QFETCH(int, tableBitrate);
    QFETCH(int, scenceRate);

    // The same field goes into an IPC row, a DVR row and a scene row. The CIF row after it shows
    // that a bad figure does not spoil the rest of the table.
    const QByteArray row = "D1," + field.toUtf8() + "\n";
    writeFile("IPCBitrate/H.264.csv", row + "CIF,64\n");
    writeFile("DVRBitrate/H.264.csv", row);
    // The second Lobby row repeats scene, encoding and resolution with 700 and another picture, so
    // the expected values can only come from the first row, even when its figure is unusable.
    writeFile("Scene.csv",
        ScenceHeader + "Lobby,H.264,D1," + field.toUtf8() + ",lobby.png\nLobby,H.264,D1,700,later.png\n");
    DeviceConfigReader reader;

    QCOMPARE(reader.getTableBitrate("D1", 1), tableBitrate);
    QCOMPARE(reader.getTableBitrate("D1", 2), tableBitrate);
    QCOMPARE(reader.getTableBitrate("CIF", 1), 64);
    // The row stays; only its figure is missing.
    QStringList names;
    reader.getResolutionNames(names, 1);
    QCOMPARE(names, (QStringList { "D1", "CIF" }));
    // The first exact row decides.
    QCOMPARE(reader.getScenceRecommandRate("Lobby", "H.264", "D1"), scenceRate);
    QCOMPARE(reader.getScencePicture("Lobby", "H.264", "D1"), picture("lobby.png"));
}

// The reader needs no widgets, so QTEST_GUILESS_MAIN's core application is enough.
QTEST_GUILESS_MAIN(tst_DeviceConfigReader)
#include "tst_deviceconfigreader.moc"
