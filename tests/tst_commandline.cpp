/*
 * Runs the staged command-line program as a child process and checks its exit status, both output
 * streams and the files it leaves behind. initTestCase writes one valid plan through
 * PlanFile::save and one hand-written faulty plan, and every later test uses those two paths from
 * m_good and m_bad. Each run goes through orvane(), which starts the executable with every display
 * variable removed and a 30-second limit. planBytes() takes a snapshot of the good plan before and
 * after a run, so a test can show the run left it unchanged. windowStartTakesQtOptions calls
 * apt::CommandLine directly and starts no process.
 */
#include "app/commandline.h"
#include "plan/planfile.h"

#include <QScopeGuard>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <unistd.h>

// The program's commands as a script runs them: the staged executable, no
// display, exit status, standard output and error, and the files involved.
class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void wrongUseAndAnswers_data();
    void wrongUseAndAnswers();
    void exportOntoItsPlanIsRefused_data();
    void exportOntoItsPlanIsRefused();
    void unwritableOutputSaysWhy();
    void fullDiskKeepsTheOldCsv();
    void summaryFiguresAreNumbers();
    void windowStartTakesQtOptions_data();
    void windowStartTakesQtOptions();
    void helpListsTheCommands();
    void outsideFilesAreRefused_data();
    void outsideFilesAreRefused();
    void specialOutputsAreKept_data();
    void specialOutputsAreKept();

private:
    // Holds one run of the program. status stays -1 unless the process ended normally within the
    // time limit, so a crash or a hang fails every comparison with 0, 1 or 2.
    struct Result
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };
    Result orvane(const QStringList &arguments);
    QByteArray planBytes() const;

    // Owns both plans and every output file commands() writes. It is removed together with the
    // test object, so file names only need to be unique within one run.
    QTemporaryDir m_folder;
    QString m_good;
    QString m_bad;
};

void tst_CommandLine::initTestCase()
{
    PlanDocument document;
    StructDeviceItem group;
    // The name mixes CJK text, a comma, double quotes and parentheses, characters a CSV field can
    // only carry when it is quoted.
    group.strChannelName = QString::fromUtf8("入口, \"东\"(1)");
    group.iChannelGroupNumber = 1;
    group.strDeviceType = QStringLiteral("IPC");
    // commands() expects the summary to open with {"channels":16, so this count and that row
    // change together.
    group.iChannelCounts = 16;
    group.dBitrate = 4096;
    group.strFrameRate = QStringLiteral("25");
    group.strResolution = QStringLiteral("1080P");
    group.strEncodeType = QStringLiteral("H.264");
    document.groups.append(group);
    m_good = m_folder.filePath("good.orvane");
    QString error;
    QVERIFY(PlanFile::save(m_good, document, &error));
    // Valid JSON with the plan's format header, but its one group has nothing except a name. Every
    // bad-plan row expects exit 2 and a message naming this file and Group 1.
    m_bad = m_folder.filePath("bad.orvane");
    QFile bad(m_bad);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(
        R"({"format": "orvane-plan", "version": 1, "frameStandard": "PAL", "groups": [{"name": "x"}]})");
}

