// The roads a user takes with plans, on the real program: started with a
// plan as argument, a second start handing a plan over, Open and New from the
// menu, editing a card, saving and undoing. The program runs offscreen with
// the start probe preloaded, which drives the window and prints what it shows.
#include "plan/planfile.h"
#include "tests/plangroups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Builds a plan of groups numbered 1 to groups, each named "Dock n" and given n and 1024·n. The
// totals expected below show that group n counts n channels at 1024·n kbps.
PlanDocument plan(int groups)
{
    PlanDocument document;
    for (int number = 1; number <= groups; ++number)
        document.groups.append(fixedGroup(number, QStringLiteral("Dock %1").arg(number), number, 1024.0 * number));
    return document;
}

} // namespace

// Each test starts the staged program as a child process and reads back the lines the preloaded
// probe prints. The child's HOME, config and runtime folders all lie in one temporary root kept
// for the whole run.
class tst_PlanRoads : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void planArgumentShowsCards_data();
    void planArgumentShowsCards();
    void secondStartHandsPlanOver();
    void openThenNewShowsEmptyPicture();
    void editSaveUndoEndsAtSavedFile();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();

private:
    QString writePlan(const QString &name, const PlanDocument &document);
    QProcessEnvironment probeEnvironment(const QStringList &steps, bool accept) const;
    QProcess *launch(const QStringList &arguments, const QStringList &steps, bool accept = false);
    QProcess *launchWithBytes(const QList<QByteArray> &arguments, const QList<QByteArray> &steps);
    QStringList finish(QProcess *process);
    static QStringList states(const QStringList &lines);

    // Removed together with the test object. All plan files and both folders live here, and files
    // of the same name are overwritten from one data row to the next.
    QTemporaryDir m_root;
    // Serves as HOME and as the working folder of every launch, so settings that one start writes,
    // such as its recent plans, are seen by the next start in the same run.
    QString m_home;
    // Handed to every launch as XDG_RUNTIME_DIR; initTestCase makes it owner-only.
    QString m_runtime;
};

void tst_PlanRoads::initTestCase()
{
    // QTemporaryDir creates its folder on construction, and isValid is false if that failed.
    QVERIFY(m_root.isValid());
    m_home = m_root.filePath(QStringLiteral("home"));
    m_runtime = m_root.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(m_home));
    QVERIFY(QDir().mkpath(m_runtime));
    // The XDG base directory rules require the runtime folder to be reachable by its owner only,
    // so it is set to 0700 before any start uses it.
    QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString tst_PlanRoads::writePlan(const QString &name, const PlanDocument &document)
{
    const QString path = m_root.filePath(name);
    QString error;
    // The path is returned even when saving fails, after a warning, so the failure shows up later
    // as a missing or wrong state line.
    if (!PlanFile::save(path, document, &error))
        qWarning("%s", qPrintable(error));
    return path;
}

QProcessEnvironment tst_PlanRoads::probeEnvironment(const QStringList &steps, bool accept) const
{
    // Starts from the test's own environment so that PATH and library settings carry over, then
    // overrides only what isolates and drives the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Settings and runtime files go to the temporary root, never to the user's own folders.
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    // The offscreen platform lets the window run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Loads the start probe into the program; ORVANE_PROBE_STEPS carries the probe's script.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVANE_STARTPROBE));
    environment.insert(QStringLiteral("ORVANE_PROBE"), QStringLiteral("steps"));
    // Steps are joined with '|', so no single step may contain that character.
    environment.insert(QStringLiteral("ORVANE_PROBE_STEPS"), steps.join(QLatin1Char('|')));
    // Set only on request; openThenNewShowsEmptyPicture is the one caller here that passes true.
    if (accept)
        environment.insert(QStringLiteral("ORVANE_PROBE_ANSWER"), QStringLiteral("accept"));
    // With another library preloaded ahead of the sanitizer runtime, AddressSanitizer refuses to
    // start unless its link-order check is off. The option is appended only when ASAN_OPTIONS is
    // already set.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    return environment;
}

