// The page rules of the layout, with fixed-pitch metrics: Letter paper and
// 720-twip margins, so a portrait page holds 60 lines of 240 twips from y
// 720 down to 15120 and 108 characters of 100 twips across; a table row of
// one line is 240 + 2 × 30 = 300 twips high.
#include "common/fixed_pitch_document.h"
#include "platform/document/layout/text_dump.h"
#include "core/program_error.h"
#include "platform/document/layout/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::FixedPitchDocument;

std::string RulesDump(const LayoutDocument& doc)
{
    TextDumpOptions options;
    options.fonts = false;
    options.headers = false;
    return TextDump(doc.laidOut(), options);
}

void Lines(FixedPitchDocument& doc, int count, const std::string& text = "filler")
{
    for (int i = 1; i <= count; ++i)
        doc.paragraph(text + " " + std::to_string(i));
}

void Heading(FixedPitchDocument& doc, const std::string& text)
{
    doc.setBold(true);
    doc.paragraph(text);
    doc.setBold(false);
}

// A table of `rows` rows of one line: row 1 "Amino Acid | Balance", the
// others a name and a figure.
void Table(FixedPitchDocument& doc, TableBorder border, int rows)
{
    doc.startTable();
    doc.setTableBorder(border);
    doc.setColumns(2);
    doc.setRows(rows);
    doc.setCellText(1, 1, "Amino Acid");
    doc.setCellText(1, 2, "Balance");
    for (int r = 2; r <= rows; ++r) {
        doc.setCellText(r, 1, "acid " + std::to_string(r - 1));
        doc.setCellText(r, 2, std::to_string(r * 10));
    }
    doc.setColumnWidth(1, 2000);
    doc.setColumnWidth(2, 1000);
    doc.endTable();
}

// The slices of table `index` as "page:first-last" in page order.
std::vector<std::string> Slices(const LayoutDocument& doc, int index)
{
    std::vector<std::string> slices;
    const auto& pages = doc.laidOut().pages;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PageItem& item : pages[p].items)
            if (const auto* slice = std::get_if<PlacedTableSlice>(&item); slice && slice->table == index)
                slices.push_back(std::to_string(p + 1) + ":" + std::to_string(slice->firstRow) + "-" +
                                 std::to_string(slice->lastRow));
    return slices;
}

// The texts of page `page` (from 1) with text, lines of tables as "row n".
std::vector<std::string> Texts(const LayoutDocument& doc, int page)
{
    std::vector<std::string> texts;
    for (const PageItem& item : doc.laidOut().pages.at(static_cast<std::size_t>(page - 1)).items) {
        if (const auto* line = std::get_if<PlacedLine>(&item)) {
            if (!IsBlankText(line->text))
                texts.push_back(line->text);
            continue;
        }
        const auto& slice = std::get<PlacedTableSlice>(item);
        for (int r = slice.firstRow; r <= slice.lastRow; ++r)
            texts.push_back("row " + std::to_string(r));
    }
    return texts;
}

// 48 lines end at 12240; the heading and its line break (three lines) at
// 12960, leaving 2160 twips: seven rows of 300. A ten-row table with rules
// fits on a page (3000 twips) but not there: it goes whole to page 2 with
// its heading. One without rules splits after its seventh row.
TEST(PageRules, ATableWithRulesThatFitsOnAPageIsNeverSplit)
{
    struct Case {
        TableBorder border;
        std::vector<std::string> slices;
        std::string lastOnPageOne;
    };
    for (const Case& c :
         {Case{TableBorder::Grid, {"2:1-10"}, "filler 48"}, Case{TableBorder::Box, {"2:1-10"}, "filler 48"},
          Case{TableBorder::None, {"1:1-7", "2:8-10"}, "row 7"}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, 48);
        Heading(doc, "Net Requirements (Supplied - Required)");
        doc.paragraph("\r\n");
        Table(doc, c.border, 10);
        EXPECT_EQ(Slices(doc, 0), c.slices) << static_cast<int>(c.border);
        EXPECT_EQ(Texts(doc, 1).back(), c.lastOnPageOne) << static_cast<int>(c.border);
        if (c.border != TableBorder::None) {
            EXPECT_EQ(Texts(doc, 2).front(), "Net Requirements (Supplied - Required)");
            // The heading at 720, its two empty lines, the table below them.
            EXPECT_NE(RulesDump(doc).find("  @1440 table 1"), std::string::npos) << RulesDump(doc);
        }
    }
}

