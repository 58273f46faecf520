// A picture of the main window on the Mix Feeds screen, for the eye:
// build/screenshots/mix_feeds_screen.png (the mix "TMR" with a cell lit) and
// mix_feeds_screen_english.png (English units, a long feed name).
#include "mix_feeds_fixture.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>

namespace zorv::testing {
namespace {

using MixFeedsScreenshot = MixFeedsScreenTest;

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
    SavePicture(*window, "mix_feeds_screen.png");

    press("cmdReturn");
    window->MoveTo("Units");
    RenameFeed(sim, "Corn silage (M)", "Corn Sil. 40% GR - Medium grnd, processed (M)");
    click("cmdGoToMixes");
    EXPECT_EQ(qty(0, 1), "lb (DM)");
    SavePicture(*window, "mix_feeds_screen_english.png");
}

} // namespace
} // namespace zorv::testing
