// Where the pages break in a run of the flow whose extent is known (the
// block the layout holds until a break is always allowed after it): one
// function over the pieces' heights chooses every break of the run, each
// candidate costed by the page rules it would break (page_rules.h).
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/page_rules.h"

#include <cstdint>
#include <vector>

namespace zorv {

// What moves as a whole: a line of a paragraph, a block of rows that row
// spans join, or the break the report asked for (a fresh page for a block):
// what follows it begins a new page, though the rules may move what stands
// before it over it too.
struct FlowPiece {
    enum class Kind : std::uint8_t { Line, Rows, Break };
    Kind kind = Kind::Line;
    int height = 0;
    int lines = 0; // lines that print: a line with text, rows with text, each row of a table with rules
    bool heading = false;
    bool keptWithNext = false; // the last line of a paragraph the report keeps with what follows
    int paragraph = -1;
    int block = -1; // the block of the flow (FlowBlock); none for a table with rules
    int table = -1; // the table the rows are of
    int firstRow = 0;
    int lastRow = 0;
    // Filled where the run is chosen, for the rules.
    int blockLines = 0;      // the printed lines of its block besides its headings
    int blockBefore = 0;     // ... before this piece, those on pages above too
    int paragraphLines = 0;  // the printed lines of its paragraph
    int paragraphBefore = 0; // ... before this piece
    int ruled = -1;          // rows of a table with rules: the table in RunRules::tables
    bool headsRows = false;  // ... its heading rows, with rows below them
    int bodyBefore = 0;      // ... its blocks of rows below the heading rows before this piece

    bool prints() const { return lines > 0 || heading; }
};

// A table with rules of the run, as the rules see it.
struct RunTable {
    int rows = 0;
    int headingRows = 0;
    int repeatedRows = 0;   // the heading rows shown again on each page it goes on on
    int repeatedHeight = 0; // their height
    int bodyBlocks = 0;     // its blocks of rows below the heading rows
    int closing = -1;       // the block of its closing lines (up to kLongestKeptBlock lines), if any
    // Its first piece in the run, and the first of the headings that go
    // with it (a heading with fewer than kLinesAfterHeading lines after it
    // down to the table, with those stacked above it): its first piece
    // where none does.
    std::size_t first = 0;
    std::size_t headings = 0;
    std::int64_t height = 0;        // of its rows
    std::int64_t closingHeight = 0; // of its closing lines, with the empty lines among and after them
    // Its last kLeastLinesAfterBreak blocks of rows under the heading rows
    // shown again fit on a page, and with its closing lines.
    bool lastRowsFit = true;
    bool lastRowsFitWithClosing = true;
    // Too short to split: fewer than kLeastLinesBeforeBreak +
    // kLeastLinesAfterBreak blocks of rows below the heading rows.
    bool tooShortToSplit = false;
};

// The pages a run lands on: the page being written from `y` down, then new
// pages of the same frame.
struct RunFrame {
    int y = 0;
    int top = 0;    // the top margin
    int bottom = 0; // the edge of the bottom margin
    // Something that prints stands above `y` on the page being written: the
    // run may go on whole to the next page.
    bool printsAbove = false;
    // The run is closed: nothing follows it in its block (a new block, a
    // page the report starts or the end follows), so a heading at its end
    // has all its lines. An open run (shown where it would stand while it
    // is held) may go on.
    bool closed = false;
};

// Where each piece of the run goes, and the pages it begins.
struct RunPlacement {
    struct Placed {
        int page = 0; // 0: the page being written, 1 the next, ...
        int y = 0;
        bool dropped = false; // an empty line or row without text that gives way
    };
    struct NewPage {
        PageStart start = PageStart::Overflow;
        int repeatedTable = -1; // the table whose heading rows it shows again at its top (of RunRules::tables)
    };
    std::vector<Placed> pieces;
    std::vector<NewPage> pages;  // the pages after the first, in order
    std::vector<char> keptWhole; // by table with rules: kept whole on one page
    int endY = 0;                // below the last piece placed
};

// The breaks of a run: on each page the last break that breaks no page
// rule, or where none does the cheapest (page_rules.h); the empty lines of
// a page where nothing prints above the run give way where that makes a
// break cheaper, and the empty lines right above a table with rules kept
// whole, with no heading going with it, give way where the table then
// stays on its page, and those between a table and its closing lines
// where the closing lines then stay on the page of its last rows.
RunPlacement ChooseBreaks(const std::vector<FlowPiece>& pieces, const std::vector<RunTable>& tables,
                          const RunFrame& frame);

} // namespace zorv
