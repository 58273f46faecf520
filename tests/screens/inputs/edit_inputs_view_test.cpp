// The Edit Inputs window without its widgets: its two questions, how a grid
// lays out its cells, and how the two grids share the window's height.
#include "screens/inputs/edit_inputs_view.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorv::inputs {
namespace {

TEST(EditInputsView, TheQuestionsAskOKOrCancel)
{
    const MessageRequest fontSize = FontSizeQuestion();
    EXPECT_EQ(fontSize.text,
              "Warning :  The simulation data must be updated before changing the font size.  Continue?");
    EXPECT_EQ(fontSize.title, "Update Data");
    const MessageRequest cancel = CancelQuestion();
    EXPECT_EQ(cancel.text, "Exit without saving changes?");
    EXPECT_EQ(cancel.title, "Cancel Changes?");
    for (const MessageRequest& question : {fontSize, cancel}) {
        EXPECT_EQ(question.icon, MessageIcon::Question);
        EXPECT_EQ(question.buttons, MessageButtons::OKCancel);
        EXPECT_EQ(question.defaultButton, 1);
    }
}

// The header row and the name column stay put once data stands beside them;
// the columns get room to spare once there are rows of data.
TEST(EditInputsView, HowAGridLaysOutItsCells)
{
    const struct {
        int rows;
        int cols;
        CellsLayout layout;
    } cases[] = {
        {1, 1, {0, 0, false}},
        {1, 49, {0, 1, false}},
        {2, 1, {1, 0, true}},
        {4, 89, {1, 1, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        EditedCells cells;
        cells.reset(c.rows, c.cols);
        const CellsLayout layout = LayoutOf(cells);
        EXPECT_EQ(layout.fixedRows, c.layout.fixedRows);
        EXPECT_EQ(layout.fixedCols, c.layout.fixedCols);
        EXPECT_EQ(layout.spareRoom, c.layout.spareRoom);
    }
}

// A window 600 pixels high: each grid at most 0.3 × 600 = 180, the gap
// 0.05 × 600 = 30. Groups: header 20 twice, rows 3 × 18 = 54, frame 2: 96.
// Feeds: header 20 once, rows 40 × 18 = 720, frame 2 + a scroll bar of 16:
// 758, held to 180.
TEST(EditInputsView, TheGridsShareTheWindowsHeight)
{
    const struct {
        int window;
        GridRows groups;
        GridRows feeds;
        GridPlacement placement;
    } cases[] = {
        {600, {20, 54, 2}, {20, 720, 18}, {96, 180, 30}},
        {600, {20, 400, 2}, {20, 36, 18}, {180, 74, 30}},
        // 0.3 × 537 = 161.1 and 0.05 × 537 = 26.85 are cut to whole pixels.
        {537, {20, 100, 2}, {20, 200, 18}, {142, 161, 26}},
        // Rows past any int's range are held all the same.
        {1000, {30, std::numeric_limits<std::int64_t>::max() / 2, 2}, {30, 0, 2}, {300, 32, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const GridPlacement placement = PlaceGrids(c.window, c.groups, c.feeds);
        EXPECT_EQ(placement.groupHeight, c.placement.groupHeight);
        EXPECT_EQ(placement.feedHeight, c.placement.feedHeight);
        EXPECT_EQ(placement.gap, c.placement.gap);
    }
}

} // namespace
} // namespace zorv::inputs
