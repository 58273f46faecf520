// Pictures of the Reports screen for the eye: the selection view and the
// preview of a report of the five groups, written into $ZORV_SCREENSHOT_DIR
// (or the build's screenshots folder).
#include "reports_screen_fixture.h"

#include <QImage>
#include <QSet>
#include <QTest>

#include <cstdlib>

namespace zorv::testing {
namespace {

QString ScreenshotFolder()
{
    const char* env = std::getenv("ZORV_SCREENSHOT_DIR");
    return env != nullptr && *env != '\0' ? QString::fromLocal8Bit(env) : QStringLiteral(ZORV_SCREENSHOT_DIR);
}

// A picture of the window that is not blank.
void Save(QWidget& window, const QString& name)
{
    QTest::qWait(50);
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 10);
    QDir().mkpath(ScreenshotFolder());
    ASSERT_TRUE(picture.save(QDir(ScreenshotFolder()).filePath(name)));
}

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
    Save(*window, QStringLiteral("reports_selection.png"));

    TickOnly(screen().componentList(), {"Maintenance Requirements"});
    clickButton("cmdPrintPreview");
    ASSERT_TRUE(screen().previewShown());
    Save(*window, QStringLiteral("reports_preview.png"));
    // The herd part: the analysis page.
    const LaidOutDocument* doc = screen().output().shownDocument();
    for (std::size_t p = 0; p < doc->pages.size(); ++p) {
        const auto* line = std::get_if<PlacedLine>(&doc->pages[p].items.front());
        if (line != nullptr && line->text == "Whole Herd Analysis") {
            screen().output().preview()->showPage(static_cast<int>(p) + 1);
            break;
        }
    }
    Save(*window, QStringLiteral("reports_preview_herd.png"));
}

} // namespace
} // namespace zorv::testing
