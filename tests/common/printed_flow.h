// A laid-out report read as a reader sees its flow, for the page checks and
// the RTF checks: the printed units of every page in order (lines of
// paragraphs, rows of tables) grouped into blocks.
// - A heading is a line of a paragraph in bold or underlined.
// - A block is a heading (or headings stacked one above the other) with the
//   lines and the rows of tables without rules that follow it, up to the
//   next heading, the next table with rules or the next page the report
//   starts itself; lines that follow a table with rules or begin such a page
//   make a block without a heading. Lines right after a table with rules
//   (its closing lines) end at a page the report starts for a block.
// - A table with rules belongs to no block: its rows are units of their own.
// The block's lines are its printed lines besides its headings: a line of a
// paragraph with text, or a row of a table without rules with text in it. A
// block without a heading right after a table with rules holds the table's
// closing lines. A paragraph's lines move as one: a break between them
// splits the paragraph.
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace zorv::testing {

// What the page breaks keep together: a block, or a paragraph, of up to
// eight lines whole; a longer block or paragraph, or a table with rules not
// kept on one page, with at least two lines (rows besides its heading rows)
// before a break and three after it.
inline constexpr int kLongestKeptBlock = 8;
inline constexpr int kLeastLinesBeforeABreak = 2;
inline constexpr int kLeastLinesAfterABreak = 3;
// A heading is followed on its page by at least two lines when the section
// goes on on the next page.
inline constexpr int kLinesAfterAHeading = 2;

enum class UnitKind {
    Line,     // a line of a paragraph, not a heading
    Heading,  // a line of a paragraph in bold or underlined, with text
    Rows,     // rows of a table without rules that row spans join
    RuledRow, // rows of a table with rules that row spans join
};

struct FlowUnit {
    std::size_t page = 0; // from 0
    UnitKind kind = UnitKind::Line;
    int lines = 0; // lines that print: 0 for an empty line or empty rows
    int top = 0;
    int bottom = 0;
    std::string text; // the line, or the first text of the rows
    int paragraph = -1;
    int table = -1;
    int firstRow = 0;
    int lastRow = 0;
    bool headingRows = false; // rows that head the columns of their table (ColumnHeadingRows)
    // Rows of a table that carries rows onto its last page (CarriesRows):
    // its blocks of rows below its heading rows that print after these; -1
    // for the rows of any other table and for lines.
    int rowsAfter = -1;
    int block = -1;           // none for the rows of a table with rules
};

struct FlowBlock {
    std::vector<std::size_t> units; // into PrintedFlow::units, in order
    int lines = 0;                  // printed lines besides headings
    std::string name;               // its first text
    int closes = -1;                // the table with rules whose closing lines it holds
};

struct PrintedFlow {
    std::vector<FlowUnit> units;
    std::vector<FlowBlock> blocks;
    std::vector<std::size_t> pageStart; // the first unit of each page, and the number of units last
    std::vector<int> paragraphLines;    // the printed lines of each paragraph of the document, headings too
    std::vector<char> goesOn;           // for each page, whether the flow of the page before goes on there
};

// A heading: a line of a paragraph in bold or underlined, with text.
inline bool IsHeadingLine(const PlacedLine& line)
{
    return !IsBlankText(line.text) && (line.font.bold || line.font.underline);
}

// A line of a paragraph the report keeps with what follows it (a label over
// its table): it never ends a page without it, as a heading does not.
inline bool KeptWithNext(const LaidOutDocument& doc, const FlowUnit& unit)
{
    return unit.paragraph >= 0 && unit.lines > 0 &&
           doc.paragraphs.at(static_cast<std::size_t>(unit.paragraph)).keptWithNext;
}

namespace printed_flow {

inline std::string FirstText(const LaidOutTable& table, int first, int last)
{
    for (const LaidOutCell& cell : table.cells)
        if (cell.row >= first && cell.row <= last && !IsBlankText(cell.text))
            return cell.text;
    return {};
}

} // namespace printed_flow

// The rows that head a table's columns: a table with rules's heading rows,
// as the layout found them (LaidOutTable::headingRows); in a table without
// rules, the rows above its first row of figures (two or more figures in
// that row) where none of them holds a figure or a label (a text with a
// colon), as a reader sees column headings over rows of figures; else,
// where its first row begins with a caption (its first text in bold) and
// holds no figure or label, over more rows, the rows above its first row
// that holds a figure or a label, as a reader sees captions over the blocks
// they name; none otherwise. A row a span from them reaches heads too.
inline int ColumnHeadingRows(const LaidOutTable& table)
{
    if (table.border != TableBorder::None)
        return table.headingRows;
    const auto isLabel = [](const std::string& text) { return text.find(':') != std::string::npos; };
    // The first row of figures, and the first row that holds a figure or a
    // label.
    int figureRow = 0;
    int valueRow = 0;
    for (int row = 1; row <= table.rows && figureRow == 0; ++row) {
        int figures = 0;
        bool labels = false;
        for (const LaidOutCell& cell : table.cells)
            if (cell.row == row) {
                figures += IsFigureText(cell.text) ? 1 : 0;
                labels = labels || isLabel(cell.text);
            }
        if (valueRow == 0 && (figures > 0 || labels))
            valueRow = row;
        if (figures >= 2)
            figureRow = row;
        else if (figures > 0)
            break;
    }
    int heading = 0;
    if (figureRow >= 2 && valueRow == figureRow) {
        heading = figureRow - 1;
    } else {
        bool caption = false;
        bool first = true;
        for (const LaidOutCell& cell : table.cells)
            if (cell.row == 1 && !IsBlankText(cell.text)) {
                if (IsFigureText(cell.text) || isLabel(cell.text))
                    return 0;
                caption = caption || (first && cell.font.bold);
                first = false;
            }
        if (!caption || table.rows < 2)
            return 0;
        heading = valueRow > 1 ? valueRow - 1 : 1;
    }
    for (const LaidOutCell& cell : table.cells)
        if (cell.row <= heading)
            heading = std::max(heading, cell.row + cell.rowSpan - 1);
    return heading;
}

// Whether a table split over pages carries rows onto the last page it goes
// on to, as the page rules keep them (three blocks of rows below its
// heading rows, or all of them where it has fewer): a table with rules, and
// one without whose column headings show again on each page it goes on on
// (where they take at most half of the `room` between a page's margins).
inline bool CarriesRows(const LaidOutTable& table, std::int64_t room)
{
    if (table.border != TableBorder::None)
        return true;
    const int heading = ColumnHeadingRows(table);
    return heading > 0 && heading < table.rows && 2 * table.rowsHeight(1, heading) <= room;
}

// The first row of each block of rows of a table below its column headings
// that prints (every one of a table with rules, one with text in a table
// without), in order.
inline std::vector<int> PrintedBodyBlocks(const LaidOutTable& table)
{
    const std::vector<int> ends = table.blockEnds();
    const std::vector<char> withText = table.rowsWithText();
    std::vector<int> blocks;
    for (int row = ColumnHeadingRows(table) + 1; row <= table.rows;
         row = ends[static_cast<std::size_t>(row)] + 1) {
        bool prints = table.border != TableBorder::None;
        for (int r = row; r <= ends[static_cast<std::size_t>(row)]; ++r)
            prints = prints || withText[static_cast<std::size_t>(r)] != 0;
        if (prints)
            blocks.push_back(row);
    }
    return blocks;
}

inline bool Prints(const FlowUnit& unit)
{
    return unit.kind == UnitKind::RuledRow || unit.kind == UnitKind::Heading || unit.lines > 0;
}

// The first unit from `u` on that prints; the number of units when none
// does.
inline std::size_t FirstPrintedFrom(const PrintedFlow& flow, std::size_t u)
{
    while (u < flow.units.size() && !Prints(flow.units[u]))
        ++u;
    return u;
}


inline PrintedFlow ReadFlow(const LaidOutDocument& doc)
{
    using namespace printed_flow;
    PrintedFlow flow;
    flow.paragraphLines.assign(doc.paragraphs.size(), 0);
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        flow.pageStart.push_back(flow.units.size());
        flow.goesOn.push_back(doc.pages[p].continuesFlow() ? 1 : 0);
        for (const PageItem& item : doc.pages[p].items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                FlowUnit unit;
                unit.page = p;
                unit.kind = IsHeadingLine(*line) ? UnitKind::Heading : UnitKind::Line;
                unit.lines = IsBlankText(line->text) ? 0 : 1;
                unit.top = line->y;
                unit.bottom = line->y + line->height;
                unit.text = line->text;
                unit.paragraph = line->paragraph;
                flow.paragraphLines.at(static_cast<std::size_t>(line->paragraph)) += unit.lines;
                flow.units.push_back(unit);
                continue;
            }
            const auto& slice = std::get<PlacedTableSlice>(item);
            const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice.table));
            const std::vector<int> ends = table.blockEnds();
            const std::vector<char> withText = table.rowsWithText();
            const int headingRows = ColumnHeadingRows(table);
            const LaidOutPage& page = doc.pages[p];
            const bool carries = CarriesRows(table, page.height - page.marginTop - page.marginBottom);
            const std::vector<int> body = carries ? PrintedBodyBlocks(table) : std::vector<int>{};
            for (int row = slice.firstRow; row <= slice.lastRow;) {
                const int last = std::min(ends[static_cast<std::size_t>(row)], slice.lastRow);
                FlowUnit unit;
                unit.page = p;
                unit.kind = table.border == TableBorder::None ? UnitKind::Rows : UnitKind::RuledRow;
                for (int r = row; r <= last; ++r)
                    unit.lines += withText[static_cast<std::size_t>(r)];
                unit.top = slice.rowTops[static_cast<std::size_t>(row - slice.firstRow)];
                unit.bottom = slice.rowTops[static_cast<std::size_t>(last - slice.firstRow)] +
                              table.rowHeights[static_cast<std::size_t>(last - 1)];
                unit.text = FirstText(table, row, last);
                unit.table = slice.table;
                unit.firstRow = row;
                unit.lastRow = last;
                unit.headingRows = last <= headingRows;
                if (carries)
                    unit.rowsAfter =
                        static_cast<int>(body.end() - std::upper_bound(body.begin(), body.end(), last));
                flow.units.push_back(unit);
                row = last + 1;
            }
        }
    }
    flow.pageStart.push_back(flow.units.size());

    // The blocks, in the order the units flow.
    bool open = false;         // a block takes the next units
    bool headingsOnly = false; // the open block has no printed line yet besides headings
    int lastTable = -1;        // the table with rules the flow has just passed
    std::size_t page = 0;
    for (std::size_t u = 0; u < flow.units.size(); ++u) {
        FlowUnit& unit = flow.units[u];
        if (unit.page != page || u == 0) {
            page = unit.page;
            // A page the report starts ends the flow; one it starts for a
            // block ends the closing lines of a table.
            const bool closing = lastTable >= 0 || (open && flow.blocks.back().closes >= 0);
            if (!doc.pages[page].continuesFlow() || (doc.pages[page].start == PageStart::Block && closing)) {
                open = false;
                lastTable = -1;
            }
        }
        if (unit.kind == UnitKind::RuledRow) {
            open = false;
            lastTable = unit.table;
            continue;
        }
        const bool heading = unit.kind == UnitKind::Heading;
        if (!open || (heading && !headingsOnly)) {
            flow.blocks.emplace_back();
            flow.blocks.back().closes = lastTable;
            open = true;
            headingsOnly = true;
        }
        lastTable = -1;
        FlowBlock& block = flow.blocks.back();
        unit.block = static_cast<int>(flow.blocks.size()) - 1;
        block.units.push_back(u);
        if (block.name.empty() && Prints(unit))
            block.name = unit.text;
        if (heading)
            block.closes = -1;
        if (!heading && unit.lines > 0) {
            block.lines += unit.lines;
            headingsOnly = false;
        }
    }
    return flow;
}

