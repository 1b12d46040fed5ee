#include "bench/widgetbenchmarkmain.h"
#include "calc/datacalculatorpage.h"
#include "calc/datadisplaypage.h"
#include "history/planhistory.h"
#include "plan/planmodel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// A thousand groups whose recordings differ in every way a group can: a
// share on motion, own hours, own retention on every third, audio.
PlanDocument mixedPlan(int count)
{
    PlanDocument document;
    for (int number = 1; number <= count; ++number) {
        StructDeviceItem group;
        group.iChannelGroupNumber = number;
        group.strChannelName = PlanDocument::channelName(QStringLiteral("Group %1").arg(number), number);
        group.strDeviceType = QStringLiteral("IPC");
        group.iChannelCounts = 1 + number % 16;
        group.strResolution = QStringLiteral("1080P");
        group.strEncodeType = QStringLiteral("H.264");
        group.strFrameRate = QStringLiteral("25");
        group.dBitrate = 512.0 + number % 4096;
        document.groups.append(group);

        GroupRecording recording;
        if (number % 2 == 0) {
            recording.mode = GroupRecording::Mode::Motion;
            recording.activityPercent = 1 + number % 100;
        }
        recording.hoursPerDay = number % 5 == 0 ? 12 : 0;
        recording.retentionDays = number % 3 == 0 ? 1 + number % 90 : 0;
        recording.audioKbps = number % 7 == 0 ? 64.0 : 0.0;
        document.recordings.append(recording);
    }
    document.inputs.headroomPercent = 10.0;
    return document;
}

} // namespace

// One group's recording changed through the history, as the editor will
// change it: the model recomputes, the calculator page shows the new figure
// of its side, and the other side's figure is asked for too.
static void BM_ChangeOneRecordingOf1000(benchmark::State &state)
{
    PlanModel model;
    model.loadDocument(mixedPlan(1000), QString());
    PlanHistory history(&model);
    DataCalculatorPage page;
    page.setPlan(&history);
    page.show();
    QApplication::processEvents();

    const long long id = model.ids().at(500);
    GroupRecording recording = model.recording(id);
    recording.mode = GroupRecording::Mode::Motion;
    int percent = 1;
    double sizeGB = 0.0;
    for (auto _ : state) {
        percent = percent % 100 + 1;
        recording.activityPercent = percent;
        history.setRecording(id, recording);
        sizeGB += model.sizeResult().exactGB;
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(sizeGB);
}
BENCHMARK(BM_ChangeOneRecordingOf1000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
