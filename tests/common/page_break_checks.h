// How the pages of a printed report must break and how small its tables'
// type may get, checked on the laid-out report (blocks as in
// tests/common/printed_flow.h):
// - a table with rules kept on one page (KeptWhole: it fits on one with the
//   headings right above it and its closing lines) is never split; any
//   other shows its heading rows again at the top of each page it goes on
//   on, leaves at least two rows besides them before a break and carries at
//   least three after the last (where three fit on a page under them);
// - a table without rules that shows its column headings again on each page
//   it goes on on carries at least three rows besides them onto the last
//   (all where it has fewer), as a table with rules does: no table begins
//   its last page with its last row alone;
// - a table with rules is never split inside or right after its heading
//   rows, and shows them again on each page it goes on on where they take
//   at most half a page;
// - a block of up to eight lines is never split over pages (unless it is
//   more than a page holds with the headings right above it, the empty
//   lines between its lines given way, or the report starts the next page
//   itself where it begins its page); a longer block leaves at least two
//   lines before a break and carries at least three after it;
// - a paragraph of up to eight lines is never split over pages (unless it
//   is more than a page holds): a label is not wrapped away from its value
//   or unit; a longer one keeps at least two of its lines before a break and
//   three after it;
// - the closing lines of a table with rules (a block of up to eight lines
//   without a heading right after it) never begin the page after the one
//   the table ends on, unless the table is too short to split and cannot
//   go on whole with them (KeptWhole), or its last three rows under its
//   heading rows do not fit on a page with them;
// - no line goes on on the next page where it fits at the foot of the page
//   before and no rule above moves it (text running over a page; a page the
//   report or the space check starts is the report's own break); nor does a
//   table with rules kept on one page, without a heading going with it,
//   where it fits below what prints there (the empty lines between give way
//   to it);
// - a heading is followed on its page by at least two lines (a table's
//   heading rows not counted where rows follow them) when the section goes
//   on on the next page; a label the report keeps with what follows it (a
//   label over its table) by at least one, and every label over a table
//   with rules is kept so;
// - in a table with rules whose texts fit between the margins, each on one
//   line (as below), no text of one line in a row of figures is wrapped: a
//   feed name is on one line when the page has room for it;
// - no table prints below 7 points when its texts fit between the margins
//   at 7 points (each column as wide as its widest line, or word for a
//   heading, with the room a cell keeps beside its text).
// A page holds every rule while it has room for it (PageRules): at the
// largest sizes LargeTypeRules keeps those that hold at any size, each where
// a page has room for it: a table's rows with its heading rows, a label
// with its value (a paragraph of up to eight lines whole) and a label over a
// table with its first row, no heading at the foot of a page without a line
// after it (a title over a heading may stand alone at a page's foot where
// the heading with what it keeps does not fit under it there, or where the
// page prints nothing but headings, so that one of them ends it alone
// wherever it breaks: a title gives way before a heading), no block of up to
// eight lines split; the table type
// holds at every size. Where a page has room for no arrangement that keeps
// them all, they give way in that order from the last: the layout's order
// (PageRule in src/platform/document/layout/page_rules.h).
// Each fault is one line naming the page.
#pragma once

#include "common/printed_flow.h"
#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/page_texts.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace zorv::testing {

// The rules PageBreakFaults judges breaks by besides those that hold at
// every size (no heading alone, no paragraph or block of up to eight lines
// split, each where a page has room for it with the headings above it; the
// table type).
struct PageRules {
    bool tables = true;         // whole where they fit, heading rows on each page, two rows / three rows
    bool headingCompany = true; // two lines after a heading at the foot of a page (else: one)
    bool longBlocks = true;     // a block of more than eight lines: two lines before a break, three after
    bool longParagraphs = true; // the same for a paragraph
    bool closingLines = true;   // the closing lines of a table with rules with it
    bool movedLines = true;     // no line leaves a page it fits on without a rule that moves it
};

// Only the rules that hold at every size.
inline PageRules LargeTypeRules()
{
    return PageRules{false, false, false, false, false, false};
}

namespace page_breaks {

inline constexpr float kLeastTableType = 7.0f;

inline bool HasText(const std::string& text)
{
    return !IsBlankText(text);
}

inline std::string Quote(const std::string& text)
{
    return "\"" + text + "\"";
}

// A figure as the tables print it: "12", "-0.5", "1,234.00", "$4.50", "15 %".
inline bool IsFigure(const std::string& text)
{
    static const std::regex figure(R"(\s*[-$]*[0-9][0-9.,]*\s*%?\s*)");
    return std::regex_match(text, figure);
}

inline bool RowHasFigure(const LaidOutTable& table, int row)
{
    return std::any_of(table.cells.begin(), table.cells.end(),
                       [row](const LaidOutCell& cell) { return cell.row == row && IsFigure(cell.text); });
}

inline bool RowHasText(const LaidOutTable& table, int row)
{
    return std::any_of(table.cells.begin(), table.cells.end(),
                       [row](const LaidOutCell& cell) { return cell.row == row && HasText(cell.text); });
}

// One printed line of a page: a line of a paragraph, or a row of a table
// that prints (a row of a table with rules, or a row with text).
struct PrintedLine {
    bool heading = false;
    std::string text;
};

inline std::vector<PrintedLine> PrintedLines(const LaidOutDocument& doc, const LaidOutPage& page)
{
    std::vector<PrintedLine> lines;
    for (const PageItem& item : page.items) {
        if (const auto* line = std::get_if<PlacedLine>(&item)) {
            if (HasText(line->text))
                lines.push_back({IsHeadingLine(*line), line->text});
            continue;
        }
        const auto& slice = std::get<PlacedTableSlice>(item);
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice.table));
        for (int row = slice.firstRow; row <= slice.lastRow; ++row)
            if (table.border != TableBorder::None || RowHasText(table, row))
                lines.push_back(
                    {false, "row " + std::to_string(row) + " of table " + std::to_string(slice.table)});
    }
    return lines;
}