tst_CommandLine::Result tst_CommandLine::orvane(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind: a start that needs one aborts.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    // ORVANE_STAGE_DIR is a string-literal macro joined to the executable's name. The child
    // inherits this process's working directory.
    process.start(QStringLiteral(ORVANE_STAGE_DIR "/orvane"), arguments);
    Result result;
    // After 30 seconds the child is killed and reaped, and the empty Result with status -1 is
    // returned, so the row fails instead of hanging.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash leaves status at -1, because exitCode() only has meaning after a normal exit.
    if (process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    // Both channels are read once, after the process has ended, so the whole output of the run is
    // available.
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Returns an empty array when the file cannot be opened.
QByteArray tst_CommandLine::planBytes() const
{
    QFile file(m_good);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pairs each command with the good plan and with the bad plan. outputStart holds the first bytes
// expected: the summary's opening JSON, the UTF-8 byte-order mark for CSV, the PDF header for PDF.
// Bad plans expect exit 2 and no output.
void tst_CommandLine::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("goodPlan");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outputStart");

    QTest::newRow("summary") << "--summary" << true << 0 << QByteArray("{\"channels\":16,");
    QTest::newRow("csv") << "--export-csv" << true << 0 << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("pdf") << "--export-pdf" << true << 0 << QByteArray("%PDF");
    QTest::newRow("summary of a bad plan") << "--summary" << false << 2 << QByteArray();
    QTest::newRow("csv of a bad plan") << "--export-csv" << false << 2 << QByteArray();
    QTest::newRow("pdf of a bad plan") << "--export-pdf" << false << 2 << QByteArray();
}

void tst_CommandLine::commands()
{
    QFETCH(QString, command);
    QFETCH(bool, goodPlan);
    QFETCH(int, status);
    QFETCH(QByteArray, outputStart);

    const bool summary = command == QLatin1String("--summary");
    // Each row writes to its own file named after its data tag, so "csv of a bad plan" becomes
    // csv_of_a_bad_plan in m_folder. The summary takes no output path and prints to standard
    // output instead.
    const QString out = m_folder.filePath(QString(QTest::currentDataTag()).replace(' ', '_'));
    QStringList arguments { command, goodPlan ? m_good : m_bad };
    if (!summary)
        arguments.append(out);

    const Result run = orvane(arguments);
    QCOMPARE(run.status, status);
    // A refused plan gives exactly one line on standard error, naming the file and the group, and
    // no output file is created.
    if (!goodPlan) {
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains("bad.orvane") && run.err.contains("Group 1"), run.err.constData());
        QVERIFY(!QFile::exists(out));
        return;
    }
    // A good plan is handled silently, so any text on standard error fails the row.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    if (summary) {
        QVERIFY(run.out.startsWith(outputStart));
        return;
    }
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The expected leading bytes are checked in the written file, not in standard output.
    QVERIFY(written.readAll().startsWith(outputStart));
}

// Each row gives the arguments, the expected exit status, the newline counts on both streams and a
// text the answer must contain. HelpLines is the newline count of the help text, so any change to
// that text must update it. Misuse means exit 1 with one line on standard error, while help and
// version exit 0 and print on standard output.
void tst_CommandLine::wrongUseAndAnswers_data()
{
    // Qt's help: usage, what the program does, options, arguments.
    constexpr int HelpLines = 21;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Lines on standard output and standard error.
    QTest::addColumn<int>("outLines");
    QTest::addColumn<int>("errLines");
    // A text the printed line holds ("GOOD" stands for the good plan's path).
    QTest::addColumn<QString>("mention");

    QTest::newRow("unknown long option") << QStringList { "--bogus" } << 1 << 0 << 1 << "Unknown option 'bogus'";
    QTest::newRow("command with =value")
        << QStringList { "--summary=x" } << 1 << 0 << 1 << "Unexpected value after '--summary'";
    QTest::newRow("unknown short option") << QStringList { "-x" } << 1 << 0 << 1 << "Unknown option 'x'";
    QTest::newRow("unknown option beside a plan")
        << QStringList { "GOOD", "--bogus" } << 1 << 0 << 1 << "Unknown option 'bogus'";
    QTest::newRow("summary without a plan") << QStringList { "--summary" } << 1 << 0 << 1 << "PLAN.orvane";
    QTest::newRow("csv without an output")
        << QStringList { "--export-csv", "GOOD" } << 1 << 0 << 1 << "OUT.csv";
    QTest::newRow("pdf without anything") << QStringList { "--export-pdf" } << 1 << 0 << 1 << "PLAN.orvane";
    QTest::newRow("summary of two plans")
        << QStringList { "--summary", "GOOD", "GOOD" } << 1 << 0 << 1 << "Unexpected argument";
    QTest::newRow("two plans for the window")
        << QStringList { "GOOD", "GOOD" } << 1 << 0 << 1 << "Unexpected argument";
    // With two commands given, the error names the second one.
    QTest::newRow("two commands") << QStringList { "--summary", "--export-csv", "GOOD", "x.csv" } << 1 << 0
                                  << 1 << "--export-csv";
    // -style takes a value. Given on its own it is refused, and the message quotes the option.
    QTest::newRow("Qt option without its value") << QStringList { "-style" } << 1 << 0 << 1 << "-style";
    // Qt's window options such as -reverse belong to the window start. Beside a command they are
    // refused.
    QTest::newRow("window option with a command")
        << QStringList { "--summary", "GOOD", "-reverse" } << 1 << 0 << 1 << "-reverse";
    QTest::newRow("help") << QStringList { "--help" } << 0 << HelpLines << 0 << "--version";
    // Help still answers, with exit 0, when it stands beside an otherwise valid command.
    QTest::newRow("help beside a command")
        << QStringList { "--summary", "GOOD", "-h" } << 0 << HelpLines << 0 << "--summary";
    QTest::newRow("version") << QStringList { "--version" } << 0 << 1 << 0 << "Orvane v3.0.0.1";

    // An unknown option is refused wherever it stands, whatever else is there.
    QTest::newRow("help, then an unknown option")
        << QStringList { "-h", "--bogus" } << 1 << 0 << 1 << "Unknown option 'bogus'";
    QTest::newRow("an unknown option, then help")
        << QStringList { "--bogus", "-h" } << 1 << 0 << 1 << "Unknown option 'bogus'";
    QTest::newRow("version, then an unknown option")
        << QStringList { "--version", "--bogus" } << 1 << 0 << 1 << "Unknown option 'bogus'";
    QTest::newRow("an unknown option, then version")
        << QStringList { "--bogus", "--version" } << 1 << 0 << 1 << "Unknown option 'bogus'";
    QTest::newRow("an unknown option before a command")
        << QStringList { "--bogus", "--summary", "GOOD" } << 1 << 0 << 1 << "Unknown option 'bogus'";
    QTest::newRow("an unknown option after an export's files")
        << QStringList { "--export-csv", "GOOD", "x.csv", "-bogus" } << 1 << 0 << 1 << "Unknown option 'bogus'";
    QTest::newRow("an unknown option among Qt's window options")
        << QStringList { "-style", "fusion", "GOOD", "--nosuch=1", "-reverse" } << 1 << 0 << 1
        << "Unknown option 'nosuch'";
}

