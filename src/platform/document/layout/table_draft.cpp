/*
 * Holds a table's cells in one row-major vector with 1-based addressing, plus per-column widths,
 * per-row heights and a heading-row count, and parses the measure and column-format texts that
 * give widths. setRows and setColumns both rebuild storage through resize, which keeps the
 * overlapping top-left cells, so the two may be called in either order. Widths and heights are
 * clamped into 0..kLargestMeasure when set, and ParseMeasure caps its result the same way.
 */
#include "platform/document/layout/table_draft.h"

#include "core/program_error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace zorv {

namespace {

[[noreturn]] void BadCell(const char* what)
{
    throw ProgramError(ErrorNumber::SubscriptOutOfRange, std::string("Subscript out of range: table ") + what);
}

} // namespace

FontSpec DraftCellFont(const DraftCell& cell, const FontSpec& tableFont)
{
    // Starts from a copy of the table font, so each style the cell leaves unset keeps the table's
    // value; a cell with only bold set, in a 10-point table font, comes out bold at 10 points.
    FontSpec font = tableFont;
    font.bold = cell.bold.value_or(font.bold);
    font.italic = cell.italic.value_or(font.italic);
    font.underline = cell.underline.value_or(font.underline);
    font.size = cell.fontSize.value_or(font.size);
    return font;
}

void TableDraft::setRows(int rows)
{
    if (rows < 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "Invalid number of table rows");
    // Keeps the current column count, so the cells are rebuilt as rows × columns_.
    resize(rows, columns_);
}

void TableDraft::setColumns(int columns)
{
    if (columns < 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "Invalid number of table columns");
    resize(rows_, columns);
}

void TableDraft::resize(int rows, int columns)
{
    // A fresh vector is filled by (row, column) because each row's offset depends on the column
    // count. Going from 2×3 to 2×2, old cell (1,1) at index 1*3+1=4 moves to new index 1*2+1=3,
    // and old column 2 is dropped.
    std::vector<DraftCell> cells(static_cast<std::size_t>(rows) * columns);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(columns, columns_); ++c)
            cells[static_cast<std::size_t>(r) * columns + c] = std::move(cells_[static_cast<std::size_t>(r) * columns_ + c]);
    cells_ = std::move(cells);
    rows_ = rows;
    columns_ = columns;
    // New columns get no width and new rows height 0; shrinking drops the trailing entries.
    columnWidths_.resize(columns);
    rowHeights_.resize(rows, 0);
}

void TableDraft::checkAddress(int row, int column) const
{
    // Addresses are 1-based, so valid rows run 1..rows_; with zero rows every row fails.
    if (row < 1 || row > rows_)
        BadCell("row");
    if (column < 1 || column > columns_)
        BadCell("column");
}

void TableDraft::checkRange(const CellRange& range) const
{
    checkAddress(range.firstRow, range.firstColumn);
    checkAddress(range.lastRow, range.lastColumn);
}

DraftCell& TableDraft::cell(int row, int column)
{
    checkAddress(row, column);
    // Converts to a 0-based row-major index: row 2, column 3 of a 4-column table is index 1*4+2=6.
    return cells_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)];
}

const DraftCell& TableDraft::cell(int row, int column) const
{
    checkAddress(row, column);
    return cells_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)];
}

void TableDraft::setColumnWidth(int column, int twips)
{
    if (column < 1 || column > columns_)
        BadCell("column");
    // Out-of-range twips are clamped, not rejected: -10 stores 0 and 300000 stores 288000.
    columnWidths_[column - 1] = std::clamp(twips, 0, kLargestMeasure);
}

const std::optional<int>& TableDraft::columnWidth(int column) const
{
    if (column < 1 || column > columns_)
        BadCell("column");
    return columnWidths_[column - 1];
}

void TableDraft::setRowHeight(int row, int twips)
{
    if (row < 1 || row > rows_)
        BadCell("row");
    rowHeights_[row - 1] = std::clamp(twips, 0, kLargestMeasure);
}

int TableDraft::rowHeight(int row) const
{
    return rowHeights_[row - 1];
}

void TableDraft::setHeadingRows(int rows)
{
    if (rows < 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "Invalid number of heading rows");
    // Not checked against rows_, so it may be set before the table is sized.
    headingRows_ = rows;
}

std::optional<int> TableDraft::headingRows() const
{
    if (!headingRows_)
        return std::nullopt;
    // Clipped when read: 3 heading rows on a 2-row table report 2, and report 3 once a third row
    // is added.
    return std::min(*headingRows_, rows_);
}

std::optional<int> ParseMeasure(std::string_view text)
{
    // Only plain spaces are trimmed, and the unit must follow the number directly, so "3 in"
    // leaves " in" as the unit and is rejected.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::size_t end = 0;
    // The number is the leading run of digits and dots, so a leading sign gives end 0 and no
    // measure.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
        ++end;
    if (end == 0)
        return std::nullopt;
    double number = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + end, number);
    // Rejects a run that from_chars cannot read whole, such as "1.2.3", where reading stops at the
    // second dot.
    if (ec != std::errc() || ptr != text.data() + end)
        return std::nullopt;
    std::string unit(text.substr(end));
    for (char& ch : unit)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    double perUnit = 0;
    // Factors are twips per unit: 1440 per inch, 20 per point, 1440/2.54 per centimetre and
    // 144/2.54 per millimetre; "2cm" gives about 1133.9.
    if (unit.empty() || unit == "tw" || unit == "twips")
        perUnit = 1;
    else if (unit == "in" || unit == "\"")
        perUnit = 1440;
    else if (unit == "cm")
        perUnit = 1440 / 2.54;
    else if (unit == "mm")
        perUnit = 144 / 2.54;
    else if (unit == "pt")
        perUnit = 20;
    else
        return std::nullopt;
    // Caps before rounding so the result stays in int range: "2cm" rounds to 1134, and "300in"
    // yields 288000.
    return static_cast<int>(std::lround(std::min(number * perUnit, static_cast<double>(kLargestMeasure))));
}

std::vector<std::string> SplitAtBars(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        // Each bar closes a part, so "a||b" gives "a", "" and "b", and a text without a bar is one
        // part.
        parts.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            return parts;
        start = bar + 1;
    }
}

std::vector<ColumnFormat> ParseColumnFormats(std::string_view format)
{
    std::vector<ColumnFormat> columns;
    // An empty format means no columns, where splitting it would give one default column.
    if (format.empty())
        return columns;
    for (const std::string& code : SplitAtBars(format)) {
        ColumnFormat column;
        std::string_view rest = code;
        while (!rest.empty()) {
            const char ch = rest.front();
            // Leading code characters are consumed in any order, and the last alignment mark wins.
            // "+", "~" and "=" are skipped without effect, and any other character starts the
            // width, so "^+1.5in" gives centered with 2160 twips.
            if (ch == '<')
                column.alignment = CellAlignment::Left;
            else if (ch == '^')
                column.alignment = CellAlignment::Center;
            else if (ch == '>')
                column.alignment = CellAlignment::Right;
            else if (ch != '+' && ch != '~' && ch != '=')
                break;
            rest.remove_prefix(1);
        }
        // A missing or unreadable width leaves the column without one instead of failing the whole
        // format.
        column.width = ParseMeasure(rest);
        columns.push_back(column);
    }
    return columns;
}

} // namespace zorv
