#include "screens/feeds/mix_feeds_layout_view.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

void ExpectPlace(const MixFrameRect& r, int left, int top, int width, int height, const char* frame)
{
    EXPECT_EQ(r.left, left) << frame;
    EXPECT_EQ(r.top, top) << frame;
    EXPECT_EQ(r.width, width) << frame;
    EXPECT_EQ(r.height, height) << frame;
}

// A room of 1000 x 700 with margins of 10. Across: 1000 - 3 x 10 = 970 for
// the columns, 0.4 x 970 = 388 on the left, 582 on the right from 408.
// Down on the left: 700 - 3 x 10 = 670, the commands 0.426 x 670 = 285.4,
// so 285, the feeds 385 from 305. On the right: 700 - 4 x 10 = 660, the
// quantities 0.661 x 660 = 436.3, so 436, the averages 0.242 x 660 = 159.7,
// so 160 from 456, Return the other 64 from 626. Every frame ends a margin
// from the room's edge.
TEST(MixFeedsLayout, TheFramesTakeTheRoom)
{
    const MixFramePlaces places = PlaceMixFrames(1000, 700, 10);
    ExpectPlace(places.commands, 10, 10, 388, 285, "commands");
    ExpectPlace(places.feeds, 10, 305, 388, 385, "feeds");
    ExpectPlace(places.quantities, 408, 10, 582, 436, "quantities");
    ExpectPlace(places.averages, 408, 456, 582, 160, "averages");
    ExpectPlace(places.returnFrame, 408, 626, 582, 64, "return");
}

// No room at all: the frames stand at the margins, with no size.
TEST(MixFeedsLayout, ARoomTooSmall)
{
    const MixFramePlaces places = PlaceMixFrames(20, 20, 10);
    for (const MixFrameRect& r :
         {places.commands, places.feeds, places.quantities, places.averages, places.returnFrame}) {
        EXPECT_EQ(r.width, 0);
        EXPECT_GE(r.height, 0);
    }
}

} // namespace
} // namespace zorv