void tst_CommandLine::wrongUseAndAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(int, outLines);
    QFETCH(int, errLines);
    QFETCH(QString, mention);
    // Puts the real path in place of the GOOD placeholder inside each argument before the run.
    arguments.replaceInStrings(QStringLiteral("GOOD"), m_good);
    const QByteArray before = planBytes();

    // Without a display, a start that got as far as the window would abort.
    const Result run = orvane(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out.count('\n'), outLines);
    QCOMPARE(run.err.count('\n'), errLines);
    // A successful answer is looked for on standard output, an error on standard error.
    const QByteArray printed = status == 0 ? run.out : run.err;
    QVERIFY2(printed.contains(mention.toUtf8()), printed.constData());
    // As every Qt program says it: the program's name, then the problem.
    if (status != 0)
        QVERIFY2(printed.startsWith("orvane: "), printed.constData());
    // No row, valid or not, may change the good plan.
    QCOMPARE(planBytes(), before);
    // x.csv is relative to the working directory, which the child shares. The rows that name it
    // must not have created it.
    QVERIFY(!QFile::exists(QStringLiteral("x.csv")));
}

void tst_CommandLine::exportOntoItsPlanIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("spelling");

    // Gives five spellings of the plan's own path for each export command, ten rows in all.
    for (const char *command : { "--export-csv", "--export-pdf" }) {
        QTest::addRow("%s, the same path", command) << command << "same";
        QTest::addRow("%s, through ./ and ..", command) << command << "dots";
        QTest::addRow("%s, through a symbolic link", command) << command << "symlink";
        QTest::addRow("%s, through a linked folder", command) << command << "folder link";
        QTest::addRow("%s, a hard link", command) << command << "hard link";
    }
}

void tst_CommandLine::exportOntoItsPlanIsRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, spelling);
    const QByteArray before = planBytes();
    // A fresh folder for the links in each row, removed when the row ends.
    QTemporaryDir links;
    QString out = m_good;
    if (spelling == QLatin1String("dots")) {
        // The path goes through ./ and sub/.., and sub has to exist for the path to resolve.
        // mkpath also succeeds when an earlier row already made it.
        out = m_folder.path() + QStringLiteral("/./sub/../good.orvane");
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("sub")));
    } else if (spelling == QLatin1String("symlink")) {
        out = links.filePath(QStringLiteral("link.orvane"));
        QVERIFY(QFile::link(m_good, out));
    } else if (spelling == QLatin1String("folder link")) {
        // The link points at the whole plan folder, so the file name matches but the folder part
        // of the path differs.
        QVERIFY(QFile::link(m_folder.path(), links.filePath(QStringLiteral("plans"))));
        out = links.filePath(QStringLiteral("plans/good.orvane"));
    } else if (spelling == QLatin1String("hard link")) {
        // A hard link gives the same file a second name, with a canonical path that differs from
        // the plan's. A file left over from an earlier run is removed first, because ::link fails
        // on an existing name.
        out = m_folder.filePath(QStringLiteral("hard.orvane"));
        QFile::remove(out);
        QCOMPARE(::link(QFile::encodeName(m_good).constData(), QFile::encodeName(out).constData()), 0);
    }

    const Result run = orvane({ command, m_good, out });
    // Refusal means exit 1 with a single line saying the output is the plan itself, and the plan's
    // bytes are unchanged.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains("plan itself"), run.err.constData());
    QCOMPARE(planBytes(), before);
    // The second name is removed once the row's checks have passed.
    if (spelling == QLatin1String("hard link"))
        QFile::remove(out);
}

