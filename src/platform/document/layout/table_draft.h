// The table being defined between start and end: cells, spans, widths and
// styles as the report code sets them, before layout.
#pragma once

#include "platform/document/layout/text_measurer.h"
#include "platform/document/report_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

struct DraftCell {
    std::string text;
    int columnSpan = 1;
    int rowSpan = 1;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<float> fontSize;
    TextColor color = kBlack;
    CellAlignment alignment = CellAlignment::Default;
};

// The font a cell is laid out in: the table's with the cell's own styles.
FontSpec DraftCellFont(const DraftCell& cell, const FontSpec& tableFont);

class TableDraft {
public:
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    void setRows(int rows);
    void setColumns(int columns);

    // The cell at (row, column), both from 1; a bad address is a program error.
    DraftCell& cell(int row, int column);
    const DraftCell& cell(int row, int column) const;

    // Applies `change` to every cell of the range (clipped to the table).
    template <class Change>
    void forRange(const CellRange& range, Change change)
    {
        checkRange(range);
        for (int r = range.firstRow; r <= range.lastRow; ++r)
            for (int c = range.firstColumn; c <= range.lastColumn; ++c)
                change(cell(r, c));
    }

    // Widths and heights are kept between 0 and kLargestMeasure.
    void setColumnWidth(int column, int twips);
    const std::optional<int>& columnWidth(int column) const;
    void setRowHeight(int row, int twips);
    int rowHeight(int row) const;
    // The heading rows the report names (ReportDocument::setHeadingRows),
    // between 0 and the rows; none where it names none.
    void setHeadingRows(int rows);
    std::optional<int> headingRows() const;

private:
    void checkAddress(int row, int column) const;
    void checkRange(const CellRange& range) const;
    void resize(int rows, int columns);

    int rows_ = 0;
    int columns_ = 0;
    std::vector<DraftCell> cells_; // row-major
    std::vector<std::optional<int>> columnWidths_;
    std::vector<int> rowHeights_;
    std::optional<int> headingRows_;
};

// The largest measure in twips: 200 inches, a side longer than any page's
// (and PDF's own bound on a page). A longer width or height is taken as this
// one, so that sums of measures stay far inside their numbers.
inline constexpr int kLargestMeasure = 200 * 1440;

// Twips of a measure text: "3.5in", "2cm", "20mm", "72pt", "1440tw" or a
// plain number of twips, at most kLargestMeasure. Nothing for a text that is
// no measure.
std::optional<int> ParseMeasure(std::string_view text);

// One column code of a whole-table format ("^+1.5in").
struct ColumnFormat {
    CellAlignment alignment = CellAlignment::Default;
    std::optional<int> width;
};
std::vector<ColumnFormat> ParseColumnFormats(std::string_view format);

// Splits a text at every "|".
std::vector<std::string> SplitAtBars(std::string_view text);

} // namespace zorv
