// The document layout with fixed-pitch metrics: Letter paper, 720-twip
// margins, so a portrait page holds 108 characters of 100 twips across and
// 60 lines of 240 twips from y 720 down to 15120.
#include "common/fixed_pitch_document.h"
#include "common/page_checks.h"
#include "core/program_error.h"
#include "platform/document/layout/text_dump.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::FixedPitchDocument;

std::string Dump(const LayoutDocument& doc, bool positions = true)
{
    TextDumpOptions options;
    options.positions = positions;
    options.fonts = false;
    options.headers = false;
    return TextDump(doc.laidOut(), options);
}

TEST(LayoutDocument, StartsAtTopMarginAndBreaksLinesAtEveryCrLf)
{
    FixedPitchDocument doc;
    doc.startDoc();
    EXPECT_EQ(doc.currentY(), 720);
    EXPECT_EQ(doc.pageNumber(), 1);
    EXPECT_TRUE(doc.pageIsBlank());

    // A trailing pair gives an empty line: three lines, 3 × 240 twips.
    doc.paragraph("Title\r\n\r\n");
    EXPECT_EQ(doc.currentY(), 720 + 3 * 240);
    doc.paragraph("\r\nafter");
    EXPECT_EQ(Dump(doc), "Page 1 portrait 12240x15840\n"
                         "  @720 \"Title\"\n"
                         "  @960 \"\"\n"
                         "  @1200 \"\"\n"
                         "  @1440 \"\"\n"
                         "  @1680 \"after\"\n");
    EXPECT_FALSE(doc.pageIsBlank());
}

TEST(LayoutDocument, MeasuresTrailingBlanksAndOneLineOfA)
{
    FixedPitchDocument doc;
    EXPECT_DOUBLE_EQ(doc.textWidth("ab  "), 400);
    EXPECT_DOUBLE_EQ(doc.textHeight("A"), 240);
    EXPECT_DOUBLE_EQ(doc.textHeight("A\r\nB"), 480);
    doc.setFontSize(12);
    EXPECT_DOUBLE_EQ(doc.textHeight("A"), 288);
}

TEST(LayoutDocument, RefusesFontSizesBelowTheMinimum)
{
    FixedPitchDocument doc;
    doc.setFontSize(ReportDocument::kMinimumFontSize);
    doc.setFontSize(ReportDocument::kMinimumFontSize - 1);
    EXPECT_EQ(doc.fontSize(), ReportDocument::kMinimumFontSize);
}

TEST(LayoutDocument, WrapsAtBlanksAndFlowsOntoNewPages)
{
    FixedPitchDocument doc;
    doc.startDoc();
    // 60 words of 8 characters and a blank: 12 words (107 characters without
    // the last blank) fit in 108 characters per line, so five lines.
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "abcdefgh ";
    doc.paragraph(text);
    EXPECT_EQ(doc.currentY(), 720 + 5 * 240);
    const auto& line = std::get<PlacedLine>(doc.laidOut().pages[0].items[0]);
    EXPECT_EQ(line.text, "abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh abcdefgh "
                         "abcdefgh");

    // 60 lines fill the page exactly; the 61st line opens the next page,
    // which a block of 61 lines leaves with three lines: lines 59 to 61.
    doc.setCurrentY(720);
    doc.freshPage();
    for (int i = 0; i < 61; ++i)
        doc.paragraph("line " + std::to_string(i + 1));
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_FALSE(doc.laidOut().pages[2].begunOnPurpose());
    EXPECT_EQ(std::get<PlacedLine>(doc.laidOut().pages[2].items[0]).text, "line 59");
    EXPECT_EQ(doc.currentY(), 720 + 3 * 240);
}

TEST(LayoutDocument, OrientationAppliesToPagesStartedAfterTheChange)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.paragraph("portrait text");
    doc.setOrientation(Orientation::Landscape);
    EXPECT_EQ(doc.pageOrientation(), Orientation::Portrait);
    EXPECT_EQ(doc.pageWidth(), 12240);
    doc.newPage();
    EXPECT_EQ(doc.pageOrientation(), Orientation::Landscape);
    EXPECT_EQ(doc.pageWidth(), 15840);
    EXPECT_EQ(doc.pageHeight(), 12240);
}