void tst_CommandLine::unwritableOutputSaysWhy()
{
    // The folder does not exist, so the output cannot be created. The answer is one line that
    // starts with the file's name and a colon, followed by the system's reason rather than Qt's
    // generic Unknown error.
    const QString missingFolder = m_folder.filePath(QStringLiteral("no such folder/out.csv"));
    const Result run = orvane({ QStringLiteral("--export-csv"), m_good, missingFolder });
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains("out.csv: ") && !run.err.contains("Unknown error"), run.err.constData());
    QVERIFY(!QFile::exists(missingFolder));
}

void tst_CommandLine::fullDiskKeepsTheOldCsv()
{
    // Mounting needs root. Without it the row is skipped, and it is also skipped when mount
    // refuses.
    if (::geteuid() != 0)
        QSKIP("mounting a small tmpfs needs root");
    const QString disk = m_folder.filePath(QStringLiteral("small disk"));
    QVERIFY(QDir().mkpath(disk));
    // A 64 KiB tmpfs gives a disk that fills after a few writes.
    if (QProcess::execute(QStringLiteral("mount"),
            { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=64k"),
                QStringLiteral("tmpfs"), disk })
        != 0)
        QSKIP("mount refused a tmpfs here");
    // Set up only once the mount has succeeded. It unmounts when the function returns, including
    // when a check fails early.
    const auto unmount = qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), { disk }); });

    const QString out = disk + QStringLiteral("/plan.csv");
    // The older file, which the failed export must leave intact byte for byte.
    const QByteArray old = "an older table\r\n";
    {
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), qint64(old.size()));
    }
    // The rest of the disk taken: the table fits in the buffer, not on the disk.
    QFile fill(disk + QStringLiteral("/fill"));
    // Unbuffered, so each 4096-byte block reaches the disk and the loop ends at the first short or
    // failed write, once the disk is full.
    QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (fill.write(block) == block.size()) { }
    fill.close();

    // The export must fail with status 1 and a single line carrying the system's out-of-space
    // message.
    const Result run = orvane({ QStringLiteral("--export-csv"), m_good, out });
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains("No space left on device"), run.err.constData());
    QFile kept(out);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old);
    // Exactly plan.csv and fill must remain. Hidden also counts dot-files, so a temporary file
    // left beside the output would make three.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// If standard output is not JSON, object() is empty and every value() is undefined, so each type
// check fails as well. The checks require JSON numbers, booleans and a string, not figures written
// as text.
void tst_CommandLine::summaryFiguresAreNumbers()
{
    const Result run = orvane({ QStringLiteral("--summary"), m_good });
    QCOMPARE(run.status, 0);
    const QJsonObject summary = QJsonDocument::fromJson(run.out).object();
    const QJsonObject time = summary.value("time").toObject();
    const QJsonObject size = summary.value("size").toObject();
    for (const char *key : { "days", "weeks", "months", "exactDays" })
        QVERIFY2(time.value(key).isDouble(), key);
    QVERIFY(time.value("outOfRange").isBool());
    for (const char *key : { "value", "exactGB" })
        QVERIFY2(size.value(key).isDouble(), key);
    QVERIFY(size.value("outOfRange").isBool());
    QVERIFY(size.value("valueUnit").isString());
}

// Each row is a window start with Qt's own options in the forms Qt accepts: separate values, =
// values, one or two dashes, before or after the plan. The -- ends the options, so -a.orvane is
// read as the plan.
void tst_CommandLine::windowStartTakesQtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("plan");

    QTest::newRow("no plan") << QStringList {} << QString();
    QTest::newRow("a plan") << QStringList { "a.orvane" } << "a.orvane";
    QTest::newRow("style before the plan") << QStringList { "-style", "fusion", "a.orvane" } << "a.orvane";
    QTest::newRow("session and platform")
        << QStringList { "-session", "s1", "--platform", "xcb", "a.orvane" } << "a.orvane";
    QTest::newRow("style=") << QStringList { "-style=fusion", "-reverse", "a.orvane" } << "a.orvane";
    QTest::newRow("a plan named like an option") << QStringList { "--", "-a.orvane" } << "-a.orvane";
    QTest::newRow("options after the plan")
        << QStringList { "a.orvane", "-geometry", "800x600+0+0", "--qwindowgeometry", "900x700", "-reverse" }
        << "a.orvane";
    QTest::newRow("options on both sides")
        << QStringList { "-platform", "offscreen", "a.orvane", "-stylesheet=x.qss", "-session", "s2" } << "a.orvane";
}

