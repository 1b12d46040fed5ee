/*
 * Checks that plan loading and saving stand up to files and plans from anywhere. On Unix,
 * PlanFile::load is given pipes, devices, a link, a folder, a socket, a missing path and oversized
 * files, and each must be refused within a second with an exact message. A watchdog thread opens a
 * FIFO's write end if the reader blocks. PlanFile::read is given JSON built by the helpers below,
 * each at a limit or one past it, and its error text is compared word for word. Saving is tested
 * on a small disk that fills up, with the largest plan a user can build, and with plans the reader
 * would refuse, which must never reach the disk.
 */
#include "catalogue/boundedfile.h"
#include "plan/planfile.h"
#include "plan/planjson.h"
#include "tests/smalldisk.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

QJsonObject fixedGroup(const QString &name)
{
    // Builds one group in the shape PlanFile::read parses: fixed rate, 4 channels, 2048 kbps,
    // numeric frame rate and empty scene. The "10 000 groups" row accepts it unchanged, so in the
    // limit rows only the key a row changes can fail.
    return { { "name", name }, { "channels", 4 }, { "deviceType", "IPC" }, { "bitrateType", "fixed" },
        { "resolution", "1080P" }, { "frameRate", 25 }, { "encoding", "H.264" }, { "scene", "" },
        { "bitrateKbps", 2048 } };
}

QJsonObject variableGroup(const QString &name)
{
    // Switches the group to a variable rate, with a null frame rate and a filled scene. This is
    // why "a scene of 65" is refused while "a fixed group's unused scene of 65" is accepted.
    QJsonObject group = fixedGroup(name);
    group.insert("bitrateType", "variable");
    group.insert("frameRate", QJsonValue());
    group.insert("scene", "Indoor");
    return group;
}

QByteArray planText(const QJsonArray &groups, const QJsonObject &extra = QJsonObject())
{
    QJsonObject root { { "format", "orvane-plan" }, { "version", 1 }, { "frameStandard", "PAL" },
        { "groups", groups } };
    // Extra keys are inserted after the defaults, so one of the same name would replace a default.
    // The tests use this to add driveArray and details.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Two groups, the second with `key` set to `value`.
QByteArray planWithSecondGroup(const QJsonObject &second, const QString &key, const QJsonValue &value)
{
    QJsonObject changed = second;
    changed.insert(key, value);
    // The first group is always a valid fixed group, so every expected message names Group 2.
    return planText({ fixedGroup("Entrance"), changed });
}

QByteArray planOfGroups(int count)
{
    QJsonArray groups;
    for (int i = 0; i < count; ++i)
        groups.append(fixedGroup(QStringLiteral("Cam %1").arg(i)));
    return planText(groups);
}

QByteArray planWithArray(const QString &raid, int drives, int hotSpares, bool enabled)
{
    const QJsonObject array { { "enabled", enabled }, { "raid", raid }, { "driveTB", 8 },
        { "drives", drives }, { "hotSpares", hotSpares } };
    // Drives are 8 TB. With enabled false, the "off" row shows that invalid array settings are
    // kept and not checked.
    return planText({ fixedGroup("Entrance") }, { { "driveArray", array } });
}

// Groups whose texts are all `text`, with the most channels and a rate of
// many digits.
PlanDocument largestPlan(const QString &text, int groups = PlanFile::GroupLimit)
{
    PlanDocument document;
    // Group numbers start at 1. Every group has the channel limit and a rate with many significant
    // digits, so its numbers are as long as a user could make them.
    for (int number = 1; number <= groups; ++number) {
        StructDeviceItem group;
        group.iChannelGroupNumber = number;
        group.strChannelName = PlanDocument::channelName(text, number);
        group.strDeviceType = QStringLiteral("IPC");
        group.iChannelCounts = PlanJson::ChannelLimit;
        // largestPlanFitsTheFileLimit compares rewritten bytes, so this many-digit rate must come
        // back from the file unchanged.
        group.dBitrate = 1234567.0123456789;
        group.strResolution = text;
        group.strEncodeType = text;
        group.strScenceName = text;
        document.groups.append(group);
    }
    return document;
}

QByteArray planWithDetail(const QString &key, const QString &text)
{
    return planText({ fixedGroup("Entrance") }, { { "details", QJsonObject { { key, text } } } });
}

// Notes of `lines` lines and `characters` characters in all.
QString notes(int lines, int characters)
{
    // lines - 1 newlines make `lines` lines, and one repeated character fills out the total. For
    // example, notes(100, 2000) is 99 newlines plus 1901 characters, while notes(1, 2001) has no
    // newline. Callers keep characters at least lines - 1.
    QString text = QString(lines - 1, QLatin1Char('\n'));
    return text + QString(characters - text.size(), QChar(0x5907));
}

} // namespace

