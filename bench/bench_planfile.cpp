#include "bench/benchplans.h"
#include "bench/widgetbenchmarkmain.h"
#include "plan/planfile.h"
#include "toolkit/core/targetpath.h"
#include "ui/orvanemainpage.h"
#include "ui/plansession.h"
#include "history/planhistory.h"
#include "plan/planmodel.h"

#include <QUndoStack>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int PlanSize = 1000;

// 1000 groups of both kinds and rate types, written as a plan file.
QByteArray thousandGroupPlan()
{
    return PlanFile::write(benchmarkPlan(PlanSize));
}

struct PlanOnDisk
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("thousand.orvane"));

    PlanOnDisk()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(thousandGroupPlan());
    }
};

} // namespace

// Reading the file alone: parse and check 1000 groups.
static void BM_ReadThousandGroupPlan(benchmark::State &state)
{
    const QByteArray bytes = thousandGroupPlan();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanFile::read(bytes).ok);
}
BENCHMARK(BM_ReadThousandGroupPlan)->Unit(benchmark::kMillisecond);

// Opening a 1000-group plan in the shown main window until it is painted:
// read, 1000 cards, the totals and the results. Target: 200 ms.
static void BM_OpenThousandGroupPlanInWindow(benchmark::State &state)
{
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
    PlanOnDisk plan;
    OrvaneMainPage window(nullptr);
    window.initConnections();
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (!window.planSession()->openFile(plan.path))
            state.SkipWithError("the plan was refused");
        window.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenThousandGroupPlanInWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same into a fresh window, as `orvane PLAN` does at start: no cards to
// take down first.
static void BM_OpenThousandGroupPlanInFreshWindow(benchmark::State &state)
{
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
    PlanOnDisk plan;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<OrvaneMainPage>(nullptr);
        window->initConnections();
        window->resize(1366, 768);
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!window->planSession()->openFile(plan.path))
            state.SkipWithError("the plan was refused");
        window->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenThousandGroupPlanInFreshWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {

// The shown window with the 1000-group plan open.
struct OpenWindow
{
    PlanOnDisk plan;
    OrvaneMainPage window { nullptr };

    OpenWindow()
    {
        MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
        window.initConnections();
        window.resize(1366, 768);
        window.show();
        window.planSession()->openFile(plan.path);
        window.repaint();
        QApplication::processEvents();
    }
    void paint()
    {
        window.repaint();
        QApplication::processEvents();
    }
};

} // namespace

// Undoing a Clear of 1000 groups until the list is painted again.
// Target: 150 ms.
static void BM_UndoClearOfThousandGroups(benchmark::State &state)
{
    OpenWindow open;
    PlanHistory *history = open.window.planHistory();
    for (auto _ : state) {
        state.PauseTiming();
        history->clearGroups();
        open.paint();
        state.ResumeTiming();
        history->stack()->undo();
        open.paint();
    }
}
BENCHMARK(BM_UndoClearOfThousandGroups)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One change at 1000 groups, painted: edit a group, delete one and undo the
// delete, switch PAL/NTSC, type a disk size. Target: 16 ms each.
static void BM_ActionAtThousandGroups(benchmark::State &state)
{
    OpenWindow open;
    PlanHistory *history = open.window.planHistory();
    PlanModel *model = open.window.planModel();
    const long long id = model->ids().at(500);
    int round = 0;
    for (auto _ : state) {
        ++round;
        switch (state.range(0)) {
        case 0: {
            StructDeviceItem group = model->group(id);
            group.iChannelCounts = 1 + round % 9;
            history->replaceGroup(id, group);
            break;
        }
        case 1:
            history->removeGroup(id);
            open.paint();
            history->stack()->undo();
            break;
        case 2:
            history->convertFrameStandard(round % 2 ? FrameStandard::Ntsc : FrameStandard::Pal);
            break;
        default: {
            PlanInputs inputs = model->inputs();
            inputs.diskSize = 1 + round % 500;
            history->setInputs(inputs);
            break;
        }
        }
        open.paint();
    }
}
BENCHMARK(BM_ActionAtThousandGroups)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgName("edit_deleteUndo_palNtsc_inputs")
    ->Unit(benchmark::kMillisecond);

// A plan at the reader's limit, 10 000 groups, opened by the real program
// with the plan as argument until its window has shown: wall time and peak
// memory. Target: 2 s and 300 MB.
static void BM_StartWithTenThousandGroupPlan(benchmark::State &state)
{
    QTemporaryDir folder;
    const PlanDocument document = benchmarkPlan(10000);
    const QString path = folder.filePath(QStringLiteral("tenthousand.orvane"));
    QString error;
    PlanFile::save(path, document, &error);
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    long peakKB = 0;
    for (auto _ : state) {
        QProcess orvane;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORVANE_STARTPROBE));
        environment.insert(QStringLiteral("ORVANE_PROBE"), QStringLiteral("quit"));
        orvane.setProcessEnvironment(environment);
        orvane.start(QStringLiteral("/usr/bin/time"),
            { QStringLiteral("-f"), QStringLiteral("peak %M"), QStringLiteral(ORVANE_STAGE_DIR "/orvane"), path });
        if (!orvane.waitForFinished(120000) || orvane.exitCode() != 0)
            state.SkipWithError("orvane did not start");
        const QString err = QString::fromUtf8(orvane.readAllStandardError());
        const int at = err.lastIndexOf(QLatin1String("peak "));
        if (at >= 0)
            peakKB = qMax(peakKB, err.mid(at + 5).trimmed().toLong());
    }
    state.counters["peak_MB"] = static_cast<double>(peakKB) / 1024.0;
}
BENCHMARK(BM_StartWithTenThousandGroupPlan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// `orvane --summary` of a 1000-group plan as a script sees it: a whole
// process, start to exit. Target: 150 ms wall.
static void BM_SummaryThousandGroupsProcess(benchmark::State &state)
{
    PlanOnDisk plan;
    const QString program = QStringLiteral(ORVANE_STAGE_DIR "/orvane");
    for (auto _ : state) {
        QProcess orvane;
        orvane.start(program, { QStringLiteral("--summary"), plan.path });
        if (!orvane.waitForFinished(10000) || orvane.exitCode() != 0)
            state.SkipWithError("orvane --summary failed");
    }
}
BENCHMARK(BM_SummaryThousandGroupsProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char **argv)
{
    const int result = runWidgetBenchmarks(argc, argv);
    MovraGUIToolkit::SetTargetPathOverride(QString());
    return result;
}