QProcess *tst_PlanRoads::launch(const QStringList &arguments, const QStringList &steps, bool accept)
{
    // Parented to the test object, so a process never passed to finish is still deleted at the
    // end. start returns at once, and callers wait in finish.
    auto *process = new QProcess(this);
    process->setProcessEnvironment(probeEnvironment(steps, accept));
    process->setWorkingDirectory(m_home);
    process->start(QStringLiteral(ORVANE_STAGE_DIR "/orvane"), arguments);
    return process;
}

// Arguments and steps as bytes. This test's own locale would turn bytes that
// are not UTF-8 into U+FFFD on their way to the program, so they go through
// the shell, spelled as octal escapes that its printf turns back into bytes.
QProcess *tst_PlanRoads::launchWithBytes(const QList<QByteArray> &arguments, const QList<QByteArray> &steps)
{
    // Bytes below 0x80 other than backslash pass unchanged. Any other byte becomes a four-digit
    // octal escape, for example 0xFF becomes \0377 and a backslash becomes \0134, so printf's %b
    // reads no escape the bytes did not ask for.
    const auto escaped = [](const QByteArray &bytes) {
        QString text;
        for (const char character : bytes) {
            const uchar byte = uchar(character);
            text += byte < 0x80 && byte != '\\' ? QString(QChar(byte))
                                                 : QStringLiteral("\\0%1").arg(uint(byte), 3, 8, QLatin1Char('0'));
        }
        return text;
    };
    QByteArray joinedSteps;
    for (const QByteArray &step : steps)
        joinedSteps += (joinedSteps.isEmpty() ? "" : "|") + step;
    // The script decodes $1 into ORVANE_PROBE_STEPS. For each remaining argument it then appends
    // the decoded form and shifts the original off, so after the loop "$@" holds the decoded
    // arguments in order. $0 is the program path, and exec makes the process's output and exit
    // status the program's own.
    QStringList shell { QStringLiteral("-c"),
        QStringLiteral("ORVANE_PROBE_STEPS=$(printf '%b' \"$1\"); export ORVANE_PROBE_STEPS; shift; "
                       "program=$0; for a; do set -- \"$@\" \"$(printf '%b' \"$a\")\"; shift; done; "
                       "exec \"$program\" \"$@\""),
        QStringLiteral(ORVANE_STAGE_DIR "/orvane"), escaped(joinedSteps) };
    for (const QByteArray &argument : arguments)
        shell.append(escaped(argument));
    auto *process = new QProcess(this);
    // The empty steps set here are replaced by the script's own export before exec.
    process->setProcessEnvironment(probeEnvironment({}, false));
    process->setWorkingDirectory(m_home);
    // QProcess passes each list entry as one argv element, so the script text needs no quoting for
    // them.
    process->start(QStringLiteral("/bin/sh"), shell);
    return process;
}

QStringList tst_PlanRoads::finish(QProcess *process)
{
    // Waits up to 60 s; a program still running is killed, and the read below gets whatever it
    // printed until then.
    if (!process->waitForFinished(60000)) {
        process->kill();
        process->waitForFinished();
    }
    const QString out = QString::fromUtf8(process->readAllStandardOutput());
    // A crash only warns; the test's own comparisons then fail on the missing lines.
    if (process->exitStatus() != QProcess::NormalExit)
        qWarning("program crashed: %s", qPrintable(QString::fromUtf8(process->readAllStandardError())));
    // The process object is freed once control returns to the event loop.
    process->deleteLater();
    // SkipEmptyParts drops blank lines and the empty piece after the last newline.
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList tst_PlanRoads::states(const QStringList &lines)
{
    // Keeps only the probe's state lines, dropping action lines and anything else the program
    // prints.
    return lines.filter(QRegularExpression(QStringLiteral("^state ")));
}

void tst_PlanRoads::planArgumentShowsCards_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("totals");
    // Worked totals: group n adds n channels at 1024·n kbps. So one group gives 1 channel and
    // 1,024 kbps, shown as 1.024 Mbps.
    QTest::newRow("one group") << 1 << QStringLiteral("Channels: 1    Total bitrate: 1.024 Mbps");
    // Three groups give 1+2+3 = 6 channels and 1024·(1+4+9) = 14,336 kbps, shown as 14.336 Mbps.
    QTest::newRow("three groups") << 3 << QStringLiteral("Channels: 6    Total bitrate: 14.336 Mbps");
    // Forty groups give 40·41/2 = 820 channels and 1024·22,140 = 22,671,360 kbps, shown with a
    // thousands separator in the Mbps figure.
    QTest::newRow("forty groups") << 40 << QStringLiteral("Channels: 820    Total bitrate: 22,671.360 Mbps");
}

