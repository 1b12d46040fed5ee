/*
 * Exercises CheckedWriter::write on real temporary folders, comparing a snapshot of the folder
 * before and after. setUnnamedTemporaryForTest picks an unnamed O_TMPFILE temporary or a named
 * one. setStepHookForTest installs a hook called at each Step that returns an errno to fail that
 * step, or 0 to go on. Both settings are static, and cleanup resets them after every test. The
 * full-disk case needs a small mounted disk and is skipped without one. The signal cases run the
 * write in a forked child, so the signal ends only that process.
 */
#include "catalogue/boundedfile.h"
#include "catalogue/checkedwriter.h"
#include "tests/smalldisk.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using Step = CheckedWriter::Step;
// Lets Step be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(Step)

namespace {

using Files = QMap<QString, QByteArray>;

// Every entry of the folder with what it holds; a special file is named by
// its kind and never opened.
Files snapshot(const QString &folder)
{
    Files files;
    // Hidden and system entries are listed too, so a leftover temporary would show up whatever its
    // name.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        // lstat, not stat, so a link is recorded as a link and not as its target's contents; an
        // entry that is gone by now is skipped.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        if (S_ISLNK(info.st_mode)) {
            files.insert(it.fileName(), "link to " + QFile::encodeName(it.fileInfo().symLinkTarget()));
        } else if (!S_ISREG(info.st_mode)) {
            // Opening a FIFO could block until a writer comes, so only its file type bits are
            // recorded.
            files.insert(it.fileName(), "special " + QByteArray::number(info.st_mode & S_IFMT));
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.insert(it.fileName(), file.readAll());
        }
    }
    return files;
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A plan-sized text: some 7 KB.
QByteArray sevenKilobytes()
{
    QByteArray bytes;
    // Whole records are appended until there are at least 7168 bytes, which is more than the 4096
    // bytes left free in the full-disk rows.
    while (bytes.size() < 7 * 1024)
        bytes += "{\"name\": \"Camera\", \"channels\": 4, \"bitrateKbps\": 2048},\n";
    return bytes;
}

} // namespace

// The one writer every saved file goes through: whatever fails, the old file
// stays byte for byte and nothing is left beside it, and the reason is said.
class tst_CheckedWriter : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void writes_data();
    void writes();
    void failedStepKeepsOldFile_data();
    void failedStepKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void signalLeavesNothing_data();
    void signalLeavesNothing();
};

void tst_CheckedWriter::cleanup()
{
    // The hooks are static, so without this reset one test's hook or choice of temporary would
    // carry into the next.
    CheckedWriter::setStepHookForTest(nullptr);
    CheckedWriter::setUnnamedTemporaryForTest(true);
}

void tst_CheckedWriter::writes_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("throughLink");
    // Every case runs once with each kind of temporary.
    for (const bool unnamed : { true, false }) {
        const char *road = unnamed ? "unnamed temporary" : "named temporary";
        QTest::addRow("%s, new file", road) << unnamed << QByteArray() << false;
        QTest::addRow("%s, over an old file", road) << unnamed << QByteArray("old\n") << false;
        QTest::addRow("%s, through a link", road) << unnamed << QByteArray("old\n") << true;
    }
}

