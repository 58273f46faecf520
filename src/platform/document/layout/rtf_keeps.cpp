#include "platform/document/layout/rtf_keeps.h"

#include "platform/document/layout/heading_company.h"
#include "platform/document/layout/page_rules.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace zorv {

namespace {

// A paragraph, or a row of a table, where the RTF writes it (at its first
// line or slice).
struct Part {
    int paragraph = -1; // or
    int table = -1;
    int row = 0;
    std::size_t page = 0;
    int block = -1;
    int lines = 0; // printed lines besides headings
    bool heading = false;
    bool prints = false;
    int paragraphLines = 0; // of a paragraph: its printed lines, headings among them
    CompanyPiece company;   // as the heading rule reads it
};

std::vector<Part> PartsInOrder(const LaidOutDocument& doc)
{
    std::vector<int> lines(doc.paragraphs.size(), 0);
    std::vector<int> heading(doc.paragraphs.size(), 0); // printed lines of a heading
    for (const LaidOutPage& page : doc.pages)
        for (const PageItem& item : page.items)
            if (const auto* line = std::get_if<PlacedLine>(&item); line && !IsBlankText(line->text)) {
                if (IsHeadingFont(line->font))
                    ++heading[static_cast<std::size_t>(line->paragraph)];
                else
                    ++lines[static_cast<std::size_t>(line->paragraph)];
            }

    std::vector<Part> parts;
    std::vector<char> paragraphSeen(doc.paragraphs.size(), 0);
    std::vector<char> tableSeen(doc.tables.size(), 0);
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        for (const PageItem& item : doc.pages[p].items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                const auto k = static_cast<std::size_t>(line->paragraph);
                if (paragraphSeen[k])
                    continue;
                paragraphSeen[k] = 1;
                const bool isHeading = heading[k] != 0;
                parts.push_back({line->paragraph, -1, 0, p, doc.paragraphs[k].block, lines[k], isHeading,
                                 lines[k] > 0 || isHeading, isHeading ? heading[k] : lines[k],
                                 CompanyPiece{isHeading, doc.paragraphs[k].keptWithNext, false, lines[k]}});
                continue;
            }
            const auto& slice = std::get<PlacedTableSlice>(item);
            const auto t = static_cast<std::size_t>(slice.table);
            if (tableSeen[t])
                continue;
            tableSeen[t] = 1;
            const LaidOutTable& table = doc.tables[t];
            const bool ruled = table.border != TableBorder::None;
            const std::vector<char> withText = table.rowsWithText();
            for (int r = 1; r <= table.rows; ++r) {
                const int rowLines = ruled ? 0 : withText[static_cast<std::size_t>(r)];
                const bool headsRows = r <= table.headingRows && table.headingRows < table.rows;
                parts.push_back({-1, slice.table, r, p, table.block, rowLines, false, ruled || rowLines > 0, 0,
                                 CompanyPiece{false, false, headsRows, ruled ? 1 : rowLines}});
            }
        }
    }
    return parts;
}

// Whether a paragraph's first line is empty: above its text, it stays with it.
bool StartsWithEmptyLine(const LaidOutDocument& doc, int paragraph)
{
    return IsBlankText(SplitLines(doc.paragraphs[static_cast<std::size_t>(paragraph)].text).front());
}

} // namespace