inline std::string TableName(const LaidOutDocument& doc, int index)
{
    for (const LaidOutCell& cell : doc.tables.at(static_cast<std::size_t>(index)).cells)
        if (HasText(cell.text))
            return "table " + std::to_string(index) + " (" + Quote(cell.text) + ")";
    return "table " + std::to_string(index);
}

inline double Room(const LaidOutPage& page)
{
    return page.width - page.marginLeft - page.marginRight;
}

// The widest word of a text in a font.
inline double WidestWord(const TextMeasurer& measurer, const FontSpec& font, const std::string& text)
{
    double widest = 0;
    for (const std::string& line : SplitLines(text)) {
        std::size_t start = 0;
        while (start < line.size()) {
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos)
                end = line.size();
            widest = std::max(widest, measurer.width(font, line.substr(start, end - start)));
            start = end + 1;
        }
    }
    return widest;
}

inline double WidestLine(const TextMeasurer& measurer, const FontSpec& font, const std::string& text)
{
    double widest = 0;
    for (const std::string& line : SplitLines(text))
        widest = std::max(widest, measurer.width(font, line));
    return widest;
}

// The width the table's texts need at `size` points or their own size, the
// larger: each column as wide as its widest line below the heading rows and
// its widest heading word, with the room beside the text (cells spanning
// columns left out).
inline double WidthNeededAt(const LaidOutTable& table, float size, const TextMeasurer& measurer)
{
    std::vector<double> need(static_cast<std::size_t>(table.columns), 0);
    for (const LaidOutCell& cell : table.cells) {
        if (cell.columnSpan != 1 || !HasText(cell.text))
            continue;
        FontSpec font = cell.font;
        font.size = std::max(font.size, size);
        const double text = cell.row <= table.headingRows ? WidestWord(measurer, font, cell.text)
                                                          : WidestLine(measurer, font, cell.text);
        double& column = need[static_cast<std::size_t>(cell.column - 1)];
        column = std::max(column, text + 2 * kCellPaddingH);
    }
    double total = 0;
    for (const double n : need)
        total += n;
    return total;
}

// Each table placed, by its index, with the page (from 0) it begins on, in
// the order the tables begin.
inline std::vector<std::pair<int, std::size_t>> TablesWithFirstPage(const LaidOutDocument& doc)
{
    std::vector<std::pair<int, std::size_t>> tables;
    std::vector<bool> seen(doc.tables.size(), false);
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const PageItem& item : doc.pages[p].items) {
            const auto* slice = std::get_if<PlacedTableSlice>(&item);
            if (slice != nullptr && !seen[static_cast<std::size_t>(slice->table)]) {
                seen[static_cast<std::size_t>(slice->table)] = true;
                tables.emplace_back(slice->table, p);
            }
        }
    return tables;
}

} // namespace page_breaks

// The tables of a report printed below 7 points, whether or not their texts
// would fit at 7 points.
struct SmallTable {
    int page = 0; // from 1
    std::string name;
    float size = 0;
    bool fitsAtLeastType = false;
};

inline std::vector<SmallTable> SmallTables(const LaidOutDocument& doc, const TextMeasurer& measurer)
{
    using namespace page_breaks;
    std::vector<SmallTable> small;
    for (const auto& [index, page] : TablesWithFirstPage(doc)) {
        const LaidOutTable& table = doc.tables[static_cast<std::size_t>(index)];
        float smallest = 0;
        for (const LaidOutCell& cell : table.cells)
            if (HasText(cell.text) && (smallest == 0 || cell.font.size < smallest))
                smallest = cell.font.size;
        if (smallest == 0 || smallest >= kLeastTableType)
            continue;
        const bool fits = WidthNeededAt(table, kLeastTableType, measurer) <= Room(doc.pages[page]);
        small.push_back({static_cast<int>(page) + 1, TableName(doc, index), smallest, fits});
    }
    return small;
}