// The new bytes take the name; a replaced file keeps its permissions and a
// link stays a link to the file it names.
void tst_CheckedWriter::writes()
{
    QFETCH(bool, unnamed);
    QFETCH(QByteArray, old);
    QFETCH(bool, throughLink);
    CheckedWriter::setUnnamedTemporaryForTest(unnamed);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("plan.orvane"));
    if (!old.isEmpty()) {
        put(file, old);
        // ReadOwner, WriteOwner and ReadGroup make mode 0640, checked after the write to show the
        // old permissions survive.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    const QString link = folder.filePath(QStringLiteral("link.orvane"));
    if (throughLink)
        QVERIFY(QFile::link(file, link));

    QString error;
    // Writing through the link must replace the file it names and leave link.orvane as a link.
    QVERIFY2(CheckedWriter::write(throughLink ? link : file, "new\n", &error), qPrintable(error));
    Files expected { { QStringLiteral("plan.orvane"), "new\n" } };
    if (throughLink)
        expected.insert(QStringLiteral("link.orvane"), "link to " + QFile::encodeName(file));
    QCOMPARE(snapshot(folder.path()), expected);
    struct stat info;
    // stat follows links, so this checks plan.orvane itself.
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
    if (!old.isEmpty())
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

void tst_CheckedWriter::failedStepKeepsOldFile_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    const QByteArray old("old plan\n");
    // Each row fails one step with an errno. The reason is the system message for it, except
    // EDQUOT, which is reported as "No space left on device".
    QTest::newRow("no temporary may be made")
        << false << old << Step::Create << EACCES << "Permission denied";
    QTest::newRow("the disk fills while writing")
        << true << old << Step::Write << ENOSPC << "No space left on device";
    QTest::newRow("the disk fills while writing a new file")
        << false << QByteArray() << Step::Write << ENOSPC << "No space left on device";
    QTest::newRow("a quota is met on the flush")
        << false << old << Step::Sync << EDQUOT << "No space left on device";
    QTest::newRow("the unnamed temporary cannot be named")
        << true << old << Step::Link << EROFS << "Read-only file system";
    QTest::newRow("a network file system fails the close")
        << false << old << Step::Close << ENOSPC << "No space left on device";
    QTest::newRow("the final rename fails") << false << old << Step::Commit << EACCES << "Permission denied";
    QTest::newRow("the final rename of a named unnamed temporary fails")
        << true << old << Step::Commit << EROFS << "Read-only file system";
}

void tst_CheckedWriter::failedStepKeepsOldFile()
{
    QFETCH(bool, unnamed);
    QFETCH(QByteArray, old);
    QFETCH(Step, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    CheckedWriter::setUnnamedTemporaryForTest(unnamed);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.csv"));
    if (!old.isEmpty())
        put(file, old);
    const Files before = snapshot(folder.path());
    bool reached = false;
    // Only the chosen step fails, and reached records that it came up, so a row whose step is
    // never taken cannot pass unnoticed.
    CheckedWriter::setStepHookForTest([&](Step at, const QString &) {
        reached = reached || at == step;
        return at == step ? error : 0;
    });

    QString said;
    QVERIFY(!CheckedWriter::write(file, sevenKilobytes(), &said));
    QVERIFY(reached);
    QCOMPARE(said, reason);
    // Equal snapshots mean the old bytes are kept, no new file is made and no temporary is left.
    QCOMPARE(snapshot(folder.path()), before);
}

void tst_CheckedWriter::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<qint64>("freeBytes");
    QTest::newRow("7 KB over 4 KB free, unnamed temporary") << true << qint64(4096);
    QTest::newRow("7 KB over 4 KB free, named temporary") << false << qint64(4096);
    QTest::newRow("a full disk, unnamed temporary") << true << qint64(0);
    QTest::newRow("a full disk, named temporary") << false << qint64(0);
}

