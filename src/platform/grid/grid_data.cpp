/*
 * Keeps a grid's cell matrix, column settings and row heights, and turns row and column indexes
 * into pixel positions and back. GridData resizes its vectors together, so the cell matrix stays
 * rows by columns and there is one height per row. GridGeometry reads a GridData along with
 * default sizes and scroll offsets. It builds one Axis per direction so that rows and columns
 * share the position and hit-test code. Each query sums sizes again, with nothing cached.
 */
#include "platform/grid/grid_data.h"

#include <algorithm>

namespace zorv {

void GridData::setRows(int rows)
{
    // A negative count becomes 0. New rows get one default cell per column and height -1, which
    // means the default height.
    rows = std::max(rows, 0);
    cells_.resize(Index(rows), std::vector<GridCell>(Index(cols())));
    rowHeights_.resize(Index(rows), -1);
}

void GridData::setCols(int cols)
{
    // Every existing row is resized as well, so each row has exactly cols() cells.
    cols = std::max(cols, 0);
    columns_.resize(Index(cols));
    for (auto& row : cells_)
        row.resize(Index(cols));
}

GridAlignment GridData::alignment(int row, int col) const
{
    const GridCell& c = cell(row, col);
    return c.hasAlignment ? c.alignment : column(col).alignment;
}

// Positions along one axis: the first `fixed` items stand still from 0 on,
// the others follow them moved back by the scroll offset.
GridGeometry::Axis GridGeometry::columns() const
{
    return Axis{data_.cols(), std::min(data_.fixedCols(), data_.cols()), scrollX_,
                [this](int col) { return colWidth(col); }};
}

GridGeometry::Axis GridGeometry::rows() const
{
    return Axis{data_.rows(), std::min(data_.fixedRows(), data_.rows()), scrollY_,
                [this](int row) { return rowHeight(row); }};
}

int GridGeometry::Axis::length(int from, int to) const
{
    int total = 0;
    for (int i = from; i < to; ++i)
        total += size(i);
    return total;
}

int GridGeometry::Axis::position(int index) const
{
    if (index < fixed)
        return length(0, index);
    // With sizes of 50, fixed 1 and scroll 30, index 0 is at 0 and index 2 is at 50 - 30 + 50 =
    // 70.
    return length(0, fixed) - scroll + length(fixed, index);
}

int GridGeometry::Axis::indexAt(int pos) const
{
    if (pos < 0)
        return -1;
    int end = 0;
    for (int i = 0; i < fixed; ++i) {
        end += size(i);
        if (pos < end)
            return i;
    }
    // The scrolling items start scroll pixels before the end of the fixed part, so items scrolled
    // under it are never hit. With sizes of 50, fixed 1 and scroll 30, pos 60 gives end 20, then
    // 70, so the result is item 1.
    end -= scroll;
    for (int i = fixed; i < count; ++i) {
        end += size(i);
        if (pos < end)
            return i;
    }
    return -1;
}

int GridGeometry::colWidth(int col) const
{
    const int width = data_.column(col).width;
    return width >= 0 ? width : defaultColWidth_;
}

int GridGeometry::rowHeight(int row) const
{
    const int height = data_.rowHeight(row);
    return height >= 0 ? height : defaultRowHeight_;
}

int GridGeometry::fixedWidth() const
{
    const Axis axis = columns();
    return axis.length(0, axis.fixed);
}

int GridGeometry::fixedHeight() const
{
    const Axis axis = rows();
    return axis.length(0, axis.fixed);
}

int GridGeometry::scrollingWidth() const
{
    const Axis axis = columns();
    return axis.length(axis.fixed, axis.count);
}

int GridGeometry::scrollingHeight() const
{
    const Axis axis = rows();
    return axis.length(axis.fixed, axis.count);
}

int GridGeometry::colX(int col) const
{
    return columns().position(col);
}

int GridGeometry::rowY(int row) const
{
    return rows().position(row);
}

int GridGeometry::colAt(int x) const
{
    return columns().indexAt(x);
}

int GridGeometry::rowAt(int y) const
{
    return rows().indexAt(y);
}

} // namespace zorv