// Plan files that come from anyone: whatever the path names, loading ends at
// once with a reason, and the reader refuses a plan the program cannot hold.
class tst_PlanFileSafety : public QObject
{
    Q_OBJECT
private slots:
    void outsideFilesAreRefusedAtOnce_data();
    void outsideFilesAreRefusedAtOnce();
    void boundedReadTakesUpToItsCap_data();
    void boundedReadTakesUpToItsCap();
    void limits_data();
    void limits();
    void driveArrays_data();
    void driveArrays();
    void saveOnFullDiskKeepsOldPlan_data();
    void saveOnFullDiskKeepsOldPlan();
    void largestPlanFitsTheFileLimit();
    void planBeyondTheLimitsIsNotSaved_data();
    void planBeyondTheLimitsIsNotSaved();

private:
    // Shared by all test functions. Each row and test uses its own file name (bounded-size-cap,
    // largest, beyond, disk), so runs do not overwrite each other.
    QTemporaryDir m_folder;
};

void tst_PlanFileSafety::outsideFilesAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    // The message names only the file, not its folder: "/dev/zero" is reported as zero.
    QTest::newRow("a FIFO") << "fifo"
                            << "The file plan.orvane is not a plan: it is a named pipe (FIFO).";
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "The file zero is not a plan: it is a device.";
    QTest::newRow("/dev/urandom") << "/dev/urandom"
                                  << "The file urandom is not a plan: it is a device.";
    // The link is judged by what it points to (a device) but reported under its own name.
    QTest::newRow("a link to /dev/zero") << "link"
                                         << "The file plan.orvane is not a plan: it is a device.";
    QTest::newRow("a folder") << "folder"
                              << "The file plan.orvane is not a plan: it is a folder.";
    QTest::newRow("a socket") << "socket"
                              << "The file plan.orvane is not a plan: it is a socket.";
    QTest::newRow("a sparse file of 1 GB")
        << "sparse"
        << "The file plan.orvane is too large to be a plan: a plan file holds at most 16 MB.";
    QTest::newRow("one byte over the limit")
        << "over"
        << "The file plan.orvane is too large to be a plan: a plan file holds at most 16 MB.";
    // Nothing is created for this row, so the system's own reason appears after the colon.
    QTest::newRow("a missing file") << "missing"
                                    << "The file plan.orvane cannot be read: No such file or folder";
}

void tst_PlanFileSafety::outsideFilesAreRefusedAtOnce()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QString path = folder.filePath("plan.orvane");
    const QByteArray name = QFile::encodeName(path);
    int listening = -1;
    // Opening a FIFO for reading in blocking mode waits until a writer opens it, so a careless
    // reader would hang here.
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind.startsWith('/')) {
        path = kind;
    } else if (kind == "link") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "socket") {
        listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listening >= 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // sun_path has a fixed size, so the path length is checked before qstrcpy copies it.
        QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
        qstrcpy(address.sun_path, name.constData());
        QCOMPARE(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        // Bound and listening, so a socket file exists at the path while load runs.
        QCOMPARE(::listen(listening, 1), 0);
    } else if (kind == "sparse" || kind == "over") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize only sets the length, so the 1 GB file needs no written data. "over" is exactly
        // SizeLimit + 1 bytes, the smallest size that must be refused.
        QVERIFY(file.resize(kind == "sparse" ? Q_INT64_C(1) << 30 : PlanFile::SizeLimit + 1));
    }

    // Should the reader wait for a writer, this opens the FIFO's other end
    // after 3 s, so the test ends and says so.
    std::atomic<bool> done { false };
    std::atomic<bool> blocked { false };
    std::thread watchdog([&] {
        // Polls done every 10 ms for up to 300 rounds, about 3 s, and leaves early once load
        // returns.
        for (int i = 0; i < 300 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (kind != "fifo")
            return;
        // With O_NONBLOCK, opening the write end fails when no reader holds the FIFO, so it
        // succeeds only if load is stuck in open. The open releases that reader, and blocked
        // records that load had not yet returned.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            blocked = !done;
            ::close(fd);
        }
    });
    QElapsedTimer timer;
    timer.start();
    const PlanReadResult read = PlanFile::load(path);
    const qint64 elapsed = timer.elapsed();
    // Set before join so the watchdog quits its wait early. For kinds other than FIFO it then
    // returns without opening anything.
    done = true;
    watchdog.join();
    // The listening socket stays open until load has returned, so the socket exists for the whole
    // read.
    if (listening >= 0)
        ::close(listening);

    QVERIFY2(!blocked, "the reader waited on a FIFO");
    // One second is far below the watchdog's 3 s, so a reader that waited, or read a device for
    // long, fails here.
    QVERIFY2(elapsed <= 1000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
    QVERIFY(!read.ok);
    QCOMPARE(read.error, message);
#else
    QSKIP("FIFOs, sockets and devices are Unix files.");
#endif
}