void tst_CommandLine::windowStartTakesQtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, plan);
    // The list is passed the way a process receives it, with the program name first.
    arguments.prepend(QStringLiteral("orvane"));
    const apt::CommandLine::Request request = apt::CommandLine::parse(arguments);
    QCOMPARE(int(request.action), int(apt::CommandLine::Action::Window));
    QCOMPARE(request.plan, plan);
    // planArgument must find the same plan from the raw list.
    QCOMPARE(apt::CommandLine::planArgument(arguments), plan);
}

void tst_CommandLine::helpListsTheCommands()
{
    const Result run = orvane({ QStringLiteral("--help") });
    QCOMPARE(run.status, 0);
    // Each command's option name has to appear somewhere in the help printed on standard output.
    for (const char *command : { "--summary", "--export-csv", "--export-pdf", "--help", "--version" })
        QVERIFY2(run.out.contains(command), command);
}

void tst_CommandLine::outsideFilesAreRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Three kinds of non-file for each of the three commands. message is the reason the single
    // error line must contain.
    for (const char *command : { "--summary", "--export-csv", "--export-pdf" }) {
        const QString name = QLatin1String(command);
        QTest::addRow("%s, a FIFO", command) << name << "fifo" << "it is a named pipe (FIFO)";
        QTest::addRow("%s, /dev/zero", command) << name << "/dev/zero" << "it is a device";
        QTest::addRow("%s, a folder", command) << name << "folder" << "it is a folder";
    }
}

// Whatever stands at the plan's path, a command answers at once: exit 2 and
// one line that names the problem, with no output file. A FIFO the reader
// waited on would end only at the process timeout, and fail.
void tst_CommandLine::outsideFilesAreRefused()
{
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QString plan = folder.filePath(QStringLiteral("plan.orvane"));
    // A FIFO or a folder is made under the plan's name inside a fresh folder, while /dev/zero is
    // used as the path itself.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(plan).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(plan));
    else
        plan = kind;
    const QString out = folder.filePath(QStringLiteral("out"));
    QStringList arguments { command, plan };
    // Exports also get an output path, which must still not exist after the run.
    if (command != QLatin1String("--summary"))
        arguments << out;
    const Result result = orvane(arguments);
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(!QFileInfo::exists(out));
}

void tst_CommandLine::specialOutputsAreKept_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fifo");
    // A FIFO and a character device node for each export, four rows in all.
    for (const char *command : { "--export-csv", "--export-pdf" }) {
        QTest::addRow("%s onto a FIFO", command) << QString::fromLatin1(command) << true;
        QTest::addRow("%s onto a device node", command) << QString::fromLatin1(command) << false;
    }
}

// An export onto a FIFO or a device node writes nothing and replaces
// nothing: exit 1, one line saying why, the node as it was.
void tst_CommandLine::specialOutputsAreKept()
{
    QFETCH(QString, command);
    QFETCH(bool, fifo);
    QTemporaryDir folder;
    const QByteArray out = QFile::encodeName(folder.filePath(QStringLiteral("out")));
    // Making a character device node needs privileges, so the row is skipped when mknod fails.
    if (fifo)
        QCOMPARE(::mkfifo(out.constData(), 0600), 0);
    else if (::mknod(out.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("making a device node needs root");
    struct stat before, after;
    // lstat describes the node itself. Its type, permissions and device numbers are compared after
    // the run to show it was not replaced.
    QCOMPARE(::lstat(out.constData(), &before), 0);
    const Result run = orvane({ command, m_good, QFile::decodeName(out) });
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.contains(fifo ? ": Not a regular file: it is a named pipe (FIFO)\n"
                                   : ": Not a regular file: it is a device\n"),
        run.err.constData());
    QCOMPARE(::lstat(out.constData(), &after), 0);
    QVERIFY(after.st_mode == before.st_mode && after.st_rdev == before.st_rdev);
    // System lists FIFOs and device nodes and Hidden lists dot-files, so the folder must still
    // hold only out, with no temporary file left by the export.
    const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(folder.path()).entryList(all), QStringList { "out" });
}

// A core application is enough: every run is a separate process, and the parser is called without
// widgets.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
