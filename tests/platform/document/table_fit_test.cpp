// A table with rules fitted to the room between the margins, with
// fixed-pitch metrics: 10 twips a character per point (70 at 7 points), and
// 10800 twips between the margins of a Letter page. A column's width asked
// for is the room for its text: the column is 2 × 40 twips wider, its text
// clear of its rules. A column needs its widest text (a line below the
// heading rows, a word of a heading) and 120 twips beside it; the room
// beyond the texts is shared in proportion to the widths asked for.
#include "common/fixed_pitch_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::FixedPitchDocument;

struct FitCase {
    const char* name;
    TableBorder border;
    float size;           // the size the table is written in
    std::string bodyText; // the text of every body cell of columns 2 on
    int columns;
    int askedWidth; // of every column
    float printedSize;
    std::vector<int> widths;
};

// Row 1 holds the headings "Feed Name" and "Balance (g/d)"; row 2 the name
// "Soybean Meal 48" and the body texts.
const LaidOutTable& FitTable(FixedPitchDocument& doc, const FitCase& c)
{
    doc.startDoc();
    doc.setFontSize(c.size);
    doc.startTable();
    doc.setTableBorder(c.border);
    doc.setColumns(c.columns);
    doc.setRows(2);
    doc.setCellText(1, 1, "Feed Name");
    doc.setCellText(2, 1, "Soybean Meal 48");
    for (int col = 2; col <= c.columns; ++col) {
        doc.setCellText(1, col, "Balance (g/d)");
        doc.setCellText(2, col, c.bodyText);
    }
    for (int col = 1; col <= c.columns; ++col)
        doc.setColumnWidth(col, c.askedWidth);
    doc.endTable();
    return doc.laidOut().tables.at(0);
}

