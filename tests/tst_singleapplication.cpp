/*
 * Tests single-instance election and message passing by starting this same executable again as
 * child processes. main chooses the mode from the first argument: --hold and --check go to
 * runInstance, --serve and --send go to runMessenger, and anything else runs the Qt Test suite.
 * The test object keeps one long-lived holder process in m_holder; startHolder starts it, and
 * cleanup ends it by writing a line so it can exit normally. init gives every test and data row a
 * new id, so no row shares instance state with another. messageLines calls encodeMessage and
 * decodeMessage directly, without any process.
 */
#include "app/qtsingleapplication.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <QStandardPaths>
#include <QTextCodec>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

// Instances are child processes of this executable:
//   --hold <id>   reports "primary" or "running"; a primary keeps running
//                 until a line or end of file arrives on its standard input;
//   --check <id>  reports "primary" or "running" and ends.

namespace {

// main has already checked that argc is 3, so argv[1] and argv[2] exist. The answer is printed
// before any waiting, so the parent can read it while a holder keeps its instance alive.
int runInstance(int argc, char *argv[])
{
    const bool hold = qstrcmp(argv[1], "--hold") == 0;
    const QString id = QString::fromLocal8Bit(argv[2]);
    SharedTools::QtSingleApplication app(id, argc, argv);
    const bool running = app.isRunning();
    std::fputs(running ? "running\n" : "primary\n", stdout);
    // stdout to a pipe is fully buffered. Without this flush, the parent's readLine would wait
    // until the child exits.
    std::fflush(stdout);
    // Only a primary holder waits. A holder that finds another instance running returns at once.
    if (hold && !running) {
        std::string line;
        // getline also returns at end of file, so a parent that dies and closes the pipe still
        // ends the holder.
        std::getline(std::cin, line);
    }
    return 0;
}

// --serve <id>: a primary instance that prints "primary", then the first
// message it receives as the hex of its file-name bytes, and ends.
// --send <id> <hex>: sends the path whose file-name bytes are <hex>; prints
// "sent" when the running instance confirmed it, "failed" otherwise. Both
// take the file-name encoding from TST_FILENAME_CODEC when it is set, as a
// program started in another locale would.
int runMessenger(int argc, char *argv[])
{
    const bool serve = qstrcmp(argv[1], "--serve") == 0;
    const QString id = QString::fromLocal8Bit(argv[2]);
    // The codec is set before decodeName and encodeName run, so each side converts file-name bytes
    // with the codec it was given. Example: ISO-8859-1 on one side and the default on the other.
    const QByteArray codec = qgetenv("TST_FILENAME_CODEC");
    if (!codec.isEmpty())
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(codec));
    // The hex argument becomes bytes, and the bytes become text through the locale codec. With no
    // fourth argument the message is an empty string.
    const QString text = argc > 3 ? QFile::decodeName(QByteArray::fromHex(argv[3])) : QString();
    SharedTools::QtSingleApplication app(id, argc, argv);
    if (!serve) {
        // sendMessage runs only when an instance is already running. Otherwise the sender prints
        // "failed" without trying.
        std::fputs(app.isRunning() && app.sendMessage(text) ? "sent\n" : "failed\n", stdout);
        return 0;
    }
    // A server that finds an instance already running prints "running", which the test does not
    // accept as "primary".
    if (app.isRunning()) {
        std::fputs("running\n", stdout);
        return 0;
    }
    std::fputs("primary\n", stdout);
    std::fflush(stdout);
    QObject::connect(
        &app, &SharedTools::QtSingleApplication::messageReceived, &app, [](const QString &message) {
            // The text is turned back into bytes with this process's codec and written as hex, so
            // line breaks and non-text bytes survive the line-based pipe.
            const QByteArray line = QByteArray("message:") + QFile::encodeName(message).toHex() + "\n";
            std::fputs(line.constData(), stdout);
            QCoreApplication::quit();
        });
    // After 20 s the server quits, so a message that never arrives cannot leave it running. This
    // matches the test's 20000 ms wait.
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}

// Where the instance files of this user live (see QtSingleApplication).
QString instanceFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The runtime folder is used only when it is set, is a folder and is writable. In every other
    // case the temporary folder is used.
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime;
    return QDir::tempPath();
}

} // namespace

