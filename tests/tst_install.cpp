/*
 * Checks the program as installed rather than as built. initTestCase runs the CMake install into a
 * DESTDIR once; each test then either looks for files under that prefix or starts the installed
 * binary through start(), which gathers the probe's "key value" output lines into a Run. The home,
 * runtime and sanitizer folders and the probe copy all sit under one temporary root that is opened
 * to group and others, and cleanupTestCase gives write permission back so the root can be removed.
 * Slots run in the order declared and share the home folder, so the scene import, which leaves its
 * table there, comes after the tests that expect the shipped catalogue.
 */
#include "tests/fixturefiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Installs the build into a temporary folder (DESTDIR), starts the installed
// program offscreen with the start probe preloaded (tests/startprobe) and
// reads what it found. The program runs as an ordinary user whose installed
// folder is read-only: as "nobody" when the test runs as root, else as the
// test's own user after the installed tree was made read-only.

namespace {

const uid_t kNobody = 65534;

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// The folder and everything in it.
void giveToUser(const QString &path)
{
    // Only a root run needs this: the lowered user must then own the folder, its hidden entries
    // and every file below it, while an ordinary run already owns whatever it created.
    if (!runningAsRoot())
        return;
    QStringList paths { path };
    QDirIterator it(
        path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString &entry : qAsConst(paths))
        QVERIFY(::chown(QFile::encodeName(entry).constData(), kNobody, kNobody) == 0);
}

// Every path is listed before any permission changes, so removing write from a folder cannot
// disturb the walk. Making writable adds only the owner's bit, which is all that deleting the tree
// needs; making read-only clears write for everyone.
void setWritable(const QString &root, bool writable)
{
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList paths { root };
    while (it.hasNext())
        paths << it.next();
    for (const QString &path : qAsConst(paths)) {
        QFile::Permissions permissions = QFile::permissions(path);
        if (writable)
            permissions |= QFile::WriteOwner;
        else
            permissions &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
        QFile::setPermissions(path, permissions);
    }
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;

    // Collects the rest of each output line that starts with the key and a space, in order: with
    // key "scene", the line "scene Harbour" gives "Harbour", while "scenes 3" gives nothing.
    QStringList values(const QString &key) const
    {
        QStringList found;
        const QString prefix = key + QLatin1Char(' ');
        for (const QString &line : out.split(QLatin1Char('\n')))
            if (line.startsWith(prefix))
                found << line.mid(prefix.size());
        return found;
    }
};

} // namespace

class tst_Install : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void installedFiles_data();
    void installedFiles();
    void startsFromInstalledTree();
    void userSetupChoosesChinese();
    void sceneImportGoesToUserFolder();
    void sanitizerFilesReachTheUser();

private:
    Run start(const QStringList &environment = {});
    QStringList sanitizerOptions();
    QString prefix(const QString &relative) const { return m_prefix + QLatin1Char('/') + relative; }
    QString userData(const QString &relative) const
    {
        return m_home + QStringLiteral("/.local/share/Orvane/") + relative;
    }

    QTemporaryDir m_root;
    QString m_prefix;
    QString m_home;
    QString m_runtime;
    QString m_probe;
};

void tst_Install::initTestCase()
{
    QVERIFY(m_root.isValid());
    // QTemporaryDir creates its folder for the owner only; read and search rights for group and
    // others let the lowered user reach the home, runtime and probe paths inside it.
    QFile::setPermissions(m_root.path(),
        QFile::permissions(m_root.path()) | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
            | QFile::ExeGroup);
    const QString destdir = m_root.filePath(QStringLiteral("dest"));

    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destdir);
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The channels are merged so that a failed install puts all of its output into the failure
    // message; m_prefix is DESTDIR followed by the install prefix, which is where the install
    // places the tree.
    install.start(QStringLiteral(ORVANE_CMAKE_COMMAND),
        { QStringLiteral("--install"), QStringLiteral(ORVANE_BINARY_DIR) });
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    m_prefix = destdir + QStringLiteral(ORVANE_INSTALL_PREFIX);

    // The probe and the user's folders sit outside the build tree, where the
    // user can reach them.
    m_probe = m_root.filePath(QStringLiteral("startprobe.so"));
    QVERIFY(QFile::copy(QStringLiteral(ORVANE_STARTPROBE), m_probe));
    m_home = m_root.filePath(QStringLiteral("home"));
    m_runtime = m_root.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(m_home));
    QVERIFY(QDir().mkpath(m_runtime));
    // Qt expects XDG_RUNTIME_DIR to be accessible by its owner only, so the runtime folder is set
    // to 0700 before it is handed to the user.
    QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    giveToUser(m_home);
    giveToUser(m_runtime);

    // The tree is made read-only last, once it is complete, so a start that tries to write beside
    // its own files fails as it would for an ordinary user.
    setWritable(destdir, false);
}