// A table longer than a page: two heading rows (a spanning group heading
// over the column headings, then figures from row 3 on) and 100 rows of
// figures, 30600 twips. Page 1 holds rows 1 to 48; each page after starts
// with rows 1 and 2 again (600 twips), then 46 rows.
TEST(PageRules, ALongTableShowsItsHeadingRowsOnEachPageItGoesOnOn)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.startTable();
    doc.setColumns(3);
    doc.setRows(102);
    doc.setCellText(1, 2, "Balance");
    doc.setColumnSpan(1, 2, 2);
    doc.setCellText(2, 1, "Amino Acid");
    doc.setCellText(2, 2, "(g/d)");
    doc.setCellText(2, 3, "(%)");
    for (int r = 3; r <= 102; ++r) {
        doc.setCellText(r, 1, "acid " + std::to_string(r - 2));
        doc.setCellText(r, 2, std::to_string(r));
        doc.setCellText(r, 3, std::to_string(r) + "%");
    }
    doc.endTable();
    EXPECT_EQ(doc.laidOut().tables.at(0).headingRows, 2);
    EXPECT_EQ(Slices(doc, 0), (std::vector<std::string>{"1:1-48", "2:1-2", "2:49-94", "3:1-2", "3:95-102"}));
    EXPECT_NE(RulesDump(doc).find("Page 2 portrait 12240x15840\n"
                                  "  @720 table 1 border grid widths 3600,3600,3600\n"
                                  "    @720 row 1: \"\" | \"Balance\" {span 2} | -\n"
                                  "    @1020 row 2: \"Amino Acid\" | \"(g/d)\" | \"(%)\"\n"
                                  "  @1320 table 1 border grid widths 3600,3600,3600\n"
                                  "    @1320 row 49: \"acid 47\" | \"49\" | \"49%\"\n"),
              std::string::npos)
        << RulesDump(doc);
}

// A section's title never ends a page: "Group Excretion Analysis" in bold
// at 14 points with its two line breaks (3 × 336 = 1008 twips) over a table
// of 46 rows (13800 twips), which fits on a page (14400) but not under the
// title. The table starts under it and goes on as a longer table does: page
// 1 holds the title and rows 1 to 43 (44 rows fit to 14928, and row 44 goes
// on so that the last page carries three rows), page 2 the heading row
// again and rows 44 to 46. A table that fits under its title stays whole.
TEST(PageRules, ATableThatFitsOnAPageOnlyWithoutItsTitleStartsUnderIt)
{
    for (const int rows : {46, 42}) {
        FixedPitchDocument doc;
        doc.startDoc();
        doc.setBold(true);
        doc.setFontSize(14);
        doc.paragraph("Group Excretion Analysis\r\n\r\n");
        doc.setFontSize(10);
        doc.setBold(false);
        Table(doc, TableBorder::Grid, rows);
        doc.endDoc();
        SCOPED_TRACE(rows);
        EXPECT_EQ(Texts(doc, 1).front(), "Group Excretion Analysis");
        if (rows == 46)
            EXPECT_EQ(Slices(doc, 0), (std::vector<std::string>{"1:1-43", "2:1-1", "2:44-46"}));
        else
            EXPECT_EQ(Slices(doc, 0), std::vector<std::string>{"1:1-42"});
        EXPECT_EQ(doc.laidOut().tables.at(0).keptWhole, rows == 42);
    }
}

// A paragraph's wrapped lines move as one: a label and its value on one
// line, its unit on the next. Under the heading "Maintenance Requirements"
// (line 52 of page 1) come seven lines (53 to 59), the paragraph (line 60
// and one more) and three lines: a block of twelve lines, whose break after
// its eighth line would carry four. The paragraph goes on whole, leaving
// seven lines before the break.
TEST(PageRules, AWrappedParagraphGoesOnWhole)
{
    FixedPitchDocument doc;
    doc.startDoc();
    Heading(doc, "Filler");
    Lines(doc, 50);
    Heading(doc, "Maintenance Requirements");
    Lines(doc, 7, "line");
    // 101 characters: with " (kcal/d)" 110, more than the 108 of a line.
    const std::string label =
        "Activity Requirement for Standing, Changing Position and Walking of the Cows on the Pasture :  1258.9";
    doc.paragraph(label + " (kcal/d)");
    for (int i = 8; i <= 10; ++i)
        doc.paragraph("line " + std::to_string(i));
    doc.endDoc();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(Texts(doc, 1).back(), "line 7");
    EXPECT_EQ(Texts(doc, 2), (std::vector<std::string>{label, "(kcal/d)", "line 8", "line 9", "line 10"}));
}

// A long table starts where its heading row and two more rows fit (900
// twips): after 56 lines (y 14160) 960 twips are left, after 57 only 720.
TEST(PageRules, ALongTableStartsWhereItsHeadingRowsAndTwoMoreRowsFit)
{
    for (const int lines : {56, 57}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, lines);
        Table(doc, TableBorder::Grid, 60);
        EXPECT_EQ(Slices(doc, 0).front(), lines == 56 ? "1:1-3" : "2:1-48") << lines;
    }
}