class tst_SingleApplication : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondInstanceSeesFirst_data();
    void secondInstanceSeesFirst();
    void otherIdIsIndependent();
    void simultaneousStartsElectOne();
    void otherUserHasOwnInstance();
    void messageReachesRunningInstance_data();
    void messageReachesRunningInstance();
    void messageWithoutInstanceFails();
    void messageLines_data();
    void messageLines();

private:
    QString check(const QString &id);
    bool startHolder(const QString &id);

    // The instance id for the current test or row. It is set in init.
    QString m_id;
    // The holder process for the current test. cleanup ends it after each test, and startHolder
    // starts it again in tests that need it.
    QProcess m_holder;
};

void tst_SingleApplication::init()
{
    // Unique per run and row, so neither a running program nor an earlier
    // row can interfere.
    static int row = 0;
    // row is static and init runs before every test and every data row, so ids never repeat.
    // Example: pid 4242 on its third call gives "tstsingle4242x3".
    m_id = QStringLiteral("tstsingle%1x%2").arg(QCoreApplication::applicationPid()).arg(++row);
}

void tst_SingleApplication::cleanup()
{
    // This skips tests that never started a holder, and rows where the holder already quit or was
    // killed.
    if (m_holder.state() == QProcess::NotRunning)
        return;
    // A normal end removes the instance files; killing would leave them.
    m_holder.write("\n");
    // Killing after 5 s is a fallback, for a holder that ignores the line or is stuck.
    if (!m_holder.waitForFinished(5000)) {
        m_holder.kill();
        m_holder.waitForFinished(5000);
    }
}

QString tst_SingleApplication::check(const QString &id)
{
    QProcess checker;
    checker.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--check"), id });
    // A timeout or a non-zero exit gives "<failed>", which matches no expected answer.
    if (!checker.waitForFinished(20000) || checker.exitCode() != 0)
        return QStringLiteral("<failed>");
    return QString::fromLatin1(checker.readAllStandardOutput()).trimmed();
}

bool tst_SingleApplication::startHolder(const QString &id)
{
    m_holder.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--hold"), id });
    if (!m_holder.waitForStarted(10000))
        return false;
    // Waits until a whole line has arrived. Reading earlier could return only part of "primary".
    while (!m_holder.canReadLine()) {
        if (!m_holder.waitForReadyRead(20000))
            return false;
    }
    // Returns false when another instance already holds the id.
    return m_holder.readLine().trimmed() == "primary";
}

void tst_SingleApplication::secondInstanceSeesFirst_data()
{
    QTest::addColumn<QString>("firstInstance");
    QTest::addColumn<QString>("second");
    // firstInstance names what happens to the first instance. second is what a new check must then
    // report.
    QTest::newRow("first still running") << "alive"
                                         << "running";
    QTest::newRow("first running for hours") << "old"
                                             << "running";
    QTest::newRow("first quit normally") << "quit"
                                         << "primary";
    QTest::newRow("first killed with SIGKILL") << "killed"
                                               << "primary";
}

