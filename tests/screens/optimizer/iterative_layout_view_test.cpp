#include "screens/optimizer/iterative_layout_view.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// A page of 12000 x 9000 twips, the label 1100 x 240, the list 3000 x 300,
// the feed ranges needing 2000 (at least 900), the constraints 3000, Cancel
// 1200 x 400, the buttons 1980 x 450, the progress bar 300 high; the margin
// 120.
IterativeLayoutInput Page(bool searching)
{
    IterativeLayoutInput in;
    in.pageWidth = 12000;
    in.pageHeight = 9000;
    in.labelWidth = 1100;
    in.labelHeight = 240;
    in.comboWidth = 3000;
    in.comboHeight = 300;
    in.feedGridHeight = 2000;
    in.minimumGridHeight = 900;
    in.constraintGridHeight = 3000;
    in.cancelWidth = 1200;
    in.cancelHeight = 400;
    in.buttonWidth = 1980;
    in.buttonHeight = 450;
    in.progressHeight = 300;
    in.searching = searching;
    return in;
}

// No search: the lower block, max(1020, 0.2 x 9000, 600 + 450) = 1800
// high, ends a margin above the page's foot, at 8880, so starts at 7080;
// the list from 120 + 1980 + 120 = 2220 to 12000 - 120, its caption 240 + 25
// above it at 6815. The feed ranges start under their caption at 120 + 300
// + 120 + 240 + 50 = 830; down to 6815 - 120 lie 5455 for both grids, the
// constraints' caption and the gap under it (120 + 240 + 50): the ranges
// keep their 2000, the constraints take 3455, from 830 + 2000 + 120 + 240 +
// 50 = 3240.
TEST(IterativeLayout, TheGridsTakeTheRoomBetweenTheGroupAndTheList)
{
    const IterativeLayout out = LayOutIterativeTab(Page(false));
    EXPECT_DOUBLE_EQ(out.groupLabel.left, 120);
    EXPECT_DOUBLE_EQ(out.groups.left, 120 + 1100 + 100);
    EXPECT_DOUBLE_EQ(out.run.top, 7080);
    EXPECT_DOUBLE_EQ(out.reset.top, 7680);
    EXPECT_DOUBLE_EQ(out.list.left, 2220);
    EXPECT_DOUBLE_EQ(out.list.right(), 11880);
    EXPECT_DOUBLE_EQ(out.list.bottom(), 8880);
    EXPECT_DOUBLE_EQ(out.listLabel.top, 6815);
    EXPECT_DOUBLE_EQ(out.feeds.left, 120);
    EXPECT_DOUBLE_EQ(out.feeds.width, 11760);
    EXPECT_DOUBLE_EQ(out.feeds.top, 830);
    EXPECT_DOUBLE_EQ(out.feeds.height, 2000);
    EXPECT_DOUBLE_EQ(out.constraints.top, 3240);
    EXPECT_DOUBLE_EQ(out.constraints.height, 3455);
    EXPECT_DOUBLE_EQ(out.constraints.bottom(), out.listLabel.top - 120);
    EXPECT_DOUBLE_EQ(out.constraints.width, 11760);
}

// A search: the progress bar along the foot from 9000 - 120 - 300 = 8580,
// the block a margin above it, from 6660, its caption at 6395; Cancel 400
// high a margin under the constraints and above the caption: the grids have
// 6395 - 120 - 520 - 410 - 830 = 4515, the constraints 2515 of it.
TEST(IterativeLayout, ASearchMakesRoomForCancelAndTheProgressBar)
{
    const IterativeLayout out = LayOutIterativeTab(Page(true));
    EXPECT_DOUBLE_EQ(out.progress.top, 8580);
    EXPECT_DOUBLE_EQ(out.progress.width, 11760);
    EXPECT_DOUBLE_EQ(out.list.bottom(), 8580 - 120);
    EXPECT_DOUBLE_EQ(out.listLabel.top, 6395);
    EXPECT_DOUBLE_EQ(out.feeds.height, 2000);
    EXPECT_DOUBLE_EQ(out.constraints.height, 2515);
    EXPECT_DOUBLE_EQ(out.cancel.top, out.constraints.bottom() + 120);
    EXPECT_DOUBLE_EQ(out.cancel.bottom(), 6395 - 120);
    EXPECT_DOUBLE_EQ(out.cancel.left, (12000 - 1200) / 2);
}

} // namespace
} // namespace zorv