// The heading rows are those above the first row, from the second, that
// holds a figure: "12", "-0.5", "1,234.00", "$4.50", "15 %" are figures,
// "B1", "N/A" and "(g/d)" are not; a table without rules has none.
TEST(PageRules, HeadingRowsEndAtTheFirstRowOfFigures)
{
    struct Case {
        std::vector<std::string> firstColumn;
        TableBorder border;
        int headingRows;
    };
    for (const Case& c :
         {Case{{"Name", "Hay", "12"}, TableBorder::Grid, 2}, Case{{"Name", "-0.5"}, TableBorder::Grid, 1},
          Case{{"Name", "B1", "(g/d)", "1,234.00"}, TableBorder::Grid, 3},
          Case{{"Name", "N/A", "$4.50"}, TableBorder::Box, 2},
          Case{{"Name", "", "15 %"}, TableBorder::Grid, 2}, Case{{"12", "13"}, TableBorder::Grid, 1},
          Case{{"Name", "Hay", "Straw"}, TableBorder::Grid, 1}, Case{{"Name", "12"}, TableBorder::None, 0}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        doc.startTable();
        doc.setTableBorder(c.border);
        doc.setColumns(1);
        doc.setRows(static_cast<int>(c.firstColumn.size()));
        for (std::size_t r = 0; r < c.firstColumn.size(); ++r)
            doc.setCellText(static_cast<int>(r) + 1, 1, c.firstColumn[r]);
        doc.endTable();
        EXPECT_EQ(doc.laidOut().tables.at(0).headingRows, c.headingRows) << c.firstColumn.back();
    }
}

// A table without rules heads its columns where rows of figures, two or
// more a row, stand under rows of texts that hold neither a figure nor a
// label: the requirements of a Summary Report. Label-and-value rows, rows of
// one figure and rows of figures from the first have none.
TEST(PageRules, ATableWithoutRulesHasColumnHeadingsOverRowsOfFigures)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        int headingRows;
    };
    const std::vector<Case> cases{
        {"requirements", {{"", "ME", "MP"}, {"Requirements", "(Mcal/d)", "(g/d)"}, {"", "", ""},
                          {"Maintenance", "12.5", "950"}}, 3},
        {"one row of names", {{"Mix Name", "DM (kg/d)", "As-Fed (kg/d)"}, {"Mix 1", "3.2", "6.4"}}, 1},
        {"labels", {{"Breed :", "Holstein", ""}, {"Age :", "24", "36"}}, 0},
        {"label values", {{"Days Pregnant :  120", "", ""}, {"Milk :  30.0 (kg/d)", "", ""}}, 0},
        {"one figure a row", {{"Amino Acid", "Balance", ""}, {"acid 1", "10", ""}}, 0},
        {"figures first", {{"Maintenance", "12.5", "950"}, {"Pregnancy", "1.5", "120"}}, 0},
    };
    for (const Case& c : cases) {
        FixedPitchDocument doc;
        doc.startDoc();
        doc.startTable();
        doc.setTableBorder(TableBorder::None);
        doc.setColumns(3);
        doc.setRows(static_cast<int>(c.rows.size()));
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            for (std::size_t k = 0; k < 3; ++k)
                doc.setCellText(static_cast<int>(r) + 1, static_cast<int>(k) + 1, c.rows[r][k]);
        doc.endTable();
        EXPECT_EQ(doc.laidOut().tables.at(0).headingRows, c.headingRows) << c.name;
    }
}

// A table without rules with column headings (two rows, then ten rows of
// figures, each row 240 twips high) keeps them with its first row and shows
// them again on the page it goes on to, as a table with rules does: under
// 55 lines of a page of 60 its headings and three rows fit, the rest go on
// under them; under 58 only the headings would, and they go on with it.
TEST(PageRules, ATableWithoutRulesKeepsItsColumnHeadingsWithItsRows)
{
    struct Case {
        int linesAbove;
        std::vector<std::string> slices;
    };
    for (const Case& c : {Case{55, {"1:1-5", "2:1-2", "2:6-12"}}, Case{58, {"2:1-12"}}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, c.linesAbove);
        doc.startTable();
        doc.setTableBorder(TableBorder::None);
        doc.setColumns(3);
        doc.setRows(12);
        doc.setCellText(1, 2, "ME");
        doc.setCellText(1, 3, "MP");
        doc.setCellText(2, 1, "Requirements");
        doc.setCellText(2, 2, "(Mcal/d)");
        doc.setCellText(2, 3, "(g/d)");
        for (int r = 3; r <= 12; ++r) {
            doc.setCellText(r, 1, "function " + std::to_string(r - 2));
            doc.setCellText(r, 2, std::to_string(r * 3) + ".5");
            doc.setCellText(r, 3, std::to_string(r * 70));
        }
        for (int r = 1; r <= 12; ++r)
            doc.setRowHeight(r, 240);
        doc.endTable();
        doc.endDoc();
        EXPECT_EQ(Slices(doc, 0), c.slices) << c.linesAbove;
    }
}

