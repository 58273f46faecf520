// Where the grid's rows and columns stand with fixed headings and scrolling,
// and how a changed size keeps the cells.
#include "platform/grid/grid_data.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// Four columns 50, 60, 70, 80 wide and five rows 20 high; one fixed row and
// one fixed column.
GridData Sample()
{
    GridData data;
    data.setRows(5);
    data.setCols(4);
    for (int c = 0; c < 4; ++c)
        data.column(c).width = 50 + 10 * c;
    data.setFixedRows(1);
    data.setFixedCols(1);
    return data;
}

TEST(GridGeometry, FixedCellsStayWhileTheOthersScroll)
{
    const GridData data = Sample();
    const GridGeometry still(data, 64, 20, 0, 0);
    const GridGeometry scrolled(data, 64, 20, 30, 25);
    EXPECT_EQ(still.fixedWidth(), 50);
    EXPECT_EQ(still.fixedHeight(), 20);
    EXPECT_EQ(still.scrollingWidth(), 210);
    EXPECT_EQ(still.scrollingHeight(), 80);
    EXPECT_EQ(still.colX(2), 110);
    EXPECT_EQ(scrolled.colX(0), 0);
    EXPECT_EQ(scrolled.colX(2), 80);
    EXPECT_EQ(scrolled.rowY(0), 0);
    EXPECT_EQ(scrolled.rowY(2), 15);

    struct Hit {
        int x, y, row, col;
    };
    // Scrolled 30 to the left and 25 up: column 1 spans 20..80 but only
    // 50..80 is seen beside the fixed column; row 1 spans -5..15 and is
    // hidden under the heading.
    const Hit hits[] = {
        {10, 10, 0, 0}, {55, 10, 0, 1}, {79, 10, 0, 1}, {80, 10, 0, 2}, {49, 19, 0, 0},
        {55, 20, 2, 1}, {55, 34, 2, 1}, {55, 35, 3, 1}, {229, 60, 4, 3}, {230, 60, 4, -1},
        {55, 74, 4, 1}, {55, 75, -1, 1}, {-1, 5, 0, -1},
    };
    for (const Hit& h : hits) {
        SCOPED_TRACE(std::to_string(h.x) + "," + std::to_string(h.y));
        EXPECT_EQ(scrolled.rowAt(h.y), h.row);
        EXPECT_EQ(scrolled.colAt(h.x), h.col);
    }
}

TEST(GridGeometry, DefaultSizesServeWhereNoneIsSet)
{
    GridData data = Sample();
    data.column(3).width = -1;
    data.setRowHeight(2, 33);
    const GridGeometry geo(data, 64, 20, 0, 0);
    EXPECT_EQ(geo.colWidth(3), 64);
    EXPECT_EQ(geo.rowHeight(2), 33);
    EXPECT_EQ(geo.rowY(3), 73);
}

TEST(GridData, ChangingTheCountsKeepsTheRemainingCells)
{
    GridData data = Sample();
    data.cell(1, 1).text = "Corn";
    data.cell(4, 3).text = "gone";
    data.cell(1, 1).bold = true;
    data.setRows(3);
    data.setCols(6);
    EXPECT_EQ(data.rows(), 3);
    EXPECT_EQ(data.cols(), 6);
    EXPECT_EQ(data.cell(1, 1).text, "Corn");
    EXPECT_TRUE(data.cell(1, 1).bold);
    data.setRows(5);
    EXPECT_TRUE(data.cell(4, 3).text.isEmpty()) << "a dropped row comes back empty";
    EXPECT_EQ(data.column(1).width, 60);
    EXPECT_EQ(data.column(5).width, -1);
}

TEST(GridData, ACellAlignmentOverridesItsColumns)
{
    GridData data = Sample();
    data.column(1).alignment = GridAlignment::Center;
    data.cell(0, 1).hasAlignment = true;
    data.cell(0, 1).alignment = GridAlignment::Left;
    EXPECT_EQ(data.alignment(0, 1), GridAlignment::Left);
    EXPECT_EQ(data.alignment(1, 1), GridAlignment::Center);
}

} // namespace
} // namespace zorv
