/*
 * Checks DeviceInfoManager against files written into a fresh temporary directory for each test;
 * init points the target-path override at that directory and cleanup clears the override. The
 * tests separate the data read once at construction from the data read again at each query.
 * Resolution lists per device type, scene names and frame rates are read at construction; scene
 * rate and picture are read at each query. They also check the translation context of device type
 * names and how channel group numbers are allocated and released. ContextTranslator stands in for
 * real translations so the result shows which context asked.
 */
#include "catalogue/deviceinfomanager.h"
#include "toolkit/core/targetpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using MovraGUIToolkit::SetTargetPathOverride;

namespace {

// Shows which context a text was translated in.
class ContextTranslator : public QTranslator
{
public:
    // Answers every lookup with context:source, so the result reveals which translation context
    // was used whatever the text is.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromLatin1(sourceText);
    }
    // Reporting non-empty lets installTranslator return true, since it reports failure for an
    // empty translator and the check on its return below would then fail.
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_DeviceInfoManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceTypeNamesAreTranslatedInOwnContext();
    void listsReadAtConstruction();
    void sceneQueriesGoToTheReader();
    void channelGroupNumbers_data();
    void channelGroupNumbers();

private:
    void writeFile(const QString &relativePath, const QByteArray &content);

    // Held by pointer so that init can make a new directory for each test and cleanup can delete
    // it; each test starts with no files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_DeviceInfoManager::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Makes the files written by each test the ones the manager reads.
    SetTargetPathOverride(m_dir->path());
}

void tst_DeviceInfoManager::cleanup()
{
    // The override is cleared before the directory is deleted, so nothing points at a removed
    // path.
    SetTargetPathOverride(QString());
    m_dir.reset();
}

void tst_DeviceInfoManager::writeFile(const QString &relativePath, const QByteArray &content)
{
    const QString path = m_dir->filePath(relativePath);
    // Creates parent folders such as IPCBitrate first, because QFile does not create missing
    // directories.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Comparing the byte count catches a short write that would leave a partial file for the
    // manager to read.
    QCOMPARE(file.write(content), qint64(content.size()));
}

void tst_DeviceInfoManager::deviceTypeNamesAreTranslatedInOwnContext()
{
    // With no translator installed, the source texts come back unchanged, in the order IPC then
    // DVR.
    QCOMPARE(DeviceInfoManager().getDeviceTypeNames(), (QStringList { "IPC", "DVR" }));

    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The manager is built and queried while the translator is installed, and the translator is
    // removed before the compare so a failing compare cannot leave it installed for later tests.
    const QStringList names = DeviceInfoManager().getDeviceTypeNames();
    QCoreApplication::removeTranslator(&translator);
    // Both names use the DeviceInfoManager context, not the context of the code that calls it.
    QCOMPARE(names, (QStringList { "DeviceInfoManager:IPC", "DeviceInfoManager:DVR" }));
}

void tst_DeviceInfoManager::listsReadAtConstruction()
{
    writeFile("IPCBitrateConfig.xml", "<ConfigList/>");
    writeFile("DVRBitrateConfig.xml", "<ConfigList/>");
    writeFile("Frame.xml", "<F><PAL><i>25</i><i>1/2</i></PAL><NTSC><i>30</i></NTSC></F>");
    writeFile("IPCBitrate/H.264.csv", "CIF,1\n1080P,2\nCIF,3\n");
    writeFile("IPCBitrate/H.265.csv", "4K,1\n");
    writeFile("DVRBitrate/H.264.csv", "960H,1\n");
    writeFile(
        "Scene.csv", "header\nOffice,H.264,CIF,1,o.png\nLobby,H.264,CIF,1,l.png\nOffice,H.265,4K,1,o.png\n");

    DeviceInfoManager manager;
    // Type 1 gives the first column of IPCBitrate/H.264.csv in file order, with the repeated CIF
    // kept; the 4K row from the H.265 file does not appear.
    QCOMPARE(manager.getResolutionNames(1), (QStringList { "CIF", "1080P", "CIF" }));
    QCOMPARE(manager.getResolutionNames(2), QStringList { "960H" });
    // Scene names skip the header row and keep each name once in order of first appearance; Office
    // has two rows but appears once.
    QCOMPARE(manager.getScenceNames(), (QVector<QString> { "Office", "Lobby" }));
    QCOMPARE(manager.getScenceName(0), QStringLiteral("Office"));
    QCOMPARE(manager.getScenceName(1), QStringLiteral("Lobby"));
    // 0 gives the PAL entries and 1 the NTSC entries, each in element order, with 1/2 kept as
    // text.
    QCOMPARE(manager.getFrameRates(0), (QStringList { "25", "1/2" }));
    QCOMPARE(manager.getFrameRates(1), QStringList { "30" });

    // Kept from construction: a new scene appears only after a restart.
    writeFile("Scene.csv", "header\nStreet,H.264,CIF,1,s.png\n");
    writeFile("IPCBitrate/H.264.csv", "D1,1\n");
    QCOMPARE(manager.getScenceNames(), (QVector<QString> { "Office", "Lobby" }));
    QCOMPARE(manager.getResolutionNames(1), (QStringList { "CIF", "1080P", "CIF" }));
}