TEST(LayoutDocument, UseOrientationTurnsABlankPageAndNeverLeavesAnEmptyOne)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.paragraph("\r\n\r\n"); // only empty lines: the page is still blank
    doc.useOrientation(Orientation::Landscape);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageOrientation(), Orientation::Landscape);
    EXPECT_EQ(doc.currentY(), 720);

    doc.paragraph("landscape text");
    doc.useOrientation(Orientation::Portrait);
    EXPECT_EQ(doc.pageCount(), 2);
    doc.useOrientation(Orientation::Landscape); // page 2 is blank: turned back
    EXPECT_EQ(doc.pageCount(), 2);
    doc.paragraph("more");
    doc.useOrientation(Orientation::Landscape); // same orientation: nothing to do
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(Dump(doc, false), "Page 1 landscape 15840x12240\n"
                                "  \"landscape text\"\n"
                                "Page 2 landscape 15840x12240\n"
                                "  \"more\"\n");
}

TEST(LayoutDocument, DiscardKeepsSettingsAndASecondEndChangesNothing)
{
    FixedPitchDocument doc;
    doc.setOrientation(Orientation::Landscape);
    doc.setMarginTop(1000);
    doc.setHeader({HeaderPart::text("L"), HeaderPart::text("C"), HeaderPart::withPageNumber("Page ")});
    doc.setFontSize(14);
    doc.startDoc();
    doc.paragraph("to be dropped");
    doc.discardDoc();
    EXPECT_EQ(doc.pageCount(), 0);
    doc.startDoc();
    EXPECT_EQ(doc.currentY(), 1000);
    EXPECT_EQ(doc.pageOrientation(), Orientation::Landscape);
    EXPECT_EQ(doc.fontSize(), 14);
    EXPECT_EQ(doc.laidOut().pages[0].header.right.textOnPage(1), "Page 1");
    doc.paragraph("kept");
    doc.endDoc();
    const std::string before = Dump(doc);
    doc.endDoc();
    EXPECT_EQ(Dump(doc), before);
    EXPECT_THROW(doc.paragraph("after the end"), ProgramError);
}

TEST(LayoutDocument, HeaderAndFooterOnEveryPageWithItsOwnNumber)
{
    FixedPitchDocument doc;
    doc.startDoc();
    // Set while page 1 is blank: applies to page 1 too.
    doc.setHeader({HeaderPart::text("A|B"), HeaderPart::text("50%d"), HeaderPart::withPageNumber("Page ")});
    doc.setFooter({HeaderPart{}, HeaderPart::withPageNumber("- ", " -"), HeaderPart{}});
    for (int i = 0; i < 130; ++i)
        doc.paragraph("x");
    doc.paragraph("written on page 3");
    doc.setHeader({HeaderPart::text("new"), HeaderPart{}, HeaderPart{}}); // page 3 has text: from page 4 on
    doc.newPage();
    TextDumpOptions options;
    options.positions = false;
    std::string headers;
    const auto& pages = doc.laidOut().pages;
    ASSERT_EQ(pages.size(), 4u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int number = static_cast<int>(p) + 1;
        headers += pages[p].header.left.textOnPage(number) + " / " + pages[p].header.centre.textOnPage(number) +
                   " / " + pages[p].header.right.textOnPage(number) + " / " +
                   pages[p].footer.centre.textOnPage(number) + "\n";
    }
    EXPECT_EQ(headers, "A|B / 50%d / Page 1 / - 1 -\n"
                       "A|B / 50%d / Page 2 / - 2 -\n"
                       "A|B / 50%d / Page 3 / - 3 -\n"
                       "new /  /  / - 4 -\n");
}