namespace page_breaks {

inline std::string OnPage(std::size_t page, const std::string& what)
{
    return "page " + std::to_string(page + 1) + ": " + what;
}

// The room between a page's top and bottom margins.
inline int PageRoom(const LaidOutPage& page)
{
    return page.height - page.marginTop - page.marginBottom;
}

inline int Height(const FlowUnit& unit)
{
    return unit.bottom - unit.top;
}

// The height of the headings stacked right above unit `end` among the
// units from `begin` on (the empty lines between them left out, as they may
// give way), up to the first unit above them that prints and is no heading.
inline int HeadingsHeightAbove(const PrintedFlow& flow, std::size_t end, std::size_t begin)
{
    int height = 0;
    for (std::size_t k = end; k-- > begin;) {
        if (flow.units[k].kind == UnitKind::Heading)
            height += Height(flow.units[k]);
        else if (Prints(flow.units[k]))
            break;
    }
    return height;
}

// Whether the printed units `units` (in order), with the headings right
// above the first of them where `headings`, are more than a page holds.
inline bool MoreThanAPage(const LaidOutDocument& doc, const PrintedFlow& flow,
                          const std::vector<std::size_t>& units, bool headings = true)
{
    int height =
        headings ? HeadingsHeightAbove(flow, units.front(), flow.pageStart[flow.units[units.front()].page]) : 0;
    for (const std::size_t u : units)
        height += Height(flow.units[u]);
    return height > PageRoom(doc.pages[flow.units[units.front()].page]);
}

// The pages a block prints on, in order.
inline std::vector<std::size_t> PrintedPages(const PrintedFlow& flow, const FlowBlock& block)
{
    std::vector<std::size_t> pages;
    for (const std::size_t u : block.units)
        if (Prints(flow.units[u]) && (pages.empty() || pages.back() != flow.units[u].page))
            pages.push_back(flow.units[u].page);
    return pages;
}

inline int PageBottom(const LaidOutPage& page)
{
    return page.height - page.marginBottom;
}

// The units of a table (by its index) that are not heading rows and print
// (every one of a table with rules), counted per page in page order.
inline std::vector<std::pair<std::size_t, int>> BodyRowsPerPage(const PrintedFlow& flow, int table)
{
    std::vector<std::pair<std::size_t, int>> pages;
    for (const FlowUnit& unit : flow.units) {
        if (unit.table != table)
            continue;
        if (pages.empty() || pages.back().first != unit.page)
            pages.push_back({unit.page, 0});
        if (!unit.headingRows && Prints(unit))
            ++pages.back().second;
    }
    return pages;
}

// The printed lines a unit counts for after a heading: its lines, each row
// of a table with rules; a heading none, nor the heading rows of a table
// where rows follow them (they head those).
inline int LinesAfterAHeading(const LaidOutDocument& doc, const FlowUnit& unit)
{
    if (unit.kind == UnitKind::Heading ||
        (unit.headingRows && doc.tables.at(static_cast<std::size_t>(unit.table)).rows > unit.lastRow))
        return 0;
    return unit.kind == UnitKind::RuledRow ? unit.lastRow - unit.firstRow + 1 : unit.lines;
}

// The last unit that must go with unit `u` when it begins a page: the whole
// of a block of up to eight lines, a longer block's headings and lines up to
// the first place a break may fall after them (BreakAllowedAfter), a table
// with rules that fits on a page with its company (FitsWithItsCompany) with
// its closing lines, one too short to split whole, another one's heading rows
// and two more; headings with fewer than two lines of their own go with what
// follows them up to two lines after the last of them (rows of tables with
// rules count).
inline std::size_t LastUnitKeptWith(const LaidOutDocument& doc, const PrintedFlow& flow, std::size_t u)
{
    const FlowUnit& unit = flow.units[u];
    if (unit.kind == UnitKind::RuledRow) {
        // Laid out whole where it fits with its company, though it may split
        // later for closing lines the report puts on a page of their own.
        // A table too short to split goes whole in any case.
        const RuledTableInFlow placed = RuledTableOf(flow, unit.table);
        const bool whole = FitsWithItsCompany(doc, flow, placed, unit.table);
        const bool splits = !whole && placed.bodyRows >= kLeastLinesBeforeABreak + kLeastLinesAfterABreak;
        std::size_t last = u;
        int body = 0;
        for (std::size_t k = u; k < flow.units.size(); ++k) {
            if (flow.units[k].kind != UnitKind::RuledRow || flow.units[k].table != unit.table)
                break;
            last = k;
            if (!flow.units[k].headingRows && ++body == kLeastLinesBeforeABreak && splits)
                return last;
        }
        // A whole table keeps its closing lines.
        if (whole && placed.closing != nullptr)
            for (const std::size_t c : placed.closing->units)
                if (Prints(flow.units[c]))
                    last = c;
        return last;
    }
    const FlowBlock& block = flow.blocks.at(static_cast<std::size_t>(unit.block));
    std::size_t last = u;
    for (const std::size_t k : block.units) {
        if (k < u || !Prints(flow.units[k]))
            continue;
        last = k;
        if (flow.units[k].kind != UnitKind::Heading && BreakAllowedAfter(flow, block, k))
            break;
    }
    // Headings go on with what follows them up to two lines after the last
    // of them (rows of tables with rules count), with what those keep; so
    // does a paragraph the report keeps with what follows it (a label over
    // its table) that ends the block.
    const bool headed = flow.units[FirstPrinted(flow, block)].kind == UnitKind::Heading;
    const bool label = KeptWithNext(doc, flow.units[LastPrinted(flow, block)]);
    if ((!headed || block.lines >= kLinesAfterAHeading) && !label)
        return last;
    int after = label ? 0 : block.lines;
    for (std::size_t k = FirstPrintedFrom(flow, last + 1); k < flow.units.size() && after < kLinesAfterAHeading;
         k = FirstPrintedFrom(flow, k + 1)) {
        const FlowUnit& next = flow.units[k];
        if (next.page != unit.page && !doc.pages[next.page].continuesFlow())
            break;
        const bool starts = next.kind == UnitKind::RuledRow
                                ? k == RuledTableOf(flow, next.table).first
                                : FirstPrinted(flow, flow.blocks.at(static_cast<std::size_t>(next.block))) == k;
        if (starts)
            last = std::max(last, LastUnitKeptWith(doc, flow, k));
        after = next.kind == UnitKind::Heading ? 0 : after + LinesAfterAHeading(doc, next);
    }
    return last;
}

// Whether the last kLeastLinesAfterABreak blocks of rows of a table that
// carries rows (CarriesRows), under its heading rows shown again, fit on a
// page together with its closing lines (if any): where they do not, the
// table cannot carry them there.
inline bool LastRowsFitWithClosingLines(const LaidOutDocument& doc, const PrintedFlow& flow, int table,
                                        const FlowBlock* closing)
{
    const LaidOutTable& laidOut = doc.tables.at(static_cast<std::size_t>(table));
    const RuledTableInFlow placed = RuledTableOf(flow, table);
    const LaidOutPage& page =
        doc.pages[flow.units[closing != nullptr ? FirstPrinted(flow, *closing) : placed.last].page];
    const int room = page.height - page.marginTop - page.marginBottom;
    std::int64_t height = laidOut.rowsHeight(1, laidOut.repeatedRows(room));
    int rows = 0;
    for (std::size_t u = placed.last + 1; u-- > placed.first && rows < kLeastLinesAfterABreak;) {
        const FlowUnit& unit = flow.units[u];
        if (unit.table == table && !unit.headingRows && Prints(unit)) {
            height += unit.bottom - unit.top;
            ++rows;
        }
    }
    if (closing != nullptr)
        height += ClosingHeight(flow, placed);
    return height <= room;
}

} // namespace page_breaks

