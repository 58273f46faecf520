// What a printed report must never show, checked on its laid-out pages with
// the texts placed where the painter draws them (PageTexts):
// - a page with nothing but its header and footer;
// - a page without a header or a footer;
// - an entry of a table without rules (a label and its value) on two lines;
// - text or rules beyond the margins, or text beyond its cell;
// - two texts over each other.
// Each fault is one line of text naming the page, so a failing test lists
// them all.
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/page_texts.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::testing {

namespace page_checks {

// Twips of slack for positions summed from rounded and unrounded heights.
inline constexpr double kSlack = 1.0;
// Twips a table's right edge may stand beyond the margin: column widths are
// whole twips, each rounded on its own, and a rule is 10 twips wide anyway.
inline constexpr double kRuleSlack = 5.0;

inline bool Shows(const std::string& text)
{
    return !IsBlankText(text);
}

inline bool LineHasText(const HeaderLine& line)
{
    return Shows(line.left.textOnPage(1)) || Shows(line.centre.textOnPage(1)) || Shows(line.right.textOnPage(1));
}

inline std::string Quote(const std::string& text)
{
    return "\"" + text + "\"";
}

// A slice that prints something: a rule, or a cell with text among its rows.
inline bool SliceShows(const LaidOutTable& table, const PlacedTableSlice& slice)
{
    if (table.border != TableBorder::None)
        return true;
    return std::any_of(table.cells.begin(), table.cells.end(), [&](const LaidOutCell& cell) {
        return cell.row >= slice.firstRow && cell.row <= slice.lastRow && Shows(cell.text);
    });
}

// A table named by its first text, for the fault lines.
inline std::string TableName(const LaidOutDocument& doc, int index)
{
    for (const LaidOutCell& cell : doc.tables.at(static_cast<std::size_t>(index)).cells)
        if (Shows(cell.text))
            return "table " + std::to_string(index) + " (" + Quote(cell.text) + ")";
    return "table " + std::to_string(index);
}

inline bool Overlap(const PlacedText& a, const PlacedText& b)
{
    return a.x + a.width > b.x + kSlack && b.x + b.width > a.x + kSlack && a.y + a.height > b.y + kSlack &&
           b.y + b.height > a.y + kSlack;
}

} // namespace page_checks

// A page that prints nothing but its header and footer: no text of its own
// and no table rule.
inline bool PrintsOnlyHeaderAndFooter(const LaidOutDocument& doc, int index)
{
    using namespace page_checks;
    const LaidOutPage& page = doc.pages.at(static_cast<std::size_t>(index));
    return std::none_of(page.items.begin(), page.items.end(), [&doc](const PageItem& item) {
        if (const auto* line = std::get_if<PlacedLine>(&item))
            return Shows(line->text);
        const auto& slice = std::get<PlacedTableSlice>(item);
        return SliceShows(doc.tables.at(static_cast<std::size_t>(slice.table)), slice);
    });
}

// The pages (from 1) that print nothing but their header and footer.
inline std::vector<int> PagesWithOnlyHeaderAndFooter(const LaidOutDocument& doc)
{
    std::vector<int> pages;
    for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i)
        if (PrintsOnlyHeaderAndFooter(doc, i))
            pages.push_back(i + 1);
    return pages;
}

// Text or rules of the page `index` (from 0) past its margins, and header
// or footer text past the paper.
inline std::vector<std::string> PageMarginFaults(const LaidOutDocument& doc, int index,
                                                 const std::vector<PlacedText>& texts)
{
    using namespace page_checks;
    const LaidOutPage& page = doc.pages.at(static_cast<std::size_t>(index));
    std::vector<std::string> faults;
    const std::string where = "page " + std::to_string(index + 1) + ": ";
    auto fault = [&](const std::string& what) { faults.push_back(where + what); };
    const double left = page.marginLeft;
    const double right = page.width - page.marginRight;
    const double top = page.marginTop;
    const double bottom = page.height - page.marginBottom;
    for (const PageItem& item : page.items) {
        const auto* slice = std::get_if<PlacedTableSlice>(&item);
        if (slice == nullptr)
            continue;
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice->table));
        if (table.border != TableBorder::None && slice->x + table.width() > right + kRuleSlack)
            fault("the rules of " + TableName(doc, slice->table) + " end " +
                  std::to_string(static_cast<int>(slice->x + table.width() - right)) + " twips beyond the margin");
    }
    for (const PlacedText& t : texts) {
        if (!Shows(t.text))
            continue;
        if (t.place == TextPlace::Body) {
            if (t.x < left - kSlack || t.x + t.width > right + kSlack || t.y < top - kSlack ||
                t.y + t.height > bottom + kSlack)
                fault("the text " + Quote(t.text) + " is beyond the margins");
        } else if (t.x < 0 || t.x + t.width > page.width || t.y < 0 || t.y + t.height > page.height) {
            fault("the header or footer text " + Quote(t.text) + " is beyond the paper");
        }
    }
    return faults;
}