// Blocks side by side under their captions (a bold row over an empty one,
// then label-and-value rows, as the Summary Report writes them) have no
// column headings the layout would find; the report names two heading rows,
// which keep with the first row and show again on the page the table goes
// on to: under 55 lines of a page of 60, rows 1 to 5 fit, and rows 6 to 12
// go on under rows 1 and 2 again. A table with rules takes the rows named
// instead of those above its first figure, with the rows a span from them
// reaches; a number past the rows names them all.
TEST(PageRules, TheHeadingRowsTheReportNamesGoOnWithTheTable)
{
    struct Case {
        const char* name;
        int named;
        int spanFromRow2;
        int headingRows;
        std::vector<std::string> slices;
    };
    const std::vector<Case> cases{
        {"captions over blocks", 2, 1, 2, {"1:1-5", "2:1-2", "2:6-12"}},
        {"named none", 0, 1, 0, {"1:1-5", "2:6-12"}},
        {"a row a span reaches", 2, 2, 3, {"1:1-5", "2:1-3", "2:6-12"}},
        {"more than its rows", 20, 1, 12, {"2:1-12"}},
    };
    for (const Case& c : cases) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, 55);
        doc.startTable();
        doc.setTableBorder(TableBorder::None);
        doc.setColumns(2);
        doc.setRows(12);
        doc.setCellText(1, 1, "Feed Costs");
        doc.setCellText(1, 2, "Animal Performance");
        doc.setCellBold({1, 1, 1, 2}, true);
        for (int r = 3; r <= 12; ++r) {
            doc.setCellText(r, 1, "Cost " + std::to_string(r) + " :  $ " + std::to_string(r) + ".50");
            doc.setCellText(r, 2, "Gain " + std::to_string(r) + " :  1." + std::to_string(r) + " (kg/d)");
        }
        doc.setRowSpan({2, 1, 2, 1}, c.spanFromRow2);
        for (int r = 1; r <= 12; ++r)
            doc.setRowHeight(r, 240);
        doc.setHeadingRows(c.named);
        doc.endTable();
        doc.endDoc();
        EXPECT_EQ(doc.laidOut().tables.at(0).headingRows, c.headingRows) << c.name;
        EXPECT_EQ(Slices(doc, 0), c.slices) << c.name;
    }
    // A table with rules whose first figure stands in row 2 names three.
    FixedPitchDocument doc;
    doc.startDoc();
    doc.startTable();
    doc.setColumns(1);
    doc.setRows(5);
    for (int r = 1; r <= 5; ++r)
        doc.setCellText(r, 1, r == 1 ? "Name" : std::to_string(r));
    doc.setHeadingRows(3);
    doc.endTable();
    EXPECT_EQ(doc.laidOut().tables.at(0).headingRows, 3);
    // No number of rows below none.
    doc.startTable();
    EXPECT_THROW(doc.setHeadingRows(-1), ProgramError);
}

// A heading at the foot of a page goes on with the lines it heads: 58
// lines, a heading in bold or underlined and a paragraph of three lines, of
// which one fits. Whether the text runs over the page or a block goes on a
// fresh page, the heading (with what follows it) starts page 2; a page the
// report starts itself leaves it where it is.
TEST(PageRules, AHeadingGoesOnWithTheLinesItHeads)
{
    struct Case {
        const char* name;
        bool underline;
        int breakKind; // 0: text runs over; 1: fresh page for a block; 2: fresh page
        std::vector<std::string> pageTwo;
    };
    const std::vector<std::string> moved{"Predicted Excretion", "line 1", "line 2", "line 3"};
    for (const Case& c :
         {Case{"bold, running over", false, 0, moved}, Case{"underlined, running over", true, 0, moved},
          Case{"block on a fresh page", false, 1, {"Predicted Excretion", "line 1", "line 2"}},
          Case{"page the report starts", false, 2, {"line 2"}}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, 58);
        if (c.underline)
            doc.setUnderline(true);
        else
            doc.setBold(true);
        doc.paragraph("Predicted Excretion");
        doc.setBold(false);
        doc.setUnderline(false);
        if (c.breakKind == 0) {
            doc.paragraph("line 1\r\nline 2\r\nline 3");
        } else {
            doc.paragraph("line 1");
            if (c.breakKind == 1)
                doc.freshPageForBlock();
            else
                doc.freshPage();
            doc.paragraph("line 2");
        }
        ASSERT_EQ(doc.pageCount(), 2) << c.name;
        EXPECT_EQ(Texts(doc, 2), c.pageTwo) << c.name;
    }
}

