/*
 * Exercises DeviceConfigReader against a fresh catalogue folder that init makes and cleanup
 * removes before and after every test. Each test writes its files first and builds the reader
 * afterwards. The bitrate XML files decide whether Frame.xml is read at all, while the CSV tables
 * under IPCBitrate are read either way. getFrameRates fills a list from PAL for index 0 and from
 * the first NTSC element otherwise, and leaves out entries that are not valid rates.
 * convertCsvToXml rewrites one bitrate XML file as a GB2312 ConfigList, and the other file stays
 * as it was.
 */
#include "catalogue/deviceconfigreader.h"
#include "tests/cataloguefolder.h"

#include <QFile>
#include <QTextCodec>
#include <QtTest>

// The catalogue's XML files: the order they are read in, the frame-rate
// lists of Frame.xml, and a CSV table turned into a bitrate XML file.

namespace {

// A minimal bitrate file with one CIF row. xmlReadOrder shows that getTableBitrate("CIF", 1) still
// gives 0 with it present, so these XML rows do not feed the table lookup.
const QByteArray BitrateXml = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                              "<ConfigList><ConfigItem><Resolution>CIF</Resolution><Bitrate>1</Bitrate>"
                              "</ConfigItem></ConfigList>\n";

// PAL holds three entries, one a fraction. An NTSC nested in Group comes before a top-level NTSC,
// so frameLists can show the first NTSC in document order wins (30 and 15, never 99) and that
// child tag names inside a list do not matter.
const QByteArray FrameXml = "<Frames>\n"
                            "  <PAL><i>25</i><i>12.5</i><i>1/2</i></PAL>\n"
                            "  <Group><NTSC><Rate>30</Rate><Other>15</Other></NTSC></Group>\n"
                            "  <NTSC><Rate>99</Rate></NTSC>\n"
                            "</Frames>\n";

} // namespace

// Private inheritance from CatalogueFolder gives the folder helpers used below: makeFolder,
// removeFolder, writeFile, readFile and filePath.
class tst_CatalogueXml : public QObject, private CatalogueFolder
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void xmlReadOrder_data();
    void xmlReadOrder();
    void frameLists();
    void frameEntriesOutOfRangeLeftOut_data();
    void frameEntriesOutOfRangeLeftOut();

    void conversionWritesGb2312ConfigList();
    void conversionFailures_data();
    void conversionFailures();
};

// QtTest calls init before every test function and every data row, so files written by one row
// never reach the next.
void tst_CatalogueXml::init()
{
    makeFolder();
}

void tst_CatalogueXml::cleanup()
{
    removeFolder();
}

void tst_CatalogueXml::xmlReadOrder_data()
{
    QTest::addColumn<QByteArray>("ipcXml"); // null: no file
    QTest::addColumn<QByteArray>("dvrXml");
    QTest::addColumn<bool>("framesRead");

    QTest::newRow("all present") << BitrateXml << BitrateXml << true;
    QTest::newRow("IPC file missing stops before the frames") << QByteArray() << BitrateXml << false;
    QTest::newRow("DVR file missing stops before the frames") << BitrateXml << QByteArray() << false;
    // Only a missing file stops the frames; XML that does not parse and empty content both count
    // as read.
    QTest::newRow("a bitrate file that does not parse still counts as read")
        << QByteArray("not xml at all <<<") << QByteArray("<ConfigList><oops>") << true;
    QTest::newRow("empty bitrate files still count as read") << QByteArray("") << QByteArray("") << true;
}

void tst_CatalogueXml::xmlReadOrder()
{
    QFETCH(QByteArray, ipcXml);
    QFETCH(QByteArray, dvrXml);
    QFETCH(bool, framesRead);

    // A null QByteArray means the file is not written at all, while an empty non-null one writes
    // an empty file; isNull keeps those two rows apart.
    if (!ipcXml.isNull())
        writeFile("IPCBitrateConfig.xml", ipcXml);
    if (!dvrXml.isNull())
        writeFile("DVRBitrateConfig.xml", dvrXml);
    writeFile("Frame.xml", FrameXml);
    // Gives table 1 its only entry, 1080P at 100.
    writeFile("IPCBitrate/H.264.csv", "1080P,100\n");

    DeviceConfigReader reader;
    QStringList pal;
    // PAL is non-empty whenever Frame.xml was read, so its emptiness tells whether reading got as
    // far as the frames.
    reader.getFrameRates(pal, 0);
    QCOMPARE(pal.isEmpty(), !framesRead);
    // The bitrate tables come from the folders either way.
    QCOMPARE(reader.getTableBitrate("1080P", 1), 100);
    // CIF is in the XML but not in the CSV, so a rate missing from the table reads as 0.
    QCOMPARE(reader.getTableBitrate("CIF", 1), 0);
}

