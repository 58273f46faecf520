// Pictures of the Reports screen for the eye: the selection view and the
// preview of a report of the five groups, written into $ZORV_SCREENSHOT_DIR
// (or the build's screenshots folder).
#include "reports_screen_fixture.h"

#include "common/screenshot.h"

#include <QTest>

namespace zorv::testing {
namespace {

TEST_F(ReportsScreenTest, Screenshots)
{
    startOn("five_types_level2.zsim", "Holstein Cows", [this] {
        sim.GroupReportComponents = 1 | (1 << 8);
        sim.HerdReportComponents = 2 | 4;
        sim.DefaultZoom = 60;
    });
    TickOnly(screen().groupList(), {"Holstein Cows", "Angus Steers"});
    window->resize(1100, 760);
    window->show();
    SaveScreenshot(*window, QStringLiteral("reports_selection.png"));

    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    clickButton("cmdPrintPreview");
    ASSERT_TRUE(screen().previewShown());
    SaveScreenshot(*window, QStringLiteral("reports_preview.png"));
    // The herd part: the analysis page.
    const LaidOutDocument* doc = screen().output().shownDocument();
    for (std::size_t p = 0; p < doc->pages.size(); ++p) {
        const auto* line = std::get_if<PlacedLine>(&doc->pages[p].items.front());
        if (line != nullptr && line->text == "Whole Herd Analysis") {
            screen().output().preview()->showPage(static_cast<int>(p) + 1);
            break;
        }
    }
    SaveScreenshot(*window, QStringLiteral("reports_preview_herd.png"));
}

} // namespace
} // namespace zorv::testing