// A section's title (bold 14 points with its two line breaks: three lines
// of 336 twips) and a sub-heading with its line break (two lines of 240),
// then a fresh page for a block. Under 40 lines (y 10320) the fresh page
// takes the title and the sub-heading with the empty lines written with them
// along. Where they stand alone on their page, the report's own page (the
// top of the document) or a page they went on to with the text that ran
// over (under 58 lines the title's second line is past the page's end), no
// fresh page starts: the block begins under them.
TEST(PageRules, AFreshPageForABlockTakesTheHeadingsAboveItAlong)
{
    struct Case {
        const char* name;
        int linesAbove;
        int pages;
        int y; // after the fresh page
        std::vector<std::string> lastPage;
    };
    const std::vector<std::string> headed{"Nitrogen Excretion", "Feed Nitrogen Influx"};
    for (const Case& c : {Case{"under 40 lines", 40, 2, 720 + 1008 + 480, headed},
                          Case{"alone at the top", 0, 1, 720 + 1008 + 480, headed},
                          Case{"gone on alone", 58, 2, 720 + 1008 + 480, headed}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, c.linesAbove);
        doc.setBold(true);
        doc.setFontSize(14);
        doc.paragraph("Nitrogen Excretion\r\n\r\n");
        doc.setFontSize(10);
        doc.paragraph("Feed Nitrogen Influx\r\n");
        doc.setBold(false);
        doc.freshPageForBlock();
        EXPECT_EQ(doc.pageCount(), c.pages) << c.name;
        EXPECT_EQ(doc.currentY(), c.y) << c.name;
        EXPECT_EQ(Texts(doc, doc.pageCount()), c.lastPage) << c.name;
        if (c.pages == 2) {
            EXPECT_EQ(Texts(doc, 1).size(), static_cast<std::size_t>(c.linesAbove)) << c.name;
        }
    }
}

// A table with rules that fits in the room below the last line that prints
// stays there where the empty paragraphs above it give way: 44 lines, a
// line with its closing break and a paragraph of two empty lines end at
// 12240, where a table of ten rows (3000 twips) does not fit above 15120;
// without the empty paragraph it starts at 11760. Under a heading that goes
// on with it (no line between) the table still goes to page 2 with it.
TEST(PageRules, EmptyParagraphsAboveATableGiveWayToIt)
{
    struct Case {
        const char* name;
        bool heading;
        std::vector<std::string> slices;
        int top; // of the table
    };
    for (const Case& c :
         {Case{"under lines", false, {"1:1-10"}, 11760}, Case{"under a heading", true, {"2:1-10"}, 1680}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, 44);
        if (c.heading)
            Heading(doc, "Passage Rates\r\n");
        else
            doc.paragraph("Concentrate Passage Rate\r\n");
        doc.paragraph("\r\n");
        Table(doc, TableBorder::Grid, 10);
        EXPECT_EQ(Slices(doc, 0), c.slices) << c.name;
        const auto& pages = doc.laidOut().pages;
        const auto* slice = std::get_if<PlacedTableSlice>(&pages[c.slices[0][0] == '1' ? 0 : 1].items.back());
        ASSERT_NE(slice, nullptr) << c.name;
        EXPECT_EQ(slice->top(), c.top) << c.name;
    }
}

// A block that begins its page cannot go on whole: where a page breaks in
// it, the break falls between its paragraphs, so a label keeps its value.
// At 60 points a line is 1440 twips and holds 18 characters, a bold title of
// 72 points 1728 twips and 15 characters: "Mix Feeds Report" takes two lines
// (to 4176), six lines follow (to 12816), and "Date :   12/14/2026" wraps
// after its label, whose line ends at 14256, its value's at 15696 past
// 15120. The paragraph goes on whole.
TEST(PageRules, ALabelKeepsItsValueInABlockThatBeginsItsPage)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.setBold(true);
    doc.setFontSize(72);
    doc.paragraph("Mix Feeds Report");
    doc.setBold(false);
    doc.setFontSize(60);
    Lines(doc, 6, "line");
    doc.paragraph("Date :   12/14/2026");
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(Texts(doc, 1).back(), "line 6");
    EXPECT_EQ(Texts(doc, 2), (std::vector<std::string>{"Date :", "12/14/2026"}));
}

// Headings that would stand alone at the foot of their page keep what
// follows them where the empty lines on their page give way. At 60 points
// (ten lines of 1440 twips a page, 18 characters a line) a title with its
// two line breaks and a heading with three reach 720 + 7 × 1440 = 10800; a
// table with rules of three rows (1500 twips each: 4500) or a paragraph of
// four lines (5760) does not fit in the 4320 left, but does once the empty
// lines give way, from the last up.
TEST(PageRules, EmptyLinesGiveWayUnderHeadingsThatWouldStandAlone)
{
    for (const bool table : {true, false}) {
        FixedPitchDocument doc;
        doc.startDoc();
        doc.setFontSize(60);
        doc.setBold(true);
        doc.paragraph("Diet Evaluation\r\n\r\n");
        doc.paragraph("Ration\r\n\r\n\r\n");
        doc.setBold(false);
        if (table)
            Table(doc, TableBorder::Grid, 3);
        else
            doc.paragraph("Rumen pH :  6.4 Relative Yield :  0.99 Passage :  4.6");
        EXPECT_EQ(doc.pageCount(), 1) << table;
        const std::vector<std::string> texts = Texts(doc, 1);
        EXPECT_EQ(texts.size(), table ? 5u : 6u)
            << table; // the title, the heading and three rows or four lines
        EXPECT_EQ(texts[1], "Ration") << table;
    }
}