// Text past the margins or past its cell, and two texts over each other,
// on the page `index` (from 0): what a page must never show at any size.
inline std::vector<std::string> PagePlacementFaults(const LaidOutDocument& doc, int index,
                                                    const TextMeasurer& measurer)
{
    using namespace page_checks;
    const LaidOutPage& page = doc.pages.at(static_cast<std::size_t>(index));
    std::vector<std::string> faults;
    const std::string where = "page " + std::to_string(index + 1) + ": ";
    auto fault = [&](const std::string& what) { faults.push_back(where + what); };
    for (const PageItem& item : page.items) {
        const auto* slice = std::get_if<PlacedTableSlice>(&item);
        if (slice == nullptr)
            continue;
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice->table));
        for (const LaidOutCell& cell : table.cells) {
            if (cell.row < slice->firstRow || cell.row > slice->lastRow)
                continue;
            const double cellLeft = slice->x + table.columnOffset(cell.column);
            const double cellRight = slice->x + table.columnOffset(cell.column + cell.columnSpan);
            for (const std::string& line : cell.lines)
                if (measurer.width(cell.font, line) > cellRight - cellLeft + kSlack)
                    fault("the text " + Quote(line) + " is wider than its cell");
        }
    }
    const std::vector<PlacedText> texts = PageTexts(doc, index, measurer);
    for (std::string& f : PageMarginFaults(doc, index, texts))
        faults.push_back(std::move(f));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& t = texts[i];
        if (!Shows(t.text))
            continue;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (Shows(texts[j].text) && Overlap(t, texts[j]))
                fault("the texts " + Quote(t.text) + " and " + Quote(texts[j].text) + " overlap");
    }
    return faults;
}

// The faults of the page `index` (from 0).
inline std::vector<std::string> PageFaults(const LaidOutDocument& doc, int index, const TextMeasurer& measurer)
{
    using namespace page_checks;
    const LaidOutPage& page = doc.pages.at(static_cast<std::size_t>(index));
    std::vector<std::string> faults;
    const std::string where = "page " + std::to_string(index + 1) + ": ";
    auto fault = [&](const std::string& what) { faults.push_back(where + what); };

    if (!LineHasText(page.header))
        fault("no header");
    if (!LineHasText(page.footer))
        fault("no footer");

    if (PrintsOnlyHeaderAndFooter(doc, index))
        fault("nothing but the header and footer");

    for (const PageItem& item : page.items) {
        const auto* slice = std::get_if<PlacedTableSlice>(&item);
        if (slice == nullptr)
            continue;
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice->table));
        if (table.border != TableBorder::None)
            continue;
        for (const LaidOutCell& cell : table.cells)
            if (cell.row >= slice->firstRow && cell.row <= slice->lastRow && cell.lines.size() > 1 &&
                SplitLines(cell.text).size() == 1)
                fault("the entry " + Quote(cell.text) + " is on " + std::to_string(cell.lines.size()) + " lines");
    }
    for (std::string& f : PagePlacementFaults(doc, index, measurer))
        faults.push_back(std::move(f));
    return faults;
}

// Text or rules past the margins on every page, and header or footer text
// past the paper.
inline std::vector<std::string> MarginFaults(const LaidOutDocument& doc, const TextMeasurer& measurer)
{
    std::vector<std::string> faults;
    for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i)
        for (std::string& f : PageMarginFaults(doc, i, PageTexts(doc, i, measurer)))
            faults.push_back(std::move(f));
    return faults;
}

