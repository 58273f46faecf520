// Producing a Reports-screen report of the five groups of
// tests/data/five_types_level2.zsim: every group section and herd section of
// the component table that has a section, for every group, the repeated
// model runs included, laid out to pages with the printer's font metrics.
//
// --zorv_limit_ms=N makes the program fail ("ERROR OCCURRED") when a run takes
// more than N milliseconds even in the fastest of the repetitions it then
// makes: the smoke test of the build.
#include "platform/document/qt/qt_report_document.h"
#include "reports/report_components.h"
#include "reports/report_rendering.h"
#include "report_herd.h"
#include "smoke_limit.h"
#include "with_fonts.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace zorv;

// Every component with a section: what a user who ticks everything gets.
ReportSelection EverythingOf(const Simulation& sim)
{
    ReportSelection selection;
    for (const auto& entry : sim.AnimalGroupsCollection.entries())
        selection.groups.push_back(entry.key);
    for (const GroupComponent* c : GroupComponents(sim.LevelOne))
        if (c->section != nullptr)
            selection.groupComponents.push_back(c->text);
    for (const HerdComponent& c : HerdComponents())
        if (c.section != nullptr)
            selection.herdComponents.push_back(c.text);
    return selection;
}

void BM_ProduceFiveGroupReport(benchmark::State& state)
{
    bench::ReportHerd herd;
    Simulation& sim = herd.sim;
    SetStandardSettings(sim);
    if (!herd.load(state, std::string(ZORV_BENCH_DATA_DIR) + "/five_types_level2.zsim"))
        return;
    const GroupModelRun run = herd.run();
    // The screen's set-up has run every group once before a report is asked for.
    for (const auto& entry : sim.AnimalGroupsCollection.entries())
        run(entry.key);
    const ReportSelection selection = EverythingOf(sim);
    DateTimeForms dates;
    int pages = 0;
    for (auto _ : state) {
        QtReportDocument doc;
        ReportContext report(sim, doc, dates);
        CreateReport(report, selection, run);
        pages = doc.pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["groupSections"] = static_cast<double>(selection.groupComponents.size());
    state.counters["herdSections"] = static_cast<double>(selection.herdComponents.size());
}
BENCHMARK(BM_ProduceFiveGroupReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    auto limit = zorv::bench::SmokeLimit::Time("--zorv_limit_ms=", zorv::bench::Limited::CpuTime,
                                               benchmark::kMillisecond);
    limit.takeFrom(argc, argv);
    return zorv::bench::WithFonts(argc, argv, [&] { return zorv::bench::RunWithinLimit(argc, argv, limit); });
}
