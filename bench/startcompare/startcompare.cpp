// Start-up of Orvane side by side with bare Qt programs built with the same
// flags: each pair runs in turn, so a change in the machine's load touches
// both alike. A window start ends after the first event round (the start
// probe, preloaded into both, quits there); wall time is from spawn to the
// end of the process, peak memory the child's maximum resident set.
//
// Rows: the window against a bare window; the same with the bare window's GL
// integration left out as Orvane leaves it out; the window opening a
// 100-group plan against the bare window; `orvane --summary` of that plan
// against a bare QtCore program.

#include "bench/benchplans.h"
#include "plan/planfile.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

constexpr int Runs = 10;

struct Sample
{
    double ms = 0;
    double peakMiB = 0;
};

struct Start
{
    QByteArray program;
    QList<QByteArray> arguments;
    QList<QByteArray> extraEnvironment;
};

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

bool run(const Start &start, Sample *sample)
{
    const QByteArray home = QFile::encodeName(scratch().path());
    const QByteArray runtime = QFile::encodeName(scratch().filePath(QStringLiteral("runtime")));
    QList<QByteArray> settings { QByteArrayLiteral("ORVANE_PROBE=quit"), QByteArrayLiteral("LC_ALL=C.UTF-8"),
        QByteArrayLiteral("LD_PRELOAD=" ORVANE_STARTPROBE), QByteArrayLiteral("XDG_RUNTIME_DIR=") + runtime,
        QByteArrayLiteral("HOME=") + home, QByteArrayLiteral("PATH=/usr/bin:/bin") };
    for (const char *name : { "DISPLAY", "XAUTHORITY" }) {
        if (qEnvironmentVariableIsSet(name))
            settings.append(QByteArray(name) + '=' + qgetenv(name));
    }
    settings += start.extraEnvironment;
    std::vector<char *> environment;
    for (QByteArray &setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    QByteArray path = start.program;
    QList<QByteArray> argumentBytes = start.arguments;
    std::vector<char *> arguments { path.data() };
    for (QByteArray &argument : argumentBytes)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    sample->ms = clock.nsecsElapsed() / 1e6;
    sample->peakMiB = usage.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool compare(const char *label, const Start &bare, const Start &orvane)
{
    QVector<double> bareMs, bareMiB, orvaneMs, orvaneMiB;
    // One start of each first, unmeasured, so both find the files cached.
    Sample sample;
    if (!run(bare, &sample) || !run(orvane, &sample)) {
        std::fprintf(stderr, "%s: a program did not start and end normally\n", label);
        return false;
    }
    for (int i = 0; i < Runs; ++i) {
        if (!run(bare, &sample))
            return false;
        bareMs.append(sample.ms);
        bareMiB.append(sample.peakMiB);
        if (!run(orvane, &sample))
            return false;
        orvaneMs.append(sample.ms);
        orvaneMiB.append(sample.peakMiB);
    }
    const double bm = median(bareMs), om = median(orvaneMs), bp = median(bareMiB), op = median(orvaneMiB);
    std::printf("%-34s %7.1f %7.1f %6.2fx %8.1f %8.1f %6.2fx\n", label, bm, om, om / bm, bp, op, op / bp);
    return true;
}

QByteArray hundredGroupPlan()
{
    return PlanFile::write(benchmarkPlan(100));
}

} // namespace

int main(int argc, char *argv[])
{
    // "--write-plan PATH" only writes the 100-group plan, for profiling a
    // start with it.
    if (argc == 3 && qstrcmp(argv[1], "--write-plan") == 0) {
        QFile out(QFile::decodeName(argv[2]));
        const QByteArray bytes = hundredGroupPlan();
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() ? 0 : 1;
    }
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        std::fprintf(stderr, "Run under an X server, e.g. xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 2;
    }
    QDir().mkpath(scratch().filePath(QStringLiteral("runtime")));
    QFile::setPermissions(scratch().filePath(QStringLiteral("runtime")),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString planPath = scratch().filePath(QStringLiteral("hundred.orvane"));
    QFile plan(planPath);
    const QByteArray planBytes = hundredGroupPlan();
    if (!plan.open(QIODevice::WriteOnly) || plan.write(planBytes) != planBytes.size() || !plan.flush()) {
        std::fprintf(stderr, "the plan could not be written\n");
        return 1;
    }
    plan.close();
    const QByteArray planArgument = QFile::encodeName(planPath);

    const Start bareWindow { ORVANE_BAREWINDOW, {}, {} };
    const Start bareWindowNoGl { ORVANE_BAREWINDOW, {}, { QByteArrayLiteral("QT_XCB_GL_INTEGRATION=none") } };
    const Start bareCore { ORVANE_BARECORE, {}, {} };
    const Start window { ORVANE_PROGRAM, {}, {} };
    const Start windowWithPlan { ORVANE_PROGRAM, { planArgument }, {} };
    const Start summary { ORVANE_PROGRAM, { QByteArrayLiteral("--summary"), planArgument }, {} };

    std::printf("medians of %d runs, in turn    bare ms  orvane ms  ratio  bare MiB orvane MiB  ratio\n", Runs);
    bool ok = compare("window / bare window", bareWindow, window);
    ok = compare("window / bare window without GL", bareWindowNoGl, window) && ok;
    ok = compare("100-group plan / bare window", bareWindow, windowWithPlan) && ok;
    ok = compare("--summary / bare QtCore", bareCore, summary) && ok;
    return ok ? 0 : 1;
}