// The faults `pageFaults(doc, index, measurer)` finds on every page.
template <typename PageFaultsOf>
std::vector<std::string> EveryPageFaults(const LaidOutDocument& doc, const TextMeasurer& measurer,
                                         PageFaultsOf pageFaults)
{
    std::vector<std::string> faults;
    for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i)
        for (std::string& f : pageFaults(doc, i, measurer))
            faults.push_back(std::move(f));
    return faults;
}

// Text past the margins or its cell, and texts over each other, on every
// page.
inline std::vector<std::string> PlacementFaults(const LaidOutDocument& doc, const TextMeasurer& measurer)
{
    return EveryPageFaults(doc, measurer, PagePlacementFaults);
}

// Text lost or doubled by the page breaks: each paragraph's lines as placed
// must hold its written text (the characters besides blanks and breaks, in
// order: empty lines may give way), its lines one after another and the
// paragraphs in the order they were written; each row of a table with text
// must be placed once, the rows in order (heading rows shown again at the
// top of a page a table goes on on do not count; rows without text may give
// way).
inline std::vector<std::string> LostOrDoubledFaults(const LaidOutDocument& doc)
{
    using namespace page_checks;
    const auto squeezed = [](std::string_view text) {
        std::string out;
        for (const char c : text)
            if (!std::isspace(static_cast<unsigned char>(c)))
                out += c;
        return out;
    };
    std::vector<std::string> faults;
    std::vector<std::string> placed(doc.paragraphs.size());
    std::vector<char> ended(doc.paragraphs.size(), 0); // another paragraph came after its lines
    std::vector<int> nextRow(doc.tables.size(), 1);    // the first row of each table not yet placed
    int last = -1;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const std::string where = "page " + std::to_string(p + 1) + ": ";
        for (const PageItem& item : doc.pages[p].items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                const auto k = static_cast<std::size_t>(line->paragraph);
                if (line->paragraph < last || ended[k])
                    faults.push_back(where + "the line " + Quote(line->text) + " stands out of its paragraph's order");
                if (last >= 0 && line->paragraph != last)
                    ended[static_cast<std::size_t>(last)] = 1;
                last = line->paragraph;
                placed[k] += squeezed(line->text);
                continue;
            }
            const auto& slice = std::get<PlacedTableSlice>(item);
            const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice.table));
            int& next = nextRow[static_cast<std::size_t>(slice.table)];
            if (slice.firstRow == 1 && next > 1 && slice.lastRow <= table.headingRows)
                continue; // heading rows shown again
            const std::vector<char> withText = table.rowsWithText();
            for (int r = next; r < slice.firstRow; ++r)
                if (withText[static_cast<std::size_t>(r)])
                    faults.push_back(where + "row " + std::to_string(r) + " of " + TableName(doc, slice.table) +
                                     " is lost");
            if (slice.firstRow < next)
                faults.push_back(where + "rows " + std::to_string(slice.firstRow) + " to " +
                                 std::to_string(std::min(slice.lastRow, next - 1)) + " of " +
                                 TableName(doc, slice.table) + " are placed twice");
            next = std::max(next, slice.lastRow + 1);
        }
    }
    for (std::size_t k = 0; k < doc.paragraphs.size(); ++k)
        if (placed[k] != squeezed(doc.paragraphs[k].text))
            faults.push_back("the paragraph " + Quote(doc.paragraphs[k].text.substr(0, 60)) + " is placed as " +
                             Quote(placed[k].substr(0, 60)));
    for (std::size_t t = 0; t < doc.tables.size(); ++t) {
        const std::vector<char> withText = doc.tables[t].rowsWithText();
        for (int r = nextRow[t]; r <= doc.tables[t].rows; ++r)
            if (withText[static_cast<std::size_t>(r)])
                faults.push_back("row " + std::to_string(r) + " of " + TableName(doc, static_cast<int>(t)) +
                                 " is lost");
    }
    return faults;
}

// The faults of every page.
inline std::vector<std::string> ReportFaults(const LaidOutDocument& doc, const TextMeasurer& measurer)
{
    return EveryPageFaults(doc, measurer, PageFaults);
}

} // namespace zorv::testing