void tst_PlanRoads::planArgumentShowsCards()
{
    QFETCH(int, groups);
    QFETCH(QString, totals);
    // Each row rewrites the same file, so the expected title is the same in every row.
    const QString path = writePlan(QStringLiteral("site.orvane"), plan(groups));
    // One state step gives one state line, which is compared whole, totals included.
    const QStringList out = finish(launch({ path }, { QStringLiteral("state") }));
    QCOMPARE(states(out),
        QStringList { QStringLiteral("state cards=%1 page=list title=site.orvane - Orvane totals=%2")
                          .arg(groups)
                          .arg(totals) });
}

void tst_PlanRoads::secondStartHandsPlanOver()
{
    const QString path = writePlan(QStringLiteral("handed.orvane"), plan(3));
    // The first start is given no plan; its steps keep it running across the second start.
    QProcess *first = launch({}, { QStringLiteral("sleep:300"), QStringLiteral("state"), QStringLiteral("wait:3") });
    // The first start owns the single instance once it shows its window.
    QTest::qWait(2000);
    // The second start gets the plan path and no steps, and must exit on its own within 30 s.
    QProcess *second = launch({ path }, {});
    QVERIFY(second->waitForFinished(30000));
    second->deleteLater();
    const QStringList shown = states(finish(first));
    // Exactly two state lines are expected from the first start: the empty window before the
    // hand-over and the handed plan after it.
    QCOMPARE(shown.size(), 2);
    // Only the prefix is checked; planArgumentShowsCards covers the totals after the title.
    QVERIFY2(shown.first().startsWith(QLatin1String("state cards=0 page=empty title=Orvane ")), qPrintable(shown.first()));
    QVERIFY2(shown.last().startsWith(QLatin1String("state cards=3 page=list title=handed.orvane - Orvane ")),
        qPrintable(shown.last()));
}

void tst_PlanRoads::openThenNewShowsEmptyPicture()
{
    const QString path = writePlan(QStringLiteral("opened.orvane"), plan(2));
    // Steps: open the plan from the menu, report, trigger New, report. This start is also given
    // the probe's accept answer.
    const QStringList out = finish(launch({},
        { QStringLiteral("open:") + path, QStringLiteral("state"), QStringLiteral("action:actionNewPlan"),
            QStringLiteral("state") },
        true));
    const QStringList shown = states(out);
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(0).startsWith(QLatin1String("state cards=2 page=list title=opened.orvane - Orvane ")),
        qPrintable(shown.at(0)));
    // After New, the window is back on the empty page with the bare title.
    QVERIFY2(shown.at(1).startsWith(QLatin1String("state cards=0 page=empty title=Orvane ")), qPrintable(shown.at(1)));
}