void tst_PlanFileSafety::boundedReadTakesUpToItsCap_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("read");

    // The rows sit at the cap, one byte under and one byte over, plus the zero cap with and
    // without a byte.
    QTest::newRow("an empty file, cap 0") << 0 << 0 << true;
    QTest::newRow("one byte under the cap") << 99 << 100 << true;
    QTest::newRow("exactly the cap") << 100 << 100 << true;
    QTest::newRow("one byte over the cap") << 101 << 100 << false;
    QTest::newRow("one byte, cap 0") << 1 << 0 << false;
}

void tst_PlanFileSafety::boundedReadTakesUpToItsCap()
{
    QFETCH(int, size);
    QFETCH(int, cap);
    QFETCH(bool, read);

    const QString path = m_folder.filePath(QStringLiteral("bounded-%1-%2").arg(size).arg(cap));
    const QByteArray bytes(size, 'b');
    QVERIFY(BoundedFile::writeWhole(path, bytes));
    // Pre-filled with different bytes, so a refused read that still filled the buffer with the
    // file is caught by the data != bytes check.
    QByteArray data("left over");
    QString reason;
    // Returns TooLarge when the file exceeds cap; reason is expected to be filled only then.
    const BoundedFile::Result result = BoundedFile::read(path, cap, &data, &reason);
    if (read) {
        QCOMPARE(result, BoundedFile::Result::Ok);
        QCOMPARE(data, bytes);
    } else {
        QCOMPARE(result, BoundedFile::Result::TooLarge);
        QVERIFY(data != bytes);
        QVERIFY(!reason.isEmpty());
    }
    // Checking alone answers as reading does.
    QCOMPARE(BoundedFile::read(path, cap, nullptr) == BoundedFile::Result::Ok, read);
}

