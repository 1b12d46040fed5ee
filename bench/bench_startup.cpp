// Start-up of the whole program as a process, from the staged program folder
// and from an installed tree (the build installed with DESTDIR into a
// temporary folder): wall time until the main window has had its first event
// round, and the process's peak resident memory. The start probe
// (tests/startprobe) ends the event loop after that round and gives the
// offscreen screen a desktop size.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

extern char **environ;

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString installedProgram()
{
    static QString program;
    if (!program.isEmpty())
        return program;
    const QString destdir = scratch().filePath(QStringLiteral("dest"));
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destdir);
    install.setProcessEnvironment(environment);
    install.start(QStringLiteral(ORVANE_CMAKE_COMMAND),
        { QStringLiteral("--install"), QStringLiteral(ORVANE_BINARY_DIR) });
    if (!install.waitForFinished(120000) || install.exitCode() != 0)
        return QString();
    program = destdir + QStringLiteral(ORVANE_INSTALL_PREFIX "/bin/orvane");
    return program;
}

// One start; false when it did not end normally. peakKb gets the child's
// peak resident set.
bool startOnce(const QByteArray &program, long *peakKb)
{
    const QByteArray runtime = QFile::encodeName(scratch().filePath(QStringLiteral("runtime")));
    QDir().mkpath(QFile::decodeName(runtime));
    QFile::setPermissions(QFile::decodeName(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QList<QByteArray> settings { QByteArrayLiteral("QT_QPA_PLATFORM=offscreen"),
        QByteArrayLiteral("ORVANE_PROBE=quit"), QByteArrayLiteral("LC_ALL=C.UTF-8"),
        QByteArrayLiteral("LD_PRELOAD=" ORVANE_STARTPROBE), QByteArrayLiteral("XDG_RUNTIME_DIR=") + runtime,
        QByteArrayLiteral("HOME=") + QFile::encodeName(scratch().path()),
        QByteArrayLiteral("PATH=/usr/bin:/bin") };
    std::vector<char *> environment;
    for (QByteArray &setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    QByteArray path = program;
    char *arguments[] = { path.data(), nullptr };

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    *peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_Start(benchmark::State &state, bool installed)
{
    const QString program = installed ? installedProgram() : QStringLiteral(ORVANE_STAGE_DIR "/orvane");
    if (program.isEmpty()) {
        state.SkipWithError("the build could not be installed");
        return;
    }
    const QByteArray path = QFile::encodeName(program);
    long peakTotal = 0;
    for (auto _ : state) {
        long peak = 0;
        if (!startOnce(path, &peak)) {
            state.SkipWithError("the program did not start and end normally");
            return;
        }
        peakTotal += peak;
    }
    state.counters["peak_rss_kB"] = benchmark::Counter(static_cast<double>(peakTotal) / state.iterations());
}
BENCHMARK_CAPTURE(BM_Start, staged, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK_CAPTURE(BM_Start, installed, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

BENCHMARK_MAIN();