void tst_Install::cleanupTestCase()
{
    // Without owner write on every folder, the temporary root could not delete the read-only
    // installed tree.
    setWritable(m_root.path(), true);
}

void tst_Install::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    const char *paths[] = {
        "bin/orvane",
        "lib/orvane/libMovraGUIToolkit.so",
        "lib/orvane/plugins/skins/libcommonskin.so",
        "lib/orvane/plugins/styles/libcommonstyle.so",
        "share/orvane/Setup.xml",
        "share/orvane/Scene.csv",
        "share/orvane/Frame.xml",
        "share/orvane/IPCBitrateConfig.xml",
        "share/orvane/IPCBitrate/H.264.csv",
        "share/orvane/translations/orvane_zh.qm",
        "share/orvane/translations/qt_zh_CN.qm",
        "share/doc/orvane/User Manual of Kestrune Orvane_V4.0.0_20150916.pdf",
        "share/doc/orvane/Orvane用户使用手册.pdf",
        "share/applications/com.kestrune.Orvane.desktop",
        "share/metainfo/com.kestrune.Orvane.metainfo.xml",
        "share/mime/packages/com.kestrune.Orvane.xml",
        "share/icons/hicolor/scalable/apps/com.kestrune.Orvane.svg",
        "share/icons/hicolor/16x16/apps/com.kestrune.Orvane.png",
        "share/icons/hicolor/48x48/apps/com.kestrune.Orvane.png",
        "share/icons/hicolor/256x256/apps/com.kestrune.Orvane.png",
    };
    for (const char *path : paths)
        QTest::newRow(path) << QString::fromUtf8(path);
}

void tst_Install::installedFiles()
{
    QFETCH(QString, path);
    // lib/ may carry the multiarch folder on Debian.
    if (path.startsWith(QLatin1String("lib/")))
        path.replace(0, 3, QStringLiteral(ORVANE_INSTALL_LIBDIR));
    // By this point a lib/ path starts with the configured library folder:
    // "lib/orvane/plugins/..." has become that folder followed by "/orvane/plugins/...".
    QVERIFY2(QFileInfo::exists(prefix(path)), qPrintable(prefix(path)));
    if (path.endsWith(QLatin1String(".png"))) {
        // The fourth path segment gives the icon size: "share/icons/hicolor/48x48/apps/..." yields
        // "48x48", and the part before 'x' sets a 48 × 48 expectation. The scalable SVG is not a
        // .png, so it is only checked to exist.
        const int edge = path.section(QLatin1Char('/'), 3, 3).section(QLatin1Char('x'), 0, 0).toInt();
        QCOMPARE(QImage(prefix(path)).size(), QSize(edge, edge));
    }
}

