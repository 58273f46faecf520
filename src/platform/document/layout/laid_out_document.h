// A finished report as pages of placed lines and table slices: what the
// preview, the printer, the PDF and the RTF writer draw, and what the text
// dump shows. Plain records; positions are twips from the page's top-left
// corner.
#pragma once

#include "platform/document/layout/text_measurer.h"
#include "platform/document/report_document.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zorv {

// One line of a paragraph as placed.
struct PlacedLine {
    int x = 0;
    int y = 0; // top of the line
    int width = 0;
    int height = 0;
    std::string text;
    FontSpec font;
    int paragraph = 0; // which paragraph of the document the line belongs to
};

struct LaidOutCell {
    int row = 1; // from 1
    int column = 1;
    int rowSpan = 1;
    int columnSpan = 1;
    std::string text;             // as given
    std::vector<std::string> lines; // as wrapped into the cell's width
    FontSpec font;
    TextColor color = kBlack;
    CellAlignment alignment = CellAlignment::Default;
    double lineHeight = 0;
};

// A table after layout: its columns, rows and cells (covered cells left out).
struct LaidOutTable {
    int rows = 0;
    int columns = 0;
    std::vector<int> columnWidths; // twips, one per column
    std::vector<int> rowHeights;   // twips, one per row
    std::vector<LaidOutCell> cells; // in row order, then column order
    TableBorder border = TableBorder::None;
    // The rows at the top of a table that head its columns: those the report
    // names (ReportDocument::setHeadingRows); where it names none, in a
    // table with rules those above its first row (from the second) that
    // holds a figure, at least the first; in a table without rules those
    // above its first row of figures (two or more in the row) where they
    // hold neither a figure nor a label (a text with a colon), none
    // otherwise; either with the rows a span joins to them. They keep with
    // the first row below them, and a table longer than a page shows them
    // again on each page it goes on on.
    int headingRows = 0;
    // The block of the flow a table without rules belongs to (FlowBlock);
    // none for a table with rules, which stands apart from the blocks.
    int block = -1;
    // A table with rules kept on one page: it fits between the margins
    // together with the headings right above it. One that fits only
    // without them starts under them and goes on over pages as a table
    // longer than a page does (a heading never ends a page).
    bool keptWhole = false;

    // Sums of widths, in 64 bits: many wide columns make more than an int.
    std::int64_t width() const;
    // Left edge of a column (from 1) relative to the table's left edge.
    std::int64_t columnOffset(int column) const;
    // For each row (from 1; element 0 unused), the last row of the block of
    // rows that row spans join to it: a block is never split over pages.
    std::vector<int> blockEnds() const;
    // For each row (from 1; element 0 unused), whether a cell of it holds
    // text that prints.
    std::vector<char> rowsWithText() const;
    // The height of rows first to last (from 1), in 64 bits.
    std::int64_t rowsHeight(int first, int last) const;
    // The last row of what a table longer than a page needs where it starts:
    // its heading rows and `blocks` blocks of rows after them.
    int openingRows(int blocks) const;
    // The heading rows a table shows again on each page it goes on on, on
    // pages of `room` twips between the margins: none unless rows follow
    // them and they take at most half of the room.
    int repeatedRows(std::int64_t room) const;
    // The first row of what a table split over pages carries onto the last
    // page it goes on to (PageRule::TableRows): its last
    // kLeastLinesAfterBreak blocks of rows below the heading rows that print
    // (every one of a table with rules, one with text in a table without),
    // all of them where it has fewer; 0 where none prints.
    int firstCarriedRow() const;
};

// The rows first to last (from 1) of one table placed on one page.
struct PlacedTableSlice {
    int table = 0; // index into LaidOutDocument::tables
    int x = 0;
    int firstRow = 1;
    int lastRow = 0;
    std::vector<int> rowTops; // page position of each row of the slice
    int top() const { return rowTops.empty() ? 0 : rowTops.front(); }
};

using PageItem = std::variant<PlacedLine, PlacedTableSlice>;

// How a page began.
enum class PageStart {
    Command,  // the start of the document, or a new or fresh page the report asked for
    Block,    // a fresh page for a block that would not fit below the position: the section goes on
    Table,    // a fresh page for a table with rules that would not fit below the position: the same
    // The page rules carried a block (from its headings or its first line),
    // or a table with rules, over whole from the page before, which had room
    // for some of it: the section goes on.
    Carried,
    Overflow, // text or a table ran over the end of the page before
};

struct LaidOutPage {
    Orientation orientation = Orientation::Portrait;
    int width = 0;
    int height = 0;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int headerDistance = 0;
    int footerDistance = 0;
    HeaderLine header;
    HeaderLine footer;
    FontSpec headerFont;
    PageStart start = PageStart::Command;
    std::vector<PageItem> items; // in the order they were written

    // Begun on purpose, by the report or by the page rules, rather than by
    // text running over the page before: a word processor breaks there too.
    bool begunOnPurpose() const { return start != PageStart::Overflow; }
    // The section of the page before goes on here: the page rules may carry
    // lines over the break to keep a block's lines in company.
    bool continuesFlow() const { return start != PageStart::Command; }
};

// A paragraph as it was written, before wrapping.
struct WrittenParagraph {
    std::string text;
    FontSpec font;
    int block = -1;            // the block of the flow it belongs to (FlowBlock)
    bool keptWithNext = false; // kept with what follows it, as a heading is
};

// A paragraph in bold or underlined is a heading: its lines with text head
// what follows them.
inline bool IsHeadingFont(const FontSpec& font)
{
    return font.bold || font.underline;
}

// A block of the flow: what the page rules keep together. It is a heading
// (a paragraph in bold or underlined; headings stacked one above the other
// make one) with the lines and the rows of tables without rules that follow
// it, up to the next heading, table with rules or page the report starts
// itself. Lines that come after a table with rules, or begin such a page,
// make a block without a heading; those after a table with rules (its
// closing lines) end at a fresh page the report starts for a block.
struct FlowBlock {
    int lines = 0;   // its printed lines besides its headings: lines with text, rows with text
    int closes = -1; // a block without a heading right after a table with rules: that table
};

struct LaidOutDocument {
    std::string name;
    std::vector<LaidOutPage> pages;
    std::vector<LaidOutTable> tables;
    std::vector<WrittenParagraph> paragraphs; // PlacedLine::paragraph indexes it
    std::vector<FlowBlock> blocks;            // WrittenParagraph::block and LaidOutTable::block index it
};

} // namespace zorv
