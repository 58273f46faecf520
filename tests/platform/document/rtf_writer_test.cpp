// The RTF writer, checked for structure: balanced groups, one section per
// orientation with its page size, table rows whose cell definitions match
// their cells, merged cells, colours, and text that cannot break out of its
// group.
#include "common/fixed_pitch_document.h"
#include "common/rtf_checks.h"
#include "platform/document/layout/rtf_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace zorv {
namespace {

using testing::FixedPitchDocument;

int Count(const std::string& text, const std::string& word)
{
    // A control word counts when no letter follows it.
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if (end >= text.size() || !std::isalpha(static_cast<unsigned char>(text[end])))
            ++n;
    }
    return n;
}

// Groups open and close in balance, ignoring escaped braces, and the file is
// one group.
bool GroupsBalance(const std::string& rtf)
{
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        if (rtf[i] == '}' && --depth == 0 && rtf.find_first_not_of("\r\n", i + 1) != std::string::npos)
            return false;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

// Every table row defines as many cells (\cellx) as it fills (\cell).
bool RowsAreWhole(const std::string& rtf)
{
    std::size_t at = 0;
    int rows = 0;
    while ((at = rtf.find("\\trowd", at)) != std::string::npos) {
        const std::size_t end = rtf.find("\\row", at + 6);
        if (end == std::string::npos)
            return false;
        const std::string row = rtf.substr(at, end - at);
        if (Count(row, "\\cellx") != Count(row, "\\cell") || Count(row, "\\cellx") == 0)
            return false;
        at = end;
        ++rows;
    }
    return rows > 0;
}

// A ruled table of one feed under its heading row.
void HayTable(FixedPitchDocument& doc, const std::string& amount)
{
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(2);
    doc.setRows(2);
    doc.setCellText(1, 1, "Feed Name");
    doc.setCellText(2, 1, "Hay");
    doc.setCellText(2, 2, amount);
    doc.endTable();
}

LaidOutDocument TwoOrientationReport()
{
    FixedPitchDocument doc;
    doc.setDocName("ZORV Report");
    doc.startDoc();
    doc.setHeader({HeaderPart::text("Group Name :  }{\\rtf1 evil"), HeaderPart::text("50%d"),
                   HeaderPart::withPageNumber("Page ")});
    doc.setFooter({HeaderPart{}, HeaderPart::text("*** The ZORV v. 1.0.18 was used in this evaluation ***"),
                   HeaderPart{}});
    doc.setBold(true);
    doc.paragraph("Summary Report\r\n\r\n");
    doc.setBold(false);
    doc.paragraph("Comment with \\par and {braces} and caf\xC3\xA9 \xE2\x82\xAC");
    doc.useOrientation(Orientation::Landscape);
    doc.startTable();
    doc.setColumns(3);
    doc.setRows(3);
    doc.setCellText(1, 1, "Feed Name");
    doc.setCellText(1, 2, "Rates");
    doc.setColumnSpan(1, 2, 2);
    doc.setCellText(2, 1, "Hay");
    doc.setRowSpan({2, 1, 2, 1}, 2);
    doc.setCellText(2, 2, "-1");
    doc.setCellTextColor({2, 2, 2, 2}, kRed);
    doc.setColumnWidth(1, 2000);
    doc.endTable();
    doc.useOrientation(Orientation::Portrait);
    doc.paragraph("Back in portrait");
    doc.newPage();
    doc.paragraph("Same section, new page");
    doc.endDoc();
    return doc.laidOut();
}

TEST(RtfWriter, TwoOrientationDocumentIsStructurallySound)
{
    const std::string rtf = RtfWriter::toRtf(TwoOrientationReport());
    ASSERT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_TRUE(GroupsBalance(rtf)) << rtf;
    EXPECT_TRUE(RowsAreWhole(rtf)) << rtf;
    // Portrait, landscape, portrait: three sections, two breaks between them.
    EXPECT_EQ(Count(rtf, "\\sectd"), 3);
    EXPECT_EQ(Count(rtf, "\\sect"), 2);
    EXPECT_EQ(Count(rtf, "\\lndscpsxn"), 1);
    EXPECT_NE(rtf.find("\\lndscpsxn\\pgwsxn15840\\pghsxn12240"), std::string::npos);
    EXPECT_NE(rtf.find("\\pgwsxn12240\\pghsxn15840"), std::string::npos);
    // The page the report started itself within a section.
    EXPECT_EQ(Count(rtf, "\\pagebb"), 1);
    // Merged cells: the span is one cell as wide as both columns; the row span
    // starts and continues a vertical merge.
    EXPECT_EQ(Count(rtf, "\\clvmgf"), 1);
    EXPECT_EQ(Count(rtf, "\\clvmrg"), 1);
    EXPECT_NE(rtf.find("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"), std::string::npos);
    EXPECT_NE(rtf.find("\\cf2 -1\\cell"), std::string::npos);
    EXPECT_NE(rtf.find("\\clbrdrt\\brdrs"), std::string::npos);
    // Font sizes in half points: the body at 10 points.
    EXPECT_NE(rtf.find("\\fs20"), std::string::npos);
    // The page number is a field; everything the user typed is plain text.
    EXPECT_NE(rtf.find("Page {\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}"), std::string::npos);
    EXPECT_NE(rtf.find("Group Name :  \\}\\{\\\\rtf1 evil"), std::string::npos);
    EXPECT_NE(rtf.find("50%d"), std::string::npos);
    EXPECT_NE(rtf.find("Comment with \\\\par and \\{braces\\} and caf\\u233?"), std::string::npos);
    EXPECT_NE(rtf.find("\\u8364?"), std::string::npos);
    // A paragraph's closing line breaks are room above what follows them:
    // the title's two empty lines of 240 twips, 480 twips above the comment.
    EXPECT_TRUE(std::regex_search(rtf, std::regex(R"(Summary Report\\par\n\\pard[^ ]*\\sb480\\[^ ]* Comment)")))
        << rtf;
}

// The structure check finds what made a word processor print pages of
// their own: sizes set only inside a cell's group, empty paragraphs and rows
// before breaks, and empty paragraphs before a heading kept with what
// follows.
TEST(RtfWriter, TheBreakCheckFindsPaddingAndCellsWithoutASize)
{
    struct Case {
        const char* rtf;
        std::size_t faults;
    };
    const std::vector<Case> cases{
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl\\ql{\\f0\\fs16 a}\\cell\\row}", 1},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\plain\\intbl\\f0\\fs16 a\\cell\\row}", 0},
        {"{\\rtf1 \\pard{\\fs20 text}\\par\\pard\\plain\\fs2\\par\\sect}", 1},
        {"{\\rtf1 \\pard\\fs20 text\\sect}", 0},
        {"{\\rtf1 \\pard{\\fs20 \\line \\line }\\par\\pard\\pagebb\\fs20 next\\par}", 1},
        {"{\\rtf1 \\pard\\fs20 caf\\u233?\\par\\pard\\pagebb\\fs20 next\\par}", 0},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl\\fs20 \\cell\\row\\pard\\pagebb\\fs20 x\\par}", 1},
        {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl\\fs20 a\\cell\\row\\sect}", 0},
        // Empty lines written as a paragraph before a heading kept with what
        // follows; as room above it they are not.
        {"{\\rtf1 \\pard\\fs20 label\\par\\pard\\fs20 \\line \\par\\pard\\keep\\keepn\\fs20 Heading\\par}", 1},
        {"{\\rtf1 \\pard\\fs20 label\\par\\pard\\keep\\keepn\\sb480\\fs20 Heading\\par}", 0},
        // The room above a table under a heading kept with it, as a
        // paragraph one twip high: without \keepn the chain breaks there.
        {"{\\rtf1 \\pard\\keepn\\fs20 Heading\\par\\pard\\plain\\sb480\\fs2\\par"
         "\\trowd\\cellx100\\pard\\plain\\intbl\\fs20 a\\cell\\row}",
         1},
        {"{\\rtf1 \\pard\\keepn\\fs20 Heading\\par\\pard\\plain\\keepn\\sb480\\fs2\\par"
         "\\trowd\\cellx100\\pard\\plain\\intbl\\fs20 a\\cell\\row}",
         0},
        {"{\\rtf1 \\pard\\fs20 Label\\par\\pard\\plain\\sb480\\fs2\\par"
         "\\trowd\\cellx100\\pard\\plain\\intbl\\fs20 a\\cell\\row}",
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing::RtfBreakFaults(c.rtf).size(), c.faults) << c.rtf;
}