TEST(LayoutDocument, TableCellsSpansStylesAndNumbers)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.startTable();
    doc.setColumns(3);
    doc.setRows(3);
    doc.setCellText(1, 1, "Feed Name");
    doc.setCellText(1, 2, "Rates");
    doc.setColumnSpan(1, 2, 2);
    doc.setCellText(1, 3, "hidden by the span");
    doc.setCellText(2, 1, "Corn\r\nSilage");
    doc.setCellNumber(2, 2, 4.5f);
    doc.setCellBool(2, 3, true);
    doc.setCellNumber(3, 2, 1.0f / 3.0f);
    doc.setCellBold({1, 1, 1, 3}, true);
    doc.setCellTextColor({3, 2, 3, 2}, kRed);
    doc.setAlignment({1, 1, 3, 3}, CellAlignment::Center);
    doc.setColumnWidth(1, "1.5in");
    doc.setColumnWidth(2, 1000);
    doc.endTable();
    // Each column is 2 × 40 twips wider than asked for, its text clear of the
    // rules: 2240 and 1080; column 3 takes the rest of the 10800 twips:
    // 10800 − 2240 − 1080. Rows: one line + 2 × 30 padding = 300; the
    // two-line cell 540.
    TextDumpOptions options;
    options.headers = false;
    EXPECT_EQ(TextDump(doc.laidOut(), options),
              "Page 1 portrait 12240x15840\n"
              "  @720 table 1 border grid widths 2240,1080,7480\n"
              "    @720 row 1: \"Feed Name\" {bold center} | \"Rates\" {span 2} {bold center} | -\n"
              "    @1020 row 2: \"Corn\\nSilage\" {center} | \"4.5\" {center} | \"True\" {center}\n"
              "    @1560 row 3: \"\" {center} | \"0.3333333\" {color 255 center} | \"\" {center}\n");
    EXPECT_EQ(doc.currentY(), 1860);
}

// A row height the table asks for is kept as given: the lines get no room
// above and below them, and only lines that need more make the row higher.
// Rows without a height keep the padding: one 240-twip line + 2 × 30 = 300.
TEST(LayoutDocument, RowHeightsAskedForAreKeptUnlessTheLinesNeedMore)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.startTable();
    doc.setColumns(1);
    doc.setRows(4);
    doc.setCellText(1, 1, "asked 325");    // one line fits: 325
    doc.setCellText(2, 1, "asked 240");    // exactly one line: 240
    doc.setCellText(3, 1, "two\r\nlines"); // asked 240, needs 480
    doc.setCellText(4, 1, "none asked");   // 240 + 60
    doc.setRowHeight(1, 325);
    doc.setRowHeight(2, 240);
    doc.setRowHeight(3, 240);
    doc.endTable();
    EXPECT_EQ(doc.laidOut().tables.at(0).rowHeights, (std::vector<int>{325, 240, 480, 300}));
    EXPECT_EQ(doc.currentY(), 720 + 325 + 240 + 480 + 300);
}

TEST(LayoutDocument, BorderPersistsToTheNextTableAndSetAfterTheCellsStillApplies)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.startTable();
    doc.setColumns(1);
    doc.setRows(1);
    doc.setCellText(1, 1, "a");
    doc.setTableBorder(TableBorder::None);
    doc.endTable();
    doc.startTable(); // sets no border: keeps None
    doc.setColumns(1);
    doc.setRows(1);
    doc.endTable();
    ASSERT_EQ(doc.laidOut().tables.size(), 2u);
    EXPECT_EQ(doc.laidOut().tables[0].border, TableBorder::None);
    EXPECT_EQ(doc.laidOut().tables[1].border, TableBorder::None);
}

// A table without rules splits where the page ends, never between rows a
// span joins (a table with rules that fits on a page is kept whole: see
// page_rules_test.cpp).
TEST(LayoutDocument, LongTableSplitsAcrossPagesKeepingRowSpansTogether)
{
    FixedPitchDocument doc;
    doc.startDoc();
    for (int i = 0; i < 51; ++i)
        doc.paragraph("filler");
    // 51 lines end at 720 + 12240 = 12960; 300-twip rows fit while y + 300 <= 15120:
    // rows 1 to 7 would, but rows 7 and 8 together end at 15360.
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    doc.setRows(20);
    for (int r = 1; r <= 20; ++r)
        doc.setCellText(r, 1, "row " + std::to_string(r));
    doc.setRowSpan({7, 2, 7, 2}, 2); // rows 7 and 8 stay together: the break comes before row 7
    doc.setCellText(7, 2, "two rows");
    doc.endTable();
    const auto& pages = doc.laidOut().pages;
    ASSERT_EQ(pages.size(), 2u);
    const auto& first = std::get<PlacedTableSlice>(pages[0].items.back());
    const auto& second = std::get<PlacedTableSlice>(pages[1].items.front());
    EXPECT_EQ(first.firstRow, 1);
    EXPECT_EQ(first.lastRow, 6);
    EXPECT_EQ(second.firstRow, 7);
    EXPECT_EQ(second.lastRow, 20);
    EXPECT_EQ(second.top(), 720);
    EXPECT_FALSE(pages[1].begunOnPurpose());
    EXPECT_EQ(doc.currentY(), 720 + 14 * 300);
    TextDumpOptions options;
    options.headers = false;
    options.fonts = false;
    const std::string dump = TextDump(doc.laidOut(), options);
    EXPECT_NE(dump.find("@720 row 7: \"row 7\" | \"two rows\" {rows 2}\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("@1020 row 8: \"row 8\" | -\n"), std::string::npos) << dump;
}