// Whether the lines of `block` on page `page` begin that page and the
// block goes on on the next page, one the report started for a block (a
// page-fit check): the break stands, and the lines before it, which cannot
// go on whole, keep however many there are; the lines carried onto the page
// to end the block there with three stay there.
inline bool SplitAtAFreshPage(const LaidOutDocument& doc, const PrintedFlow& flow, const FlowBlock& block,
                              std::size_t page)
{
    if (page + 1 >= doc.pages.size() || doc.pages[page + 1].start != PageStart::Block)
        return false;
    bool here = false;
    bool next = false;
    for (const std::size_t u : block.units) {
        if (!Prints(flow.units[u]))
            continue;
        if (flow.units[u].page == page && !here) {
            if (!FirstPrintedOnPage(flow, u))
                return false;
            here = true;
        }
        next = next || flow.units[u].page == page + 1;
    }
    return here && next;
}

// Whether `block` has at most kLongestKeptBlock lines up to page `page`
// and goes on on the next page, one the report started for a block: it went
// on whole to `page` before the report split it.
inline bool WholeUpToAFreshPage(const LaidOutDocument& doc, const PrintedFlow& flow, const FlowBlock& block,
                                std::size_t page)
{
    if (page + 1 >= doc.pages.size() || doc.pages[page + 1].start != PageStart::Block)
        return false;
    int lines = 0;
    bool next = false;
    for (const std::size_t u : block.units) {
        const FlowUnit& unit = flow.units[u];
        if (unit.page <= page && unit.kind != UnitKind::Heading)
            lines += unit.lines;
        next = next || (unit.page == page + 1 && Prints(unit));
    }
    return next && lines <= kLongestKeptBlock;
}

// Blocks split where the rules keep them whole, or with too few lines on
// one side of a break.
inline std::vector<std::string> BlockBreakFaults(const LaidOutDocument& doc, const PrintedFlow& flow,
                                                 const PageRules& rules = {})
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    for (const FlowBlock& block : flow.blocks) {
        // The closing lines of a table with rules stay with its last row.
        const std::size_t first = FirstPrinted(flow, block);
        if (rules.closingLines && block.closes >= 0 && block.lines <= kLongestKeptBlock &&
            first < flow.units.size() && FirstPrintedOnPage(flow, first) &&
            doc.pages[flow.units[first].page].continuesFlow()) {
            // A table too short to split (two rows before a break, three
            // after) that cannot go on whole with them leaves them, and so
            // does one whose last three rows do not fit on a page with them.
            const auto pages = BodyRowsPerPage(flow, block.closes);
            const bool mayPart = (RuledTableOf(flow, block.closes).bodyRows <
                                      kLeastLinesBeforeABreak + kLeastLinesAfterABreak &&
                                  !KeptWhole(doc, flow, block.closes)) ||
                                 !LastRowsFitWithClosingLines(doc, flow, block.closes, &block);
            if (!pages.empty() && pages.back().first + 1 == flow.units[first].page && !mayPart)
                faults.push_back(
                    OnPage(flow.units[first].page, "the closing lines " + Quote(block.name) + " of table " +
                                                       std::to_string(block.closes) + " are apart from it"));
        }
        const std::vector<std::size_t> pages = PrintedPages(flow, block);
        if (pages.size() < 2)
            continue;
        const std::string name = Quote(block.name);
        // Headings parted from the lines they head are the heading rule's.
        if (BlockLinesOnPage(flow, block, pages.front()) == 0)
            continue;
        if (block.lines <= kLongestKeptBlock) {
            // Where it fits a page with the headings right above it, the
            // empty lines among its lines given way; unless it begins its
            // page and the report starts the next one itself (a page-fit
            // check).
            std::vector<std::size_t> printed;
            for (const std::size_t u : block.units)
                if (Prints(flow.units[u]))
                    printed.push_back(u);
            const bool brokenByTheReport = FirstPrintedOnPage(flow, printed.front()) &&
                                           doc.pages[pages[1]].start == PageStart::Block;
            if (!brokenByTheReport && !MoreThanAPage(doc, flow, printed))
                faults.push_back(OnPage(
                    pages[0],
                    "the block " + name + " of " + std::to_string(block.lines) + " lines is split: " +
                        std::to_string(BlockLinesOnPage(flow, block, pages[0])) + " lines here, " +
                        std::to_string(BlockLinesOnPage(flow, block, pages[1])) + " on the next page"));
            continue;
        }
        if (!rules.longBlocks)
            continue;
        const int before = BlockLinesOnPage(flow, block, pages.front());
        if (before < kLeastLinesBeforeABreak && !SplitAtAFreshPage(doc, flow, block, pages.front()))
            faults.push_back(OnPage(pages.front(), "the block " + name + " leaves " + std::to_string(before) +
                                                       " lines before the break"));
        const int after = BlockLinesOnPage(flow, block, pages.back());
        if (after < kLeastLinesAfterABreak && !SplitAtAFreshPage(doc, flow, block, pages[pages.size() - 2]))
            faults.push_back(OnPage(pages.back(), "the block " + name + " carries " + std::to_string(after) +
                                                      " lines after the break"));
    }
    return faults;
}

