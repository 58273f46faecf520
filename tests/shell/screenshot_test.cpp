// A picture of the main window with the program tree and the Parameters
// screen of a small herd, for the eye: build/screenshots/main_window.png.
#include "core/default_simulation.h"
#include "shell/about_box.h"
#include "shell/create_group_dialog.h"
#include "shell/parameters_screen.h"
#include "shell/program_texts.h"
#include "shell/web_update_window.h"
#include "shell/shell_fixture.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace zorv::testing {
namespace {

using ScreenshotTest = ShellTest;

TEST_F(ScreenshotTest, MainWindowWithTreeAndParameters)
{
    start();
    // A small dairy herd: three groups, three feeds and a mix.
    sim.AnimalGroupsCollection.clear();
    for (const char* name : {"Fresh cows", "High producers", "Dry cows", "Bred heifers"}) {
        AnimalGroupPtr group = DefaultAnimalGroup(sim.FeedsCollection);
        group->Name = name;
        group->NumberInGroup = 64;
        group->DaysToFeed = 120;
        sim.AnimalGroupsCollection.add(name, group);
    }
    for (const char* name : {"Alfalfa hay, mid bloom", "Soybean meal, 48% CP", "Corn grain, ground"}) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        sim.FeedsCollection.add(name, feed);
    }
    auto mix = std::make_shared<MixClass>();
    mix->MixName = "Protein mix";
    for (auto [name, share] : {std::pair{"Soybean meal (M)", 0.6f}, std::pair{"Corn grain (M)", 0.4f}}) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        feed->MixFeed = true;
        feed->MixPercent = share;
        mix->MixFeeds.add(name, feed);
        sim.FeedsCollection.add(name, feed);
    }
    sim.MixesCollection.add(mix->MixName, mix);
    sim.CurrentGroupName = "High producers";
    sim.SimulationName = "Maple Ridge Dairy";
    sim.SimulationComments =
        "Spring rations for the milking herd.\r\nForage analyses from the March samples.";
    window->SetCaption("Zorvan - Maple Ridge Dairy.zsim");
    window->resize(1100, 760);
    window->SetUpTree();
    window->parameters().SetUp();
    window->SetStatusBar("", "");
    QTest::qWait(50);

    const QImage picture = window->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatio());
    // Not a blank window: the picture holds many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20);

    QDir().mkpath(QStringLiteral(ZORV_SCREENSHOT_DIR));
    const QString file = QStringLiteral(ZORV_SCREENSHOT_DIR "/main_window.png");
    ASSERT_TRUE(picture.save(file));
}

// The small windows, for the eye as well.
TEST_F(ScreenshotTest, SmallWindows)
{
    start();
    QDir().mkpath(QStringLiteral(ZORV_SCREENSHOT_DIR));
    sim.DisclaimerText = kDisclaimerText;
    AboutBox about(context, {});
    about.show();
    QTest::qWait(20);
    EXPECT_TRUE(about.grab().save(QStringLiteral(ZORV_SCREENSHOT_DIR "/about_box.png")));

    CreateGroupDialog create(context, *window, window->parameters());
    create.show();
    QTest::qWait(20);
    EXPECT_TRUE(create.grab().save(QStringLiteral(ZORV_SCREENSHOT_DIR "/create_group.png")));

    WebUpdateParameters parameters;
    parameters.server = QUrl(QString::fromLatin1(kStandardUpdateServer)); // asks no network
    parameters.remoteFile = QStringLiteral("/download/zorv_setup.zip");
    parameters.localFolder = folder.filePath(QStringLiteral("update"));
    parameters.listedVersion = QStringLiteral("1.0.19");
    parameters.installedVersion = QStringLiteral("1.0.18");
    WebUpdateWindow update(context, parameters, false);
    update.show();
    QTest::qWait(20);
    EXPECT_TRUE(update.grab().save(QStringLiteral(ZORV_SCREENSHOT_DIR "/web_update.png")));
}

} // namespace
} // namespace zorv::testing
