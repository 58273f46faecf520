// The One Page Summary's headings at the larger sizes: the sample Dairy
// Herd's whole report on A4 in Times New Roman where its title fills most of
// page 1. "Diet Summary" and "Diet Parameters" (the first row of the diet
// table) ended page 1 with nothing under them at 54 points and over the
// column headings alone at 52; "Diet Nutrient Balances" with the two heading
// rows of its table at 70, the rows of values opening page 2 without them.
// Each table's headings begin the page of its first row of values (a table
// that goes on to another page shows them again there over its rows).
#include "herd_report_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace zorv {
namespace {

// The text of a table's cell; empty where it has none.
std::string CellText(const LaidOutTable& table, int row, int column)
{
    for (const LaidOutCell& cell : table.cells)
        if (cell.row == row && cell.column == column)
            return cell.text;
    return {};
}

// A One Page Summary table, known by its cells, and the row of its first
// values.
struct SummaryTable {
    const char* name;
    int firstValueRow;
    bool (*is)(const LaidOutTable&);
};

const SummaryTable kTables[]{
    {"the diet table", 5, [](const LaidOutTable& t) { return CellText(t, 1, 1) == "Diet Summary"; }},
    {"the nutrient balances", 4,
     [](const LaidOutTable& t) { return CellText(t, 2, 1) == "Requirements" && CellText(t, 4, 1) == "Maintenance"; }},
};

class OnePageSummaryPages : public ::testing::TestWithParam<int> {};

TEST_P(OnePageSummaryPages, TableHeadingsBeginThePageOfTheirFirstValues)
{
    const char* font = "Times New Roman";
    if (!testing::HasFace(font))
        GTEST_SKIP() << "no face for " << font;
    Simulation sim;
    const std::string herd = (std::filesystem::path(ZORV_SOURCE_DIR) / "docs/samples/Dairy Herd.zsim").string();
    const auto failure = testing::LoadHerd(sim, herd, font, static_cast<float>(GetParam()));
    ASSERT_FALSE(failure) << *failure;
    const std::optional<LaidOutDocument> doc = testing::LayOutHerdReport(sim, ReportPaper::A4);
    ASSERT_TRUE(doc.has_value());
    int seen = 0;
    std::set<int> begun; // tables whose first slice is past: a slice of their headings shows them again
    for (std::size_t p = 0; p < doc->pages.size(); ++p)
        for (const PageItem& item : doc->pages[p].items) {
            const auto* slice = std::get_if<PlacedTableSlice>(&item);
            if (slice == nullptr || slice->firstRow != 1 || !begun.insert(slice->table).second)
                continue;
            for (const SummaryTable& summary : kTables)
                if (summary.is(doc->tables.at(static_cast<std::size_t>(slice->table)))) {
                    ++seen;
                    EXPECT_GE(slice->lastRow, summary.firstValueRow)
                        << summary.name << " of page " << p + 1 << " ends the page with rows 1 to " << slice->lastRow;
                }
        }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(DairyHerdA4Times, OnePageSummaryPages, ::testing::Values(52, 54, 70));

} // namespace
} // namespace zorv