void tst_SingleApplication::secondInstanceSeesFirst()
{
    QFETCH(QString, firstInstance);
    QFETCH(QString, second);

    QVERIFY(startHolder(m_id));
    QCOMPARE(check(m_id), QStringLiteral("running"));
    const QDir folder(instanceFolder());
    // The pattern matches any file whose name contains the id and ends in .lock. Hidden files are
    // included so that a name starting with a dot still matches.
    const QStringList lockFiles = folder.entryList(
        { QLatin1Char('*') + m_id + QStringLiteral("*.lock") }, QDir::Files | QDir::Hidden);
    QCOMPARE(lockFiles.size(), 1);

    if (firstInstance == QLatin1String("old")) {
        // A lock file is never stale for its age alone.
        QFile lock(folder.filePath(lockFiles.first()));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // Sets the modification time back 3 hours (10800 s). The check that follows must still
        // report "running".
        QVERIFY(lock.setFileTime(
            QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
    } else if (firstInstance == QLatin1String("quit")) {
        m_holder.write("\n");
        QVERIFY(m_holder.waitForFinished(10000));
        QCOMPARE(m_holder.exitStatus(), QProcess::NormalExit);
    } else if (firstInstance == QLatin1String("killed")) {
        // kill ends the process without letting it remove its instance files. On Unix this is
        // SIGKILL.
        m_holder.kill();
        QVERIFY(m_holder.waitForFinished(10000));
        // The dead instance leaves its lock behind; it must not block.
        QVERIFY(folder.exists(lockFiles.first()));
    }

    // The time measured includes starting the checker process, so the 5000 ms limit also covers
    // process start-up.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(check(m_id), second);
    if (second == QLatin1String("primary")) {
        // A stale lock is recognised at once, not after a time-out.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        // The instance that took over is itself found by the next one.
        QVERIFY(startHolder(m_id));
        QCOMPARE(check(m_id), QStringLiteral("running"));
    } else {
        // Asking did not disturb the first instance.
        QCOMPARE(m_holder.state(), QProcess::Running);
        QCOMPARE(check(m_id), QStringLiteral("running"));
    }
}

void tst_SingleApplication::otherIdIsIndependent()
{
    QVERIFY(startHolder(m_id));
    QCOMPARE(check(m_id + QStringLiteral("other")), QStringLiteral("primary"));
    QCOMPARE(check(m_id), QStringLiteral("running"));
}

void tst_SingleApplication::simultaneousStartsElectOne()
{
    QList<QProcess *> starters;
    // Four holders start at the same time with the same id. The election must pick exactly one of
    // them.
    for (int i = 0; i < 4; ++i) {
        auto *process = new QProcess(this);
        starters << process;
        process->start(QCoreApplication::applicationFilePath(), { QStringLiteral("--hold"), m_id });
    }
    int primaries = 0;
    for (QProcess *process : starters) {
        // Reading the processes in order is fine, because QProcess keeps output that arrives from
        // the others.
        while (!process->canReadLine())
            QVERIFY(process->waitForReadyRead(20000));
        if (process->readLine().trimmed() == "primary")
            ++primaries;
    }
    for (QProcess *process : starters) {
        // The line ends the primary. The other holders have already exited after printing
        // "running".
        process->write("\n");
        process->waitForFinished(10000);
        delete process;
    }
    QCOMPARE(primaries, 1);
}

void tst_SingleApplication::otherUserHasOwnInstance()
{
#if defined(Q_OS_UNIX)
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // A second user is needed, and only root can switch to one with setpriv. Without both, the
    // test is skipped rather than failed.
    if (::getuid() != 0 || setpriv.isEmpty())
        QSKIP("Running as a second user needs root and setpriv.");
    QVERIFY(startHolder(m_id));

    QProcess other;
    // Runs the checker under another user and group id, with all supplementary groups cleared.
    other.start(setpriv,
        { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
            QCoreApplication::applicationFilePath(), QStringLiteral("--check"), m_id });
    QVERIFY(other.waitForFinished(20000));
    // A non-zero exit means the other user could not run the executable here, for example because
    // of file permissions. The test is skipped in that case.
    if (other.exitCode() != 0)
        QSKIP("The second user cannot run this executable here.");
    // The other user must become primary for the same id. Instances of different users must not
    // block each other.
    QCOMPARE(QString::fromLatin1(other.readAllStandardOutput()).trimmed(), QStringLiteral("primary"));
    // And the first user's instance is still the one its user finds.
    QCOMPARE(check(m_id), QStringLiteral("running"));
#else
    QSKIP("Needs a Unix system.");
#endif
}

void tst_SingleApplication::messageReachesRunningInstance_data()
{
    // The codec the sender and the server use for file names. An empty value keeps the locale
    // codec.
    QTest::addColumn<QByteArray>("senderCodec");
    QTest::addColumn<QByteArray>("serverCodec");
    // The file-name bytes of the path sent; the server must name the same.
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("Chinese and a space")
        << QByteArray() << QByteArray() << QByteArray("/plans/\xe5\x85\xa5\xe5\x8f\xa3 plan.orvane");
    QTest::newRow("a line break before another plan's name")
        << QByteArray() << QByteArray() << QByteArray("/plans/a\n/plans/b.orvane");
    QTest::newRow("a trailing space and tab")
        << QByteArray() << QByteArray() << QByteArray("/plans/a.orvane \t");
    // The comparison below is on bytes. Each row therefore requires that the server give back
    // exactly the file-name bytes that were sent, whichever codec each side uses.
    QTest::newRow("a byte no UTF-8 text holds, Latin-1 at both ends")
        << QByteArray("ISO-8859-1") << QByteArray("ISO-8859-1") << QByteArray("/plans/caf\xe9\x80.orvane");
    QTest::newRow("UTF-8 sender, Latin-1 receiver")
        << QByteArray() << QByteArray("ISO-8859-1") << QByteArray("/plans/caf\xc3\xa9.orvane");
}

void tst_SingleApplication::messageReachesRunningInstance()
{
    QFETCH(QByteArray, senderCodec);
    QFETCH(QByteArray, serverCodec);
    QFETCH(QByteArray, path);

    // Copies the parent's environment and adds TST_FILENAME_CODEC only when a codec is given.
    const auto environment = [](const QByteArray &codec) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!codec.isEmpty())
            environment.insert(QStringLiteral("TST_FILENAME_CODEC"), QString::fromLatin1(codec));
        return environment;
    };
    QProcess server;
    server.setProcessEnvironment(environment(serverCodec));
    server.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--serve"), m_id });
    QVERIFY(server.waitForStarted(10000));
    // The sender starts only after the server has said "primary". Otherwise the sender could win
    // the election itself and the message would have nowhere to go.
    while (!server.canReadLine())
        QVERIFY(server.waitForReadyRead(20000));
    QCOMPARE(server.readLine().trimmed(), QByteArray("primary"));

    QProcess sender;
    sender.setProcessEnvironment(environment(senderCodec));
    sender.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--send"), m_id, QString::fromLatin1(path.toHex()) });
    QVERIFY(sender.waitForFinished(20000));
    QCOMPARE(QString::fromLatin1(sender.readAllStandardOutput()).trimmed(), QStringLiteral("sent"));

    QVERIFY(server.waitForFinished(20000));
    const QByteArray received = server.readAllStandardOutput().trimmed();
    // The first 8 characters ("message:") are skipped, and the hex after them is turned back into
    // bytes.
    QCOMPARE(QByteArray::fromHex(received.mid(int(qstrlen("message:")))), path);
}