QStringList tst_Install::sanitizerOptions()
{
    // A sanitizer build passes its options on. The probe is preloaded ahead
    // of the sanitizer's runtime, which the runtime otherwise refuses.
    QStringList options;
    for (const char *name : { "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS" }) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        // Each option is split on ':'. A value such as suppressions=/abs/lsan.supp that names an
        // existing absolute file is copied once to sanitizer/LSAN_OPTIONS-suppressions-lsan.supp
        // under the root, made readable to group and others, and the option is rewritten to point
        // there. A value without '=' has equals at -1 and one starting with '=' has it at 0; both
        // are skipped.
        QStringList values = qEnvironmentVariable(name).split(QLatin1Char(':'));
        for (QString &value : values) {
            // A file an option names (the suppressions) lies in the clone,
            // which the user may not enter (a home folder is 0700): the user
            // gets a copy beside the installed tree.
            const int equals = value.indexOf(QLatin1Char('='));
            const QString file = value.mid(equals + 1);
            if (equals <= 0 || !QFileInfo(file).isAbsolute() || !QFileInfo(file).isFile())
                continue;
            const QString copy = m_root.filePath(
                QStringLiteral("sanitizer/%1-%2-%3")
                    .arg(QLatin1String(name), value.left(equals), QFileInfo(file).fileName()));
            QDir().mkpath(QFileInfo(copy).path());
            if (!QFileInfo::exists(copy) && QFile::copy(file, copy))
                QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOther | QFile::ReadGroup);
            value = value.left(equals + 1) + copy;
        }
        // Only ASAN_OPTIONS gets verify_asan_link_order=0, and it is added even when none of its
        // values named a file to copy.
        if (qstrcmp(name, "ASAN_OPTIONS") == 0)
            values << QStringLiteral("verify_asan_link_order=0");
        options << QLatin1String(name) + QLatin1Char('=') + values.join(QLatin1Char(':'));
    }
    return options;
}

Run tst_Install::start(const QStringList &environment)
{
    QStringList arguments;
    QString program = QStringLiteral("env");
    // As root, setpriv sets the real and effective user and group to the ordinary user and drops
    // supplementary groups. env -i then clears the environment, so the program sees only the
    // variables listed here, the caller's extras and the sanitizer options.
    if (runningAsRoot()) {
        program = QStringLiteral("setpriv");
        arguments << QStringLiteral("--reuid=65534") << QStringLiteral("--regid=65534")
                  << QStringLiteral("--clear-groups") << QStringLiteral("env");
    }
    arguments << QStringLiteral("-i") << QStringLiteral("PATH=/usr/bin:/bin")
              << QStringLiteral("HOME=") + m_home << QStringLiteral("XDG_RUNTIME_DIR=") + m_runtime
              << QStringLiteral("QT_QPA_PLATFORM=offscreen") << QStringLiteral("LC_ALL=C.UTF-8")
              << QStringLiteral("LD_PRELOAD=") + m_probe << QStringLiteral("ORVANE_PROBE=report")
              << environment;
    arguments << sanitizerOptions() << prefix(QStringLiteral("bin/orvane"));
    QProcess process;
    // The process's own folder must not be where the manuals are.
    process.setWorkingDirectory(m_home);
    process.start(program, arguments);
    Run run;
    // A run that outlasts 60 seconds is killed; a crash or a kill leaves exitCode at -1, so every
    // exitCode == 0 check fails on it.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void tst_Install::startsFromInstalledTree()
{
    const Run run = start();
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QVERIFY2(run.err.contains(QLatin1String("[Tool]LoadSkin = CommonSkin Success")), qPrintable(run.err));
    QVERIFY2(!run.err.contains(QLatin1String("CommonStyle does not exist")), qPrintable(run.err));
    // Its own toolkit, through the RPATH.
    QCOMPARE(run.values(QStringLiteral("toolkit")),
        QStringList { prefix(QStringLiteral(ORVANE_INSTALL_LIBDIR "/orvane/libMovraGUIToolkit.so")) });
    // The shipped catalogue fills the editor.
    const QStringList combos = run.values(QStringLiteral("combo"));
    // The regular expressions require a first digit from 1 to 9 after the combo name, so
    // "m_comboBoxResolution 12" passes and "m_comboBoxResolution 0" fails.
    QVERIFY2(!combos.filter(QRegularExpression(QStringLiteral("^m_comboBoxResolution [1-9]"))).isEmpty(),
        qPrintable(run.out));
    QVERIFY2(!combos.filter(QRegularExpression(QStringLiteral("^m_comboxEncodingType [1-9]"))).isEmpty(),
        qPrintable(run.out));
    QVERIFY2(!run.values(QStringLiteral("scene")).isEmpty(), qPrintable(run.out));
    // F1 opens the installed manual, not one in the current folder.
    QCOMPARE(run.values(QStringLiteral("openUrl")),
        QStringList {
            prefix(QStringLiteral("share/doc/orvane/User Manual of Kestrune Orvane_V4.0.0_20150916.pdf")) });
    // On a plain start, no probe line with the key modal may appear.
    QVERIFY(run.values(QStringLiteral("modal")).isEmpty());
}

void tst_Install::userSetupChoosesChinese()
{
    // A Setup.xml in the user's data folder wins over the shipped one.
    const QString setup = userData(QStringLiteral("Setup.xml"));
    writeFile(setup, "<Setup><Translator><Value>1</Value></Translator></Setup>");
    // The file is handed to the user again because the test created it and its folders, as root
    // when running as root. It is removed right after the run, before any check can stop the test
    // and leave it in place for later starts.
    giveToUser(m_home);
    const Run run = start();
    QFile::remove(setup);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QCOMPARE(run.values(QStringLiteral("translate")), QStringList { QStringLiteral("用户帮助") });
    QCOMPARE(run.values(QStringLiteral("openUrl")),
        QStringList { prefix(QStringLiteral("share/doc/orvane/Orvane用户使用手册.pdf")) });
}

void tst_Install::sceneImportGoesToUserFolder()
{
    const QString shippedTable = prefix(QStringLiteral("share/orvane/Scene.csv"));
    QFile shipped(shippedTable);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray shippedBefore = shipped.readAll();
    shipped.close();

    const QString picture = m_root.filePath(QStringLiteral("pictures/harbour.png"));
    QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));
    const QString table = m_root.filePath(QStringLiteral("scenes.csv"));
    // The table has one row that names the picture by its absolute path. The import must copy the
    // picture into the user's ScenePicture folder and the table into the user's data folder, while
    // the read-only shipped Scene.csv stays byte for byte as before.
    writeFile(table,
        "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
        "Harbour,H.264,1080P,3072,"
            + picture.toUtf8() + "\n");

    const Run imported = start({ QStringLiteral("ORVANE_PROBE_IMPORT=") + table });
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.out + imported.err));
    // The message as the program's English catalogue words it.
    QTranslator english;
    // Loading must find orvane_en.qm among the installed translations, so a missing catalogue
    // fails here rather than showing up as a mismatched message.
    QVERIFY(
        english.load(QStringLiteral("orvane_en.qm"), prefix(QStringLiteral("share/orvane/translations"))));
    QCOMPARE(imported.values(QStringLiteral("import")),
        QStringList { english.translate("UpdateDialog", "Import Success, Restart Software to Work.") });
    QVERIFY(QFileInfo::exists(userData(QStringLiteral("Scene.csv"))));
    QVERIFY(QFileInfo::exists(userData(QStringLiteral("ScenePicture/harbour.png"))));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(shipped.readAll(), shippedBefore);
    shipped.close();

    // The next start reads the user's table.
    const Run next = start();
    QVERIFY2(next.exitCode == 0, qPrintable(next.out + next.err));
    QCOMPARE(next.values(QStringLiteral("scene")), QStringList { QStringLiteral("Harbour") });
}

