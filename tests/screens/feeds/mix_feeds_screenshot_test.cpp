// A picture of the main window on the Mix Feeds screen, for the eye:
// build/screenshots/mix_feeds_screen.png (the mix "TMR" with a cell lit) and
// mix_feeds_screen_english.png (English units, a long feed name).
#include "mix_feeds_fixture.h"

#include "common/screenshot.h"

namespace zorv::testing {
namespace {

using MixFeedsScreenshot = MixFeedsScreenTest;

TEST_F(MixFeedsScreenshot, TheMixFeedsScreenShowingAMix)
{
    startOnFeeds();
    window->resize(1100, 760);
    addStarter();
    feed("Corn silage (M)").DM = 40;
    feed("Corn silage (M)").CP = 8.5f;
    feed("Corn silage (M)").NDF = 42;
    feed("Minerals (M)").DM = 100;
    feed("Minerals (M)").Ca = 20;
    sim.SimulationName = "Maple Ridge Dairy";
    window->SetCaption("Zorvan - Maple Ridge Dairy.zsim");
    click("cmdGoToMixes");
    typeQty(3, 1, QStringLiteral("45"));
    quantities().setFocus();
    quantities().setCurrentCell(2, 1);
    Press(Qt::Key_Right); // lights the as-fed cell
    EXPECT_EQ(qty(5, 1), "95.0000");
    SaveScreenshot(*window, QStringLiteral("mix_feeds_screen.png"), 20);

    press("cmdReturn");
    window->MoveTo("Units");
    RenameFeed(sim, "Corn silage (M)", "Corn Sil. 40% GR - Medium grnd, processed (M)");
    click("cmdGoToMixes");
    EXPECT_EQ(qty(0, 1), "lb (DM)");
    SaveScreenshot(*window, QStringLiteral("mix_feeds_screen_english.png"), 20);
}

} // namespace
} // namespace zorv::testing