void tst_PlanRoads::editSaveUndoEndsAtSavedFile()
{
    const QString path = writePlan(QStringLiteral("edited.orvane"), plan(2));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's bytes before the run are the reference for the check at the end.
    const QByteArray before = file.readAll();
    file.close();

    // Open the second card, save it unchanged but for a re-rate by the
    // editor, then undo: the plan is the file again, unmodified.
    const QStringList out = finish(launch({ path },
        { QStringLiteral("edit:1"), QStringLiteral("add"), QStringLiteral("state"),
            QStringLiteral("action:actionUndo"), QStringLiteral("state"), QStringLiteral("action:actionSavePlan") }));
    const QStringList shown = states(out);
    // The steps include two state steps, so two state lines are expected; the one after undo must
    // show the plan as it was opened.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.at(1).startsWith(QLatin1String("state cards=2 page=list title=edited.orvane - Orvane ")),
        qPrintable(out.join(QLatin1Char('\n'))));
    // The action line must name the undo step exactly, typographic quotes included; "Dock 2" is
    // the second card's group name.
    QVERIFY(out.contains(QString::fromUtf8("action actionUndo Undo “Edit ‘Dock 2’”")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // After the final save the file must hold the same bytes as before, so nothing of the edit
    // survived the undo.
    QCOMPARE(file.readAll(), before);
}

void tst_PlanRoads::namesThatAreNotUtf8_data()
{
    // road chooses how the plan reaches the program; every row writes both files afresh.
    QTest::addColumn<QString>("road");
    QTest::newRow("the command line") << "argument";
    QTest::newRow("a second start") << "hand-over";
    QTest::newRow("Open") << "open";
    QTest::newRow("recent plans") << "recent";
    QTest::newRow("--summary") << "summary";
}

// A file named in GBK (from a Windows share) opens by every road, and the
// file whose name has U+FFFD where those bytes stand (what a lossy decoding
// makes of the name) is never opened instead.
void tst_PlanRoads::namesThatAreNotUtf8()
{
    QFETCH(QString, road);
    const QByteArray folder = QFile::encodeName(m_root.path());
    const QByteArray raw = folder + "/gbk-\xB7\xBD\xB0\xB8.orvane";
    // Holds one group against the other file's three, so the state line tells which of the two was
    // opened.
    const QByteArray decoy = folder + "/gbk-\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.orvane";
    const QByteArray bytes = PlanFile::write(plan(3));
    const QByteArray decoyBytes = PlanFile::write(plan(1));
    // Both files are written through POSIX open and write, so their names reach the file system as
    // the exact bytes, with no QString conversion on the way.
    for (const auto &[name, content] : { std::pair { raw, bytes }, std::pair { decoy, decoyBytes } }) {
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(descriptor >= 0);
        // A short write fails this comparison.
        QCOMPARE(::write(descriptor, content.constData(), size_t(content.size())), ssize_t(content.size()));
        QCOMPARE(::close(descriptor), 0);
    }
    // Three cards can only come from the raw-named file; the decoy would show one.
    const QString opened = QStringLiteral("state cards=3 page=list ");

    if (road == QLatin1String("summary")) {
        const QStringList out = finish(launchWithBytes({ "--summary", raw }, {}));
        // The first output line is JSON, and its 1+2+3 = 6 channels identify the raw-named file.
        QVERIFY2(out.value(0).startsWith(QLatin1String("{\"channels\":6,")), qPrintable(out.join('\n')));
        return;
    }
    if (road == QLatin1String("hand-over")) {
        // The first start has no state step, yet its first state line must show the handed plan.
        QProcess *first = launch({}, { QStringLiteral("sleep:300"), QStringLiteral("wait:3") });
        QTest::qWait(2000);
        QProcess *second = launchWithBytes({ raw }, {});
        QVERIFY(second->waitForFinished(30000));
        second->deleteLater();
        const QStringList shown = states(finish(first));
        // value(0) yields an empty string when no line came, so the check fails with the output
        // printed instead of reading past the list.
        QVERIFY2(shown.value(0).startsWith(opened), qPrintable(shown.join('\n')));
        return;
    }
    // The defaults are no arguments and a single state step; each road below replaces one of them.
    QList<QByteArray> arguments;
    QList<QByteArray> steps { "state" };
    if (road == QLatin1String("argument")) {
        arguments = { raw };
    } else if (road == QLatin1String("open")) {
        steps = { "open:" + raw, "state" };
    } else {
        // Opened once, it is the newest recent plan of the next start.
        finish(launchWithBytes({ raw }, { "state" }));
        // The earlier start ran with the same HOME, so its recent list is read here, and entry 0
        // must be that file.
        steps = { "recent:0", "state" };
    }
    const QStringList shown = states(finish(launchWithBytes(arguments, steps)));
    QVERIFY2(shown.value(0).startsWith(opened), qPrintable(shown.join('\n')));
}

// The test process itself needs no widgets; all the window work happens in the child program.
QTEST_GUILESS_MAIN(tst_PlanRoads)
#include "tst_planroads.moc"