RtfKeeps KeepsOf(const LaidOutDocument& doc)
{
    RtfKeeps keeps;
    keeps.paragraphs.resize(doc.paragraphs.size());
    for (const LaidOutTable& table : doc.tables)
        keeps.rows.emplace_back(static_cast<std::size_t>(table.rows) + 1);
    const std::vector<Part> parts = PartsInOrder(doc);
    auto keep = [&keeps](const Part& part) -> PartKeep& {
        if (part.paragraph >= 0)
            return keeps.paragraphs[static_cast<std::size_t>(part.paragraph)];
        return keeps.rows[static_cast<std::size_t>(part.table)][static_cast<std::size_t>(part.row)];
    };
    // Parts [from, to) each with the next.
    auto withNext = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < parts.size(); ++k)
            keep(parts[k]).withNext = true;
    };
    // The next part that prints after part k.
    auto nextPrinting = [&parts](std::size_t k) {
        ++k;
        while (k < parts.size() && !parts[k].prints)
            ++k;
        return k;
    };

    // What the heading rule keeps with what follows it (a heading with its
    // lines, a label with its table), through the empty lines below it.
    std::vector<std::size_t> previousPrinting(parts.size() + 1, kNoPiece);
    for (std::size_t k = 0; k < parts.size(); ++k)
        previousPrinting[k + 1] = parts[k].prints ? k : previousPrinting[k];
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (!parts[k].prints)
            continue;
        const std::size_t next = nextPrinting(k);
        const CompanyAbove above = CompanyAboveOf(
            k + 1, [&previousPrinting](std::size_t j) { return previousPrinting[j]; },
            [&parts](std::size_t j) { return parts[j].company; });
        if (KeepsWithWhatFollows(above, next < parts.size() && parts[next].heading))
            withNext(k, next);
    }

    // Paragraphs: their lines together up to kLongestKeptBlock, a longer
    // one at least two on either side of a break.
    for (const Part& part : parts) {
        if (part.paragraph < 0)
            continue;
        if (part.paragraphLines > kLongestKeptBlock)
            keep(part).twoLinesAtABreak = true;
        else if (part.paragraphLines > 1)
            keep(part).together = true;
    }

    // Blocks: their parts in order, and the part that holds each line.
    std::map<int, std::vector<std::size_t>> blocks;
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (parts[k].block >= 0)
            blocks[parts[k].block].push_back(k);
    for (const auto& [block, members] : blocks) {
        const int lines = doc.blocks[static_cast<std::size_t>(block)].lines;
        std::vector<std::size_t> holding; // holding[n]: the part holding line n + 1
        for (const std::size_t k : members)
            for (int n = 0; n < parts[k].lines; ++n)
                holding.push_back(k);
        if (lines <= kLongestKeptBlock) {
            // From its first part that prints (the empty lines above it
            // stay where they fall) to its last.
            std::size_t first = parts.size();
            std::size_t last = members.front();
            for (const std::size_t k : members)
                if (parts[k].prints) {
                    first = std::min(first, k);
                    last = k;
                }
            withNext(first, last);
            // Each paragraph keeps its lines together, the empty lines
            // between them with them, but the empty lines after the last
            // line of the block may go on.
            for (const std::size_t k : members)
                if (parts[k].paragraph >= 0 && parts[k].prints &&
                    (k < last || parts[k].lines > 1 || StartsWithEmptyLine(doc, parts[k].paragraph)))
                    keep(parts[k]).together = true;
            continue;
        }
        const auto n = holding.size();
        if (n >= 2)
            withNext(holding[0], holding[1]);
        if (n >= static_cast<std::size_t>(kLeastLinesAfterBreak))
            withNext(holding[n - static_cast<std::size_t>(kLeastLinesAfterBreak)],
                     holding[n - 1]);
    }

    // Tables: rows joined by spans, and tables with rules as the layout
    // places them.
    for (std::size_t first = 0; first < parts.size();) {
        if (parts[first].table < 0) {
            ++first;
            continue;
        }
        const int t = parts[first].table;
        const LaidOutTable& table = doc.tables[static_cast<std::size_t>(t)];
        const std::size_t last = first + static_cast<std::size_t>(table.rows) - 1;
        const std::vector<int> ends = table.blockEnds();
        for (int r = 1; r <= table.rows; ++r)
            if (ends[static_cast<std::size_t>(r)] > r)
                withNext(first + static_cast<std::size_t>(r) - 1,
                         first + static_cast<std::size_t>(ends[static_cast<std::size_t>(r)]) - 1);
        const bool ruled = table.border != TableBorder::None;
        if (ruled && table.keptWhole) {
            withNext(first, last);
        } else if (ruled || table.headingRows > 0) {
            // Its heading rows with the first rows after them (two of a
            // table with rules, one of one without), and the rows it
            // carries onto its last page together, as the layout carries
            // them: a table without rules shows its column headings again
            // on each page too.
            const int opening = table.openingRows(ruled ? kLeastLinesBeforeBreak : 1);
            withNext(first, first + static_cast<std::size_t>(opening) - 1);
            if (const int carried = table.firstCarriedRow(); carried > 0) {
                std::size_t end = last;
                while (end > first && !parts[end].prints)
                    --end;
                withNext(first + static_cast<std::size_t>(carried) - 1, end);
            }
        }
        if (ruled) {
            // Its closing lines.
            const std::size_t next = nextPrinting(last);
            if (next < parts.size() && parts[next].block >= 0) {
                const FlowBlock& closing = doc.blocks[static_cast<std::size_t>(parts[next].block)];
                if (closing.closes == t && closing.lines <= kLongestKeptBlock)
                    withNext(last, next);
            }
        }
        first = last + 1;
    }
    return keeps;
}

} // namespace zorv
