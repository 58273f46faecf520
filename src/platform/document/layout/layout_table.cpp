// Laying a finished table out: column widths, spans, wrapped cell lines, row
// heights, then rows placed down the pages.
#include "platform/document/layout/layout_document.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace zorv {

namespace {

// Room above and below the lines of a cell in a row whose height the table
// leaves to the layout.
constexpr int kCellPaddingV = 30;
// Least width of a column whose width was never set.
constexpr int kLeastDefaultWidth = 720;

} // namespace

std::int64_t LaidOutTable::width() const
{
    return std::accumulate(columnWidths.begin(), columnWidths.end(), std::int64_t{0});
}

std::int64_t LaidOutTable::columnOffset(int column) const
{
    return std::accumulate(columnWidths.begin(), columnWidths.begin() + (column - 1), std::int64_t{0});
}

LaidOutTable LayoutDocument::layOutTable(const TableDraft& draft, const FontSpec& font) const
{
    LaidOutTable table;
    table.rows = draft.rows();
    table.columns = draft.columns();
    table.border = border_;
    if (table.rows == 0 || table.columns == 0)
        return table;

    // Columns: the widths given; the others share what is left between the margins.
    const std::int64_t room = std::max<std::int64_t>(0, std::int64_t{pageWidth()} - marginLeft_ - marginRight_);
    std::int64_t given = 0;
    int unset = 0;
    for (int c = 1; c <= table.columns; ++c) {
        if (const auto& w = draft.columnWidth(c))
            given += *w;
        else
            ++unset;
    }
    // A share is at most the room between the margins: it fits an int.
    const int share =
        unset == 0 ? 0 : static_cast<int>(std::max<std::int64_t>(kLeastDefaultWidth, (room - given) / unset));
    for (int c = 1; c <= table.columns; ++c)
        table.columnWidths.push_back(draft.columnWidth(c).value_or(share));

    // Cells: a span stops where it would run into a cell another span covers.
    std::vector<char> covered(static_cast<std::size_t>(table.rows) * table.columns, 0);
    auto isCovered = [&](int r, int c) -> char& {
        return covered[static_cast<std::size_t>(r - 1) * table.columns + (c - 1)];
    };
    for (int r = 1; r <= table.rows; ++r) {
        for (int c = 1; c <= table.columns; ++c) {
            if (isCovered(r, c))
                continue;
            const DraftCell& d = draft.cell(r, c);
            int columnSpan = 1;
            while (columnSpan < d.columnSpan && c + columnSpan <= table.columns && !isCovered(r, c + columnSpan))
                ++columnSpan;
            int rowSpan = 1;
            while (rowSpan < d.rowSpan && r + rowSpan <= table.rows) {
                bool free = true;
                for (int k = 0; k < columnSpan; ++k)
                    free = free && !isCovered(r + rowSpan, c + k);
                if (!free)
                    break;
                ++rowSpan;
            }
            for (int dr = 0; dr < rowSpan; ++dr)
                for (int dc = 0; dc < columnSpan; ++dc)
                    isCovered(r + dr, c + dc) = 1;

            LaidOutCell cell;
            cell.row = r;
            cell.column = c;
            cell.rowSpan = rowSpan;
            cell.columnSpan = columnSpan;
            cell.text = d.text;
            cell.font = DraftCellFont(d, font);
            cell.color = d.color;
            cell.alignment = d.alignment;
            cell.lineHeight = widths_.lineHeight(cell.font);
            const std::int64_t width = table.columnOffset(c + columnSpan) - table.columnOffset(c);
            const double room = static_cast<double>(std::max<std::int64_t>(1, width));
            cell.lines = WrapText(widths_, cell.font, cell.text, room, LongWords::KeepWhole);
            table.cells.push_back(std::move(cell));
        }
    }

    // Rows: the height asked for, unless a cell's lines need more; a row
    // without one is as high as its tallest cell with room above and below
    // the lines. A cell spanning rows is padded unless every one of them has
    // a height of its own.
    auto needed = [&draft](const LaidOutCell& cell) {
        bool heightsGiven = true;
        for (int k = 0; k < cell.rowSpan; ++k)
            heightsGiven = heightsGiven && draft.rowHeight(cell.row + k) > 0;
        const double lines = std::min(static_cast<double>(cell.lines.size()) * cell.lineHeight,
                                      static_cast<double>(kLargestMeasure));
        return static_cast<int>(std::lround(lines)) + (heightsGiven ? 0 : 2 * kCellPaddingV);
    };
    table.rowHeights.assign(table.rows, 0);
    for (int r = 1; r <= table.rows; ++r)
        table.rowHeights[r - 1] = draft.rowHeight(r);
    for (const LaidOutCell& cell : table.cells)
        if (cell.rowSpan == 1)
            table.rowHeights[cell.row - 1] = std::max(table.rowHeights[cell.row - 1], needed(cell));
    for (const LaidOutCell& cell : table.cells) {
        if (cell.rowSpan == 1)
            continue;
        std::int64_t spanned = 0;
        for (int k = 0; k < cell.rowSpan; ++k)
            spanned += table.rowHeights[cell.row - 1 + k];
        if (spanned < needed(cell))
            table.rowHeights[cell.row + cell.rowSpan - 2] += static_cast<int>(needed(cell) - spanned);
    }
    return table;
}

void LayoutDocument::placeTable(LaidOutTable table)
{
    if (table.rows == 0 || table.columns == 0)
        return;
    const int index = static_cast<int>(doc_.tables.size());
    doc_.tables.push_back(std::move(table));
    const LaidOutTable& t = doc_.tables.back();

    // Rows joined by a row span form one block that is never split.
    std::vector<int> blockEnd(t.rows + 1);
    std::iota(blockEnd.begin(), blockEnd.end(), 0);
    for (const LaidOutCell& cell : t.cells)
        blockEnd[cell.row] = std::max(blockEnd[cell.row], cell.row + cell.rowSpan - 1);

    PlacedTableSlice slice;
    auto startSlice = [&](int row) {
        slice = PlacedTableSlice{};
        slice.table = index;
        slice.x = marginLeft_;
        slice.firstRow = row;
    };
    auto closeSlice = [&] {
        if (slice.rowTops.empty())
            return;
        slice.lastRow = slice.firstRow + static_cast<int>(slice.rowTops.size()) - 1;
        page().items.emplace_back(slice);
    };

    startSlice(1);
    int row = 1;
    while (row <= t.rows) {
        int last = row;
        for (int r = row; r <= last; ++r)
            last = std::max(last, blockEnd[r]);
        std::int64_t height = 0;
        for (int r = row; r <= last; ++r)
            height += t.rowHeights[r - 1];
        if (y_ + height > pageBottom() && !atTopOfPage()) {
            closeSlice();
            addPage(false);
            startSlice(row);
        }
        for (int r = row; r <= last; ++r) {
            slice.rowTops.push_back(y_);
            y_ += t.rowHeights[r - 1];
        }
        row = last + 1;
    }
    closeSlice();
}

} // namespace zorv
