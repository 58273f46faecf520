// A picture of the main window on the Feeds screen, for the eye:
// build/screenshots/feeds_screen.png (and feeds_screen_english.png, the same
// feed in English units with the decimal comma).
#include "feeds_screen_fixture.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>

namespace zorv::testing {
namespace {

using FeedsScreenshot = FeedsScreenTest;

void SavePicture(QWidget& window, const char* file)
{
    QTest::qWait(50);
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20) << "not a blank window";
    QDir().mkpath(QStringLiteral(ZORV_SCREENSHOT_DIR));
    ASSERT_TRUE(picture.save(QStringLiteral(ZORV_SCREENSHOT_DIR "/") + QString::fromLatin1(file)));
}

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
    SavePicture(*window, "feeds_screen.png");

    sim.EuropeSettings = 1;
    window->MoveTo("Parameters");
    window->MoveTo("Feeds");
    window->MoveTo("Units");
    choose("Corn silage (M)");
    EXPECT_EQ(grid().text(3, 0), "Cost ($/English Ton)");
    SavePicture(*window, "feeds_screen_english.png");
}

} // namespace
} // namespace zorv::testing