// The printed units of a block on page `page`, and their printed lines
// besides headings.
inline int BlockLinesOnPage(const PrintedFlow& flow, const FlowBlock& block, std::size_t page)
{
    int lines = 0;
    for (const std::size_t u : block.units)
        if (flow.units[u].page == page && flow.units[u].kind != UnitKind::Heading)
            lines += flow.units[u].lines;
    return lines;
}

// The first printed unit of a block (the number of units when none prints).
inline std::size_t FirstPrinted(const PrintedFlow& flow, const FlowBlock& block)
{
    for (const std::size_t u : block.units)
        if (Prints(flow.units[u]))
            return u;
    return flow.units.size();
}

// The last printed unit of a block (the number of units when none prints).
inline std::size_t LastPrinted(const PrintedFlow& flow, const FlowBlock& block)
{
    for (auto u = block.units.rbegin(); u != block.units.rend(); ++u)
        if (Prints(flow.units[*u]))
            return *u;
    return flow.units.size();
}

// Whether unit `u` is the first printed unit of its page.
inline bool FirstPrintedOnPage(const PrintedFlow& flow, std::size_t u)
{
    for (std::size_t k = flow.pageStart[flow.units[u].page]; k < u; ++k)
        if (Prints(flow.units[k]))
            return false;
    return true;
}

