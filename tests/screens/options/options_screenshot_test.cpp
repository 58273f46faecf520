// Pictures of the Options screen's four tabs in the main window, for the
// eye: build/screenshots/options_*.png.
#include "screens/options/options_screen.h"

#include "shell/shell_fixture.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>

namespace zorv::testing {
namespace {

using OptionsScreenshot = ShellTest;

TEST_F(OptionsScreenshot, TheFourTabs)
{
    factories.options = MakeOptionsScreen;
    start();
    sim.SimulationName = "Maple Ridge Dairy";
    sim.ShowAdvancedOptions = true;
    sim.GroupReportComponents = 1 | 8 | 32;
    sim.HerdReportComponents = 1 | 4;
    sim.FeedLibraries.push_back({"Ridge forages 2024", "Ridge Forages.mdb", sim.DocumentsFolder + "/Libraries", ""});
    window->resize(1100, 760);
    window->MoveTo("Options");
    ASSERT_TRUE(sim.OnOptionsScreen);
    QDir().mkpath(QStringLiteral(ZORV_SCREENSHOT_DIR));
    const char* names[] = {"summary_results", "reports", "feed_libraries", "miscellaneous"};
    for (int tab = 0; tab < 4; ++tab) {
        window->ScreenOf(ScreenKind::Options).selectTab(tab);
        QTest::qWait(30);
        const QImage picture = window->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                colours.insert(picture.pixel(x, y));
        EXPECT_GT(colours.size(), 10) << names[tab];
        EXPECT_TRUE(picture.save(QStringLiteral(ZORV_SCREENSHOT_DIR "/options_%1.png").arg(QLatin1String(names[tab]))));
    }
}

} // namespace
} // namespace zorv::testing
