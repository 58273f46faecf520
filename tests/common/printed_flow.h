// A laid-out report read as a reader sees its flow, for the page checks and
// the RTF checks: the printed units of every page in order (lines of
// paragraphs, rows of tables) grouped into blocks.
// - A heading is a line of a paragraph in bold or underlined.
// - A block is a heading (or headings stacked one above the other) with the
//   lines and the rows of tables without rules that follow it, up to the
//   next heading, the next table with rules or the next page the report
//   starts itself; lines that follow a table with rules or begin such a page
//   make a block without a heading.
// - A table with rules belongs to no block: its rows are units of their own.
// The block's lines are its printed lines besides its headings: a line of a
// paragraph with text, or a row of a table without rules with text in it. A
// block without a heading right after a table with rules holds the table's
// closing lines.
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

// What the page breaks keep together: a block of up to eight lines whole; a
// longer block, or a table with rules longer than a page, with at least two
// lines (rows besides its heading rows) before a break and three after it.
inline constexpr int kLongestKeptBlock = 8;
inline constexpr int kLeastLinesBeforeABreak = 2;
inline constexpr int kLeastLinesAfterABreak = 3;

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
    bool headingRows = false; // heading rows of a table with rules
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
};

// A heading: a line of a paragraph in bold or underlined, with text.
inline bool IsHeadingLine(const PlacedLine& line)
{
    return !IsBlankText(line.text) && (line.font.bold || line.font.underline);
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

// Whether all the rows of a table fit between the top and bottom margins of
// a page.
inline bool FitsOnAPage(const LaidOutTable& table, const LaidOutPage& page)
{
    const std::int64_t height =
        std::accumulate(table.rowHeights.begin(), table.rowHeights.end(), std::int64_t{0});
    return height <= page.height - page.marginTop - page.marginBottom;
}

inline PrintedFlow ReadFlow(const LaidOutDocument& doc)
{
    using namespace printed_flow;
    PrintedFlow flow;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        flow.pageStart.push_back(flow.units.size());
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
                flow.units.push_back(unit);
                continue;
            }
            const auto& slice = std::get<PlacedTableSlice>(item);
            const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice.table));
            const std::vector<int> ends = table.blockEnds();
            const std::vector<char> withText = table.rowsWithText();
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
                unit.headingRows = table.border != TableBorder::None && last <= table.headingRows;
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
            if (!doc.pages[page].continuesFlow()) {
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

} // namespace zorv::testing
