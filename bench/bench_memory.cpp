#include "bench/benchplans.h"
#include "bench/widgetbenchmarkmain.h"
#include "catalogue/bitratecalculator.h"
#include "history/planhistory.h"
#include "plan/planfile.h"
#include "plan/planmodel.h"
#include "toolkit/core/targetpath.h"
#include "ui/orvanemainpage.h"
#include "ui/plansession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

// Memory and time of the two places a large plan used to pile up: the
// device list's cards and the undo history. Peak memory is the process's
// high-water mark from the start of the measured part (Linux: the mark is
// reset through /proc/self/clear_refs), so run one benchmark at a time
// (--benchmark_filter) for figures that belong to it alone.

namespace {

constexpr int PlanSize = 10000;

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The processor time of this thread: on a machine shared with other work,
// what a page costs, without the time others had the processor.
double threadMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double peakMemoryMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

} // namespace

// The shown main window with a 10 000-group plan open, paged from the first
// row to the last a page at a time (the scroll bar's page step), each page
// painted before the next. Reports the pages, their mean and slowest time
// (wall, and the slowest in this thread's processor time) and how many took
// over 16 ms, the peak memory of the whole pass and the cards alive at its
// end.
// Targets: every page under 16 ms, the pass under 150 MB.
static void BM_PageTenThousandGroupList(benchmark::State &state)
{
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tenthousand.orvane"));
    QString error;
    PlanFile::save(path, benchmarkPlan(PlanSize), &error);

    OrvaneMainPage window(nullptr);
    window.initConnections();
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
    if (!window.planSession()->openFile(path)) {
        state.SkipWithError("the plan was refused");
        return;
    }
    window.repaint();
    QApplication::processEvents();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("m_listWidgetDiskData"));
    QScrollBar *bar = list->verticalScrollBar();

    int pages = 0;
    int slow = 0;
    int lastSlow = -1;
    double slowest = 0.0;
    double slowestCpu = 0.0;
    double total = 0.0;
    resetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(0);
        QApplication::processEvents();
        state.ResumeTiming();
        while (bar->value() < bar->maximum()) {
            QElapsedTimer page;
            page.start();
            const double cpuStart = threadMs();
            bar->setValue(bar->value() + bar->pageStep());
            list->viewport()->repaint();
            QApplication::processEvents();
            const double ms = page.nsecsElapsed() / 1e6;
            slowestCpu = qMax(slowestCpu, threadMs() - cpuStart);
            slowest = qMax(slowest, ms);
            if (ms > 16.0) {
                ++slow;
                lastSlow = pages;
            }
            total += ms;
            ++pages;
        }
    }
    // What one full layout of the list's rows costs, for comparison.
    QElapsedTimer layouts;
    layouts.start();
    for (int i = 0; i < 20; ++i)
        list->doItemsLayout();
    state.counters["layout_ms"] = layouts.nsecsElapsed() / 1e6 / 20;
    state.counters["pages"] = pages;
    state.counters["page_mean_ms"] = pages ? total / pages : 0.0;
    state.counters["page_slowest_ms"] = slowest;
    state.counters["page_slowest_cpu_ms"] = slowestCpu;
    state.counters["pages_over_16ms"] = slow;
    state.counters["last_slow_page"] = lastSlow;
    state.counters["peak_MB"] = peakMemoryMB();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.counters["cards"] = window.findChildren<QWidget *>(QStringLiteral("DeviceItemWidget")).size();
    MovraGUIToolkit::SetTargetPathOverride(QString());
}
BENCHMARK(BM_PageTenThousandGroupList)->Unit(benchmark::kMillisecond)->Iterations(1);

// 200 PAL/NTSC switches of a 10 000-group plan through the history, as the
// window makes them; every fixed-rate group moves each time, two of three
// with a re-derived rate. Reports the peak memory, model and history
// together, from the plan loaded to the last switch, and the steps kept.
// Target: the history adds at most its byte limit to the plan.
static void BM_TwoHundredSwitchesTenThousandGroups(benchmark::State &state)
{
    MovraGUIToolkit::SetTargetPathOverride(QStringLiteral(ORVANE_STAGE_DIR));
    const double computed = std::trunc(BitrateCalculator().calculateChannelBitrate(0, QStringLiteral("1080P"), 25.0));
    PlanDocument document = benchmarkPlan(PlanSize);
    for (int i = 0; i < document.groups.size(); ++i) {
        if (i % 3 && !document.groups.at(i).strFrameRate.isEmpty())
            document.groups[i].dBitrate = computed;
    }
    double planMB = 0.0;
    double peakMB = 0.0;
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeakMemory();
        {
            PlanModel model;
            model.loadDocument(document, QString());
            PlanHistory history(&model);
            planMB = peakMemoryMB();
            state.ResumeTiming();
            for (int round = 0; round < 200; ++round)
                history.convertFrameStandard(round % 2 ? FrameStandard::Pal : FrameStandard::Ntsc);
            state.PauseTiming();
            peakMB = peakMemoryMB();
            steps = history.stack()->count();
        }
        state.ResumeTiming();
    }
    state.counters["plan_MB"] = planMB;
    state.counters["peak_MB"] = peakMB;
    state.counters["steps_kept"] = steps;
    MovraGUIToolkit::SetTargetPathOverride(QString());
}
BENCHMARK(BM_TwoHundredSwitchesTenThousandGroups)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