// The first of the units right above unit `u` that go on with it to a new
// page: a heading with fewer than two lines after it (counted down to `u`;
// a table's heading rows with rows under them count none), with the
// headings stacked above it and what stands between (not one whose
// line ends before the next heading: its section ends there); `u` when
// none. None stands above a page the report started itself.
inline std::size_t HeadingsGoingWith(const PrintedFlow& flow, std::size_t u)
{
    std::size_t cut = u;
    int after = 0;
    for (std::size_t k = u; k-- > 0;) {
        const FlowUnit& unit = flow.units[k];
        if (unit.page != flow.units[k + 1].page && !flow.goesOn[flow.units[k + 1].page])
            break;
        if (unit.kind == UnitKind::Heading) {
            // A heading with its line ending before another heading has its
            // section with it.
            if (after > 0 && cut < u)
                break;
            cut = k;
            after = 0;
            continue;
        }
        // A table's heading rows with rows under them head those.
        const bool headsRows = unit.headingRows && flow.units[k + 1].table == unit.table &&
                               (flow.units[k + 1].kind == UnitKind::RuledRow || flow.units[k + 1].kind == UnitKind::Rows);
        after += unit.kind == UnitKind::RuledRow ? (headsRows ? 0 : 1) : unit.lines;
        if (after >= kLinesAfterAHeading)
            break;
    }
    // A paragraph goes whole.
    while (cut > 0 && cut < u && flow.units[cut].paragraph >= 0 &&
           flow.units[cut - 1].paragraph == flow.units[cut].paragraph)
        --cut;
    return cut;
}