void tst_Install::sanitizerFilesReachTheUser()
{
    QStringList files;
    // Reads the rewritten options. For "LSAN_OPTIONS=suppressions=/x:verbosity=1", the section
    // after the first '=' is "suppressions=/x:verbosity=1", and each ':' piece yields the text
    // after its first '='. A path is kept only when it is absolute, so the copies are what gets
    // checked.
    for (const QString &option : sanitizerOptions()) {
        for (const QString &value : option.section(QLatin1Char('='), 1).split(QLatin1Char(':'))) {
            const QString file = value.section(QLatin1Char('='), 1);
            if (QFileInfo(file).isAbsolute())
                files << file;
        }
    }
    if (files.isEmpty())
        QSKIP("No sanitizer option names a file");
    // The user runs the program; it must be able to read every file named.
    for (const QString &file : qAsConst(files)) {
        QProcess check;
        // test -r runs as the same user that start() uses, and it exits with 0 only when that user
        // can read the file.
        if (runningAsRoot())
            check.start(QStringLiteral("setpriv"),
                { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                    QStringLiteral("--clear-groups"), QStringLiteral("test"), QStringLiteral("-r"), file });
        else
            check.start(QStringLiteral("test"), { QStringLiteral("-r"), file });
        QVERIFY(check.waitForFinished(10000));
        QVERIFY2(check.exitCode() == 0, qPrintable(file));
    }
}

QTEST_GUILESS_MAIN(tst_Install)
#include "tst_install.moc"