// Paragraphs split over pages where the rules keep them whole (one of up
// to eight lines that fits on a page with the headings right above it), or
// with too few of their lines on one side of a break.
inline std::vector<std::string> ParagraphBreakFaults(const LaidOutDocument& doc, const PrintedFlow& flow,
                                                     const PageRules& rules = {})
{
    using namespace page_breaks;
    struct Placed {
        std::size_t first = 0;                          // its first printed unit
        std::vector<std::pair<std::size_t, int>> pages; // its printed lines per page, in page order
        std::vector<std::size_t> units;                 // its printed units
    };
    std::map<int, Placed> paragraphs;
    for (std::size_t u = 0; u < flow.units.size(); ++u) {
        const FlowUnit& unit = flow.units[u];
        if (unit.paragraph < 0 || unit.lines == 0)
            continue;
        auto [at, added] = paragraphs.try_emplace(unit.paragraph, Placed{u, {}, {}});
        at->second.units.push_back(u);
        auto& pages = at->second.pages;
        if (pages.empty() || pages.back().first != unit.page)
            pages.push_back({unit.page, 0});
        pages.back().second += unit.lines;
    }
    std::vector<std::string> faults;
    for (const auto& [paragraph, placed] : paragraphs) {
        if (placed.pages.size() < 2)
            continue;
        const int lines = flow.paragraphLines[static_cast<std::size_t>(paragraph)];
        const std::string name = Quote(flow.units[placed.first].text);
        const auto& [firstPage, before] = placed.pages.front();
        const auto& [lastPage, after] = placed.pages.back();
        if (lines <= kLongestKeptBlock) {
            // A label is never parted from its value: only a paragraph
            // that is more than a page holds splits.
            if (!MoreThanAPage(doc, flow, placed.units, false))
                faults.push_back(OnPage(firstPage, "the paragraph " + name + " of " + std::to_string(lines) +
                                                       " lines is split: " + std::to_string(before) +
                                                       " lines here, " + std::to_string(placed.pages[1].second) +
                                                       " on the next page"));
            continue;
        }
        if (!rules.longParagraphs)
            continue;
        if (before < kLeastLinesBeforeABreak)
            faults.push_back(OnPage(firstPage, "the paragraph " + name + " leaves " + std::to_string(before) +
                                                   " lines before the break"));
        if (after < kLeastLinesAfterABreak)
            faults.push_back(OnPage(lastPage, "the paragraph " + name + " carries " + std::to_string(after) +
                                                  " lines after the break"));
    }
    return faults;
}

namespace page_breaks {

// The tables split over pages that carry rows onto their last page
// (CarriesRows), in the order they begin, each with its rows besides its
// heading rows that print per page (BodyRowsPerPage; not the pages where
// none prints: rows without text at the end of a table without rules that
// ran onto the next page) and in all.
struct SplitTable {
    int table = 0;
    std::vector<std::pair<std::size_t, int>> pages;
    int rows = 0;
};

inline std::vector<SplitTable> SplitTables(const PrintedFlow& flow)
{
    std::vector<SplitTable> split;
    std::vector<int> tables;
    for (const FlowUnit& unit : flow.units)
        if (unit.rowsAfter >= 0 && (tables.empty() || tables.back() != unit.table))
            tables.push_back(unit.table);
    for (const int table : tables) {
        SplitTable t{table, BodyRowsPerPage(flow, table), 0};
        std::erase_if(t.pages, [](const auto& page) { return page.second == 0; });
        if (t.pages.size() < 2)
            continue;
        for (const auto& [page, count] : t.pages)
            t.rows += count;
        split.push_back(std::move(t));
    }
    return split;
}

} // namespace page_breaks

// Tables with rules of five rows or more split with fewer than two rows
// besides their heading rows before the break.
inline std::vector<std::string> TableBreakFaults(const LaidOutDocument& doc, const PrintedFlow& flow)
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    for (const SplitTable& t : SplitTables(flow))
        if (doc.tables.at(static_cast<std::size_t>(t.table)).border != TableBorder::None &&
            t.rows >= kLeastLinesBeforeABreak + kLeastLinesAfterABreak &&
            t.pages.front().second < kLeastLinesBeforeABreak)
            faults.push_back(OnPage(t.pages.front().first, "table " + std::to_string(t.table) + " leaves " +
                                                               std::to_string(t.pages.front().second) +
                                                               " rows before the break"));
    return faults;
}

// Tables split over pages that begin the last page they go on to with
// fewer than three rows besides their heading rows, or fewer than all where
// they have fewer (where three fit on a page under the heading rows shown
// again with the table's closing lines): a table with rules, or one without
// that shows its column headings again (CarriesRows). No table begins its
// last page with its last row alone. Without `shortTables`, a table too
// short to keep two rows before a break and carry three after it is not
// judged: where it splits at all, under headings that keep two of its rows
// on their page (a rule that comes first), it carries what is left.
inline std::vector<std::string> CarriedRowFaults(const LaidOutDocument& doc, const PrintedFlow& flow,
                                                 bool shortTables = true)
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    for (const SplitTable& t : SplitTables(flow))
        if ((shortTables || t.rows >= kLeastLinesBeforeABreak + kLeastLinesAfterABreak) &&
            t.pages.back().second < std::min(t.rows, kLeastLinesAfterABreak) &&
            LastRowsFitWithClosingLines(doc, flow, t.table, nullptr))
            faults.push_back(OnPage(t.pages.back().first, TableName(doc, t.table) + " carries " +
                                                              std::to_string(t.pages.back().second) +
                                                              " of its " + std::to_string(t.rows) +
                                                              " rows after the break"));
    return faults;
}

