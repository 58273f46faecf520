// Pictures of the Options screen's four tabs in the main window, for the
// eye: build/screenshots/options_*.png.
#include "screens/options/options_screen.h"

#include "common/screenshot.h"
#include "shell/shell_fixture.h"

namespace zorv::testing {
namespace {

using OptionsScreenshot = ShellTest;

// The settings are chosen to give every tab something to show. The fixed window size keeps the
// pictures alike from run to run. Tab i is saved under names[i], so the names follow the tab
// order.
TEST_F(OptionsScreenshot, TheFourTabs)
{
    factories.options = MakeOptionsScreen;
    start();
    sim.SimulationName = "Maple Ridge Dairy";
    sim.ShowAdvancedOptions = true;
    // Ticks group items at bits 0, 3 and 5.
    sim.GroupReportComponents = 1 | 8 | 32;
    sim.HerdReportComponents = 1 | 4;
    sim.FeedLibraries.push_back({"Ridge forages 2024", "Ridge Forages.mdb", sim.DocumentsFolder + "/Libraries", ""});
    window->resize(1100, 760);
    window->MoveTo("Options");
    ASSERT_TRUE(sim.OnOptionsScreen);
    const char* names[] = {"summary_results", "reports", "feed_libraries", "miscellaneous"};
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(names[tab]);
        window->ScreenOf(ScreenKind::Options).selectTab(tab);
        SaveScreenshot(*window, QStringLiteral("options_%1.png").arg(QLatin1String(names[tab])));
    }
}

} // namespace
} // namespace zorv::testing