void tst_PlanFileSafety::limits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // TextLimit copies of one character. The messages below show the limit is 64, counted in
    // characters.
    const QString at = QString(PlanJson::TextLimit, QChar(0x5165));
    const QString over = QString(PlanJson::TextLimit + 1, 'x');
    QTest::newRow("10 000 groups") << planOfGroups(PlanFile::GroupLimit) << QString();
    QTest::newRow("10 001 groups") << planOfGroups(PlanFile::GroupLimit + 1)
                                   << "groups: a plan holds at most 10000 groups; this one has 10001.";
    QTest::newRow("names of 64 Chinese characters")
        << planWithSecondGroup(fixedGroup("Entrance"), "name", at) << QString();
    QTest::newRow("a name of 65 characters") << planWithSecondGroup(fixedGroup("Entrance"), "name", over)
                                             << "Group 2: name must be at most 64 characters long";
    QTest::newRow("a name of a million characters") << planWithSecondGroup(fixedGroup("Entrance"), "name",
        QString(1 << 20, 'x')) << "Group 2: name must be at most 64 characters long";
    QTest::newRow("a resolution of 64")
        << planWithSecondGroup(fixedGroup("Entrance"), "resolution", at) << QString();
    QTest::newRow("a resolution of 65") << planWithSecondGroup(fixedGroup("Entrance"), "resolution", over)
                                        << "Group 2: resolution must be at most 64 characters long";
    QTest::newRow("an encoding of 65") << planWithSecondGroup(fixedGroup("Entrance"), "encoding", over)
                                       << "Group 2: encoding must be at most 64 characters long";
    QTest::newRow("a frame rate of 65") << planWithSecondGroup(fixedGroup("Entrance"), "frameRate",
        QString(QString(PlanJson::TextLimit - 1, QLatin1Char('0')) + QLatin1String("25")))
                                        << "Group 2: frameRate must be at most 64 characters long";
    QTest::newRow("a scene of 64") << planWithSecondGroup(variableGroup("Hall"), "scene", at) << QString();
    QTest::newRow("a scene of 65") << planWithSecondGroup(variableGroup("Hall"), "scene", over)
                                   << "Group 2: scene must be at most 64 characters long";
    // A fixed group has no scene to use, so its scene length is not checked.
    QTest::newRow("a fixed group's unused scene of 65")
        << planWithSecondGroup(fixedGroup("Entrance"), "scene", over) << QString();

    // 1 kbps is the lowest accepted rate. 0.999 and the tiny 1e-300 are both refused with the same
    // message.
    QTest::newRow("a rate of 1 kbps")
        << planWithSecondGroup(fixedGroup("Entrance"), "bitrateKbps", 1.0) << QString();
    QTest::newRow("a rate of 0.999 kbps") << planWithSecondGroup(fixedGroup("Entrance"), "bitrateKbps", 0.999)
                                          << "Group 2: bitrateKbps must be a rate of at least 1 kbps";
    QTest::newRow("a rate of 1e-300 kbps") << planWithSecondGroup(variableGroup("Hall"), "bitrateKbps",
        1e-300) << "Group 2: bitrateKbps must be a rate of at least 1 kbps";

    const QString line = QString(PlanDetails::LineLimit, QChar(0x5165));
    const QString longer = line + QLatin1Char('x');
    // Each of the three detail keys gets one row at 120 characters and one at 121.
    for (const char *key : { "customer", "site", "installer" }) {
        QTest::addRow("a %s of 120 characters", key) << planWithDetail(key, line) << QString();
        QTest::addRow("a %s of 121 characters", key) << planWithDetail(
            key, longer) << QStringLiteral("details: %1 must be at most 120 characters long.").arg(key);
    }
    // Both notes limits are reached at once and still accepted.
    QTest::newRow("notes of 100 lines, 2,000 characters")
        << planWithDetail("notes", notes(100, 2000)) << QString();
    QTest::newRow("notes of 2,001 characters")
        << planWithDetail("notes", notes(1, 2001)) << "details: notes must be at most 2000 characters long.";
    // 100 newlines plus one character: only 101 characters, but 101 lines, so the line count is
    // checked on its own.
    QTest::newRow("notes of 101 lines")
        << planWithDetail("notes", notes(101, 101)) << "details: notes must be at most 100 lines long.";
    // A megabyte of notes, like the million-character name above, gets the same message as one
    // character over the limit.
    QTest::newRow("notes of a megabyte") << planWithDetail("notes", QString(1 << 20, 'x'))
                                         << "details: notes must be at most 2000 characters long.";
}

void tst_PlanFileSafety::limits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    // read parses bytes in memory, with no file involved. An empty expected message means the plan
    // must load.
    const PlanReadResult read = PlanFile::read(bytes);
    QCOMPARE(read.error, message);
    QCOMPARE(read.ok, message.isEmpty());
}

void tst_PlanFileSafety::driveArrays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("RAID 10 on 6 drives") << planWithArray("RAID10", 6, 0, true) << QString();
    QTest::newRow("RAID 10 on 5 drives") << planWithArray("RAID10", 5, 0, true)
                                         << "driveArray: RAID 10 needs an even number of drives besides the "
                                            "hot spares; this array has 5.";
    QTest::newRow("RAID 10 on 8 drives, 1 of them a spare")
        << planWithArray("RAID10", 8, 1, true)
        << "driveArray: RAID 10 needs an even number of drives besides the hot spares; this array has 7.";
    QTest::newRow("as many spares as drives") << planWithArray("RAID0", 4, 4, true)
                                              << "driveArray: RAID 0 needs at least 1 drives besides the hot "
                                                 "spares; this array has 0.";
    // 4 drives with 6 spares is reported as 0, not -2.
    QTest::newRow("more spares than drives") << planWithArray("RAID5", 4, 6, true)
                                             << "driveArray: RAID 5 needs at least 3 drives besides the hot "
                                                "spares; this array has 0.";
    QTest::newRow("RAID 6 on 3 drives")
        << planWithArray("RAID6", 3, 0, true)
        << "driveArray: RAID 6 needs at least 4 drives besides the hot spares; "
           "this array has 3.";
    // Off, it computes nothing; the user's settings are kept for later.
    QTest::newRow("RAID 10 on 5 drives, off") << planWithArray("RAID10", 5, 0, false) << QString();
}

