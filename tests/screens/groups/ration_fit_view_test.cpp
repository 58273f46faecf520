// Fitting the ration grid to its width, with a measure of 7 pixels a
// character at 8.25 points (one less a point below).
#include "screens/groups/ration_fit_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorv::testing {
namespace {

int FixedPitch(const std::string& text, double points)
{
    const int perCharacter = 7 - static_cast<int>(kRationGridFontSize - points + 0.5);
    return static_cast<int>(text.size()) * perCharacter;
}

TEST(RationFit, WideEnoughTheNamesTakeTheRoom)
{
    // "Corn silage   " 14 × 7 = 98; "0000.000" 56 (wider than "kg/d   ");
    // "% Total     " 84.
    const RationFit fit = FitRationGrid({400, "Corn silage", "kg/d"}, FixedPitch);
    EXPECT_EQ(fit.fontSize, kRationGridFontSize);
    EXPECT_EQ(fit.columnWidths, (std::array<int, 3>{400 - 56 - 84, 56, 84}));
}

TEST(RationFit, TheFontStepsDownToFit)
{
    // At 8.25: 98 + 56 + 84 = 238 > 200; at 7.25 (6 a character, three
    // blanks after "% Total"): 84 + 48 + 60 = 192.
    const RationFit fit = FitRationGrid({200, "Corn silage", "kg/d"}, FixedPitch);
    EXPECT_EQ(fit.fontSize, 7.25);
    EXPECT_EQ(fit.columnWidths, (std::array<int, 3>{200 - 48 - 60, 48, 60}));
}

TEST(RationFit, TheFontNeverFallsBelowItsFloorAndNoColumnVanishes)
{
    const std::string longName(200, 'x');
    for (int width : {300, 100, 20, 0, -50}) {
        const RationFit fit = FitRationGrid({width, longName, "lb/d"}, FixedPitch);
        EXPECT_GE(fit.fontSize, kRationGridFontFloor) << width;
        for (int w : fit.columnWidths)
            EXPECT_GT(w, 0) << width;
        // The narrowest is room for "0.000" at the floor: 5 × 5 = 25.
        for (int w : fit.columnWidths)
            EXPECT_GE(w, 25) << width;
    }
    // 300 wide: at 6.25 the name alone is 203 × 5 = 1015; the quantity and
    // share columns keep 40 and 50, the name gets the rest.
    const RationFit fit = FitRationGrid({300, longName, "lb/d"}, FixedPitch);
    EXPECT_EQ(fit.fontSize, kRationGridFontFloor);
    EXPECT_EQ(fit.columnWidths, (std::array<int, 3>{300 - 40 - 50, 40, 50}));
}

TEST(RationFit, NoFeedsAtAll)
{
    const RationFit fit = FitRationGrid({300, "", "kg/d"}, FixedPitch);
    EXPECT_EQ(fit.fontSize, kRationGridFontSize);
    EXPECT_GT(fit.columnWidths[0], 0);
}

// The grid may go down to four header rows, 80, never below what all its
// rows need inside its frame (two frame widths and 4 pixels): rows 20 + 18
// x 4 = 92, frame 2 x 1 + 4 = 6, so 98 with four feeds; 44 with none.
TEST(RationFit, TheGridsLeastHeight)
{
    struct HeightCase {
        int frame;
        std::vector<int> rows;
        int least;
    };
    const HeightCase cases[] = {
        {1, {20, 18, 18, 18, 18}, 80},
        {1, {20, 18}, 44},
        {2, {16, 16, 16, 16, 16}, 64},
        {0, {}, 0},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.rows.size());
        EXPECT_EQ(LeastRationGridHeight(c.frame, c.rows), c.least);
    }
}

} // namespace
} // namespace zorv::testing
