#include "core/shared_height.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(SharedHeight, TwoGridsShareTheRoom)
{
    const struct {
        const char* what;
        int room, firstNeeds, secondNeeds, least;
        int first, second;
    } cases[] = {
        // Both fit (100 + 150 of 600): the first shows its rows, the second
        // the rest, 350 of 150 needed.
        {"both fit", 600, 100, 150, 20, 100, 500},
        // Neither fits (400 + 500 of 600): half each.
        {"neither fits", 600, 400, 500, 20, 300, 300},
        // The second is short (100): the first takes 600 - 100 = 500 of its 700.
        {"the second is short", 600, 700, 100, 20, 500, 100},
        // The first is short (100): it keeps 100; the second has 500 of its 900.
        {"the first is short", 600, 100, 900, 20, 100, 500},
        // No room: each keeps the least height.
        {"no room", 30, 100, 100, 20, 20, 20},
        // The first needs less than the least height: the least.
        {"a first of one row", 600, 10, 900, 20, 20, 580},
        // The second needs less than the least height: the first leaves it
        // that, 600 - 20 = 580.
        {"a second of one row", 600, 900, 10, 20, 580, 20},
    };
    for (const auto& c : cases) {
        const SharedHeight heights = ShareHeight(c.room, c.firstNeeds, c.secondNeeds, c.least);
        EXPECT_EQ(heights.first, c.first) << c.what;
        EXPECT_EQ(heights.second, c.second) << c.what;
    }
}

} // namespace
} // namespace zorv
