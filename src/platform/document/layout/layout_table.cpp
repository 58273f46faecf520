// Laying a finished table out: column widths, spans, wrapped cell lines, row
// heights, then rows placed down the pages.
#include "platform/document/layout/layout_document.h"
#include "platform/document/layout/page_rules.h"
#include "platform/document/layout/page_texts.h"
#include "platform/document/layout/printed_width.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>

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

std::vector<int> LaidOutTable::blockEnds() const
{
    std::vector<int> ends(static_cast<std::size_t>(rows) + 1);
    std::iota(ends.begin(), ends.end(), 0);
    for (const LaidOutCell& cell : cells)
        ends[static_cast<std::size_t>(cell.row)] =
            std::max(ends[static_cast<std::size_t>(cell.row)], cell.row + cell.rowSpan - 1);
    // A span reaching into a row joins the rows its own block reaches too.
    for (int r = rows - 1; r >= 1; --r)
        for (int k = r + 1; k <= ends[static_cast<std::size_t>(r)] && k <= rows; ++k)
            ends[static_cast<std::size_t>(r)] =
                std::max(ends[static_cast<std::size_t>(r)], ends[static_cast<std::size_t>(k)]);
    return ends;
}

std::vector<char> LaidOutTable::rowsWithText() const
{
    std::vector<char> withText(static_cast<std::size_t>(rows) + 1, 0);
    for (const LaidOutCell& cell : cells)
        if (!IsBlankText(cell.text))
            withText[static_cast<std::size_t>(cell.row)] = 1;
    return withText;
}

std::int64_t LaidOutTable::rowsHeight(int first, int last) const
{
    std::int64_t height = 0;
    for (int r = first; r <= last; ++r)
        height += rowHeights[static_cast<std::size_t>(r - 1)];
    return height;
}

int LaidOutTable::openingRows(int blocks) const
{
    const std::vector<int> ends = blockEnds();
    int opening = std::min(headingRows, rows);
    for (int more = 0; more < blocks && opening < rows; ++more)
        opening = ends[static_cast<std::size_t>(opening + 1)];
    return opening;
}

int LaidOutTable::repeatedRows(std::int64_t room) const
{
    return headingRows > 0 && headingRows < rows && 2 * rowsHeight(1, headingRows) <= room ? headingRows : 0;
}

int LaidOutTable::firstCarriedRow() const
{
    const std::vector<int> ends = blockEnds();
    const std::vector<char> withText = rowsWithText();
    std::vector<int> printing; // the first row of each block below the heading rows that prints
    for (int row = headingRows + 1; row <= rows; row = ends[static_cast<std::size_t>(row)] + 1) {
        bool prints = border != TableBorder::None;
        for (int r = row; r <= ends[static_cast<std::size_t>(row)]; ++r)
            prints = prints || withText[static_cast<std::size_t>(r)] != 0;
        if (prints)
            printing.push_back(row);
    }
    const std::size_t carried = std::min<std::size_t>(printing.size(), kLeastLinesAfterBreak);
    return printing.empty() ? 0 : printing[printing.size() - carried];
}

namespace {

// Whether a text is a label: it names the value beside or after it.
bool IsLabelText(const std::string& text)
{
    return text.find(':') != std::string::npos;
}

// The heading rows with the rows a span from them reaches (cells are in
// row order).
int WithSpannedRows(const LaidOutTable& table, int heading)
{
    for (const LaidOutCell& cell : table.cells)
        if (cell.row <= heading)
            heading = std::max(heading, cell.row + cell.rowSpan - 1);
    return heading;
}

// See LaidOutTable::headingRows: those the report names, else those found
// from the texts.
int HeadingRows(const LaidOutTable& table, std::optional<int> named)
{
    if (named)
        return WithSpannedRows(table, *named);
    // The first row (from the second) that holds a figure.
    const auto figures = std::find_if(table.cells.begin(), table.cells.end(), [](const LaidOutCell& cell) {
        return cell.row >= 2 && IsFigureText(cell.text);
    });
    int heading = 1;
    if (table.border == TableBorder::None) {
        // A table without rules has column headings where its rows of
        // figures, two or more in a row, stand under rows of texts that hold
        // neither a figure nor a label.
        if (figures == table.cells.end())
            return 0;
        const int first = figures->row;
        const auto inRow = [&table](int row, auto&& is) {
            return std::count_if(table.cells.begin(), table.cells.end(),
                                 [&](const LaidOutCell& cell) { return cell.row == row && is(cell.text); });
        };
        if (inRow(first, [](const std::string& text) { return IsFigureText(text); }) < 2 ||
            std::any_of(table.cells.begin(), table.cells.end(), [first](const LaidOutCell& cell) {
                return cell.row < first && (IsFigureText(cell.text) || IsLabelText(cell.text));
            }))
            return 0;
        heading = first - 1;
    } else if (figures != table.cells.end()) {
        heading = figures->row - 1;
    }
    return WithSpannedRows(table, heading);
}

} // namespace