// A block of up to eight lines is never split: 56 lines, a heading and
// three lines fill page 1; the block's fourth line goes on, whether the text
// runs over the page or the block goes on a fresh page of its section, and
// the heading and its first three lines go with it. A page the report starts
// itself (a section of its own, a one-line message) keeps what it has. So do
// two-column rows: a block of a heading and three rows of a table without
// rules, of which two fit, goes on whole.
TEST(PageRules, ABlockOfUpToEightLinesGoesWholeToTheNextPage)
{
    struct Case {
        const char* name;
        int breakKind; // 0: text runs over; 1: fresh page for a block; 2: fresh page
        std::vector<std::string> pageTwo;
    };
    for (const Case& c : {Case{"runs over", 0, {"Net Energy", "total 1", "total 2", "total 3", "total 4"}},
                          Case{"block", 1, {"Net Energy", "total 1", "total 2", "total 3", "total 4"}},
                          Case{"page of its own", 2, {"total 4"}}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, 56);
        Heading(doc, "Net Energy");
        Lines(doc, 3, "total");
        if (c.breakKind == 1)
            doc.freshPageForBlock();
        else if (c.breakKind == 2)
            doc.freshPage();
        doc.paragraph("total 4");
        doc.freshPage(); // the next section
        doc.paragraph("next section");
        doc.endDoc();
        ASSERT_EQ(doc.pageCount(), 3) << c.name;
        EXPECT_EQ(Texts(doc, 2), c.pageTwo) << c.name;
        const std::vector<std::string> one = Texts(doc, 1);
        EXPECT_EQ(one.back(), c.breakKind == 2 ? "total 3" : "filler 56") << c.name;
    }

    // 57 lines and a heading: 2 × 240 twips left, two rows of 240.
    FixedPitchDocument doc;
    doc.startDoc();
    Lines(doc, 57);
    Heading(doc, "Bacterial Nitrogen Flow");
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    doc.setRows(3);
    for (int r = 1; r <= 3; ++r) {
        doc.setCellText(r, 1, "left " + std::to_string(r));
        doc.setCellText(r, 2, "right " + std::to_string(r));
        doc.setRowHeight(r, 240);
    }
    doc.endTable();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(Texts(doc, 1).back(), "filler 57");
    EXPECT_EQ(Texts(doc, 2),
              (std::vector<std::string>{"Bacterial Nitrogen Flow", "row 1", "row 2", "row 3"}));
    EXPECT_EQ(doc.currentY(), 720 + 4 * 240);
}