TEST(LayoutDocument, WholeTableFromFormatHeadingsAndColumnRowBody)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.startTable();
    // The body is indexed [column][row]; its sixth column is beyond the format.
    std::vector<std::vector<std::string>> body(6, std::vector<std::string>(2));
    body[0] = {"Hay", "Totals"};
    body[1] = {"1.5", "1.5"};
    body[5] = {"ignored", "ignored"};
    doc.addTable("^+1.5in|>1in", "Feed Name|Qty. Fed (kg/d)", body);
    EXPECT_EQ(doc.columns(), 2);
    EXPECT_EQ(doc.rows(), 3);
    EXPECT_EQ(doc.cellText(2, 1), "Hay");
    EXPECT_EQ(doc.cellText(3, 2), "1.5");
    doc.endTable();
    const LaidOutTable& table = doc.laidOut().tables[0];
    // 1.5 and 1 inch for the texts, 2 × 40 twips beside each.
    EXPECT_EQ(table.columnWidths, (std::vector<int>{2160 + 80, 1440 + 80}));
    EXPECT_EQ(table.cells[0].alignment, CellAlignment::Center);
    EXPECT_EQ(table.cells[1].alignment, CellAlignment::Right);
}

TEST(LayoutDocument, BadCellAddressesAndTablesWithoutStartAreProgramErrors)
{
    FixedPitchDocument doc;
    doc.startDoc();
    EXPECT_THROW(doc.setCellText(1, 1, "x"), ProgramError);
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(2);
    try {
        doc.setCellText(3, 1, "x");
        FAIL();
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
    }
    EXPECT_THROW(doc.setColumnWidth(1, "wide"), ProgramError);
}

TEST(LayoutDocument, ColumnMeasures)
{
    EXPECT_EQ(ParseMeasure("3.5in"), 5040);
    EXPECT_EQ(ParseMeasure("2.54cm"), 1440);
    EXPECT_EQ(ParseMeasure("72pt"), 1440);
    EXPECT_EQ(ParseMeasure("3000"), 3000);
    EXPECT_EQ(ParseMeasure(" 1440tw "), 1440);
    EXPECT_FALSE(ParseMeasure("in"));
    EXPECT_FALSE(ParseMeasure("3furlongs"));
}

// A measure beyond any page is taken as the largest one (200 inches), and
// widths add up in 64 bits: two widths of "1500000000" twips overflowed an
// int before (undefined behaviour), and so do 8,000 columns of 200 inches.
TEST(LayoutDocument, WidthsBeyondAnyPageAreClampedAndAddUpWithoutOverflow)
{
    struct Case {
        const char* measure;
        int twips;
    };
    for (const Case& c : {Case{"1500000000", kLargestMeasure}, Case{"300in", kLargestMeasure},
                          Case{"200in", 288000}, Case{"99999999999cm", kLargestMeasure}, Case{"0", 0}}) {
        SCOPED_TRACE(c.measure);
        EXPECT_EQ(ParseMeasure(c.measure), c.twips);
    }

    // Tables without rules, which keep the widths asked for (one with rules
    // is fitted to the room between the margins).
    FixedPitchDocument doc;
    doc.startDoc();
    doc.setTableBorder(TableBorder::None);
    doc.startTable();
    doc.setColumns(3);
    doc.setRows(1);
    doc.setColumnWidth(1, "1500000000");
    doc.setColumnWidth(2, "1500000000");
    doc.setColumnWidth(3, 2147483647);
    doc.setRowHeight(1, 2147483647);
    doc.endTable();
    const LaidOutTable& wide = doc.laidOut().tables.at(0);
    EXPECT_EQ(wide.columnWidths, (std::vector<int>{kLargestMeasure, kLargestMeasure, kLargestMeasure}));
    EXPECT_EQ(wide.rowHeights, std::vector<int>{kLargestMeasure});
    EXPECT_EQ(wide.width(), 3 * std::int64_t{kLargestMeasure});
    EXPECT_EQ(wide.columnOffset(3), 2 * std::int64_t{kLargestMeasure});

    constexpr int kColumns = 8000;
    doc.startTable();
    doc.setColumns(kColumns);
    doc.setRows(1);
    doc.setCellText(1, kColumns, "last");
    for (int c = 1; c <= kColumns; ++c)
        doc.setColumnWidth(c, "200in");
    doc.endTable();
    const LaidOutTable& many = doc.laidOut().tables.at(1);
    // 8,000 × 288,000 = 2,304,000,000 twips, beyond the largest int.
    EXPECT_EQ(many.width(), std::int64_t{2304000000});
    EXPECT_EQ(many.columnOffset(kColumns), std::int64_t{2304000000} - kLargestMeasure);
    EXPECT_EQ(many.cells.back().lines, std::vector<std::string>{"last"});
}

