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

// A window 600 pixels high whose other controls take 150, the gap
// (GridSpacing) at most 6, not 0.05 × 600 = 30: 600 - 150 - 6 = 444 for the
// grids, the most either may take (MaxGridHeight). Groups: header 20 twice, rows
// 3 × 18 = 54, frame 2: 96, kept; the feed grid takes the other 348, though
// its header 20, rows 40 × 18 = 720 and frame with a scroll bar 18 would
// need 758.
TEST(EditInputsView, TheGridsShareTheWindowsHeight)
{
    const struct {
        const char* what;
        int window;
        int controls;
        int mostGap;
        GridRows groups;
        GridRows feeds;
        GridPlacement placement;
    } cases[] = {
        {"few groups", 600, 150, 6, {20, 54, 2}, {20, 720, 18}, {96, 348, 6, 444}},
        // Groups need 2 × 20 + 400 + 2 = 442, feeds 20 + 36 + 18 = 74: the
        // feeds keep theirs, the groups have 444 - 74 = 370.
        {"few feeds", 600, 150, 6, {20, 400, 2}, {20, 36, 18}, {370, 74, 6, 444}},
        // 44 for the grids, less than the least height of each, 2 × 20 + 2.
        {"a low window", 200, 150, 6, {20, 54, 2}, {20, 200, 18}, {42, 42, 6, 44}},
        // The gap is 0.05 × 100 = 5 under its greatest 20; 55 for the grids,
        // the groups need 42, the feeds 22: the feeds keep 22, the groups 33.
        {"the gap's share", 100, 40, 20, {10, 20, 2}, {10, 10, 2}, {33, 22, 5, 55}},
        // Rows past any int's range are held all the same: 792 for the
        // grids; the feeds would need only 32 but keep the least height,
        // 2 × 30 + 2 = 62.
        {"endless rows",
         1000,
         200,
         8,
         {30, std::numeric_limits<std::int64_t>::max() / 2, 2},
         {30, 0, 2},
         {730, 62, 8, 792}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GridPlacement placement = PlaceGrids(c.window, c.controls, c.mostGap, c.groups, c.feeds);
        EXPECT_EQ(placement.groupHeight, c.placement.groupHeight);
        EXPECT_EQ(placement.feedHeight, c.placement.feedHeight);
        EXPECT_EQ(placement.GridSpacing, c.placement.GridSpacing);
        EXPECT_EQ(placement.MaxGridHeight, c.placement.MaxGridHeight);
    }
}

} // namespace
} // namespace zorv::inputs