void tst_CatalogueXml::frameLists()
{
    writeFile("IPCBitrateConfig.xml", BitrateXml);
    writeFile("DVRBitrateConfig.xml", BitrateXml);
    writeFile("Frame.xml", FrameXml);
    DeviceConfigReader reader;

    // Prefilled so the check proves the list is replaced rather than appended to.
    QStringList frames { "replaced" };
    reader.getFrameRates(frames, 0);
    QCOMPARE(frames, (QStringList { "25", "12.5", "1/2" }));
    reader.getFrameRates(frames, 1);
    QCOMPARE(frames, (QStringList { "30", "15" })); // the first NTSC element, however deep
    // Index 5 is neither 0 nor 1 and still yields the NTSC list.
    reader.getFrameRates(frames, 5);
    QCOMPARE(frames, (QStringList { "30", "15" }));

    // A new reader over a Frame.xml without PAL: index 0 then empties the list instead of keeping
    // the 30 and 15 left in it.
    writeFile("Frame.xml", "<Frames><NTSC><i>30</i></NTSC></Frames>");
    DeviceConfigReader withoutPal;
    withoutPal.getFrameRates(frames, 0);
    QCOMPARE(frames, QStringList {});
    withoutPal.getFrameRates(frames, 1);
    QCOMPARE(frames, QStringList { "30" });
}

void tst_CatalogueXml::frameEntriesOutOfRangeLeftOut_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("kept");

    // Kept entries come back exactly as written, blanks included, so " 30 " stays " 30 ".
    QTest::newRow("25") << "25" << true;
    QTest::newRow("12.5") << "12.5" << true;
    QTest::newRow("1000 is the highest rate") << "1000" << true;
    QTest::newRow("blanks around a number") << " 30 " << true;
    QTest::newRow("fraction 1/2") << "1/2" << true;
    QTest::newRow("fraction 1/16") << "1/16" << true;
    // Left out: anything above 1000, non-finite, zero or negative values, text that is no number,
    // and fractions whose denominator is zero, negative or not a number.
    QTest::newRow("1000.5") << "1000.5" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("1e20") << "1e20" << false;
    QTest::newRow("1e400 does not convert") << "1e400" << false;
    QTest::newRow("-5") << "-5" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("not a number") << "fast" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("fraction 1/0") << "1/0" << false;
    QTest::newRow("fraction 1/-2") << "1/-2" << false;
    QTest::newRow("fraction 1/x") << "1/x" << false;
}

void tst_CatalogueXml::frameEntriesOutOfRangeLeftOut()
{
    QFETCH(QString, entry);
    QFETCH(bool, kept);

    writeFile("IPCBitrateConfig.xml", BitrateXml);
    writeFile("DVRBitrateConfig.xml", BitrateXml);
    // The same entry goes into both lists between valid neighbours, so a rejected entry must drop
    // only itself and keep the order of the rest.
    const QByteArray item = "<i>" + entry.toUtf8() + "</i>";
    writeFile("Frame.xml",
        "<Frames><PAL><i>50</i>" + item + "<i>25</i></PAL><NTSC>" + item + "<i>30</i></NTSC></Frames>");
    DeviceConfigReader reader;

    const QStringList pal = kept ? QStringList { "50", entry, "25" } : QStringList { "50", "25" };
    const QStringList ntsc = kept ? QStringList { entry, "30" } : QStringList { "30" };
    QStringList frames;
    reader.getFrameRates(frames, 0);
    QCOMPARE(frames, pal);
    reader.getFrameRates(frames, 1);
    QCOMPARE(frames, ntsc);
}

