// Laying out a report of about 30 pages with 40 tables with the printer's
// font metrics: sections with titles, page-fit checks, width fits, two-row
// spanned headings and per-feed rows of numbers.
#include "core/simulation.h"
#include "platform/document/qt/qt_report_document.h"
#include "reports/page_fit.h"
#include "reports/report_setup.h"
#include "reports/section_frame.h"
#include "with_fonts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zorv;

// Forty tables, one section for every four of them, so WriteReport opens ten sections in all.
constexpr int kTables = 40;
// Each table has kFeeds + 3 = 23 rows: two heading rows, twenty feed rows and a totals row.
constexpr int kFeeds = 20;
constexpr int kColumns = 9;

void WriteReport(ReportContext& report)
{
    ReportDocument& doc = report.doc;
    SetUpDoc(report);
    BeginRendering(report);
    // One sample text for each of the kColumns = 9 columns; FitSamples checks them before the
    // table and SetColumnWidthsFromSamples sizes the columns from them after its cells are
    // written.
    const SampleRow samples{"Corn Silage, Processed, 35% DM     ", "Carbohydrat ", "e Fractions ", " (kg/d)   ",
                            "Protein     ", "Fractions   ", " (kg/d)     ", "B4     ", "B5     "};
    for (int t = 0; t < kTables; ++t) {
        // Tables 0, 4, …, 36 open sections numbered t / 4 + 1, so 1 to 10; each section asks for
        // room for kFeeds + 6 = 26 lines.
        if (t % 4 == 0)
            OpenSection(report, kFeeds + 6, "Ration Degradation and Passage " + std::to_string(t / 4 + 1));
        WriteSubHeading(report, "Ruminally Degraded Feed Fractions", 1, true);
        FitSamples(doc, samples);
        // Asks for room for kFeeds + 4 = 24 lines before the table starts.
        CheckSpace(doc, kFeeds + 4, false);
        doc.startTable();
        doc.setTableBorder(TableBorder::Grid);
        doc.setColumns(kColumns);
        doc.setRows(kFeeds + 3);
        doc.setCellText(1, 1, "Feed Name");
        doc.setCellText(1, 2, "Carbohydrate Fractions (kg/d)");
        // Row 1's "Carbohydrate Fractions" spans columns 2 to 4 and "Protein Fractions" spans
        // columns 5 to 9, over the sub-headings of row 2.
        doc.setColumnSpan(1, 2, 3);
        doc.setCellText(1, 5, "Protein Fractions (kg/d)");
        doc.setColumnSpan(1, 5, 5);
        // Columns 2 to 4 get 'A' + c - 2, so A, B and C; columns 5 to 9 get "B" + (c - 4), so B1
        // to B5 (c = 6 gives "B2").
        for (int c = 2; c <= kColumns; ++c)
            doc.setCellText(2, c, c < 5 ? std::string(1, static_cast<char>('A' + c - 2)) : "B" + std::to_string(c - 4));
        for (int r = 0; r < kFeeds; ++r) {
            doc.setCellText(r + 3, 1, "Feed number " + std::to_string(r + 1));
            for (int c = 2; c <= kColumns; ++c)
                SetNumberCell(report, r + 3, c, 0.137f * static_cast<float>(r * c + t), "0.00");
        }
        doc.setCellText(kFeeds + 3, 1, "Totals");
        // One alignment covers the whole grid, from (1, 1) to (23, 9).
        doc.setAlignment({1, 1, kFeeds + 3, kColumns}, kGridAlignment);
        SetColumnWidthsFromSamples(doc, samples);
        doc.endTable();
        WriteLineBreaks(doc, 2);
    }
    doc.endDoc();
}

void BM_LayOutThirtyPageReport(benchmark::State& state)
{
    Simulation sim;
    SetStandardSettings(sim);
    sim.BodyFont = "Arial";
    sim.BodyFontSize = 10;
    sim.HeaderFont = "Arial";
    sim.HeaderFontSize = 8;
    DateTimeForms dates;
    int pages = 0;
    // Each iteration lays out a new, empty document, so no layout carries over from one run to the
    // next; only the last run's page count is reported.
    for (auto _ : state) {
        QtReportDocument doc;
        ReportContext report(sim, doc, dates);
        WriteReport(report);
        pages = doc.pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["tables"] = kTables;
}
BENCHMARK(BM_LayOutThirtyPageReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return zorv::bench::WithFonts(argc, argv, [&] { return zorv::bench::RunBenchmarks(argc, argv); });
}