// A table with rules in the flow with what goes with it: the headings right
// above it that go on with it to a new page (HeadingsGoingWith), and its
// closing lines (a block without a heading of up to eight lines right after
// it). A table without rules is read so too where the rows it carries onto
// its last page are judged: it has no closing lines.
struct RuledTableInFlow {
    std::size_t first = 0; // its first and last units
    std::size_t last = 0;
    std::size_t top = 0;                  // the first unit of its headings, else its first unit
    int headings = 0;                     // the height of its headings
    const FlowBlock* closing = nullptr;   // its closing lines, if any
    int bodyRows = 0;                     // its blocks of rows below its heading rows that print
};

inline RuledTableInFlow RuledTableOf(const PrintedFlow& flow, int table)
{
    RuledTableInFlow placed;
    bool found = false;
    for (std::size_t u = 0; u < flow.units.size(); ++u) {
        if (flow.units[u].table != table)
            continue;
        if (!found)
            placed.first = u;
        found = true;
        placed.last = u;
    }
    // Each block of rows below the heading rows counts once, where it first shows.
    for (std::size_t u = placed.first; u <= placed.last; ++u)
        if (flow.units[u].table == table && !flow.units[u].headingRows && Prints(flow.units[u]))
            ++placed.bodyRows;
    placed.top = HeadingsGoingWith(flow, placed.first);
    // Headings that begin their page stay there under the empty lines above
    // them.
    std::size_t from = placed.top;
    if (placed.top < placed.first && FirstPrintedOnPage(flow, placed.top))
        from = flow.pageStart[flow.units[placed.top].page];
    for (std::size_t u = from; u < placed.first; ++u)
        placed.headings += flow.units[u].bottom - flow.units[u].top;
    const std::size_t next = FirstPrintedFrom(flow, placed.last + 1);
    if (next < flow.units.size() && flow.units[next].block >= 0) {
        const FlowBlock& block = flow.blocks[static_cast<std::size_t>(flow.units[next].block)];
        if (block.closes == table && block.lines <= kLongestKeptBlock)
            placed.closing = &block;
    }
    return placed;
}