// A real full disk: the write that does not fit is noticed before the old
// file is given up, which a buffered write only shows on its flush.
void tst_CheckedWriter::fullDiskKeepsOldFile()
{
    QFETCH(bool, unnamed);
    QFETCH(qint64, freeBytes);
    CheckedWriter::setUnnamedTemporaryForTest(unnamed);
    QTemporaryDir folder;
    // A small separate file system mounted inside the folder. If it cannot be mounted, its reason
    // is given and the row is skipped.
    const SmallDisk disk(folder.filePath(QStringLiteral("disk")), 64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    const QString file = folder.filePath(QStringLiteral("disk/plan.orvane"));
    // The old text differs from the new one (1024 for 2048), so a partial replace would show in
    // the snapshot.
    const QByteArray old = sevenKilobytes().replace("2048", "1024");
    put(file, old);
    // Fills the disk until only freeBytes are free, so the 7 KB write runs out of space for real.
    QVERIFY(disk.fillLeaving(QStringLiteral("filler"), freeBytes));
    const Files before = snapshot(folder.filePath(QStringLiteral("disk")));

    QString said;
    QVERIFY(!CheckedWriter::write(file, sevenKilobytes(), &said));
    QCOMPARE(said, QStringLiteral("No space left on device"));
    QCOMPARE(snapshot(folder.filePath(QStringLiteral("disk"))), before);
}

void tst_CheckedWriter::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a FIFO") << "fifo"
                            << "Not a regular file: it is a named pipe (FIFO)";
    QTest::newRow("a character device") << "device"
                                        << "Not a regular file: it is a device";
    QTest::newRow("a folder") << "folder"
                              << "Not a regular file: it is a folder";
    QTest::newRow("a link to a FIFO") << "link"
                                      << "Not a regular file: it is a named pipe (FIFO)";
}

// What is not a regular file is never replaced by one; a FIFO is not even
// opened, so nothing waits for a reader.
void tst_CheckedWriter::specialFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // For a link the target is "out", a symlink to the FIFO; for every other kind the special node
    // itself is the target.
    const QByteArray node = QFile::encodeName(folder.filePath(QStringLiteral("node")));
    const QString target
        = folder.filePath(kind == QLatin1String("link") ? QStringLiteral("out") : QStringLiteral("node"));
    if (kind == QLatin1String("fifo") || kind == QLatin1String("link")) {
        QCOMPARE(::mkfifo(node.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(QFile::decodeName(node)));
    } else if (::mknod(node.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        QSKIP("making a device node needs root");
    }
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(QFile::decodeName(node), target));
    const Files before = snapshot(folder.path());

    QString said;
    QVERIFY(!CheckedWriter::write(target, "a,b\n", &said));
    QCOMPARE(said, reason);
    QCOMPARE(snapshot(folder.path()), before);
}

void tst_CheckedWriter::signalLeavesNothing_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<Step>("step");
    QTest::newRow("SIGTERM while the named temporary is written") << SIGTERM << false << Step::Sync;
    QTest::newRow("SIGTERM before the named temporary is renamed") << SIGTERM << false << Step::Commit;
    QTest::newRow("SIGINT while the named temporary is written") << SIGINT << false << Step::Write;
    QTest::newRow("SIGTERM while the unnamed temporary is written") << SIGTERM << true << Step::Sync;
    QTest::newRow("SIGTERM once the unnamed temporary has a name") << SIGTERM << true << Step::Commit;
}

// A write stopped by SIGINT or SIGTERM: the program ends by the signal as it
// would have, the old file whole and no temporary beside it, on file systems
// with O_TMPFILE and on those without.
void tst_CheckedWriter::signalLeavesNothing()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, unnamed);
    QFETCH(Step, step);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("out.csv"));
    put(file, "old table\n");
    const Files before = snapshot(folder.path());

    // Forking lets the signal end only the child while the parent checks how it ended.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Default handling makes the raised signal end the child, whatever handlers the test
        // process had.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        CheckedWriter::setUnnamedTemporaryForTest(unnamed);
        // The hook raises the signal at the chosen step. A write that carried on would reach
        // _exit(3), and WIFSIGNALED would then fail.
        CheckedWriter::setStepHookForTest([&](Step at, const QString &) {
            if (at == step)
                ::raise(signalNumber);
            return 0;
        });
        CheckedWriter::write(file, sevenKilobytes(), nullptr);
        ::_exit(3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status), "the write went on after the signal");
    QCOMPARE(WTERMSIG(status), signalNumber);
    // The old table is whole and neither a temporary nor a partial file is left beside it.
    QCOMPARE(snapshot(folder.path()), before);
}

QTEST_GUILESS_MAIN(tst_CheckedWriter)
#include "tst_checkedwriter.moc"