void tst_PlanFileSafety::driveArrays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const PlanReadResult read = PlanFile::read(bytes);
    QCOMPARE(read.error, message);
    QCOMPARE(read.ok, message.isEmpty());
}

void tst_PlanFileSafety::saveOnFullDiskKeepsOldPlan_data()
{
    QTest::addColumn<qint64>("freeBytes");
    // Both values are smaller than the saved plan, which must exceed 6 KB, so the new save cannot
    // fit.
    QTest::newRow("a 7 KB plan with 4 KB free") << qint64(4096);
    QTest::newRow("a full disk") << qint64(0);
}

// A save that does not fit leaves the plan on disk as it was and says why;
// a buffered write that fails only on its last flush must not cut the file.
void tst_PlanFileSafety::saveOnFullDiskKeepsOldPlan()
{
    QFETCH(qint64, freeBytes);
    // Mounted under m_folder/disk. When it cannot be mounted, the test is skipped with the reason
    // SmallDisk gives.
    const SmallDisk disk(m_folder.filePath(QStringLiteral("disk")), 64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    // 40 groups make the file large enough to pass the 6 KB check below.
    PlanDocument document = PlanFile::read(planOfGroups(40)).document;
    const QString path = m_folder.filePath(QStringLiteral("disk/plan.orvane"));
    QString error;
    QVERIFY2(PlanFile::save(path, document, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    QVERIFY(old.size() > 6 * 1024);
    QVERIFY(disk.fillLeaving(QStringLiteral("filler"), freeBytes));

    // Changes the document so the failed save would have written different bytes than the old
    // file.
    document.inputs.diskSize = 48;
    QVERIFY(!PlanFile::save(path, document, &error));
    // Expects the system's own text for a full disk, passed through unchanged.
    QCOMPARE(error, QStringLiteral("No space left on device"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Hidden files are listed too, so any file left beside the plan during the save would show up
    // here.
    QCOMPARE(QDir(m_folder.filePath(QStringLiteral("disk"))).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "filler", "plan.orvane" }));
}

void tst_PlanFileSafety::largestPlanFitsTheFileLimit()
{
    // Every text at its limit in characters of three UTF-8 bytes: the
    // largest file a plan a user can type makes.
    const PlanDocument document = largestPlan(QString(PlanJson::TextLimit, QChar(0x5165)));
    const QString path = m_folder.filePath("largest.orvane");
    QString error;
    QVERIFY2(PlanFile::save(path, document, &error), qPrintable(error));
    // The size check comes before load, so a file over SizeLimit fails here rather than in load's
    // message.
    QVERIFY(QFileInfo(path).size() <= PlanFile::SizeLimit);
    const PlanReadResult read = PlanFile::load(path);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.document.groups.size(), PlanFile::GroupLimit);
    // Comparing the rewritten bytes checks that every text, count and the many-digit rate survive
    // a save and a load.
    QCOMPARE(PlanFile::write(read.document), PlanFile::write(document));
}

void tst_PlanFileSafety::planBeyondTheLimitsIsNotSaved_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("10 001 groups") << PlanFile::GroupLimit + 1 << "Cam"
                                   << "groups: a plan holds at most 10000 groups; this one has 10001.";
    // JSON writes each of these characters as six bytes: about 19 MB.
    QTest::newRow("10 000 groups of control characters")
        << PlanFile::GroupLimit << QString(PlanJson::TextLimit, QChar(1))
        << "The plan is too large to be kept: a plan file holds at most 16 MB.";
}

void tst_PlanFileSafety::planBeyondTheLimitsIsNotSaved()
{
    QFETCH(int, groups);
    QFETCH(QString, text);
    QFETCH(QString, message);

    // What the reader refuses is never written, so no save makes a plan
    // that cannot be opened again.
    const PlanDocument document = largestPlan(text, groups);
    const QString path = m_folder.filePath("beyond.orvane");
    QString error;
    QVERIFY(!PlanFile::save(path, document, &error));
    // endsWith allows the save error to carry text before the reason.
    QVERIFY2(error.endsWith(message), qPrintable(error));
    // A refused save leaves no file at the path, not even a partial one.
    QVERIFY(!QFile::exists(path));
}

// No window is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_PlanFileSafety)

#include "tst_planfilesafety.moc"
