// What a grid holds, apart from how it is drawn: the text matrix with each
// cell's look, the columns' and rows' sizes and settings, and how many leading
// rows and columns are fixed (headings that never scroll and are never edited).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace zorv {

// A colour as the program stores it: 0x00BBGGRR, so 65535 is yellow.
// 0 stands for the grid's own default colour wherever a colour is set.
using GridColor = std::uint32_t;

constexpr GridColor GridRgb(int red, int green, int blue)
{
    return static_cast<GridColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// Horizontal alignment; text is always centred vertically.
enum class GridAlignment { Left, Center, Right };

struct GridCell {
    QString text;
    GridColor backColor = 0;  // 0: the default (white, or the fixed colour)
    GridColor foreColor = 0;  // the text's colour; 0: the default (black)
    bool bold = false;
    double fontSize = 0;      // points; 0: the grid's size
    bool hasAlignment = false; // false: the column's alignment
    GridAlignment alignment = GridAlignment::Left;
    bool checked = false;     // the box of a cell in a Boolean column
};

struct GridColumn {
    int width = -1; // pixels; -1: the default width
    GridAlignment alignment = GridAlignment::Left;
    bool boolean = false; // cells show a check box instead of text
};

class GridData {
public:
    int rows() const { return static_cast<int>(cells_.size()); }
    int cols() const { return static_cast<int>(columns_.size()); }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    // Changing a count adds empty rows or columns at the end or drops the
    // last ones; the other cells keep their contents.
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int rows) { fixedRows_ = rows; }
    void setFixedCols(int cols) { fixedCols_ = cols; }

    bool contains(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols(); }
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    GridCell& cell(int row, int col) { return cells_[Index(row)][Index(col)]; }
    const GridCell& cell(int row, int col) const { return cells_[Index(row)][Index(col)]; }
    GridColumn& column(int col) { return columns_[Index(col)]; }
    const GridColumn& column(int col) const { return columns_[Index(col)]; }
    int rowHeight(int row) const { return rowHeights_[Index(row)]; } // -1: default
    void setRowHeight(int row, int height) { rowHeights_[Index(row)] = height; }

    // The alignment a cell's text is drawn with.
    GridAlignment alignment(int row, int col) const;

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    std::vector<std::vector<GridCell>> cells_;
    std::vector<GridColumn> columns_;
    std::vector<int> rowHeights_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

// Where rows and columns stand on the screen: the fixed ones at the top and
// left, the others behind them moved by the scroll offsets. All in pixels of
// the grid's drawing area; -1 for no row or column.
class GridGeometry {
public:
    GridGeometry(const GridData& data, int defaultColWidth, int defaultRowHeight, int scrollX, int scrollY)
        : data_(data), defaultColWidth_(defaultColWidth), defaultRowHeight_(defaultRowHeight), scrollX_(scrollX),
          scrollY_(scrollY)
    {
    }

    int colWidth(int col) const;
    int rowHeight(int row) const;
    int fixedWidth() const;  // the fixed columns together
    int fixedHeight() const; // the fixed rows together
    int scrollingWidth() const;
    int scrollingHeight() const;

    int colX(int col) const;
    int rowY(int row) const;
    int colAt(int x) const;
    int rowAt(int y) const;

private:
    struct Axis {
        int count;
        int fixed;
        int scroll;
        std::function<int(int)> size;

        int length(int from, int to) const;
        int position(int index) const;
        int indexAt(int pos) const;
    };
    Axis columns() const;
    Axis rows() const;

    const GridData& data_;
    int defaultColWidth_;
    int defaultRowHeight_;
    int scrollX_;
    int scrollY_;
};

} // namespace zorv
