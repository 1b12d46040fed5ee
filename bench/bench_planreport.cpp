#include "bench/widgetbenchmarkmain.h"
#include "report/planreport.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// groups of both rate types, every fifth a scene group.
PlanDocument planOf(int groups)
{
    PlanDocument document;
    for (int number = 1; number <= groups; ++number) {
        StructDeviceItem item;
        item.iChannelGroupNumber = number;
        item.strChannelName = PlanDocument::channelName(QStringLiteral("Camera %1").arg(number), number);
        item.strDeviceType = number % 4 ? QStringLiteral("IPC") : QStringLiteral("DVR");
        item.iChannelCounts = number % 16 + 1;
        item.strResolution = QStringLiteral("1080P");
        item.strEncodeType = QStringLiteral("H.264");
        if (number % 5 == 0)
            item.strScenceName = QStringLiteral("Office");
        else
            item.strFrameRate = QStringLiteral("25");
        item.dBitrate = 512.0 + number;
        document.groups.append(item);
    }
    return document;
}

} // namespace

// The whole road of --export-pdf after reading the plan: text, layout,
// painting and the PDF in memory. Linear in the groups.
static void BM_ReportPdf(benchmark::State &state)
{
    const PlanDocument document = planOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString error;
        const QByteArray pdf = PlanReport::pdf(document, QString(), &error);
        if (pdf.isEmpty())
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReportPdf)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The report's text alone.
static void BM_ReportHtml(benchmark::State &state)
{
    const PlanDocument document = planOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanReport::html(document, QString()).size());
}
BENCHMARK(BM_ReportHtml)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