// A report's pages as RTF: every cell's paragraph carries its size, and
// nothing without text stands before a break. Before a new page: a
// paragraph of line breaks and a table without rules whose last two rows
// are empty; before a landscape section: a table with rules; before the
// portrait section after it: a paragraph ending in a line break.
TEST(RtfWriter, NothingEmptyStandsBeforeABreak)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.paragraph("Summary");
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    doc.setRows(4);
    doc.setCellText(1, 1, "Predicted DMI :  12.5");
    doc.setCellText(2, 2, "Milk :  30.0");
    doc.endTable();
    doc.paragraph("\r\n\r\n\r\n");
    doc.newPage();
    doc.setFontSize(8);
    HayTable(doc, "1.5");
    doc.useOrientation(Orientation::Landscape);
    doc.paragraph("Total NEg Concentration in Ration :  3.6 (MJ/kg)\r\n");
    doc.useOrientation(Orientation::Portrait);
    doc.paragraph("last");
    doc.endDoc();
    const std::string rtf = RtfWriter::toRtf(doc.laidOut());
    EXPECT_EQ(testing::RtfBreakFaults(rtf), std::vector<std::string>{}) << rtf;
    EXPECT_TRUE(GroupsBalance(rtf)) << rtf;
    EXPECT_TRUE(RowsAreWhole(rtf)) << rtf;
    // The empty rows and the paragraph of line breaks are left out; the
    // table on the new page follows a paragraph one twip high that breaks the
    // page (a word processor keeps no break before a row: rows that follow
    // each other make one table); the line break that ended the landscape
    // page is dropped.
    EXPECT_EQ(Count(rtf, "\\row"), 2 + 2);
    EXPECT_EQ(rtf.find("\\line \\line"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\row\n\\pard\\plain\\pagebb\\sl-1\\slmult0\\fs2\\par\n\\trowd"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("\\intbl\\pagebb"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("Ration :  3.6 (MJ/kg)\\sect"), std::string::npos) << rtf;
}

// The rows without text that end a table without rules go where the layout
// puts them, or are left out where the layout leaves them out. A line and
// rows 1 to 59 fill the page's 60 lines of 240 twips (720 to 15120); rows
// 60 to 62 have no text and run onto page 2 (720 to 1440). What comes next
// decides their page: a page the report starts itself (freshPage,
// freshPageForBlock) or a table with rules kept whole that needs a page of
// its own (47 rows of 300 twips, 14100 of the 14400 a page holds) takes the
// place of page 2, and the end of the document leaves it out: the layout
// places 59 rows, and so does the RTF. So does a new page (newPage): no
// page is left behind that prints nothing; the RTF leaves out rows 58 and
// 59 at the foot of page 1 too where they have no text. After a line of text
// they stay where they are, above it. A table with no text at
// all before a break is left out whole. No row without text ends a page
// before a break.
TEST(RtfWriter, RowsWithoutTextGoWhereTheLayoutPutsThem)
{
    struct Case {
        const char* next;
        void (*write)(FixedPitchDocument&);
        int textRows; // rows 1 to textRows hold text
        int placed;   // rows of the table the layout places
        int written;
    };
    const auto ruledTable = [](FixedPitchDocument& doc) {
        doc.startTable();
        doc.setTableBorder(TableBorder::Grid);
        doc.setColumns(1);
        doc.setRows(47);
        for (int r = 1; r <= 47; ++r)
            doc.setCellText(r, 1, r == 1 ? "Feed Name" : std::to_string(r));
        doc.endTable();
    };
    const auto freshPage = [](FixedPitchDocument& doc) { doc.freshPage(), doc.paragraph("Next"); };
    const auto newPage = [](FixedPitchDocument& doc) { doc.newPage(), doc.paragraph("Next"); };
    const std::vector<Case> cases{
        {"freshPage", freshPage, 59, 59, 59},
        {"freshPageForBlock", [](FixedPitchDocument& doc) { doc.freshPageForBlock(), doc.paragraph("Next"); }, 59,
         59, 59},
        {"a table with rules", ruledTable, 59, 59, 59},
        {"the end", [](FixedPitchDocument&) {}, 59, 59, 59},
        {"newPage", newPage, 59, 59, 59},
        {"newPage, two rows without text on page 1", newPage, 57, 59, 57},
        {"a line", [](FixedPitchDocument& doc) { doc.paragraph("Next"); }, 59, 62, 62},
        {"freshPage after a table without text", freshPage, 0, 59, 0},
    };
    for (const Case& c : cases) {
        FixedPitchDocument doc;
        doc.startDoc();
        doc.paragraph("Summary");
        doc.startTable();
        doc.setTableBorder(TableBorder::None);
        doc.setColumns(1);
        doc.setRows(62);
        for (int r = 1; r <= 62; ++r) {
            doc.setRowHeight(r, 240);
            if (r <= c.textRows)
                doc.setCellText(r, 1, "label " + std::to_string(r));
        }
        doc.endTable();
        c.write(doc);
        doc.endDoc();
        int placed = 0;
        for (const LaidOutPage& page : doc.laidOut().pages)
            for (const PageItem& item : page.items)
                if (const auto* slice = std::get_if<PlacedTableSlice>(&item); slice && slice->table == 0)
                    placed += slice->lastRow - slice->firstRow + 1;
        EXPECT_EQ(placed, c.placed) << c.next;
        const std::string rtf = RtfWriter::toRtf(doc.laidOut());
        const int ruledRows = c.write == +ruledTable ? 47 : 0;
        EXPECT_EQ(Count(rtf, "\\row") - ruledRows, c.written) << c.next << "\n" << rtf;
        EXPECT_EQ(testing::RtfBreakFaults(rtf), std::vector<std::string>{}) << c.next;
        EXPECT_EQ(testing::RtfKeepFaults(doc.laidOut(), rtf), std::vector<std::string>{}) << c.next;
    }
}

// The room above a table (the empty lines between it and the heading
// kept with it) is a paragraph as high as the room: its own line one twip
// high, the rest space above it, so a word processor begins the table where
// the page does (a paragraph of one point made each table under empty lines
// a point lower, and pushed a table that filled its page to the next).
// Here a heading, two empty lines of 240 twips and a table.
TEST(RtfWriter, TheRoomAboveATableIsAsHighAsTheEmptyLines)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.setBold(true);
    doc.paragraph("Energy and Protein Values\r\n\r\n");
    doc.setBold(false);
    HayTable(doc, "7.71");
    doc.endDoc();
    const std::string rtf = RtfWriter::toRtf(doc.laidOut());
    // 2 × 240 = 480 twips: 479 above a line of 1, kept with the table.
    EXPECT_NE(rtf.find("Energy and Protein Values\\par\n\\pard\\plain\\keepn\\sb479\\sl-1\\slmult0\\fs2\\par\n\\trowd"),
              std::string::npos)
        << rtf;
    EXPECT_EQ(testing::RtfBreakFaults(doc.laidOut(), rtf), std::vector<std::string>{}) << rtf;
}