TEST(LayoutDocument, FreshPageReusesABlankPageAndDropsItsEmptyLines)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.paragraph("text");
    doc.newPage();
    doc.paragraph("\r\n\r\n\r\n");
    EXPECT_TRUE(doc.pageIsBlank());
    doc.freshPage();
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.currentY(), 720);
    EXPECT_TRUE(doc.laidOut().pages[1].items.empty());
    doc.paragraph("page two");
    doc.freshPage();
    EXPECT_EQ(doc.pageCount(), 3);
}

// A block of entries that ends at the foot of a page: 58 lines of text, then
// a four-row table whose rows are one line each, the last two empty. Rows 1
// and 2 fill the page; rows 3 and 4 run onto page 2. Without rules those
// two print nothing, so page 2 is blank: a fresh page takes it over. With
// rules, or with text in the rows, page 2 prints and a fresh page follows.
TEST(LayoutDocument, EmptyRowsOfATableWithoutRulesLeaveTheirPageBlank)
{
    struct Case {
        const char* name;
        TableBorder border;
        const char* lastRow;
        bool blank;
    };
    for (const Case& c : {Case{"empty rows without rules", TableBorder::None, "", true},
                          Case{"a row with text", TableBorder::None, "text", false},
                          Case{"empty rows with rules", TableBorder::Grid, "", false}}) {
        FixedPitchDocument doc;
        doc.startDoc();
        for (int i = 0; i < 58; ++i)
            doc.paragraph("line");
        doc.startTable();
        doc.setTableBorder(c.border);
        doc.setColumns(2);
        doc.setRows(4);
        doc.setCellText(1, 1, "entry :  1");
        doc.setCellText(2, 2, "entry :  2");
        doc.setCellText(4, 1, c.lastRow);
        for (int r = 1; r <= 4; ++r)
            doc.setRowHeight(r, 240);
        doc.endTable();
        ASSERT_EQ(doc.pageCount(), 2) << c.name;
        EXPECT_EQ(doc.pageIsBlank(), c.blank) << c.name;
        doc.freshPage();
        EXPECT_EQ(doc.pageCount(), c.blank ? 2 : 3) << c.name;
        EXPECT_TRUE(doc.laidOut().pages.back().items.empty()) << c.name;
        doc.paragraph("next section");
        doc.endDoc();
        EXPECT_EQ(doc.pageCount(), c.blank ? 2 : 3) << c.name;
    }
}

TEST(LayoutDocument, EndingDropsTrailingPagesOfEmptyLines)
{
    // 59 lines of text, then four line breaks (five empty lines): one closes
    // page 1 and the other four would run onto page 2, which would print
    // empty; a page break after them leaves them out and starts page 2.
    FixedPitchDocument doc;
    doc.startDoc();
    for (int i = 0; i < 59; ++i)
        doc.paragraph("line");
    doc.paragraph("\r\n\r\n\r\n\r\n");
    doc.newPage();
    EXPECT_EQ(doc.pageCount(), 2);
    doc.endDoc();
    EXPECT_EQ(doc.pageCount(), 1);
    // A page with text stays, and so does the only page of an empty report.
    FixedPitchDocument written;
    written.startDoc();
    written.paragraph("first");
    written.newPage();
    written.paragraph("\r\nlast\r\n");
    written.endDoc();
    EXPECT_EQ(written.pageCount(), 2);
    FixedPitchDocument empty;
    empty.startDoc();
    empty.paragraph("\r\n");
    empty.endDoc();
    EXPECT_EQ(empty.pageCount(), 1);
}

} // namespace
} // namespace zorv