TEST(TableFit, ATableBelowSevenPointsPrintsAtSevenWhereItFitsAndTakesTheWholeWidth)
{
    const std::vector<FitCase> cases{
        // At 7 points: the name 15 × 70 + 120 = 1170, "Balance" or "12.5"
        // 490 + 120 = 610 twice: 2390; 8410 beyond them, a third each.
        {"fits at 7", TableBorder::Grid, 5, "12.5", 3, 500, 7, {3973, 3413, 3413}},
        {"fits at 7, a box", TableBorder::Box, 6, "12.5", 3, 500, 7, {3973, 3413, 3413}},
        // Eight columns of a 20-character text: 1170 + 7 × 1520 = 11810 at 7
        // points; at 5 (50 twips a character) 870 + 7 × 1120 = 8710, and the
        // text would wrap in its 500 twips: the table keeps 5 points and
        // takes the whole width, 2090 beyond the texts, an eighth each.
        {"fits at its own size only",
         TableBorder::Grid,
         5,
         "twenty characters ab",
         8,
         500,
         5,
         {1131, 1381, 1381, 1381, 1381, 1381, 1381, 1381}},
        // Ten such columns need 870 + 9 × 1120 = 10950 even at 5 points:
        // the table stays as asked for, 500 + 80 twips a column.
        {"fits at no size", TableBorder::Grid, 5, "twenty characters ab", 10, 500, 5,
         std::vector<int>(10, 580)},
        // At 20 points ten such columns fit the room at no size either, and
        // the word "characters" (10 × 200 = 2000 twips) stands past the rules
        // of its column (600 twips within them): the cells go a point smaller
        // at a time until it fits, at 6 points (600), the columns as asked.
        {"a word past its rules", TableBorder::Grid, 20, "twenty characters ab", 10, 600, 6,
         std::vector<int>(10, 680)},
        // Five such columns at 16 points, 600 twips asked for each, need
        // 2520 + 4 × 3320 = 15800, more than the room, and "characters"
        // (1600) stands past the rules of its column: the cells go a point
        // smaller at a time, and at each size the columns are fitted again.
        // At 11 points the texts need 1770 + 4 × 2320 = 11050, at 10 points
        // 1620 + 4 × 2120 = 10100: 700 less than the room, a fifth each
        // beside them, and every text on one line (as asked for, at 6
        // points, it would wrap into three).
        {"a word past its rules, the texts fitting a few points smaller",
         TableBorder::Grid,
         16,
         "twenty characters ab",
         5,
         600,
         10,
         {1760, 2260, 2260, 2260, 2260}},
        // A table without rules is left as asked for.
        {"without rules", TableBorder::None, 5, "12.5", 3, 500, 5, {500, 500, 500}},
        // At 10 points the name (1500 twips) would wrap in 1200: the table
        // keeps its size and takes the whole width, 1620 + 2 × 820 = 3260,
        // 7540 beyond them.
        {"a name that would wrap", TableBorder::Grid, 10, "12.5", 3, 1200, 10, {4133, 3333, 3333}},
        // Nothing wraps at 10 points: the table stays as asked for.
        {"nothing wraps", TableBorder::Grid, 10, "12.5", 3, 1600, 10, {1680, 1680, 1680}},
        // Three columns of 3600 fill the room; with the room beside their
        // texts they are 240 twips wider: the table takes the whole width as
        // for a name that would wrap.
        {"wider than the room by the room beside its texts",
         TableBorder::Grid,
         10,
         "12.5",
         3,
         3600,
         10,
         {4133, 3333, 3333}},
        // Eight columns of 1400 at 7 points are wider than the room, and
        // their texts need 11810 there: a point smaller they need 15 × 60 +
        // 120 = 1020 and 7 × (20 × 60 + 120) = 9240, 540 less than the room,
        // an eighth each beside them.
        {"wider than the room at its own size",
         TableBorder::Grid,
         7,
         "twenty characters ab",
         8,
         1400,
         6,
         {1087, 1387, 1387, 1387, 1387, 1387, 1387, 1387}},
    };
    for (const FitCase& c : cases) {
        FixedPitchDocument doc;
        const LaidOutTable& table = FitTable(doc, c);
        EXPECT_EQ(table.columnWidths, c.widths) << c.name;
        for (const LaidOutCell& cell : table.cells)
            EXPECT_EQ(cell.font.size, c.printedSize) << c.name << " " << cell.text;
        // Where the columns are fitted, the texts below the heading row
        // stand on one line.
        const bool fitted = c.border != TableBorder::None &&
                            std::any_of(c.widths.begin(), c.widths.end(),
                                        [&c](int width) { return width != c.askedWidth + 80; });
        for (const LaidOutCell& cell : table.cells) {
            if (fitted && cell.row > 1) {
                EXPECT_EQ(cell.lines.size(), 1u) << c.name << " " << cell.text;
            }
        }
        // The lines after the table keep the size the report set.
        EXPECT_EQ(doc.fontSize(), c.size) << c.name;
    }
}

// The headings may wrap onto more lines, the texts below them never do.
TEST(TableFit, HeadingsWrapWhereTheirColumnsNeedNoMore)
{
    FixedPitchDocument doc;
    const LaidOutTable& table =
        FitTable(doc, {"", TableBorder::Grid, 5, "12.5", 3, 500, 7, {3973, 3413, 3413}});
    ASSERT_EQ(table.cells.size(), 6u);
    EXPECT_EQ(table.cells[3].lines, std::vector<std::string>{"Soybean Meal 48"});
    FixedPitchDocument narrow;
    const LaidOutTable& wrapped = FitTable(narrow, {"", TableBorder::Grid, 5, "12.5", 14, 500, 7, {}});
    EXPECT_EQ(wrapped.cells[1].lines, (std::vector<std::string>{"Balance", "(g/d)"}));
    EXPECT_EQ(wrapped.cells[14].lines, std::vector<std::string>{"Soybean Meal 48"});
}

} // namespace
} // namespace zorv
