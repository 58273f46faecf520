// Text clear of the rules of its cell, checked on a laid-out report with
// the texts placed where the painter draws them (PageTexts): in a table with
// rules every line of a cell stands at least 2 points inside the rules on
// its left and right, and within the rules above and below it. Each fault is
// one line naming the page.
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/page_texts.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace zorv::testing {

// 2 points, in twips.
inline constexpr double kLeastRoomBesideCellText = 40.0;

// A cell of a table with rules and the least room its text leaves to the
// rules beside it, in twips (negative when the text runs over a rule).
struct CellRoom {
    int page = 0; // from 1
    int table = 0;
    std::string text;
    double beside = 0;
    bool withinRows = true; // the text stands between the rules above and below it
};

// Every cell with text of every table with rules, as printed.
inline std::vector<CellRoom> CellRooms(const LaidOutDocument& doc, const TextMeasurer& measurer)
{
    std::vector<CellRoom> rooms;
    for (int p = 0; p < static_cast<int>(doc.pages.size()); ++p) {
        std::vector<PlacedText> texts;
        for (PlacedText& text : PageTexts(doc, p, measurer))
            if (text.place == TextPlace::Body && !IsBlankText(text.text))
                texts.push_back(std::move(text));
        for (const PageItem& item : doc.pages[static_cast<std::size_t>(p)].items) {
            const auto* slice = std::get_if<PlacedTableSlice>(&item);
            if (slice == nullptr)
                continue;
            const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice->table));
            if (table.border == TableBorder::None)
                continue;
            for (const LaidOutCell& cell : table.cells) {
                if (cell.row < slice->firstRow || cell.row > slice->lastRow || IsBlankText(cell.text))
                    continue;
                const int lastShown = std::min(cell.row + cell.rowSpan - 1, slice->lastRow);
                const double left = slice->x + static_cast<double>(table.columnOffset(cell.column));
                const double right =
                    slice->x + static_cast<double>(table.columnOffset(cell.column + cell.columnSpan));
                const double top = slice->rowTops[static_cast<std::size_t>(cell.row - slice->firstRow)];
                const double bottom = slice->rowTops[static_cast<std::size_t>(lastShown - slice->firstRow)] +
                                      table.rowHeights[static_cast<std::size_t>(lastShown - 1)];
                CellRoom room{p + 1, slice->table, cell.text, right - left, true};
                bool found = false;
                for (const PlacedText& text : texts) {
                    const double x = text.x + text.width / 2;
                    const double y = text.y + text.height / 2;
                    if (x < left || x > right || y < top || y > bottom)
                        continue;
                    found = true;
                    room.beside = std::min({room.beside, text.x - left, right - text.x - text.width});
                    room.withinRows =
                        room.withinRows && text.y >= top - 0.5 && text.y + text.height <= bottom + 0.5;
                }
                if (found)
                    rooms.push_back(room);
            }
        }
    }
    return rooms;
}

inline std::vector<std::string> CellRuleFaults(const LaidOutDocument& doc, const TextMeasurer& measurer)
{
    std::vector<std::string> faults;
    for (const CellRoom& room : CellRooms(doc, measurer)) {
        const std::string where = "page " + std::to_string(room.page) + ": the text \"" + room.text +
                                  "\" of table " + std::to_string(room.table);
        if (room.beside < kLeastRoomBesideCellText - 0.5) {
            char points[32];
            std::snprintf(points, sizeof points, "%.1f", room.beside / 20);
            faults.push_back(where + " stands " + points + " pt from the rule beside it");
        }
        if (!room.withinRows)
            faults.push_back(where + " runs over the rule above or below it");
    }
    return faults;
}

} // namespace zorv::testing