// A longer block leaves two lines before a break and carries three after
// it; no other line leaves the page. A heading, `filler` lines, then the
// heading "Block" and the block's lines, one paragraph each: 58 - filler of
// them fit on page 1 (60 lines of 240 twips).
TEST(PageRules, ALongerBlockLeavesTwoLinesBeforeABreakAndCarriesThreeAfterIt)
{
    struct Case {
        int fit;             // the block's lines that fit on page 1
        int lines;           // the block's lines
        std::string pageTwo; // the first text of page 2
    };
    for (const Case& c :
         {Case{1, 12, "Block"}, Case{2, 12, "line 3"}, Case{9, 12, "line 10"}, Case{10, 12, "line 10"},
          Case{11, 12, "line 10"}, Case{7, 8, "Block"}, Case{8, 9, "line 7"}, Case{30, 40, "line 31"}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Heading(doc, "Filler");
        Lines(doc, 58 - c.fit);
        Heading(doc, "Block");
        Lines(doc, c.lines, "line");
        doc.endDoc();
        SCOPED_TRACE(std::to_string(c.fit) + " of " + std::to_string(c.lines));
        ASSERT_EQ(doc.pageCount(), 2);
        EXPECT_EQ(Texts(doc, 2).front(), c.pageTwo);
        EXPECT_EQ(Texts(doc, 2).back(), "line " + std::to_string(c.lines));
    }
}

// A block over three pages carries three lines onto its last one as well:
// 10 of its lines fit on page 1 (as above), 60 on page 2 (lines 11 to 70),
// so the block's last page would begin with line 71.
TEST(PageRules, ABlockOverThreePagesCarriesThreeLinesOntoItsLast)
{
    struct Case {
        int lines;             // the block's lines
        std::string pageThree; // the first text of page 3
    };
    for (const Case& c : {Case{71, "line 69"}, Case{72, "line 70"}, Case{73, "line 71"}, Case{80, "line 71"}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Heading(doc, "Filler");
        Lines(doc, 48);
        Heading(doc, "Block");
        Lines(doc, c.lines, "line");
        doc.endDoc();
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        ASSERT_EQ(doc.pageCount(), 3);
        EXPECT_EQ(Texts(doc, 2).front(), "line 11");
        EXPECT_EQ(Texts(doc, 3).front(), c.pageThree);
        EXPECT_EQ(Texts(doc, 3).back(), "line " + std::to_string(c.lines));
    }
}

// The closing lines of a table go with its last row. 44 lines, a heading
// and its empty line (to y 11760), then a table of 10 rows with rules (3000
// twips, to 14760) and a paragraph of closing lines: one line fits below the
// table. One closing line stays there; two do not fit, and the table goes on
// with them and with its heading. Nine closing lines are a block of their
// own: they leave the table and break as a longer block, which does not
// leave one line alone.
TEST(PageRules, TheClosingLinesOfATableGoOnWithIt)
{
    struct Case {
        int closing;
        std::vector<std::string> pageTwo; // the first two texts of page 2 (none: no page 2)
        std::string lastOnPageOne;
    };
    for (const Case& c : {Case{1, {}, "total 1"}, Case{2, {"Net Requirements", "row 1"}, "filler 44"},
                          Case{9, {"total 1", "total 2"}, "row 10"}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, 44);
        Heading(doc, "Net Requirements");
        doc.paragraph("");
        Table(doc, TableBorder::Grid, 10);
        Lines(doc, c.closing, "total");
        doc.endDoc();
        SCOPED_TRACE(c.closing);
        EXPECT_EQ(Texts(doc, 1).back(), c.lastOnPageOne);
        if (c.pageTwo.empty()) {
            EXPECT_EQ(doc.pageCount(), 1);
            continue;
        }
        ASSERT_EQ(doc.pageCount(), 2);
        const std::vector<std::string> two = Texts(doc, 2);
        EXPECT_EQ(std::vector<std::string>(two.begin(), two.begin() + 2), c.pageTwo);
    }
}

// A table longer than a page carries three rows below its heading rows onto
// its last page: 49 rows of 300 twips, 48 of which fill page 1, would leave
// one there; rows 47 and 48 go on with it.
TEST(PageRules, ALongTableCarriesThreeRowsOntoItsLastPage)
{
    FixedPitchDocument doc;
    doc.startDoc();
    Table(doc, TableBorder::Grid, 49);
    EXPECT_EQ(Slices(doc, 0), (std::vector<std::string>{"1:1-46", "2:1-1", "2:47-49"}));
}

// A table that shows its column headings again on each page it goes on on
// carries three rows below them onto its last page, with rules or without,
// by one rule: "Ration" and a table of a heading row and 98 rows of figures
// (each row 240 twips) under 20 or 21 lines, ten lines of notes after it.
// Under 20, rows 1 to 39 fill page 1 and rows 40 to 98 page 2 under the
// heading row shown again, leaving row 99 alone on page 3; under 21, rows 98
// and 99. Page 2 ends at row 96 instead: rows 97 to 99 go on. A table
// without rules of two rows of figures under 55 lines, "Ration" and two
// lines of its own carries both: page 1 would hold its heading row and
// first row, and the whole table (rows 1 to 3) goes on with the notes.
TEST(PageRules, ATableThatShowsItsHeadingsAgainCarriesThreeRowsOntoItsLastPage)
{
    struct Case {
        TableBorder border;
        int linesAbove;
        int rows; // below the heading row
        std::vector<std::string> slices;
    };
    const std::vector<std::string> long20{"1:1-39", "2:1-1", "2:40-96", "3:1-1", "3:97-99"};
    const std::vector<std::string> long21{"1:1-38", "2:1-1", "2:39-96", "3:1-1", "3:97-99"};
    for (const Case& c : {Case{TableBorder::None, 20, 98, long20}, Case{TableBorder::Grid, 20, 98, long20},
                          Case{TableBorder::None, 21, 98, long21}, Case{TableBorder::Grid, 21, 98, long21},
                          Case{TableBorder::None, 55, 2, {"2:1-3"}}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, c.linesAbove);
        Heading(doc, "Ration");
        if (c.rows < 3)
            Lines(doc, 2, "label");
        doc.startTable();
        doc.setTableBorder(c.border);
        doc.setColumns(3);
        doc.setRows(c.rows + 1);
        doc.setCellText(1, 1, "Feed Name");
        doc.setCellText(1, 2, "DM (kg/d)");
        doc.setCellText(1, 3, "As-Fed (kg/d)");
        for (int r = 2; r <= c.rows + 1; ++r) {
            doc.setCellText(r, 1, "feed " + std::to_string(r - 1));
            doc.setCellText(r, 2, "0.50");
            doc.setCellText(r, 3, "1.25");
        }
        for (int r = 1; r <= c.rows + 1; ++r)
            doc.setRowHeight(r, 240);
        doc.endTable();
        Lines(doc, 10, "note");
        doc.endDoc();
        const bool ruled = c.border != TableBorder::None;
        EXPECT_EQ(Slices(doc, 0), c.slices) << (ruled ? "ruled, " : "without rules, ") << c.linesAbove;
        EXPECT_EQ(doc.laidOut().tables.at(0).headingRows, 1);
    }
}

// A page filled by empty lines holds few lines that print, but no room:
// nothing is brought onto it, neither when the next page starts nor when
// that page, left blank, goes again (at the end of the report or for a
// fresh page).
TEST(PageRules, NothingComesOntoAFullPageWhenTheBlankPageAfterItGoes)
{
    for (const int ending : {0, 1, 2}) { // the report's end, a fresh page, a fresh page for a block
        FixedPitchDocument doc;
        doc.startDoc();
        Lines(doc, 60);           // page 1
        Lines(doc, 3, "closing"); // page 2: three lines and 57 empty ones
        for (int i = 0; i < 60; ++i)
            doc.paragraph(""); // the last three run onto page 3, which prints nothing
        if (ending == 1)
            doc.freshPage();
        else if (ending == 2)
            doc.freshPageForBlock();
        if (ending != 0)
            doc.paragraph("next section");
        doc.endDoc();
        SCOPED_TRACE(ending);
        ASSERT_GE(doc.pageCount(), 2);
        EXPECT_EQ(Texts(doc, 1).back(), "filler 60");
        EXPECT_EQ(Texts(doc, 2).front(), "closing 1");
        const LaidOutPage& two = doc.laidOut().pages.at(1);
        for (const PageItem& item : two.items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                EXPECT_LE(line->y + line->height, two.height - two.marginBottom) << line->text;
            }
        }
    }
}

// The closing lines of a table go on with it whole only while the page
// before keeps something printed: a heading, a table of 46 rows with rules
// (13800 twips) and two closing lines fill page 1 but for the last line.
// Taking the table and its heading along would leave page 1 empty (and they
// would not fit on page 2 with the lines either: 240 + 13800 + 480 twips
// are more than its 14400), so the table goes on over the break as a longer
// one does: rows 44 to 46 go with the two lines, under its heading row.
TEST(PageRules, TheClosingLinesTakeTheLastRowsOfATableThatCannotGoWithThemWhole)
{
    FixedPitchDocument doc;
    doc.startDoc();
    Heading(doc, "Feed Costs");
    Table(doc, TableBorder::Grid, 46);
    doc.paragraph("total 1\r\ntotal 2");
    doc.endDoc();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(Texts(doc, 2),
              (std::vector<std::string>{"row 1", "row 44", "row 45", "row 46", "total 1", "total 2"}));
    EXPECT_EQ(Texts(doc, 1).front(), "Feed Costs");
    EXPECT_EQ(Slices(doc, 0), (std::vector<std::string>{"1:1-43", "2:1-1", "2:44-46"}));
    EXPECT_FALSE(doc.laidOut().tables.at(0).keptWhole);
}

// At 60 points a page holds ten lines of 1440 twips, of 18 characters. A
// title of nine lines that begins a page, with the heading under it and the
// first line that heading keeps, is more than a page holds: one of the
// headings ends the page alone wherever it breaks. The title then breaks as
// low as its own lines allow (three carried over), not after its first line.
TEST(PageRules, ATitleThatCannotGoOnWithItsHeadingBreaksAsLowAsItsLinesAllow)
{
    FixedPitchDocument doc;
    doc.setFontSize(60);
    doc.startDoc();
    std::vector<std::string> words;
    std::string title;
    for (int i = 1; i <= 9; ++i) {
        words.push_back("titleword" + std::to_string(i) + "xxxxx"); // 15 characters: one to a line
        title += (i > 1 ? " " : "") + words.back();
    }
    Heading(doc, title);
    Heading(doc, "Ration Summary");
    Lines(doc, 3);
    doc.endDoc();
    ASSERT_EQ(doc.pageCount(), 2) << RulesDump(doc);
    EXPECT_EQ(Texts(doc, 1), std::vector<std::string>(words.begin(), words.begin() + 6));
    EXPECT_EQ(Texts(doc, 2), (std::vector<std::string>{words[6], words[7], words[8], "Ration Summary", "filler 1",
                                                       "filler 2", "filler 3"}));
}

} // namespace
} // namespace zorv
