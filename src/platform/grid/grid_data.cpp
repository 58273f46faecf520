#include "platform/grid/grid_data.h"

#include <algorithm>

namespace zorv {

void GridData::setRows(int rows)
{
    rows = std::max(rows, 0);
    cells_.resize(Index(rows), std::vector<GridCell>(Index(cols())));
    rowHeights_.resize(Index(rows), -1);
}

void GridData::setCols(int cols)
{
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

int GridGeometry::fixedCols() const
{
    return std::min(data_.fixedCols(), data_.cols());
}

int GridGeometry::fixedRows() const
{
    return std::min(data_.fixedRows(), data_.rows());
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
    int width = 0;
    for (int c = 0; c < fixedCols(); ++c)
        width += colWidth(c);
    return width;
}

int GridGeometry::fixedHeight() const
{
    int height = 0;
    for (int r = 0; r < fixedRows(); ++r)
        height += rowHeight(r);
    return height;
}

int GridGeometry::scrollingWidth() const
{
    int width = 0;
    for (int c = fixedCols(); c < data_.cols(); ++c)
        width += colWidth(c);
    return width;
}

int GridGeometry::scrollingHeight() const
{
    int height = 0;
    for (int r = fixedRows(); r < data_.rows(); ++r)
        height += rowHeight(r);
    return height;
}

int GridGeometry::colX(int col) const
{
    int x = 0;
    if (col < fixedCols()) {
        for (int c = 0; c < col; ++c)
            x += colWidth(c);
        return x;
    }
    x = fixedWidth() - scrollX_;
    for (int c = fixedCols(); c < col; ++c)
        x += colWidth(c);
    return x;
}

int GridGeometry::rowY(int row) const
{
    int y = 0;
    if (row < fixedRows()) {
        for (int r = 0; r < row; ++r)
            y += rowHeight(r);
        return y;
    }
    y = fixedHeight() - scrollY_;
    for (int r = fixedRows(); r < row; ++r)
        y += rowHeight(r);
    return y;
}

int GridGeometry::colAt(int x) const
{
    if (x < 0)
        return -1;
    int left = 0;
    for (int c = 0; c < fixedCols(); ++c) {
        left += colWidth(c);
        if (x < left)
            return c;
    }
    left -= scrollX_;
    for (int c = fixedCols(); c < data_.cols(); ++c) {
        left += colWidth(c);
        if (x < left)
            return c;
    }
    return -1;
}

int GridGeometry::rowAt(int y) const
{
    if (y < 0)
        return -1;
    int top = 0;
    for (int r = 0; r < fixedRows(); ++r) {
        top += rowHeight(r);
        if (y < top)
            return r;
    }
    top -= scrollY_;
    for (int r = fixedRows(); r < data_.rows(); ++r) {
        top += rowHeight(r);
        if (y < top)
            return r;
    }
    return -1;
}

} // namespace zorv