// Lines on a page that text ran onto, or that the page rules began for a
// block, which would have fitted at the foot of the page before, where no
// rule of blocks, headings or tables takes them over.
inline std::vector<std::string> MovedLineFaults(const LaidOutDocument& doc, const PrintedFlow& flow)
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    for (std::size_t p = 0; p + 1 < doc.pages.size(); ++p) {
        const LaidOutPage& next = doc.pages[p + 1];
        if (next.start != PageStart::Overflow && next.start != PageStart::Carried)
            continue;
        const std::size_t from = flow.pageStart[p + 1];
        const std::size_t to = flow.pageStart[p + 2];
        const std::size_t first = FirstPrintedFrom(flow, from); // the first printed unit of the next page
        if (first >= to)
            continue;
        int bottom = doc.pages[p].marginTop;
        for (std::size_t u = flow.pageStart[p]; u < from; ++u)
            bottom = std::max(bottom, flow.units[u].bottom);
        const int room = PageBottom(doc.pages[p]) - bottom;
        // The next page's units down to the first printed one: fit they there?
        if (flow.units[first].bottom - next.marginTop > room)
            continue;
        const FlowUnit& unit = flow.units[first];
        bool moved = true; // taken over by a rule
        const auto tablePages = unit.kind == UnitKind::RuledRow ? BodyRowsPerPage(flow, unit.table)
                                                                : decltype(BodyRowsPerPage(flow, 0)){};
        if (!tablePages.empty() && tablePages.front().first <= p) {
            // A table running on, below the heading rows it shows again:
            // rows taken over to carry three.
            moved = tablePages.back().first == p + 1 && tablePages.back().second <= kLeastLinesAfterABreak;
            std::size_t row = first;
            while (row < to && flow.units[row].table == unit.table && flow.units[row].headingRows)
                ++row;
            moved = moved || row >= to || flow.units[row].table != unit.table ||
                    flow.units[row].bottom - flow.units[row].top > room;
        } else if (unit.block >= 0 &&
                   FirstPrinted(flow, flow.blocks[static_cast<std::size_t>(unit.block)]) != first) {
            // A block running on: lines taken over to carry three, or with
            // the rest of their paragraph, up to where a break may fall.
            const FlowBlock& block = flow.blocks[static_cast<std::size_t>(unit.block)];
            std::size_t last = first;
            for (const std::size_t k : block.units) {
                if (k < first || !Prints(flow.units[k]))
                    continue;
                last = k;
                if (BreakAllowedAfter(flow, block, k))
                    break;
            }
            moved = block.lines <= kLongestKeptBlock || flow.units[last].page != p + 1 ||
                    flow.units[last].bottom - next.marginTop > room ||
                    SplitAtAFreshPage(doc, flow, block, p + 1);
        } else {
            const std::size_t last = LastUnitKeptWith(doc, flow, first);
            moved =
                flow.units[last].page != p + 1 || flow.units[last].bottom - next.marginTop > room ||
                (unit.block >= 0 &&
                 WholeUpToAFreshPage(doc, flow, flow.blocks[static_cast<std::size_t>(unit.block)], p + 1));
        }
        if (!moved)
            faults.push_back(
                OnPage(p, "the line " + Quote(unit.text) + " goes on on the next page though it fits here"));
    }
    return faults;
}

// Tables with rules whose texts fit the room between the margins at the
// size they print, each on one line, yet wrap a text of one line in a row of
// figures (a feed name on two lines where the page has room for it), or
// that print below 7 points where their texts fit the room at 7. These hold
// at every size, whatever room a page leaves the page breaks.
inline std::vector<std::string> TableTypeFaults(const LaidOutDocument& doc, const TextMeasurer& measurer)
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    for (const auto& [index, page] : TablesWithFirstPage(doc)) {
        const LaidOutTable& table = doc.tables[static_cast<std::size_t>(index)];
        if (table.border == TableBorder::None || WidthNeededAt(table, 0, measurer) > Room(doc.pages[page]))
            continue;
        for (const LaidOutCell& cell : table.cells)
            if (cell.row > table.headingRows && cell.lines.size() > 1 && SplitLines(cell.text).size() == 1 &&
                RowHasFigure(table, cell.row))
                faults.push_back(OnPage(page, "the text " + Quote(cell.text) + " of " + TableName(doc, index) +
                                                  " is on " + std::to_string(cell.lines.size()) + " lines"));
    }
    for (const SmallTable& table : SmallTables(doc, measurer))
        if (table.fitsAtLeastType)
            faults.push_back("page " + std::to_string(table.page) + ": " + table.name + " prints at " +
                             std::to_string(table.size) + " points but fits at 7");
    return faults;
}

