/*
 * Checks how DataLocations tells a portable program folder from an installed one and where each
 * case puts shipped data, the user's files, plugins, manuals, looked-up files and written files.
 * initTestCase builds three program folders inside one temporary directory and points
 * XDG_DATA_HOME into it, so the user folder never reaches the real home. Each test sets the
 * program folder override before asking for any location. cleanup clears the override and deletes
 * the user folder after every row, so one row's user copy or made folders cannot change the next
 * row. The older GetTargetPath and GetTargetPathFile calls must give the same answers as
 * DataLocations.
 */
#include "tests/fixturefiles.h"
#include "toolkit/core/datalocations.h"
#include "toolkit/core/targetpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using MovraGUIToolkit::DataLocations;

// Program folders laid out as a portable copy (Setup.xml beside the program),
// as an installed tree (bin/ with share/orvane/ beside it) and as a bare
// folder, with and without a user's copy of a file.
class tst_DataLocations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void layout_data();
    void layout();
    void userCopyWinsWhenInstalled_data();
    void userCopyWinsWhenInstalled();
    void writingMakesFoldersOnlyWhenInstalled_data();
    void writingMakesFoldersOnlyWhenInstalled();

private:
    QString portable() const { return m_root.filePath(QStringLiteral("portable/")); }
    QString installedBin() const { return m_root.filePath(QStringLiteral("usr/bin/")); }
    QString bare() const { return m_root.filePath(QStringLiteral("bare/")); }
    // The expected user folder is the application name set in initTestCase, under the
    // XDG_DATA_HOME set there too.
    QString userData() const { return m_root.filePath(QStringLiteral("home/Orvane/")); }
    static QString inBin(const char *relative, const QString &bin)
    {
        // cleanPath folds any ".." in the relative part against bin, and the trailing slash
        // matches the form of the folder strings under comparison.
        return QDir::cleanPath(bin + QLatin1String(relative)) + QLatin1Char('/');
    }

    QTemporaryDir m_root;
};

void tst_DataLocations::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Both must be set before the first lookup, since the user folder is built from them.
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath(QStringLiteral("home"))));
    writeFile(portable() + QStringLiteral("Setup.xml"), "<Setup/>");
    // Only the installed tree's data folder holds Setup.xml, so its bin/ has no Setup.xml beside
    // the program.
    writeFile(inBin(ORVANE_BIN_TO_DATA, installedBin()) + QStringLiteral("Setup.xml"), "<Setup/>");
    // This folder has neither marker, so it has to fall back to the portable layout.
    QVERIFY(QDir().mkpath(bare()));
}

void tst_DataLocations::cleanup()
{
    DataLocations::setProgramFolderOverride(QString());
    QDir(userData()).removeRecursively();
}

void tst_DataLocations::layout_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("shipped");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("plugins");
    QTest::addColumn<QString>("manuals");

    // Both portable rows expect manuals in the current working directory, not in the program
    // folder.
    const QString current = QDir::currentPath() + QLatin1Char('/');
    QTest::newRow("Setup.xml beside the program: portable")
        << portable() << false << portable() << portable() << portable() + QStringLiteral("plugins/")
        << current;
    QTest::newRow("share/orvane beside bin/: installed")
        << installedBin() << true << inBin(ORVANE_BIN_TO_DATA, installedBin()) << userData()
        << inBin(ORVANE_BIN_TO_PLUGINS, installedBin()) << inBin(ORVANE_BIN_TO_DOC, installedBin());
    QTest::newRow("neither: portable")
        << bare() << false << bare() << bare() << bare() + QStringLiteral("plugins/") << current;
}

void tst_DataLocations::layout()
{
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(QString, shipped);
    QFETCH(QString, user);
    QFETCH(QString, plugins);
    QFETCH(QString, manuals);
    DataLocations::setProgramFolderOverride(program);
    QCOMPARE(DataLocations::isInstalled(), installed);
    QCOMPARE(DataLocations::shippedFolder(), shipped);
    // The older call must name the same folder as shippedFolder.
    QCOMPARE(MovraGUIToolkit::GetTargetPath(), shipped);
    QCOMPARE(DataLocations::userFolder(), user);
    QCOMPARE(DataLocations::pluginFolder(), plugins);
    QCOMPARE(DataLocations::manualFolder(), manuals);
}

void tst_DataLocations::userCopyWinsWhenInstalled_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("userCopy");
    QTest::addColumn<QString>("expected");

    const QString shipped = inBin(ORVANE_BIN_TO_DATA, installedBin());
    QTest::newRow("installed, user's table")
        << installedBin() << true << userData() + QStringLiteral("Scene.csv");
    QTest::newRow("installed, no user's table")
        << installedBin() << false << shipped + QStringLiteral("Scene.csv");
    // A user's copy is written here too, yet a portable layout never consults the user folder.
    QTest::newRow("portable ignores the user's folder")
        << portable() << true << portable() + QStringLiteral("Scene.csv");
}

void tst_DataLocations::userCopyWinsWhenInstalled()
{
    QFETCH(QString, program);
    QFETCH(bool, userCopy);
    QFETCH(QString, expected);
    // Written before the override is set; cleanup deletes it again after the row.
    if (userCopy)
        writeFile(userData() + QStringLiteral("Scene.csv"), "Scene\n");
    DataLocations::setProgramFolderOverride(program);
    QCOMPARE(DataLocations::find(QStringLiteral("Scene.csv")), expected);
    QCOMPARE(MovraGUIToolkit::GetTargetPathFile(QStringLiteral("Scene.csv")), expected);
}

void tst_DataLocations::writingMakesFoldersOnlyWhenInstalled_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("made");

    // Installed writes go to the user folder and make missing folders; a portable program gets
    // paths in its own folder and no folder is made.
    QTest::newRow("installed") << installedBin() << userData() << true;
    QTest::newRow("portable") << bare() << bare() << false;
}

void tst_DataLocations::writingMakesFoldersOnlyWhenInstalled()
{
    QFETCH(QString, program);
    QFETCH(QString, folder);
    QFETCH(bool, made);
    DataLocations::setProgramFolderOverride(program);
    QCOMPARE(DataLocations::writableFile(QStringLiteral("SceneBackup/Scene.csv")),
        folder + QStringLiteral("SceneBackup/Scene.csv"));
    // writableFile makes the file's parent folder, not the file.
    QCOMPARE(QFileInfo(folder + QStringLiteral("SceneBackup")).isDir(), made);
    QCOMPARE(DataLocations::writableFolder(QStringLiteral("ScenePicture")),
        folder + QStringLiteral("ScenePicture"));
    // writableFolder makes the named folder itself.
    QCOMPARE(QFileInfo(folder + QStringLiteral("ScenePicture")).isDir(), made);
}

QTEST_GUILESS_MAIN(tst_DataLocations)
#include "tst_datalocations.moc"