namespace zorv {
namespace {

TEST(LayoutDocument, CellsWrapAtBlanksButNeverSplitANumber)
{
    testing::FixedPitchDocument doc;
    doc.startDoc();
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(1);
    doc.setColumnWidth(1, 300); // three characters
    doc.setColumnWidth(2, 500);
    doc.setCellText(1, 1, "12.34");
    doc.setCellText(1, 2, "Dry Matter");
    doc.endTable();
    const LaidOutTable& table = doc.laidOut().tables[0];
    EXPECT_EQ(table.cells[0].lines, (std::vector<std::string>{"12.34"}));
    EXPECT_EQ(table.cells[1].lines, (std::vector<std::string>{"Dry", "Matter"}));
    // A paragraph word wider than the page is broken to stay between the margins.
    doc.paragraph(std::string(120, 'x'));
    const auto& pieces = doc.laidOut().pages[0].items;
    EXPECT_EQ(std::get<PlacedLine>(pieces[1]).text, std::string(108, 'x'));
    EXPECT_EQ(std::get<PlacedLine>(pieces[2]).text, std::string(12, 'x'));
}

// A tab takes the text after it to the next stop, every 720 twips from where
// the text begins, on the page as in the layout: "Pen" ends at 300, "Head"
// stands at 720 and ends at 1120, "In weight" at 1440; the line is 2340
// wide. A cell's tab stops stand from where its text begins (the cell's
// edge and 60 twips); a tab in a header prints as a blank.
TEST(LayoutDocument, ATabTakesTheTextAfterItToTheNextStopOnThePage)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.setHeader({HeaderPart::text("Herd\tNotes"), HeaderPart{}, HeaderPart{}});
    doc.paragraph("Pen\tHead\tIn weight");
    EXPECT_DOUBLE_EQ(doc.textWidth("Pen\tHead\tIn weight"), 2340);
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(1);
    doc.setRows(1);
    doc.setColumnWidth(1, 3000);
    doc.setCellText(1, 1, "a\tb");
    doc.endTable();
    doc.endDoc();
    const LaidOutDocument& laidOut = doc.laidOut();
    EXPECT_EQ(std::get<PlacedLine>(laidOut.pages[0].items[0]).width, 2340);
    const FixedPitchMeasurer measurer;
    std::vector<std::pair<double, std::string>> placed;
    for (const PlacedText& text : PageTexts(laidOut, 0, measurer))
        placed.emplace_back(text.x, text.text);
    EXPECT_EQ(placed, (std::vector<std::pair<double, std::string>>{{720, "Herd Notes"},
                                                                   {720, "Pen"},
                                                                   {1440, "Head"},
                                                                   {2160, "In weight"},
                                                                   {780, "a"},
                                                                   {780 + 720, "b"}}));
}

// The check that the page breaks lose and double nothing sees a line
// placed twice, a row lost, a row placed twice and paragraphs out of order;
// a table's heading rows shown again on the page it goes on on do not
// count. A paragraph of 20 lines (4800 twips) over a table of 70 rows of
// 300 with a heading row: page 1 holds the paragraph and rows 1 to 32 (9600
// of the 9600 left), page 2 row 1 again and rows 33 to 70.
TEST(LayoutDocument, TheChecksSeeTextLostOrDoubled)
{
    FixedPitchDocument doc;
    doc.startDoc();
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += (i > 1 ? " " : "") + std::string(100, static_cast<char>('a' + i % 26));
    doc.paragraph(text);
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(1);
    doc.setRows(70);
    for (int r = 1; r <= 70; ++r)
        doc.setCellText(r, 1, r == 1 ? "Feed Name" : std::to_string(r));
    doc.endTable();
    doc.endDoc();
    const LaidOutDocument& laidOut = doc.laidOut();
    ASSERT_EQ(laidOut.pages.size(), 2u);
    EXPECT_EQ(testing::LostOrDoubledFaults(laidOut), std::vector<std::string>{});

    LaidOutDocument doubled = laidOut;
    doubled.pages[1].items.push_back(doubled.pages[0].items.front());
    LaidOutDocument lost = laidOut;
    std::get<PlacedTableSlice>(lost.pages[1].items.back()).firstRow += 1;
    LaidOutDocument twice = laidOut;
    std::get<PlacedTableSlice>(twice.pages[1].items.back()).firstRow -= 1;
    for (const LaidOutDocument* faulty : {&doubled, &lost, &twice})
        EXPECT_FALSE(testing::LostOrDoubledFaults(*faulty).empty());
}

} // namespace
} // namespace zorv