void tst_DeviceInfoManager::sceneQueriesGoToTheReader()
{
    writeFile("Scene.csv", "header\nOffice,H.264,CIF,96,D:\\pics\\office.png\n");
    DeviceInfoManager manager;
    // The rate comes from the fourth column of the row that matches scene, encoding and
    // resolution.
    QCOMPARE(manager.getScenceRecommandRate("Office", "H.264", "CIF"), 96);
    // Only the file name of the stored picture path is kept and joined to ScenePicture under the
    // target path, so D:\pics\office.png becomes <dir>/ScenePicture/office.png.
    QCOMPARE(manager.getScencePicture("Office", "H.264", "CIF"), m_dir->path() + "/ScenePicture/office.png");

    // The scene table is read at every query.
    writeFile("Scene.csv", "header\nOffice,H.264,CIF,128,D:\\pics\\office2.png\n");
    QCOMPARE(manager.getScenceRecommandRate("Office", "H.264", "CIF"), 128);
    QCOMPARE(manager.getScencePicture("Office", "H.264", "CIF"), m_dir->path() + "/ScenePicture/office2.png");
    // No row matches D1, and the answer is -1.
    QCOMPARE(manager.getScenceRecommandRate("Office", "H.264", "D1"), -1);
}

void tst_DeviceInfoManager::channelGroupNumbers_data()
{
    // "a" allocates a number, "rN" releases N.
    QTest::addColumn<QString>("operations");
    // Each row's list holds the number returned by each a, in order; releases add nothing to it.
    QTest::addColumn<QList<int>>("allocated");

    QTest::newRow("numbers count up from 1") << "a a a" << QList<int> { 1, 2, 3 };
    QTest::newRow("1, 2, 3 in use, release 2: 2 is given out again")
        << "a a a r2 a" << QList<int> { 1, 2, 3, 2 };
    QTest::newRow("release 0 frees all: 1 is given out") << "a a a r0 a a" << QList<int> { 1, 2, 3, 1, 2 };
    QTest::newRow("after a reused number the next free one follows")
        << "a a a a r2 a a" << QList<int> { 1, 2, 3, 4, 2, 5 };
    QTest::newRow("two released numbers come back lowest first")
        << "a a a a r3 r2 a a a" << QList<int> { 1, 2, 3, 4, 2, 3, 5 };
    // Releasing 1 twice frees it once; after 1 is handed out again the next number is 4, because 2
    // and 3 are still in use.
    QTest::newRow("releasing an unused number skips numbers in use")
        << "a a a r1 r1 a a" << QList<int> { 1, 2, 3, 1, 4 };
    // 3 was never handed out, so releasing it is ignored and 3 comes next as usual.
    QTest::newRow("releasing the next number changes nothing") << "a a r3 a" << QList<int> { 1, 2, 3 };
    QTest::newRow("releasing a number never handed out") << "a a a r9 a" << QList<int> { 1, 2, 3, 4 };
    QTest::newRow("release 0 twice") << "a a r0 r0 a" << QList<int> { 1, 2, 1 };
}

void tst_DeviceInfoManager::channelGroupNumbers()
{
    QFETCH(QString, operations);
    QFETCH(QList<int>, allocated);

    DeviceInfoManager manager;
    QList<int> numbers;
    // The operations run in order on one manager; anything other than a is a release whose number
    // is the rest of the word, so r0 gives 0 and r9 gives 9.
    for (const QString &operation : operations.split(QLatin1Char(' '))) {
        if (operation == QLatin1String("a"))
            numbers.append(manager.allocateChannelGroupNumber());
        else
            manager.releaseChannelGroupNumber(operation.mid(1).toInt());
    }
    QCOMPARE(numbers, allocated);
}

QTEST_GUILESS_MAIN(tst_DeviceInfoManager)
#include "tst_deviceinfomanager.moc"