void tst_SingleApplication::messageWithoutInstanceFails()
{
    QProcess sender;
    // No server was started for this fresh id, so the only correct answer is "failed".
    sender.start(
        QCoreApplication::applicationFilePath(), { QStringLiteral("--send"), m_id, QStringLiteral("x") });
    QVERIFY(sender.waitForFinished(20000));
    QCOMPARE(QString::fromLatin1(sender.readAllStandardOutput()).trimmed(), QStringLiteral("failed"));
}

void tst_SingleApplication::messageLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("understood");
    QTest::addColumn<QString>("message");

    // The path has a line break and a trailing space, which a plain line-based message would lose.
    const QString odd = QStringLiteral("/plans/a\nb ");
    QTest::newRow("the line the sender writes")
        << SharedTools::QtSingleApplication::encodeMessage(odd) << true << odd;
    QTest::newRow("an empty path") << QByteArray("orvane-message-2 \n") << true << QString();
    // Rejected lines: a plain path, a payload that is not base64, a line with no line end, and
    // another form number.
    QTest::newRow("a plain path, as earlier versions sent it")
        << QByteArray("/plans/a.orvane\n") << false << QString();
    QTest::newRow("not base64") << QByteArray("orvane-message-2 /plans/a.orvane\n") << false << QString();
    QTest::newRow("cut short, no line end") << QByteArray("orvane-message-2 L3BsYW5z") << false << QString();
    QTest::newRow("a later form") << QByteArray("orvane-message-3 L3BsYW5z\n") << false << QString();
}

void tst_SingleApplication::messageLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, understood);
    QFETCH(QString, message);

    // A marker value. If it is still "untouched" afterwards, a rejected line did not write to the
    // output.
    QString decoded = QStringLiteral("untouched");
    QCOMPARE(SharedTools::QtSingleApplication::decodeMessage(line, &decoded), understood);
    QCOMPARE(decoded, understood ? message : QStringLiteral("untouched"));
}

int main(int argc, char *argv[])
{
    // Messenger modes need at least the mode and the id. --send also reads the hex path from
    // argv[3] when it is given.
    if (argc >= 3 && (qstrcmp(argv[1], "--serve") == 0 || qstrcmp(argv[1], "--send") == 0))
        return runMessenger(argc, argv);
    // Instance modes need exactly three arguments. This is checked before a QCoreApplication is
    // made, because each child mode builds its own application object.
    if (argc == 3 && (qstrcmp(argv[1], "--hold") == 0 || qstrcmp(argv[1], "--check") == 0))
        return runInstance(argc, argv);
    QCoreApplication app(argc, argv);
    tst_SingleApplication test;
    // Needed because this file has its own main instead of QTEST_GUILESS_MAIN, so QTest still
    // knows the source folder.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"
