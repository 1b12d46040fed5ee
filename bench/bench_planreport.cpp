#include "bench/benchplans.h"
#include "bench/widgetbenchmarkmain.h"
#include "report/planreport.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

// The whole road of --export-pdf after reading the plan: text, layout,
// painting and the PDF in memory. Linear in the groups.
static void BM_ReportPdf(benchmark::State &state)
{
    const PlanDocument document = benchmarkPlan(static_cast<int>(state.range(0)));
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
    const PlanDocument document = benchmarkPlan(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanReport::html(document, QString()).size());
}
BENCHMARK(BM_ReportHtml)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
