// The rows a table without rules carries onto its last page. Such a table
// whose rows stand under column headings or captions shows them again on
// each page it goes on on, and carries at least three of its rows below
// them onto the last (all of them where it has fewer), as a table with rules
// does. Three of them began a page with one or two rows under their headings
// shown again: the Diet Evaluation's Diet Summary of the herd fed 45 feeds
// ("Limestone, lot 2" alone: on A4 in Arial from 11 to 63 points, in Times
// New Roman at 11 and 12), the Summary Report's requirements table ("Balance"
// alone, or "Total Supplied" and "Balance": the Dairy Herd on Letter in
// Arial at 61 and 62) and its Feed Costs block beside Animal Performance
// ("Gain/Feed" alone, or "Feed/Gain" and "Gain/Feed": the Dairy Herd on A4
// in Times New Roman at 51, on Letter at 45). Each is named by the first
// text of its last row.
#include "herd_report_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace zorv {
namespace {

struct CarriedCase {
    const char* herd; // under the source folder
    ReportPaper paper;
    const char* font;
    int size;
    const char* lastRow; // the first text of the table's last row begins so
};

void PrintTo(const CarriedCase& c, std::ostream* out)
{
    *out << c.herd << ", " << (c.paper == ReportPaper::A4 ? "A4" : "Letter") << ", " << c.font << " "
         << c.size << ": " << c.lastRow;
}

// The first text of row `row` of a table.
std::string FirstText(const LaidOutTable& table, int row)
{
    for (const LaidOutCell& cell : table.cells)
        if (cell.row == row && cell.text.find_first_not_of(' ') != std::string::npos)
            return cell.text;
    return {};
}

// The rows of a table below its heading rows that hold text, as (page, row)
// in page order.
std::vector<std::pair<std::size_t, int>> BodyRows(const LaidOutDocument& doc, int index)
{
    const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(index));
    std::vector<std::pair<std::size_t, int>> rows;
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const PageItem& item : doc.pages[p].items) {
            const auto* slice = std::get_if<PlacedTableSlice>(&item);
            if (slice == nullptr || slice->table != index)
                continue;
            for (int r = std::max(slice->firstRow, table.headingRows + 1); r <= slice->lastRow; ++r)
                if (!FirstText(table, r).empty())
                    rows.emplace_back(p, r);
        }
    return rows;
}

class CarriedRowsPages : public ::testing::TestWithParam<CarriedCase> {};

TEST_P(CarriedRowsPages, ATableWithoutRulesCarriesThreeRowsOntoItsLastPage)
{
    const CarriedCase& c = GetParam();
    if (!testing::HasFace(c.font))
        GTEST_SKIP() << "no face for " << c.font;
    const std::string herd = (std::filesystem::path(ZORV_SOURCE_DIR) / c.herd).string();
    const std::optional<LaidOutDocument> doc =
        testing::LayOutHerdFile(herd, c.font, static_cast<float>(c.size), c.paper);
    ASSERT_TRUE(doc.has_value());
    int found = 0;
    for (std::size_t t = 0; t < doc->tables.size(); ++t) {
        const LaidOutTable& table = doc->tables[t];
        if (table.border != TableBorder::None || table.headingRows == 0)
            continue;
        const std::vector<std::pair<std::size_t, int>> rows = BodyRows(*doc, static_cast<int>(t));
        if (rows.empty() || FirstText(table, rows.back().second).rfind(c.lastRow, 0) != 0)
            continue;
        ++found;
        // The rows on the page of its last row, and all of them.
        const auto onLastPage = std::count_if(
            rows.begin(), rows.end(), [&rows](const auto& row) { return row.first == rows.back().first; });
        EXPECT_GE(onLastPage, std::min<std::ptrdiff_t>(3, static_cast<std::ptrdiff_t>(rows.size())))
            << "table " << t << " (\"" << FirstText(table, 1) << "\") carries " << onLastPage << " of its "
            << rows.size() << " rows onto page " << rows.back().first + 1;
    }
    EXPECT_GT(found, 0) << "no table without rules ends in a row \"" << c.lastRow << "\"";
}

constexpr const char* kFortyFive = "tests/data/forty_five_feeds.zsim";
constexpr const char* kDairy = "docs/samples/Dairy Herd.zsim";

INSTANTIATE_TEST_SUITE_P(
    Reports, CarriedRowsPages,
    ::testing::Values(CarriedCase{kFortyFive, ReportPaper::A4, "Times New Roman", 12, "Limestone, lot 2"},
                      CarriedCase{kFortyFive, ReportPaper::A4, "Arial", 40, "Limestone, lot 2"},
                      CarriedCase{kDairy, ReportPaper::Letter, "Arial", 61, "Balance"},
                      CarriedCase{kDairy, ReportPaper::Letter, "Arial", 62, "Balance"},
                      CarriedCase{kDairy, ReportPaper::A4, "Times New Roman", 51, "Gain/Feed"},
                      CarriedCase{kDairy, ReportPaper::Letter, "Times New Roman", 45, "Gain/Feed"}),
    [](const ::testing::TestParamInfo<CarriedCase>& info) {
        std::string name = std::filesystem::path(info.param.herd).stem().string() + "_" +
                           (info.param.paper == ReportPaper::A4 ? "A4" : "Letter") + "_" + info.param.font +
                           "_" + std::to_string(info.param.size) + "_" + info.param.lastRow;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
} // namespace zorv
