// A picture of the main window on the Feeds screen, for the eye:
// build/screenshots/feeds_screen.png (and feeds_screen_english.png, the same
// feed in English units with the decimal comma).
#include "feeds_screen_fixture.h"

#include "common/screenshot.h"

namespace zorv::testing {
namespace {

using FeedsScreenshot = FeedsScreenTest;

TEST_F(FeedsScreenshot, TheFeedsScreenShowingAFeed)
{
    startOnFeeds("Alfalfa hay");
    window->resize(1100, 760);
    FeedClass& alfalfa = feed("Alfalfa hay");
    alfalfa.IntRefNum = "1-00-063";
    alfalfa.Cost = 185;
    alfalfa.Pasture = true;
    alfalfa.HomeGrown = true;
    sim.SimulationName = "Maple Ridge Dairy";
    window->SetCaption("Zorvan - Maple Ridge Dairy.zsim");
    screen().refresh();
    EXPECT_EQ(cell(kFeedNameRow), "Alfalfa hay");
    SaveScreenshot(*window, QStringLiteral("feeds_screen.png"), 20);

    sim.EuropeSettings = 1;
    window->MoveTo("Parameters");
    window->MoveTo("Feeds");
    window->MoveTo("Units");
    choose("Corn silage (M)");
    EXPECT_EQ(grid().text(3, 0), "Cost ($/English Ton)");
    SaveScreenshot(*window, QStringLiteral("feeds_screen_english.png"), 20);
}

} // namespace
} // namespace zorv::testing