double LayoutDocument::widestPart(const FontSpec& font, std::string_view text, bool words) const
{
    // Nothing is wider than the largest measure: a text wider is measured
    // only as far as shows that.
    const auto width = [&](std::string_view part) {
        return PrintedWidthWithin(widths_, font, part, static_cast<double>(kLargestMeasure));
    };
    double widest = 0;
    for (const std::string& line : SplitLines(text)) {
        if (!words) {
            widest = std::max(widest, width(line));
            continue;
        }
        std::size_t start = 0;
        while (start < line.size()) {
            const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
            widest = std::max(widest, width(std::string_view(line).substr(start, end - start)));
            start = end + 1;
        }
    }
    return widest;
}

std::vector<double> LayoutDocument::columnNeeds(const LaidOutTable& table, float leastSize) const
{
    std::vector<double> need(static_cast<std::size_t>(table.columns), 0);
    for (const LaidOutCell& cell : table.cells) {
        if (cell.columnSpan != 1 || IsBlankText(cell.text))
            continue;
        FontSpec font = cell.font;
        font.size = std::max(font.size, leastSize);
        const double text = widestPart(font, cell.text, cell.row <= table.headingRows);
        double& column = need[static_cast<std::size_t>(cell.column - 1)];
        column = std::max(column, std::ceil(text) + 2 * kCellPaddingH);
    }
    return need;
}

bool LayoutDocument::narrowTable(LaidOutTable& table) const
{
    bool narrowed = false;
    for (LaidOutCell& cell : table.cells) {
        if (cell.font.size - 1 >= kMinimumFontSize) {
            cell.font.size -= 1;
            narrowed = true;
        }
    }
    return narrowed;
}

bool LayoutDocument::bodyTextWraps(const LaidOutTable& table) const
{
    return std::any_of(table.cells.begin(), table.cells.end(), [&](const LaidOutCell& cell) {
        if (cell.row <= table.headingRows || cell.columnSpan != 1)
            return false;
        const std::int64_t width = table.columnWidths[static_cast<std::size_t>(cell.column - 1)];
        return widestPart(cell.font, cell.text, false) >
               static_cast<double>(width - 2 * ReportDocument::kCellTextInset);
    });
}

bool LayoutDocument::wordPastItsRules(const LaidOutTable& table, int rows) const
{
    return std::any_of(table.cells.begin(), table.cells.end(), [&](const LaidOutCell& cell) {
        if (cell.row > rows)
            return false;
        const std::int64_t width = table.columnOffset(cell.column + cell.columnSpan) -
                                   table.columnOffset(cell.column) - 2 * ReportDocument::kCellTextInset;
        return widestPart(cell.font, cell.text, true) > static_cast<double>(width);
    });
}