// Headings at the foot of a page whose section goes on on the next one with
// fewer than `least` lines after them (LinesAfterAHeading), and paragraphs
// the report keeps with what follows them (a label over its table) with
// none. The last heading there goes on with what follows
// it unless it, the lines after it on its page and the first lines on the
// next page, `least` of them, are more than a page holds; a title over it
// (a heading the next page's headings stand under) may stay alone at the
// foot where it goes on, unless the title with them fits on a page: a title
// gives way before a heading. A section that ends on the page, the next
// page beginning with a heading of its own, does not go on. With
// `wholeBlocks` the lines taken from the next page come with the rest of a
// block of up to eight lines they begin, as that block goes whole.
inline std::vector<std::string> HeadingAtFootFaults(const LaidOutDocument& doc, const PrintedFlow& flow,
                                                    int least, bool wholeBlocks = false)
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    for (std::size_t p = 0; p + 1 < doc.pages.size(); ++p) {
        if (!doc.pages[p + 1].continuesFlow())
            continue;
        // The last heading or kept label of the page, and the lines after it
        // (a kept label needs one). Before a page the report starts for a
        // block, a table's heading rows count: over a whole table, the
        // heading ends its section there.
        const bool forBlock = doc.pages[p + 1].start == PageStart::Block;
        std::size_t heading = flow.pageStart[p + 1];
        int after = 0;
        for (std::size_t u = flow.pageStart[p + 1]; u-- > flow.pageStart[p] && after < least;) {
            const FlowUnit& unit = flow.units[u];
            if (unit.kind == UnitKind::Heading || (KeptWithNext(doc, unit) && after == 0)) {
                heading = u;
                break;
            }
            after += forBlock && unit.kind == UnitKind::RuledRow ? unit.lastRow - unit.firstRow + 1
                     : forBlock && unit.headingRows              ? unit.lines
                                                                  : LinesAfterAHeading(doc, unit);
        }
        if (heading == flow.pageStart[p + 1])
            continue;
        std::size_t next = FirstPrintedFrom(flow, flow.pageStart[p + 1]);
        const bool headingNext = next < flow.pageStart[p + 2] && flow.units[next].kind == UnitKind::Heading;
        if (after > 0 && headingNext)
            continue;
        // A page that prints nothing but a stack of headings from its top
        // ends with one of them alone wherever it breaks: a title there,
        // over the next page's headings, gives way as the title above it
        // would in its place.
        if (headingNext && std::all_of(flow.units.begin() + static_cast<std::ptrdiff_t>(flow.pageStart[p]),
                                       flow.units.begin() + static_cast<std::ptrdiff_t>(heading) + 1,
                                       [](const FlowUnit& unit) {
                                           return !Prints(unit) || unit.kind == UnitKind::Heading;
                                       }))
            continue;
        // From the first line of its paragraph.
        while (heading > flow.pageStart[p] && flow.units[heading - 1].paragraph == flow.units[heading].paragraph)
            --heading;
        // Headings that begin their page keep one line where the report
        // starts the next page for a block (a page-fit check): going on with
        // it, they would leave their page blank.
        std::size_t stack = heading;
        while (stack > flow.pageStart[p] &&
               (!Prints(flow.units[stack - 1]) || flow.units[stack - 1].kind == UnitKind::Heading))
            --stack;
        if (after > 0 && doc.pages[p + 1].start == PageStart::Block && FirstPrintedOnPage(flow, stack))
            continue;
        int height = 0;
        for (std::size_t u = heading; u < flow.pageStart[p + 1]; ++u)
            if (Prints(flow.units[u]))
                height += Height(flow.units[u]);
        // A paragraph of up to eight lines goes whole (a label keeps its value).
        for (int taken = after; next < flow.pageStart[p + 2] && taken < least; next = FirstPrintedFrom(flow, next + 1)) {
            const FlowUnit& unit = flow.units[next];
            const std::size_t begins = next;
            const bool whole = unit.paragraph >= 0 &&
                               flow.paragraphLines[static_cast<std::size_t>(unit.paragraph)] <= kLongestKeptBlock;
            for (; whole && next + 1 < flow.units.size() && flow.units[next + 1].paragraph == unit.paragraph; ++next)
                height += Height(flow.units[next]);
            height += Height(flow.units[next]);
            taken += LinesAfterAHeading(doc, unit);
            if (!wholeBlocks || unit.block < 0)
                continue;
            const FlowBlock& block = flow.blocks[static_cast<std::size_t>(unit.block)];
            if (block.lines > kLongestKeptBlock || FirstPrinted(flow, block) != begins)
                continue;
            for (const std::size_t u : block.units)
                if (u > next && Prints(flow.units[u])) {
                    height += Height(flow.units[u]);
                    next = std::max(next, u);
                    taken += LinesAfterAHeading(doc, flow.units[u]);
                }
        }
        if (height <= PageRoom(doc.pages[p]))
            faults.push_back(OnPage(p, std::string(KeptWithNext(doc, flow.units[heading]) ? "the label " : "the heading ") +
                                           Quote(flow.units[heading].text) + " has " + std::to_string(after) +
                                           " lines after it at the foot of the page"));
    }
    return faults;
}

// Tables with rules kept on one page (KeptWhole) that begin a page the
// layout started for them, with no heading going with them, though they
// fit on the page before below what prints there with their closing lines:
// the empty lines between give way to them.
inline std::vector<std::string> TableMovedFaults(const LaidOutDocument& doc, const PrintedFlow& flow)
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    std::vector<char> seen(doc.tables.size(), 0);
    for (std::size_t u = 0; u < flow.units.size(); ++u) {
        const FlowUnit& unit = flow.units[u];
        if (unit.kind != UnitKind::RuledRow || seen[static_cast<std::size_t>(unit.table)])
            continue;
        seen[static_cast<std::size_t>(unit.table)] = 1;
        const std::size_t page = unit.page;
        if (page == 0 || doc.pages[page].start != PageStart::Table || !FirstPrintedOnPage(flow, u) ||
            HeadingsGoingWith(flow, u) != u || !KeptWhole(doc, flow, unit.table))
            continue;
        // The bottom of the page before without the empty lines that end it
        // (those that close a paragraph, and paragraphs of nothing but empty
        // lines begun on it), above something that prints.
        std::size_t end = flow.pageStart[page];
        while (end > flow.pageStart[page - 1]) {
            const int paragraph = flow.units[end - 1].paragraph;
            if (paragraph < 0 || Prints(flow.units[end - 1]))
                break;
            std::size_t first = end - 1;
            while (first > flow.pageStart[page - 1] && flow.units[first - 1].paragraph == paragraph &&
                   !Prints(flow.units[first - 1]))
                --first;
            if (first == flow.pageStart[page - 1])
                break;
            end = first;
        }
        int bottom = doc.pages[page - 1].marginTop;
        for (std::size_t k = flow.pageStart[page - 1]; k < end; ++k)
            bottom = std::max(bottom, flow.units[k].bottom);
        const LaidOutTable& table = doc.tables[static_cast<std::size_t>(unit.table)];
        const std::int64_t height = table.rowsHeight(1, table.rows) + ClosingHeight(flow, RuledTableOf(flow, unit.table));
        if (bottom + height <= PageBottom(doc.pages[page - 1]))
            faults.push_back(OnPage(page - 1, TableName(doc, unit.table) +
                                                  " goes on on the next page though it fits here"));
    }
    return faults;
}

// Labels over tables with rules the report does not keep with them: a
// paragraph whose text ends in ":" right above a table with rules introduces
// it, and the report marks it kept with what follows
// (WrittenParagraph::keptWithNext), so the page rules keep it with the
// table's first rows as they keep a heading.
inline std::vector<std::string> LabelOverTableFaults(const LaidOutDocument& doc, const PrintedFlow& flow)
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    for (std::size_t u = 0; u + 1 < flow.units.size(); ++u) {
        const FlowUnit& unit = flow.units[u];
        if (unit.kind != UnitKind::Line || unit.lines == 0)
            continue;
        const std::size_t next = FirstPrintedFrom(flow, u + 1);
        if (next == flow.units.size() || flow.units[next].kind != UnitKind::RuledRow ||
            flow.units[next].firstRow != 1)
            continue;
        const WrittenParagraph& paragraph = doc.paragraphs.at(static_cast<std::size_t>(unit.paragraph));
        std::string text = paragraph.text;
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        if (text.ends_with(':') && !paragraph.keptWithNext)
            faults.push_back(OnPage(unit.page, "the label " + Quote(text) + " over " +
                                                   TableName(doc, flow.units[next].table) +
                                                   " is not kept with it"));
    }
    return faults;
}

