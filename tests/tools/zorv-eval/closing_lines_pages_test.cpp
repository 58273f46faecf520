// A table's closing lines at the larger sizes: "Whole Herd Feed
// Requirements" ends with two empty lines and its note. Where the note fits
// under the table's last rows only without those empty lines, it went on to
// a page of its own (the sample Feedlot on A4 in Times New Roman at 58
// points, page 245; the Dairy Herd in Arial at 60 to 72): the empty lines
// give way and the note stays on the page of the table's Totals row.
#include "herd_report_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <cctype>
#include <variant>

namespace zorv {
namespace {

constexpr const char* kNote = "Note :";
constexpr const char* kNoteText = "Note :  These values do not include shrinkage or feeding losses.";

struct ClosingCase {
    const char* herd;
    const char* font;
    int size;
};

void PrintTo(const ClosingCase& c, std::ostream* out)
{
    *out << c.herd << ", " << c.font << " " << c.size;
}

// Whether the page holds the Totals row of a table.
bool HoldsTotals(const LaidOutDocument& doc, const LaidOutPage& page)
{
    for (const PageItem& item : page.items) {
        const auto* slice = std::get_if<PlacedTableSlice>(&item);
        if (slice == nullptr)
            continue;
        for (const LaidOutCell& cell : doc.tables.at(static_cast<std::size_t>(slice->table)).cells)
            if (cell.row >= slice->firstRow && cell.row <= slice->lastRow && cell.text == "Totals")
                return true;
    }
    return false;
}

class ClosingLinesPages : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingLinesPages, TheNoteStaysUnderTheTableWhereItFitsWithoutTheEmptyLines)
{
    const ClosingCase& c = GetParam();
    if (!testing::HasFace(c.font))
        GTEST_SKIP() << "no face for " << c.font;
    const std::string herd = (std::filesystem::path(ZORV_SOURCE_DIR) / "docs/samples" / c.herd).string();
    const std::optional<LaidOutDocument> doc =
        testing::LayOutHerdFile(herd, c.font, static_cast<float>(c.size), ReportPaper::A4);
    ASSERT_TRUE(doc.has_value());
    int notes = 0;
    for (std::size_t p = 0; p < doc->pages.size(); ++p)
        for (const PageItem& item : doc->pages[p].items) {
            const auto* line = std::get_if<PlacedLine>(&item);
            if (line == nullptr || line->text.rfind(kNote, 0) != 0 ||
                doc->paragraphs.at(static_cast<std::size_t>(line->paragraph)).text != kNoteText)
                continue;
            ++notes;
            EXPECT_TRUE(HoldsTotals(*doc, doc->pages[p])) << "the note opens page " << p + 1;
        }
    EXPECT_GT(notes, 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, ClosingLinesPages,
                         ::testing::Values(ClosingCase{"Feedlot.zsim", "Times New Roman", 58},
                                           ClosingCase{"Dairy Herd.zsim", "Arial", 60},
                                           ClosingCase{"Dairy Herd.zsim", "Arial", 72}),
                         [](const ::testing::TestParamInfo<ClosingCase>& info) {
                             std::string name = std::string(info.param.herd) + "_" + info.param.font + "_" +
                                                std::to_string(info.param.size);
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
} // namespace zorv
