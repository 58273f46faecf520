// Laying out the whole report of the Dairy Herd (docs/samples) on A4 in
// Times New Roman at 12, 24 and 72 points, as the Reports screen lays it
// out after Select All (and zorv-eval --report), and counting what the
// layout asks of the font engine: the widths it measures and the characters
// it shapes for them. The document keeps every width it has measured, so a
// text it measures again (a paragraph the report writes for every group or
// on every page, a cell, a sample of a column) costs nothing more; what is
// counted is the texts measured for the first time. In large type a line
// holds a few words and the report has more lines: wrapping a paragraph
// measures a few starts of each of its lines, about a line long each.
//
// The counts read no clock. --zorv_shaped_per_written=R makes the program
// fail ("ERROR OCCURRED") where the characters shaped at a size are more
// than R times the characters the report writes (its paragraphs and
// cells): the smoke test of the build, which wrapping that measures far
// more of a line than the line, or measures a paragraph written again,
// fails.
#include "core/utf8.h"
#include "counted_layout.h"
#include "platform/document/layout/layout_document.h"
#include "reports/report_rendering.h"
#include "report_herd.h"
#include "screens/reports/reports_view.h"
#include "smoke_limit.h"
#include "with_fonts.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace zorv;

constexpr const char* kWidthsMeasured = "widths measured";
constexpr const char* kCharactersShaped = "characters shaped";
constexpr const char* kCharactersWritten = "characters written";

// The characters the report wrote: its paragraphs' and its cells'.
std::size_t CharactersWritten(const LaidOutDocument& doc)
{
    std::size_t count = 0;
    for (const WrittenParagraph& paragraph : doc.paragraphs)
        count += CountCharacters(paragraph.text);
    for (const LaidOutTable& table : doc.tables)
        for (const LaidOutCell& cell : table.cells)
            count += CountCharacters(cell.text);
    return count;
}

double shapedPerWrittenLimit = 0; // 0: none

void BM_DairyHerdReportTextsMeasured(benchmark::State& state)
{
    bench::ReportHerd herd;
    Simulation& sim = herd.sim;
    SetStandardSettings(sim);
    sim.BodyFont = "Times New Roman";
    sim.BodyFontSize = static_cast<float>(state.range(0));
    if (!herd.load(state, std::string(ZORV_BENCH_SAMPLES_DIR) + "/Dairy Herd.zsim"))
        return;
    const GroupModelRun run = herd.run();
    const ReportSelection selection = WholeReportSelection(sim, run);
    std::size_t widths = 0;
    std::size_t shaped = 0;
    std::size_t written = 0;
    std::size_t pages = 0;
    for (auto _ : state) {
        auto counting = std::make_shared<bench::CountingMeasurer>();
        const std::unique_ptr<LayoutDocument> doc = bench::A4Document(counting);
        WriteReport(sim, *doc, selection, run);
        const LaidOutDocument& laidOut = doc->laidOut();
        widths = counting->widths;
        shaped = counting->characters;
        written = CharactersWritten(laidOut);
        pages = laidOut.pages.size();
    }
    state.counters[kWidthsMeasured] = static_cast<double>(widths);
    state.counters[kCharactersShaped] = static_cast<double>(shaped);
    state.counters[kCharactersWritten] = static_cast<double>(written);
    state.counters["pages"] = static_cast<double>(pages);
    if (shapedPerWrittenLimit > 0 &&
        static_cast<double>(shaped) > shapedPerWrittenLimit * static_cast<double>(written)) {
        std::ostringstream error;
        error << shaped << " characters shaped for " << written << " written, more than "
              << shapedPerWrittenLimit << " times as many";
        state.SkipWithError(error.str().c_str());
    }
}
BENCHMARK(BM_DairyHerdReportTextsMeasured)->Arg(12)->Arg(24)->Arg(72)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    zorv::bench::SmokeLimit limit = zorv::bench::SmokeLimit::Floor("--zorv_shaped_per_written=", "");
    limit.takeFrom(argc, argv);
    shapedPerWrittenLimit = limit.limit;
    return zorv::bench::WithFonts(argc, argv, [&] { return zorv::bench::RunBenchmarks(argc, argv); });
}