// The RTF marks what the layout keeps together, so a word processor breaks
// where the report does: a heading keeps with its lines, a block of up to
// eight lines keeps each paragraph with the next up to its last line, every
// row is kept whole, a table that fits on a page keeps each row with the
// next and with its closing line, a longer block its first two and last
// three lines, a longer table repeats its heading row; an RTF without a mark
// fails the check.
TEST(RtfWriter, MarksWhatTheLayoutKeepsTogether)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.setBold(true);
    doc.paragraph("Net Energy");
    doc.setBold(false);
    doc.paragraph("\r\n");
    doc.paragraph("first line\r\n");
    doc.paragraph("last line\r\n\r\n");
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(2);
    doc.setRows(3);
    doc.setCellText(1, 1, "Feed Name");
    doc.setCellText(1, 2, "Balance");
    doc.setCellText(2, 1, "Hay");
    doc.setCellText(2, 2, "12");
    doc.setCellText(3, 1, "Corn");
    doc.setCellText(3, 2, "14");
    doc.endTable();
    doc.paragraph("closing line");
    doc.setBold(true);
    doc.paragraph("Long Block");
    doc.setBold(false);
    for (int i = 1; i <= 10; ++i)
        doc.paragraph("long " + std::to_string(i));
    doc.startTable();
    doc.setColumns(1);
    doc.setRows(60);
    doc.setCellText(1, 1, "Amino Acid");
    for (int r = 2; r <= 60; ++r)
        doc.setCellText(r, 1, std::to_string(r));
    doc.endTable();
    doc.endDoc();
    const std::string rtf = RtfWriter::toRtf(doc.laidOut());
    EXPECT_EQ(testing::RtfKeepFaults(doc.laidOut(), rtf), std::vector<std::string>{}) << rtf;

    // The words of the paragraph or cell that holds a text.
    const auto words = [&rtf](const std::string& text) {
        const std::size_t at = rtf.find(" " + text + "\\");
        const std::size_t start = rtf.rfind("\\pard", at);
        return at == std::string::npos ? std::string() : rtf.substr(start, at - start);
    };
    EXPECT_NE(words("Net Energy").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_NE(words("first line").find("\\keep\\keepn"), std::string::npos) << rtf;
    EXPECT_EQ(words("last line").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_NE(words("Hay").find("\\keepn"), std::string::npos) << rtf;  // the table fits on a page
    EXPECT_NE(words("Corn").find("\\keepn"), std::string::npos) << rtf; // with its closing line
    EXPECT_EQ(words("closing line").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_NE(words("long 1").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_EQ(words("long 2").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_NE(words("long 8").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_NE(words("long 9").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_EQ(words("long 10").find("\\keepn"), std::string::npos) << rtf;
    EXPECT_EQ(Count(rtf, "\\trkeep"), 3 + 60);
    EXPECT_EQ(Count(rtf, "\\trhdr"), 2); // the heading rows of both tables
    EXPECT_NE(
        rtf.find(
            "\\trkeep\\trhdr\n\\clvertalc\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 "
            "\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 \\cellx10800\n\\pard\\plain\\intbl\\keepn"),
        std::string::npos)
        << rtf; // the long table's heading row keeps with the two rows after it

    for (const char* mark : {"\\keepn", "\\trkeep", "\\trhdr"}) {
        std::string without = rtf;
        for (std::size_t at = without.find(mark); at != std::string::npos; at = without.find(mark, at)) {
            const std::size_t end = at + std::string(mark).size();
            if (end < without.size() && std::isalpha(static_cast<unsigned char>(without[end])))
                ++at; // another word that begins alike
            else
                without.erase(at, end - at);
        }
        EXPECT_NE(testing::RtfKeepFaults(doc.laidOut(), without), std::vector<std::string>{}) << mark;
    }
}

// A table longer than a page keeps together the rows it carries onto its
// last page, with rules or without (where it shows its column headings
// again), by one rule: its last three rows, each of the two before the last
// with the next (\keepn); the row above them, and the last, are not kept
// with the next (ten lines after the table, its block's last three lines
// without rules, are not its closing lines with rules). An RTF without one
// of those marks fails the check.
TEST(RtfWriter, ATableKeepsTheRowsItCarriesOntoItsLastPageTogether)
{
    for (const TableBorder border : {TableBorder::Grid, TableBorder::None}) {
        const bool ruled = border != TableBorder::None;
        FixedPitchDocument doc;
        doc.startDoc();
        doc.startTable();
        doc.setTableBorder(border);
        doc.setColumns(3);
        doc.setRows(71);
        doc.setCellText(1, 1, "Feed Name");
        doc.setCellText(1, 2, "DM (kg/d)");
        doc.setCellText(1, 3, "As-Fed (kg/d)");
        for (int r = 2; r <= 71; ++r) {
            doc.setCellText(r, 1, "feed " + std::to_string(r - 1));
            doc.setCellText(r, 2, "0.50");
            doc.setCellText(r, 3, "1.25");
        }
        doc.endTable();
        for (int i = 1; i <= 10; ++i)
            doc.paragraph("note " + std::to_string(i));
        doc.endDoc();
        ASSERT_EQ(doc.laidOut().tables.at(0).headingRows, 1) << ruled;
        ASSERT_EQ(doc.pageCount(), 2) << ruled;
        const std::string rtf = RtfWriter::toRtf(doc.laidOut());
        EXPECT_EQ(testing::RtfKeepFaults(doc.laidOut(), rtf), std::vector<std::string>{}) << ruled << rtf;
        // The words of the cell that holds a text.
        const auto words = [&rtf](const std::string& text) {
            const std::size_t at = rtf.find(" " + text + "\\cell");
            const std::size_t start = rtf.rfind("\\pard", at);
            return at == std::string::npos ? std::string() : rtf.substr(start, at - start);
        };
        EXPECT_EQ(words("feed 67").find("\\keepn"), std::string::npos) << ruled << rtf;
        EXPECT_NE(words("feed 68").find("\\keepn"), std::string::npos) << ruled << rtf;
        EXPECT_NE(words("feed 69").find("\\keepn"), std::string::npos) << ruled << rtf;
        EXPECT_EQ(words("feed 70").find("\\keepn"), std::string::npos) << ruled << rtf;

        std::string without = rtf;
        without.erase(without.rfind("\\keepn", without.find(" feed 69\\cell")), 6);
        EXPECT_NE(testing::RtfKeepFaults(doc.laidOut(), without), std::vector<std::string>{}) << ruled;
    }
}

// A paragraph's lines are kept together as the layout keeps them: in a
// block of ten lines whose first two lines are one wrapped paragraph (a
// label wrapped away from its unit), the paragraph is kept whole (\keep:
// the block's first line with its second); a paragraph of ten lines, too
// long to keep whole, keeps two lines on either side of a break
// (\widctlpar); a paragraph of one line is not kept from splitting.
TEST(RtfWriter, KeepsTheLinesOfAParagraphTogether)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.setBold(true);
    doc.paragraph("Maintenance Requirements");
    doc.setBold(false);
    // 108 characters fit a line: the unit goes onto a second line.
    doc.paragraph("Activity Requirement for Standing, Changing Position and Walking of the Cows "
                  "in the Barn and on Pasture :  1258.9 (kcal/d)");
    for (int i = 1; i <= 8; ++i)
        doc.paragraph("line " + std::to_string(i));
    std::string tenLines;
    for (int i = 1; i <= 10; ++i)
        tenLines += "comment " + std::to_string(i) + (i < 10 ? "\r\n" : "");
    doc.paragraph(tenLines);
    doc.endDoc();
    ASSERT_EQ(doc.laidOut().blocks.at(0).lines, 10 + 10);
    const std::string rtf = RtfWriter::toRtf(doc.laidOut());
    EXPECT_EQ(testing::RtfKeepFaults(doc.laidOut(), rtf), std::vector<std::string>{}) << rtf;
    const auto words = [&rtf](const std::string& text) {
        const std::size_t at = rtf.find(" " + text);
        const std::size_t start = rtf.rfind("\\pard", at);
        return at == std::string::npos ? std::string() : rtf.substr(start, at - start);
    };
    EXPECT_NE(words("Activity Requirement").find("\\nowidctlpar\\ql\\keep\\sl"), std::string::npos) << rtf;
    EXPECT_NE(words("comment 1").find("\\widctlpar\\ql\\sl"), std::string::npos) << rtf;
    EXPECT_NE(words("line 2").find("\\nowidctlpar\\ql\\sl"), std::string::npos) << rtf;

    std::string without = rtf;
    without.replace(without.find("\\keep\\sl"), 5, "");
    EXPECT_NE(testing::RtfKeepFaults(doc.laidOut(), without), std::vector<std::string>{});
    without = rtf;
    without.replace(without.find("\\widctlpar"), 11, "\\nowidctlpar");
    EXPECT_NE(testing::RtfKeepFaults(doc.laidOut(), without), std::vector<std::string>{});
}

TEST(RtfWriter, EscapesEveryControlCharacter)
{
    EXPECT_EQ(RtfEscape("a\\b{c}d"), "a\\\\b\\{c\\}d");
    EXPECT_EQ(RtfEscape("x\r\ny\tz"), "x\\line y\\tab z");
    EXPECT_EQ(RtfEscape(std::string("bell\x07", 5)), "bell");
    EXPECT_EQ(RtfEscape("\xF0\x9F\x90\x84"), "\\u-10179?\\u-9212?"); // a cow, as a surrogate pair
}

// A paragraph or cell that holds a tab states the stops the layout puts its
// tabs at, every 720 twips across its room (a word processor's own are its
// default, which need not be the same); one without a tab states none, as
// before. Letter with 720-twip margins: 10800 twips between them, 15 stops;
// a cell of 2000 twips asked for keeps 2000 for its text: two.
TEST(RtfWriter, StatesTheTabStopsOfTheTextsThatHoldATab)
{
    FixedPitchDocument doc;
    doc.startDoc();
    doc.paragraph("No tab here");
    doc.paragraph("Pen\tHead");
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(2);
    doc.setRows(1);
    doc.setColumnWidth(1, 2000);
    doc.setColumnWidth(2, 2000);
    doc.setCellText(1, 1, "a\tb");
    doc.setCellText(1, 2, "c");
    doc.endTable();
    doc.endDoc();
    using namespace testing::rtf_keeps;
    const std::vector<RtfPart> parts = ReadParts(RtfWriter::toRtf(doc.laidOut()));
    const auto stops = [](const RtfParagraph& paragraph) {
        std::string found;
        for (const std::string& word : paragraph.words)
            if (word.starts_with("tx") && word.size() > 2)
                found += (found.empty() ? "" : " ") + word;
        return found;
    };
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(stops(parts[0].paragraph), "");
    std::set<std::string> page;
    for (int stop = 720; stop <= 10800; stop += 720)
        page.insert("tx" + std::to_string(stop));
    std::string expected;
    for (const std::string& word : page)
        expected += (expected.empty() ? "" : " ") + word;
    EXPECT_EQ(stops(parts[1].paragraph), expected);
    ASSERT_EQ(parts[2].cells.size(), 2u);
    EXPECT_EQ(stops(parts[2].cells[0]), "tx1440 tx720");
    EXPECT_EQ(stops(parts[2].cells[1]), "");
}

TEST(RtfWriter, WritesThroughATemporaryFile)
{
    const auto folder = std::filesystem::temp_directory_path() / "zorv_rtf_test";
    std::filesystem::create_directories(folder);
    const auto path = folder / "report.rtf";
    RtfWriter writer;
    ASSERT_TRUE(writer.write(TwoOrientationReport(), path)) << writer.errorString();
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder / "report.rtf.tmp"));
    EXPECT_FALSE(writer.write(TwoOrientationReport(), folder / "missing" / "report.rtf"));
    EXPECT_FALSE(writer.errorString().empty());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace zorv