// A table with column headings (a table with rules, or one without rules
// whose rows of figures stand under them, or whose captions head its
// blocks: ColumnHeadingRows) split inside or right after them (no row below
// them on the page it begins on, where they fit on a page with the first),
// and a page it goes on on that does not begin with them shown again where
// its rows there print (at every size where they take at most half a page,
// as the layout shows them; by every rule, `always`, wherever it goes on):
// rows without text at the end of a table without rules that ran onto the
// next page head nothing.
inline std::vector<std::string> HeadingRowFaults(const LaidOutDocument& doc, int index, std::size_t firstPage,
                                                 bool always)
{
    using namespace page_breaks;
    LaidOutTable table = doc.tables.at(static_cast<std::size_t>(index));
    table.headingRows = ColumnHeadingRows(table);
    const std::vector<int> ends = table.blockEnds();
    const std::vector<char> withText = table.rowsWithText();
    std::vector<std::string> faults;
    for (std::size_t p = firstPage; p < doc.pages.size(); ++p) {
        const PlacedTableSlice* first = nullptr;
        bool body = false;
        bool prints = false;
        for (const PageItem& item : doc.pages[p].items) {
            const auto* slice = std::get_if<PlacedTableSlice>(&item);
            if (slice == nullptr || slice->table != index)
                continue;
            if (first == nullptr)
                first = slice;
            body = body || slice->lastRow > table.headingRows;
            for (int r = slice->firstRow; r <= slice->lastRow; ++r)
                prints = prints || table.border != TableBorder::None || withText[static_cast<std::size_t>(r)];
        }
        if (first == nullptr)
            break;
        const int room = PageRoom(doc.pages[p]);
        const bool goesOn = p + 1 < doc.pages.size() && std::any_of(doc.pages[p + 1].items.begin(), doc.pages[p + 1].items.end(), [index](const PageItem& item) {
            const auto* slice = std::get_if<PlacedTableSlice>(&item);
            return slice != nullptr && slice->table == index;
        });
        if (p == firstPage) {
            // Its heading rows with the first block of rows below them.
            const int opening = table.headingRows < table.rows
                                    ? ends[static_cast<std::size_t>(table.headingRows + 1)]
                                    : table.rows;
            if (goesOn && !body && table.headingRows > 0 && table.rowsHeight(1, opening) <= room)
                faults.push_back(
                    OnPage(p, TableName(doc, index) + " is split inside or right after its heading rows"));
        } else if (prints && (always || table.repeatedRows(room) > 0) &&
                   (table.headingRows == 0 || first->firstRow != 1 || first->lastRow != table.headingRows)) {
            faults.push_back(OnPage(p, TableName(doc, index) + " goes on without its heading rows"));
        }
    }
    return faults;
}

// The faults of the page breaks and the table type of a whole report, by
// the rules `rules` besides those that hold at every size.
inline std::vector<std::string> PageBreakFaults(const LaidOutDocument& doc, const TextMeasurer& measurer,
                                                const PageRules& rules = {})
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    auto fault = [&faults](std::size_t page, const std::string& what) {
        faults.push_back(OnPage(page, what));
    };
    const PrintedFlow flow = ReadFlow(doc);

    // Where each table lies: its slices in order, with their pages.
    struct PlacedSlice {
        std::size_t page;
        const PlacedTableSlice* slice;
    };
    std::map<int, std::vector<PlacedSlice>> slices;
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const PageItem& item : doc.pages[p].items)
            if (const auto* slice = std::get_if<PlacedTableSlice>(&item))
                slices[slice->table].push_back({p, slice});

    for (const auto& [index, placed] : slices) {
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(index));
        // A table without rules with column headings keeps them as a table
        // with rules does.
        const int headingRows = ColumnHeadingRows(table);
        if (table.border == TableBorder::None && table.headingRows != headingRows)
            fault(placed.front().page, TableName(doc, index) + " has " + std::to_string(headingRows) +
                                           " rows of column headings, laid out as " +
                                           std::to_string(table.headingRows));
        if (headingRows > 0)
            for (std::string& fault : HeadingRowFaults(doc, index, placed.front().page, rules.tables))
                faults.push_back(std::move(fault));
        if (table.border == TableBorder::None)
            continue;
        if (!rules.tables)
            continue;
        if (KeptWhole(doc, flow, index) && placed.front().page != placed.back().page) {
            fault(placed.front().page, TableName(doc, index) + " fits on a page but goes on on page " +
                                           std::to_string(placed.back().page + 1));
            continue;
        }
    }

    auto add = [&faults](std::vector<std::string> more) {
        for (std::string& f : more)
            faults.push_back(std::move(f));
    };
    add(HeadingAtFootFaults(doc, flow, rules.headingCompany ? kLinesAfterAHeading : 1));
    add(LabelOverTableFaults(doc, flow));
    add(BlockBreakFaults(doc, flow, rules));
    add(ParagraphBreakFaults(doc, flow, rules));
    if (rules.tables) {
        add(TableBreakFaults(doc, flow));
        add(CarriedRowFaults(doc, flow));
        add(TableMovedFaults(doc, flow));
    }
    if (rules.movedLines)
        add(MovedLineFaults(doc, flow));
    add(TableTypeFaults(doc, measurer));
    return faults;
}

} // namespace zorv::testing
