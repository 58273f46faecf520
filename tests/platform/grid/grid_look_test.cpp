// The grid's look and sizes as the screens' fills use them.
#include "platform/grid/grid.h"

#include "common/widget_test_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace zorv {
namespace {

class GridLook : public ::testing::Test {
protected:
    // 30 rows in a 300 by 150 grid are more than fit, so there is room to scroll. Every cell event
    // raised by the user adds to events.
    void SetUp() override
    {
        grid.resize(300, 150);
        grid.setRows(30);
        grid.setCols(6);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        for (int c = 0; c < 6; ++c)
            grid.setText(0, c, QStringLiteral("Head %1").arg(c));
        for (int r = 1; r < 30; ++r)
            grid.setText(r, 0, QStringLiteral("Feed %1").arg(r));
        QObject::connect(&grid, &Grid::afterEdit, [this] { ++events; });
        QObject::connect(&grid, &Grid::enterCell, [this] { ++events; });
        QObject::connect(&grid, &Grid::leaveCell, [this] { ++events; });
        ASSERT_TRUE(testing::ShowActive(grid));
    }

    Grid grid;
    int events = 0;
};

TEST_F(GridLook, TheFixedColourInUseMakesAnOrdinaryCellLookFixed)
{
    // fixedBackColor reports the colour actually in use, never the 0 that stands for the default.
    const GridColor standard = grid.fixedBackColor();
    EXPECT_NE(standard, 0u) << "the colour in use, not the 0 that stands for the default";
    grid.setCellBackColor(1, 1, 2, 2, grid.fixedBackColor());
    EXPECT_EQ(grid.cellBackColor(2, 2), standard);
    // A cell whose background was never set reads 0.
    EXPECT_EQ(grid.cellBackColor(3, 3), 0u);

    grid.setFixedBackColor(GridRgb(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(grid.fixedBackColor(), 0xE0E0E0u);
    // Setting 0 restores the default fixed colour.
    grid.setFixedBackColor(0);
    EXPECT_EQ(grid.fixedBackColor(), standard);
}

TEST_F(GridLook, FittingAColumnMeasuresEachCellInItsOwnFont)
{
    grid.setText(5, 2, "Dry Matter (% As-Fed)");
    // Only cell 5,2 gets bold 12 point, so autoSize has to measure that cell in its own font to
    // fit the column.
    grid.setCellBold(5, 2, 5, 2, true);
    grid.setCellFontSize(5, 2, 5, 2, 12);
    grid.autoSize(2, 2);
    QFont font(grid.fontName());
    font.setPointSizeF(12);
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance("Dry Matter (% As-Fed)");
    const int fitted = grid.colWidth(2);
    // The fitted width is at least the text width, with at most 10 pixels of padding.
    EXPECT_GE(fitted, text);
    EXPECT_LE(fitted, text + 10);
    grid.autoSize(2, 2, TwipsToPixels(350)); // 350 twips are about 23 pixels
    EXPECT_EQ(grid.colWidth(2), fitted + 23);
    EXPECT_EQ(grid.cellFontSize(5, 2), 12);
    EXPECT_EQ(grid.cellFontSize(4, 2), grid.fontSize());
}

TEST_F(GridLook, RowsFollowTheGridsFontUnlessGivenAHeight)
{
    // With no height set, row 3 follows the grid's font, so a larger font gives a taller row.
    const int small = grid.rowHeight(3);
    grid.setFontSize(14);
    EXPECT_GT(grid.rowHeight(3), small);
    grid.setRowHeight(3, 40);
    EXPECT_EQ(grid.rowHeight(3), 40);
    // -1 clears the set height, and the row goes back to the font-based height that row 4 still
    // has.
    grid.setRowHeight(3, -1);
    EXPECT_EQ(grid.rowHeight(3), grid.rowHeight(4));
}

TEST_F(GridLook, TheUserWidensAColumnByItsBorderInTheHeadingRow)
{
    grid.setColWidth(1, 60);
    const QRect head = grid.cellRect(0, 1);
    // One pixel past the heading cell's right edge is the column border, the place to grab for
    // resizing.
    const QPoint border = grid.viewport()->mapFrom(&grid, QPoint(head.right() + 1, head.center().y()));
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(grid.viewport(), border + QPoint(25, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, border + QPoint(25, 0));
    EXPECT_EQ(grid.colWidth(1), 85);
    // Dragging 25 pixels widens the column from 60 to 85 without raising any edit or cell event.
    EXPECT_EQ(events, 0);
}

TEST_F(GridLook, FixedRowsAndColumnsStayWhileTheRestScrolls)
{
    grid.setFocus();
    const QRect headingBefore = grid.cellRect(0, 1);
    const QRect nameBefore = grid.cellRect(0, 0);
    // Ctrl+End moves to the last cell, 29,5, and scrolls it into view.
    testing::Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), 29);
    EXPECT_EQ(grid.col(), 5);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    // The fixed corner and heading row keep their places while the cells behind them scroll.
    EXPECT_EQ(grid.cellRect(0, 0), nameBefore);
    EXPECT_EQ(grid.cellRect(0, 1).top(), headingBefore.top());
    // The last cell is in sight, clear of the heading row.
    const QRect last = grid.cellRect(29, 5);
    EXPECT_EQ(grid.rowAt(last.center()), 29);
    EXPECT_EQ(grid.colAt(last.center()), 5);
    EXPECT_LE(last.bottom(), grid.viewport()->geometry().bottom());
    // A point on the heading row finds the heading, not the row behind it.
    EXPECT_EQ(grid.rowAt(QPoint(last.center().x(), headingBefore.center().y())), 0);
}

// A one-line grid wider than its room, as the mix averages are: the wheel
// turned over it scrolls it sideways, there being nothing to scroll down.
// A grid with rows to scroll keeps the wheel for them.
TEST(GridWheel, AGridWithNothingBelowScrollsSidewaysWithTheWheel)
{
    // One wheel notch toward the user, a y delta of -120, is sent to the viewport, which handles
    // scrolling.
    const auto turnWheel = [](Grid& grid) {
        const QPointF at = grid.viewport()->rect().center();
        QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &wheel);
    };
    Grid line;
    line.resize(200, 80);
    line.setRows(2);
    // With all rows fixed, there is nothing to scroll vertically, so the vertical maximum is 0.
    line.setFixedRows(2);
    line.setCols(11);
    ASSERT_TRUE(testing::ShowActive(line));
    ASSERT_GT(line.horizontalScrollBar()->maximum(), 0);
    ASSERT_EQ(line.verticalScrollBar()->maximum(), 0);
    // With nothing below to scroll, the wheel scrolls the grid sideways instead.
    turnWheel(line);
    EXPECT_GT(line.horizontalScrollBar()->value(), 0);

    Grid rows;
    rows.resize(200, 80);
    rows.setRows(30);
    rows.setCols(11);
    ASSERT_TRUE(testing::ShowActive(rows));
    // A grid with rows to scroll takes the wheel vertically and leaves the horizontal position
    // alone.
    turnWheel(rows);
    EXPECT_GT(rows.verticalScrollBar()->value(), 0);
    EXPECT_EQ(rows.horizontalScrollBar()->value(), 0);
}

} // namespace
} // namespace zorv