// The height of a table's closing lines with the empty lines among them,
// down to their last line and the rows without text right after it on its
// page (those after them give way at a break, and go where they fit); 0
// without closing lines.
inline int ClosingHeight(const PrintedFlow& flow, const RuledTableInFlow& placed)
{
    if (placed.closing == nullptr)
        return 0;
    std::size_t end = LastPrinted(flow, *placed.closing);
    while (end + 1 < flow.units.size() && flow.units[end + 1].block == flow.units[end].block &&
           flow.units[end + 1].kind == UnitKind::Rows && flow.units[end + 1].page == flow.units[end].page)
        ++end;
    int height = 0;
    for (std::size_t u = placed.last + 1; u <= end; ++u)
        height += flow.units[u].bottom - flow.units[u].top;
    return height;
}

// Whether a table with rules fits between the margins of the page it
// starts on together with the headings right above it and its closing
// lines, which never part from it (a heading never ends a page).
inline bool FitsWithItsCompany(const LaidOutDocument& doc, const PrintedFlow& flow, const RuledTableInFlow& placed,
                               int table)
{
    const LaidOutTable& laidOut = doc.tables.at(static_cast<std::size_t>(table));
    std::int64_t height =
        std::accumulate(laidOut.rowHeights.begin(), laidOut.rowHeights.end(), std::int64_t{0}) + placed.headings;
    height += ClosingHeight(flow, placed);
    const LaidOutPage& page = doc.pages[flow.units[placed.first].page];
    return height <= page.height - page.marginTop - page.marginBottom;
}

// Whether a table with rules is kept on one page: it fits there with its
// company (FitsWithItsCompany). A table that fits only without it goes on
// over pages as a longer table does, carrying rows to its closing lines. So
// does one that begins its page with its headings when the report puts its
// closing lines on a later page (a fresh page for a block): it cannot go
// there whole without leaving its page empty.
inline bool KeptWhole(const LaidOutDocument& doc, const PrintedFlow& flow, int table)
{
    const RuledTableInFlow placed = RuledTableOf(flow, table);
    if (!FitsWithItsCompany(doc, flow, placed, table))
        return false;
    return placed.closing == nullptr || !FirstPrintedOnPage(flow, placed.top) ||
           flow.units[FirstPrinted(flow, *placed.closing)].page == flow.units[placed.first].page;
}

// Whether a page break may fall in a block right after its unit `u` (one
// that holds lines): the block is longer than kLongestKeptBlock lines, at
// least kLeastLinesBeforeABreak of its lines stand before the break and
// kLeastLinesAfterABreak after it, the break splits no paragraph but one
// longer than kLongestKeptBlock lines that keeps as many of its own lines on
// either side, it parts no table's column headings from the rows under
// them, and a table that shows them again carries at least
// kLeastLinesAfterABreak of its rows after it (all where it has fewer).
inline bool BreakAllowedAfter(const PrintedFlow& flow, const FlowBlock& block, std::size_t u)
{
    if (block.lines <= kLongestKeptBlock)
        return false;
    // A table's column headings keep with the first row under them.
    if (flow.units[u].headingRows && u + 1 < flow.units.size() && flow.units[u + 1].table == flow.units[u].table)
        return false;
    if (flow.units[u].rowsAfter > 0 && flow.units[u].rowsAfter < kLeastLinesAfterABreak)
        return false;
    const int paragraph = flow.units[u].paragraph;
    int before = 0;
    int paragraphBefore = 0;
    std::size_t next = flow.units.size(); // the block's next unit that holds lines
    for (const std::size_t k : block.units) {
        const FlowUnit& unit = flow.units[k];
        if (unit.kind == UnitKind::Heading)
            continue;
        if (k <= u) {
            before += unit.lines;
            if (paragraph >= 0 && unit.paragraph == paragraph)
                paragraphBefore += unit.lines;
        } else if (next == flow.units.size() && unit.lines > 0) {
            next = k;
        }
    }
    if (before < kLeastLinesBeforeABreak || block.lines - before < kLeastLinesAfterABreak)
        return false;
    if (paragraph < 0 || next == flow.units.size() || flow.units[next].paragraph != paragraph)
        return true;
    const int lines = flow.paragraphLines[static_cast<std::size_t>(paragraph)];
    return lines > kLongestKeptBlock && paragraphBefore >= kLeastLinesBeforeABreak &&
           lines - paragraphBefore >= kLeastLinesAfterABreak;
}

} // namespace zorv::testing