void tst_CatalogueXml::conversionWritesGb2312ConfigList()
{
    // A non-ASCII resolution that is written in the locale codec and expected back as GB2312
    // bytes, so the text has to be decoded and then re-encoded.
    const QString chinese = QStringLiteral("\u9ad8\u6e05");
    // Both targets start as another document, so the test can see one file replaced and the other
    // left alone.
    writeFile("IPCBitrateConfig.xml", "<Old><Row/></Old>");
    writeFile("DVRBitrateConfig.xml", "<Old><Row/></Old>");
    // Read with the locale's codec, like every catalogue table.
    writeFile("in.csv",
        QTextCodec::codecForLocale()->fromUnicode(
            chinese + ",1024\n\nshort\n,77\n720P,abc\n1080P,2048,extra\n"));

    // Table 1 writes IPCBitrateConfig.xml and table 2 writes DVRBitrateConfig.xml. Each pass
    // resets the other file and uses a fresh reader.
    for (int table : { 1, 2 }) {
        const QString target = table == 1 ? "IPCBitrateConfig.xml" : "DVRBitrateConfig.xml";
        const QString other = table == 1 ? "DVRBitrateConfig.xml" : "IPCBitrateConfig.xml";
        writeFile(other, "<Old><Row/></Old>");
        DeviceConfigReader reader;
        QVERIFY(reader.convertCsvToXml(filePath("in.csv"), table));
        QCOMPARE(readFile(other), QByteArray("<Old><Row/></Old>"));

        const QByteArray bytes = readFile(target);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
        QVERIFY(bytes.contains(QTextCodec::codecForName("GB2312")->fromUnicode(chinese)));

        XmlElement written;
        QVERIFY(written.load(filePath(target)));
        QCOMPARE(written.tagName(), QStringLiteral("ConfigList"));
        QCOMPARE(written.childElementCount(), 3); // the row without resolution is left out
        // Of the six CSV lines, the blank one and "short" have fewer than two fields and ",77" has
        // no resolution, which leaves three items; "1080P,2048,extra" loses its third field.
        const QStringList expected[] = { { chinese, "1024" }, { "720P", "abc" }, { "1080P", "2048" } };
        for (int i = 0; i < 3; ++i) {
            const XmlElement item = written.childElement(i);
            QCOMPARE(item.tagName(), QStringLiteral("ConfigItem"));
            QCOMPARE(item.childElementCount(), 2);
            QCOMPARE(item.childElement(0).tagName(), QStringLiteral("Resolution"));
            QCOMPARE(item.childElement(0).text(), expected[i].at(0));
            QCOMPARE(item.childElement(1).tagName(), QStringLiteral("Bitrate"));
            QCOMPARE(item.childElement(1).text(), expected[i].at(1)); // copied, not converted
        }
    }
}

void tst_CatalogueXml::conversionFailures_data()
{
    QTest::addColumn<QByteArray>("csv"); // null: no file
    QTest::addColumn<bool>("targetExists");

    // Each row makes convertCsvToXml(..., 2) fail: no CSV, an empty CSV, a CSV with no two-field
    // row, or a missing DVR target, which is not created.
    QTest::newRow("no CSV file") << QByteArray() << true;
    QTest::newRow("empty CSV file") << QByteArray("") << true;
    QTest::newRow("CSV without a two-field row") << QByteArray("1080P\n\nD1\n") << true;
    QTest::newRow("no target file") << QByteArray("1080P,2048\n") << false;
}

void tst_CatalogueXml::conversionFailures()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, targetExists);

    const QByteArray original = "<Old><Row/></Old>";
    writeFile("IPCBitrateConfig.xml", original);
    if (targetExists)
        writeFile("DVRBitrateConfig.xml", original);
    if (!csv.isNull())
        writeFile("in.csv", csv);

    DeviceConfigReader reader;
    // Table 2 targets DVRBitrateConfig.xml, so that file must keep its bytes or stay absent.
    QVERIFY(!reader.convertCsvToXml(filePath("in.csv"), 2));
    QCOMPARE(QFile::exists(filePath("DVRBitrateConfig.xml")), targetExists);
    if (targetExists)
        QCOMPARE(readFile("DVRBitrateConfig.xml"), original);
    // The IPC file is never the target here and must stay as it was written.
    QCOMPARE(readFile("IPCBitrateConfig.xml"), original);
}

QTEST_GUILESS_MAIN(tst_CatalogueXml)
#include "tst_cataloguexml.moc"
