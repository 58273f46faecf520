// A picture of the main window with the program tree and the Parameters
// screen of a small herd, for the eye: build/screenshots/main_window.png.
#include "common/screenshot.h"
#include "core/default_simulation.h"
#include "shell/about_box.h"
#include "shell/create_group_dialog.h"
#include "shell/parameters_screen.h"
#include "shell/program_texts.h"
#include "shell/shell_fixture.h"
#include "shell/web_update_window.h"

namespace zorv::testing {
namespace {

using ScreenshotTest = ShellTest;

TEST_F(ScreenshotTest, MainWindowWithTreeAndParameters)
{
    // start() comes first: every later step reads or fills the fixture's sim and window.
    start();
    // A small dairy herd: three groups, three feeds and a mix.
    sim.AnimalGroupsCollection.clear();
    // Each group gets the same size and feeding days (64 head, 120 days) and is keyed in the
    // collection by its own name, so the tree lists it under that name.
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
    // Each mix feed is marked MixFeed with its share (0.6 and 0.4, adding up to 1.0) and is added
    // both to the mix's own list and to the simulation's feeds.
    for (auto [name, share] : {std::pair{"Soybean meal (M)", 0.6f}, std::pair{"Corn grain (M)", 0.4f}}) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        feed->MixFeed = true;
        feed->MixPercent = share;
        mix->MixFeeds.add(name, feed);
        sim.FeedsCollection.add(name, feed);
    }
    sim.MixesCollection.add(mix->MixName, mix);
    // Names one of the groups added above, so the Parameters screen opens on it.
    sim.CurrentGroupName = "High producers";
    sim.SimulationName = "Maple Ridge Dairy";
    // The two comment lines are joined with "\r\n".
    sim.SimulationComments =
        "Spring rations for the milking herd.\r\nForage analyses from the March samples.";
    window->SetCaption("Zorvan - Maple Ridge Dairy.zsim");
    window->resize(1100, 760);
    // The tree and the Parameters screen are set up only after the simulation is filled, so they
    // show this herd rather than the default one.
    window->SetUpTree();
    window->parameters().SetUp();
    window->SetStatusBar("", "");
    SaveScreenshot(*window, QStringLiteral("main_window.png"), 20);
}

// The small windows, for the eye as well.
TEST_F(ScreenshotTest, SmallWindows)
{
    start();
    // Set before the About box is built, so the box has the disclaimer text to show.
    sim.DisclaimerText = kDisclaimerText;
    AboutBox about(context, *window, {});
    about.show();
    SaveScreenshot(about, QStringLiteral("about_box.png"));

    CreateGroupDialog create(context, *window, window->parameters());
    create.show();
    SaveScreenshot(create, QStringLiteral("create_group.png"));

    WebUpdateParameters parameters;
    parameters.server = QUrl(QString::fromLatin1(kStandardUpdateServer)); // asks no network
    parameters.remoteFile = QStringLiteral("/download/zorv_setup.zip");
    // The update folder lies inside the test's own scratch folder.
    parameters.localFolder = folder.filePath(QStringLiteral("update"));
    // The listed version is one step past the installed one.
    parameters.listedVersion = QStringLiteral("1.0.19");
    parameters.installedVersion = QStringLiteral("1.0.18");
    WebUpdateWindow update(context, *window, parameters, false);
    update.show();
    SaveScreenshot(update, QStringLiteral("web_update.png"));
}

} // namespace
} // namespace zorv::testing
