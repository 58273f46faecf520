// How the pages of a printed report must break and how small its tables'
// type may get, checked on the laid-out report:
// - a table with rules that fits on a page is never split; one longer than
//   a page shows its heading rows again at the top of each page it goes on
//   on;
// - a page that a section flows onto (text ran over the page before, or a
//   block went on a fresh page) holds at least four lines besides its
//   headings, so the last lines of a block are never alone on a page;
// - a heading is followed on its page by at least two lines when the
//   section goes on on the next page;
// - in a table with rules whose texts fit between the margins, each on one
//   line (as below), no text of one line in a row of figures is wrapped: a
//   feed name is on one line when the page has room for it;
// - no table prints below 7 points when its texts fit between the margins
//   at 7 points (each column as wide as its widest line, or word for a
//   heading, with the room a cell keeps beside its text).
// Each fault is one line naming the page.
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/page_texts.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

namespace zorv::testing {

namespace page_breaks {

inline constexpr float kLeastTableType = 7.0f;
inline constexpr int kLeastLinesOnAFlowPage = 4;
inline constexpr int kLinesAfterAHeading = 2;

inline bool HasText(const std::string& text)
{
    return !IsBlankText(text);
}

inline std::string Quote(const std::string& text)
{
    return "\"" + text + "\"";
}

// A heading: a line of a paragraph in bold or underlined.
inline bool IsHeading(const PlacedLine& line)
{
    return HasText(line.text) && (line.font.bold || line.font.underline);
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
                lines.push_back({IsHeading(*line), line->text});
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
    std::vector<bool> seen(doc.tables.size(), false);
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        for (const PageItem& item : doc.pages[p].items) {
            const auto* slice = std::get_if<PlacedTableSlice>(&item);
            if (slice == nullptr || seen[static_cast<std::size_t>(slice->table)])
                continue;
            seen[static_cast<std::size_t>(slice->table)] = true;
            const LaidOutTable& table = doc.tables[static_cast<std::size_t>(slice->table)];
            float smallest = 0;
            for (const LaidOutCell& cell : table.cells)
                if (HasText(cell.text) && (smallest == 0 || cell.font.size < smallest))
                    smallest = cell.font.size;
            if (smallest == 0 || smallest >= kLeastTableType)
                continue;
            const bool fits = WidthNeededAt(table, kLeastTableType, measurer) <= Room(doc.pages[p]);
            small.push_back({static_cast<int>(p) + 1, TableName(doc, slice->table), smallest, fits});
        }
    }
    return small;
}

// The faults of the page breaks and the table type of a whole report.
inline std::vector<std::string> PageBreakFaults(const LaidOutDocument& doc, const TextMeasurer& measurer)
{
    using namespace page_breaks;
    std::vector<std::string> faults;
    auto fault = [&faults](std::size_t page, const std::string& what) {
        faults.push_back("page " + std::to_string(page + 1) + ": " + what);
    };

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
        if (table.border == TableBorder::None)
            continue;
        const LaidOutPage& first = doc.pages[placed.front().page];
        const std::int64_t height =
            std::accumulate(table.rowHeights.begin(), table.rowHeights.end(), std::int64_t{0});
        const bool fitsOnAPage = height <= first.height - first.marginTop - first.marginBottom;
        if (fitsOnAPage && placed.front().page != placed.back().page) {
            fault(placed.front().page, TableName(doc, index) + " fits on a page but goes on on page " +
                                           std::to_string(placed.back().page + 1));
            continue;
        }
        for (std::size_t k = 1; k < placed.size(); ++k) {
            if (placed[k].page == placed[k - 1].page)
                continue;
            // The first slice on a page the table goes on on: its heading rows.
            const PlacedTableSlice& slice = *placed[k].slice;
            if (table.headingRows == 0 || slice.firstRow != 1 || slice.lastRow != table.headingRows)
                fault(placed[k].page, TableName(doc, index) + " goes on without its heading rows");
        }
        // Cells of one line in rows of figures keep their line where the
        // page has room for them.
        if (WidthNeededAt(table, 0, measurer) <= Room(first))
            for (const LaidOutCell& cell : table.cells)
                if (cell.row > table.headingRows && cell.lines.size() > 1 &&
                    SplitLines(cell.text).size() == 1 && RowHasFigure(table, cell.row))
                    fault(placed.front().page, "the text " + Quote(cell.text) + " of " +
                                                   TableName(doc, index) + " is on " +
                                                   std::to_string(cell.lines.size()) + " lines");
    }

    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const LaidOutPage& page = doc.pages[p];
        const std::vector<PrintedLine> lines = PrintedLines(doc, page);
        const auto body =
            std::count_if(lines.begin(), lines.end(), [](const PrintedLine& l) { return !l.heading; });
        if (p > 0 && page.continuesFlow() && body < kLeastLinesOnAFlowPage)
            fault(p, "the section flows onto it with only " + std::to_string(body) + " lines" +
                         (lines.empty() ? std::string() : ", the first " + Quote(lines.front().text)));
        const bool flowGoesOn = p + 1 < doc.pages.size() && doc.pages[p + 1].continuesFlow();
        if (!flowGoesOn)
            continue;
        int after = 0;
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (!line->heading) {
                ++after;
                continue;
            }
            if (after < kLinesAfterAHeading)
                fault(p, "the heading " + Quote(line->text) + " has " + std::to_string(after) +
                             " lines after it at the foot of the page");
            break;
        }
    }

    for (const SmallTable& table : SmallTables(doc, measurer))
        if (table.fitsAtLeastType)
            faults.push_back("page " + std::to_string(table.page) + ": " + table.name + " prints at " +
                             std::to_string(table.size) + " points but fits at 7");
    return faults;
}

} // namespace zorv::testing