namespace {

double Sum(const std::vector<double>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

} // namespace

int LayoutDocument::fitTableToRoom(LaidOutTable& table, float size, std::int64_t room) const
{
    // At the least size if the type is smaller and the texts fit at it; else
    // at the size asked for, when the table is wider than the room or a line
    // below the heading rows would not fit its column, and the texts fit the
    // room; a table wider than the room whose texts do not fit it at that
    // size a point smaller at a time until they do.
    std::vector<double> need;
    if (size < kLeastTableType) {
        need = columnNeeds(table, kLeastTableType);
        if (Sum(need) <= static_cast<double>(room)) {
            for (LaidOutCell& cell : table.cells)
                cell.font.size = std::max(cell.font.size, kLeastTableType);
        } else {
            need.clear();
        }
    }
    if (need.empty()) {
        const bool wide = table.width() > room;
        if (!wide && !bodyTextWraps(table))
            return table.headingRows; // the lines below the heading rows fit their columns
        need = columnNeeds(table, 0);
        while (wide && Sum(need) > static_cast<double>(room) && narrowTable(table))
            need = columnNeeds(table, 0);
        if (Sum(need) > static_cast<double>(room))
            return table.rows; // the table stays as asked for
    }
    // The whole width between the margins: the room beyond the texts shared
    // in proportion to the widths asked for.
    const double spare = static_cast<double>(room) - Sum(need);
    const auto given = static_cast<double>(table.width());
    for (std::size_t c = 0; c < need.size(); ++c) {
        const double share = given > 0 ? static_cast<double>(table.columnWidths[c]) / given
                                       : 1.0 / static_cast<double>(need.size());
        table.columnWidths[c] = static_cast<int>(std::floor(need[c] + spare * share));
    }
    return 0;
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
    const std::int64_t room =
        std::max<std::int64_t>(0, std::int64_t{pageWidth()} - marginLeft_ - marginRight_);
    std::int64_t given = 0;
    int unset = 0;
    for (int c = 1; c <= table.columns; ++c) {
        if (const auto& w = draft.columnWidth(c))
            given += *w;
        else
            ++unset;
    }
    // A table with rules keeps its texts clear of its rules: the width asked
    // for is the room for the column's text.
    const int inset = table.border != TableBorder::None ? 2 * ReportDocument::kCellTextInset : 0;
    given += std::int64_t{inset} * (table.columns - unset);
    // A share is at most the room between the margins: it fits an int.
    const int share =
        unset == 0 ? 0 : static_cast<int>(std::max<std::int64_t>(kLeastDefaultWidth, (room - given) / unset));
    for (int c = 1; c <= table.columns; ++c) {
        const auto& width = draft.columnWidth(c);
        table.columnWidths.push_back(width ? *width + inset : share);
    }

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
            while (columnSpan < d.columnSpan && c + columnSpan <= table.columns &&
                   !isCovered(r, c + columnSpan))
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
            table.cells.push_back(std::move(cell));
        }
    }

    table.headingRows = HeadingRows(table, draft.headingRows());
    if (table.border != TableBorder::None) {
        // A table made smaller is fitted again at each size: where its texts
        // fit the room there, its columns are as wide as they need.
        int unfitted = fitTableToRoom(table, font.size, room);
        while (wordPastItsRules(table, unfitted) && narrowTable(table))
            unfitted = fitTableToRoom(table, font.size, room);
    }

    // Lines: each cell's text wrapped into its columns, clear of the rules.
    for (LaidOutCell& cell : table.cells) {
        cell.lineHeight = widths_.lineHeight(cell.font);
        const std::int64_t width =
            table.columnOffset(cell.column + cell.columnSpan) - table.columnOffset(cell.column) - inset;
        cell.lines = WrapText(widths_, cell.font, cell.text,
                              static_cast<double>(std::max<std::int64_t>(1, width)), LongWords::KeepWhole);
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
    const bool ruled = table.border != TableBorder::None;
    // A table with rules stands apart from the blocks of the flow, and may
    // begin where the run held before it ends; one without rules joins the
    // open block with its rows.
    TableRowBlocks rows{table.blockEnds(), table.rowsWithText()};
    if (ruled) {
        if (!heldKeepsWithNext(false))
            closeHeld(true);
        closeBlock();
    } else {
        table.block = blockFor(false);
        doc_.blocks[static_cast<std::size_t>(table.block)].lines +=
            static_cast<int>(std::count(rows.withText.begin(), rows.withText.end(), 1));
    }
    const int index = static_cast<int>(doc_.tables.size());
    // A table with heading rows keeps them with its first rows and shows
    // them again on each page it goes on on.
    TableShape shape;
    const bool headed = table.headingRows > 0;
    if (headed) {
        shape.table = index;
        shape.rules = ruled;
        shape.rows = table.rows;
        shape.headingRows = table.headingRows;
        shape.repeatedRows = table.repeatedRows(pageBottom() - marginTop_);
        shape.repeatedHeight = static_cast<int>(table.rowsHeight(1, shape.repeatedRows));
        shape.height = table.rowsHeight(1, table.rows);
        // A table without rules that shows its heading rows again carries
        // rows onto its last page as a table with rules does.
        shape.carriedFrom = ruled || shape.repeatedRows > 0 ? table.firstCarriedRow() : 0;
    }
    // Each block of rows a piece that moves as a whole.
    std::vector<FlowPiece> pieces;
    pieces.reserve(static_cast<std::size_t>(table.rows)); // at most one a row
    for (int row = 1; row <= table.rows; row = rows.blockEnds[static_cast<std::size_t>(row)] + 1) {
        FlowPiece piece;
        piece.kind = FlowPiece::Kind::Rows;
        piece.table = index;
        piece.block = table.block;
        piece.firstRow = row;
        piece.lastRow = rows.blockEnds[static_cast<std::size_t>(row)];
        piece.height = static_cast<int>(std::min<std::int64_t>(table.rowsHeight(row, piece.lastRow), kLargestMeasure));
        for (int r = row; r <= piece.lastRow; ++r)
            piece.lines += ruled ? 1 : rows.withText[static_cast<std::size_t>(r)];
        piece.headsRows = piece.lastRow <= table.headingRows && table.headingRows < table.rows;
        pieces.push_back(piece);
    }
    doc_.tables.push_back(std::move(table));
    tableRows_.push_back(std::move(rows));
    hold(std::move(pieces), headed ? &shape : nullptr);
    if (ruled)
        closeBlock(index);
}

} // namespace zorv
