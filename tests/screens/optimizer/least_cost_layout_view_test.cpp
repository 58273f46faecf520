#include "screens/optimizer/least_cost_layout_view.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(LeastCostLayout, ScaleByScreenWidth)
{
    const struct {
        int pixels;
        double scale;
    } cases[] = {{1920, 1.0}, {1280, 1.0}, {1279, 0.75}, {1100, 0.75}, {1024, 0.75}, {1023, 0.5}, {800, 0.5}};
    for (const auto& c : cases)
        EXPECT_EQ(LayoutScale(c.pixels), c.scale) << c.pixels;
}

// A page of 12000 x 8000 twips, buttons of 1980 x 450, frames 2400, 2200 and
// 2800 wide and 1500 high, the label 1100 x 240, the list 3000 x 300, the
// margin 120:
//   the top row 300 high: the label at 120 + (300 - 240) / 2 = 150, the list
//   at 120 + 1100 + 100 = 1320, the progress line from 1320 + 3000 + 50 =
//   4370 to 12000 - 120;
//   buttons: top 8000 - 120 - 450 = 7430; frames: top 7430 - 120 - 1500 =
//   5810, the spare 12000 - 4 x 120 - 7400 = 4120, a third to each: 3773.33,
//   3573.33, 4173.33 wide from 120, 4013.33 and 7706.67, ending at 11880;
//   each button in the middle under its frame: 120 + (3773.33 - 1980) / 2;
//   inner tabs: from 120 + 300 + 120 = 540 to 5810 - 120, 11760 wide.
TEST(LeastCostLayout, ControlsOfThePage)
{
    LeastCostLayoutInput in;
    in.pageWidth = 12000;
    in.pageHeight = 8000;
    in.labelWidth = 1100;
    in.labelHeight = 240;
    in.comboWidth = 3000;
    in.comboHeight = 300;
    in.buttonWidth = 1980;
    in.buttonHeight = 450;
    in.frameWidths[0] = 2400;
    in.frameWidths[1] = 2200;
    in.frameWidths[2] = 2800;
    in.frameHeight = 1500;
    const LeastCostLayout out = LayOutLeastCostTab(in);
    EXPECT_DOUBLE_EQ(out.label.left, 120);
    EXPECT_DOUBLE_EQ(out.label.top, 150);
    EXPECT_DOUBLE_EQ(out.combo.left, 1320);
    EXPECT_DOUBLE_EQ(out.combo.top, 120);
    EXPECT_DOUBLE_EQ(out.progress.left, 4370);
    EXPECT_DOUBLE_EQ(out.progress.right(), 12000 - 120);
    EXPECT_DOUBLE_EQ(out.progress.bottom(), 420);
    EXPECT_DOUBLE_EQ(out.frames[0].left, 120);
    EXPECT_DOUBLE_EQ(out.frames[0].width, 2400 + 4120.0 / 3);
    EXPECT_DOUBLE_EQ(out.frames[1].left, 120 + 2400 + 4120.0 / 3 + 120);
    EXPECT_DOUBLE_EQ(out.frames[1].width, 2200 + 4120.0 / 3);
    EXPECT_DOUBLE_EQ(out.frames[2].right(), 11880);
    EXPECT_DOUBLE_EQ(out.frames[1].top, 5810);
    EXPECT_DOUBLE_EQ(out.buttons[0].left, 120 + (2400 + 4120.0 / 3 - 1980) / 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(out.buttons[i].top, 7430) << i;
        EXPECT_DOUBLE_EQ(out.buttons[i].left + 990, out.frames[i].left + out.frames[i].width / 2) << i;
    }
    EXPECT_DOUBLE_EQ(out.innerTabs.left, 120);
    EXPECT_DOUBLE_EQ(out.innerTabs.top, 540);
    EXPECT_DOUBLE_EQ(out.innerTabs.width, 11760);
    EXPECT_DOUBLE_EQ(out.innerTabs.bottom(), 5810 - 120);
}

// Twelve rows of 300 twips with 100 x 0.75 to spare: 3675, unless the inner
// tabs leave less than that: 0.9 x (4000 - 850) = 2835.
TEST(LeastCostLayout, GridHeight)
{
    EXPECT_DOUBLE_EQ(GridHeight(300, 12, 75, 6000), 3675);
    EXPECT_DOUBLE_EQ(GridHeight(300, 12, 75, 4000), 2835);
}

} // namespace
} // namespace zorv
