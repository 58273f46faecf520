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
// 2800 wide and 1500 high, the label 1100 x 240, the list 3000 x 300:
//   buttons: gap (12000 - 5940) / 4 = 1515, top 8000 - 450 - 200 = 7350;
//   frames: gap (12000 - 7400) / 4 = 1150, top 7350 - 225 - 1500 = 5625;
//   inner tabs: top 1100 s + 240 + 500, height (5625 - (1100 s + 240) - 500) x 0.95,
//   width 11800, left 100; the label ends 300 s above them.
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
    in.scale = 0.75; // a screen 1100 pixels wide
    const LeastCostLayout out = LayOutLeastCostTab(in);
    EXPECT_DOUBLE_EQ(out.buttons[0].left, 1515);
    EXPECT_DOUBLE_EQ(out.buttons[1].left, 1515 + 1980 + 1515);
    EXPECT_DOUBLE_EQ(out.buttons[2].left, 1515 + 2 * (1980 + 1515));
    EXPECT_DOUBLE_EQ(out.buttons[2].top, 7350);
    EXPECT_DOUBLE_EQ(out.frames[0].left, 1150);
    EXPECT_DOUBLE_EQ(out.frames[1].left, 1150 + 2400 + 1150);
    EXPECT_DOUBLE_EQ(out.frames[2].left, 1150 + 2400 + 1150 + 2200 + 1150);
    EXPECT_DOUBLE_EQ(out.frames[1].top, 5625);
    EXPECT_DOUBLE_EQ(out.innerTabs.top, 825 + 240 + 500);
    EXPECT_DOUBLE_EQ(out.innerTabs.height, (5625 - 1065 - 500) * 0.95);
    EXPECT_DOUBLE_EQ(out.innerTabs.width, 11800);
    EXPECT_DOUBLE_EQ(out.innerTabs.top - out.label.bottom(), 225);
    EXPECT_DOUBLE_EQ(out.combo.left, 240 + 1100 + 100);
    EXPECT_DOUBLE_EQ(out.combo.top, out.label.top);
    EXPECT_DOUBLE_EQ(out.progress.left, 240 + 1100 + 100 + 3000 + 50);
    EXPECT_DOUBLE_EQ(out.progress.right(), 12000 - 50);
    EXPECT_DOUBLE_EQ(out.progress.bottom(), out.innerTabs.top - 50);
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
