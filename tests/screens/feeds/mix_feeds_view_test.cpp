// What the Mix Feeds screen decides, without its widgets: the mix shown and
// what the screen is asked to draw, the amounts typed and stored in kg, the
// commands' refusals and questions, the names a mix file gives, and leaving
// the screen or the program.
#include "screens/feeds/mix_feeds_view.h"

#include "fixture_libraries.h"

#include "common/scripted_dialogs.h"
#include "common/simulation_builders.h"
#include "core/entry_messages.h"
#include "core/mix_files.h"
#include "screens/feeds/feeds_texts_view.h"
#include "screens/feeds/library_probe_view.h"
#include "screens/feeds/mix_feeds_texts_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace zorv::testing {
namespace {

using Names = std::vector<std::string>;

// The screen's side: what it was asked to show, in order.
class RecordingHost : public MixFeedsHost {
  public:
    void listMixNames(const std::vector<std::string>& names) override
    {
        comboNames = names;
        calls.push_back("listMixNames");
    }
    void addMixName(const std::string& name) override
    {
        comboNames.push_back(name);
        calls.push_back("addMixName");
    }
    void selectMixName(int index) override
    {
        comboIndex = index;
        calls.push_back("selectMixName");
    }
    void showMix(const MixFeedsListing& shown) override
    {
        listing = shown;
        calls.push_back("showMix");
    }
    void showQuantities() override { calls.push_back("showQuantities"); }
    void showAverages() override { calls.push_back("showAverages"); }
    void browseFeedLibrary(const std::string& mixName) override
    {
        browsed.push_back(mixName);
        if (onBrowse)
            onBrowse(mixName);
    }
    void returnToFeeds() override { returned = true; }

    Names comboNames;
    int comboIndex = -1;
    MixFeedsListing listing;
    Names calls;
    Names browsed;
    std::function<void(const std::string&)> onBrowse;
    bool returned = false;
};

// A plain feed "Hay" and two mixes. "TMR" is a batch of 100 kg DM: 50 kg of
// "Corn silage (M)" at 40 % DM (125 kg as fed) and 50 kg of "Minerals (M)"
// at 100 % DM (50 kg as fed). "New" holds "Oats (M)" at 0 %: not yet a
// valid mix. The Cows feed 1 kg of every feed. The view over it, with
// scripted dialogs and a recording screen.
struct MixScene {
    explicit MixScene(bool metric = true)
    {
        AddTestFeed(sim, "Hay");
        MixClass& tmr = AddTestMix(sim, "TMR");
        tmr.MixTotal = 100;
        for (auto [name, dm, asFed] : {std::tuple{"Corn silage (M)", 40.0f, 125.0f / 175},
                                       std::tuple{"Minerals (M)", 100.0f, 50.0f / 175}}) {
            const FeedPtr feed = AddTestFeed(sim, name, "TMR");
            feed->DM = dm;
            feed->MixPercent = 0.5f;
            feed->MixAFPercent = asFed;
        }
        AddTestMix(sim, "New");
        AddTestFeed(sim, "Oats (M)", "New")->DM = 80;
        FeedEverything(sim, 1.0f, {"Cows"});
        sim.Metric = metric;
    }

    // The screen comes up on the mix named; what it recorded is cleared.
    void showOn(const std::string& mixName)
    {
        view.MixesSetUp();
        if (mixName != sim.CurrentMixName) {
            EXPECT_TRUE(view.ChooseMix(mixName));
        }
        host.calls.clear();
        dialogs.asked.clear();
    }
    Names titles() const
    {
        Names out;
        for (const MessageRequest& m : dialogs.messages())
            out.push_back(m.title);
        return out;
    }
    Names mixNames() const
    {
        Names names;
        for (const auto& entry : sim.MixesCollection.entries())
            names.push_back(entry.key);
        return names;
    }
    float fed(const std::string& feed) const { return sim.AnimalGroupsCollection.at("Cows")->QtyFed.at(feed); }

    Simulation sim;
    ScriptedDialogs dialogs;
    RecordingHost host;
    MixFeedsView view{sim, dialogs, host};
};

TEST(MixFeedsView, TheScreenComesUpOnTheFirstMix)
{
    MixScene scene;
    MixFeedsView& view = scene.view;
    RecordingHost& host = scene.host;
    view.MixesSetUp();
    EXPECT_EQ(host.comboNames, (Names{"TMR", "New"}));
    EXPECT_EQ(host.comboIndex, 0);
    EXPECT_EQ(scene.sim.CurrentMixName, "TMR");
    EXPECT_EQ(host.listing.feedNames, (Names{"Corn silage (M)", "Minerals (M)"}));
    EXPECT_EQ(host.listing.selectedRow, 0);
    EXPECT_EQ(host.calls, (Names{"listMixNames", "selectMixName", "showMix"}));
    ASSERT_TRUE(view.sheet().shown());
    EXPECT_EQ(view.sheet().text(5, kMixAsFedColumn), "175.0000");
    EXPECT_TRUE(view.MixOK("tmr")); // names compare as the collection does
    EXPECT_TRUE(view.averageValues().has_value());

    // Without mixes nothing is shown and no mix is current.
    scene.sim.MixesCollection.clear();
    view.MixesSetUp();
    EXPECT_TRUE(host.comboNames.empty());
    EXPECT_EQ(scene.sim.CurrentMixName, "");
    EXPECT_TRUE(host.listing.feedNames.empty());
    EXPECT_EQ(host.listing.selectedRow, -1);
    EXPECT_FALSE(view.sheet().shown());
    EXPECT_FALSE(view.averageValues().has_value());
    EXPECT_TRUE(scene.dialogs.asked.empty());
}

// An amount typed in either unit system reaches the mix in kg, and every
// group's amount of the mix is split by the new shares.
TEST(MixFeedsView, AnAmountTypedIsStoredInKilograms)
{
    struct Case {
        bool metric;
        const char* typed; // 100 kg of corn silage DM
    };
    for (const Case c : {Case{true, "100"}, Case{false, "220.4623"}}) {
        SCOPED_TRACE(c.metric ? "metric" : "English");
        MixScene scene(c.metric);
        scene.showOn("TMR");
        ASSERT_TRUE(scene.view.AcceptAmount(c.typed));
        scene.view.AmountEntered(2, kMixDryMatterColumn, c.typed);
        // The grid is drawn, the mix stored, then the averages follow.
        EXPECT_EQ(scene.host.calls, (Names{"showQuantities", "showAverages"}));
        // 100 + 50 kg DM: shares of 2/3 and 1/3, by which the Cows' 2 kg of
        // the mix are split.
        const MixClass& tmr = *scene.sim.MixesCollection.at("TMR");
        EXPECT_NEAR(tmr.MixTotal, 150.0f, 1e-3f);
        EXPECT_NEAR(tmr.MixFeeds.at("Corn silage (M)")->MixPercent, 2.0f / 3, 1e-5f);
        EXPECT_NEAR(scene.fed("Corn silage (M)"), 4.0f / 3, 1e-4f);
        EXPECT_NEAR(scene.fed("Minerals (M)"), 2.0f / 3, 1e-4f);
        EXPECT_TRUE(scene.view.MixOK("TMR"));
        EXPECT_TRUE(scene.dialogs.asked.empty());
    }
}

TEST(MixFeedsView, RefusedAmountsAreToldAndChangeNothing)
{
    MixScene scene;
    scene.showOn("TMR");
    for (const char* typed : {"abc", "-1", "10000001"}) {
        SCOPED_TRACE(typed);
        scene.dialogs.asked.clear();
        EXPECT_FALSE(scene.view.AcceptAmount(typed));
        ASSERT_EQ(scene.dialogs.messages().size(), 1u);
        EXPECT_EQ(scene.dialogs.messages()[0].title, kEntryErrorTitle);
        EXPECT_EQ(scene.dialogs.messages()[0].icon, MessageIcon::Critical);
    }
    EXPECT_EQ(scene.dialogs.messages()[0].text, kMixAmountTooLargeText);
    // Names and shares take no typing: nothing is stored from them.
    scene.view.AmountEntered(2, kMixDryMatterShareColumn, "50");
    EXPECT_TRUE(scene.host.calls.empty());
    EXPECT_FLOAT_EQ(scene.sim.MixesCollection.at("TMR")->MixTotal, 100.0f);
}

// From a mix whose shares do not make 100 % the commands that leave it
// refuse with their message and ask nothing else.
TEST(MixFeedsView, AMixThatIsNotValidIsNotLeft)
{
    struct Case {
        const char* command;
        std::function<void(MixFeedsView&)> run;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"choose another mix", [](MixFeedsView& v) { v.ChooseMix("TMR"); }, kMixImproperlyDefinedTitle,
         kMixImproperlyDefinedText},
        {"Create Mix", [](MixFeedsView& v) { v.CreateMix(); }, kMixImproperlyDefinedTitle,
         kMixImproperlyDefinedText},
        {"Load Mix", [](MixFeedsView& v) { v.LoadMix(); }, kMixImproperlyDefinedTitle, kMixImproperlyDefinedText},
        {"Save Mix", [](MixFeedsView& v) { v.SaveMix(); }, kInvalidMixSaveTitle, kInvalidMixSaveText},
        {"Return to Feeds", [](MixFeedsView& v) { v.ReturnToFeeds(); }, kMixImproperlyDefinedTitle,
         kMixImproperlyDefinedOnReturnText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        MixScene scene;
        scene.showOn("New");
        ASSERT_FALSE(scene.view.MixOK("New"));
        c.run(scene.view);
        ASSERT_EQ(scene.dialogs.asked.size(), 1u);
        EXPECT_EQ(scene.dialogs.messages()[0].title, c.title);
        EXPECT_EQ(scene.dialogs.messages()[0].text, c.text);
        EXPECT_EQ(scene.sim.CurrentMixName, "New");
        EXPECT_EQ(scene.mixNames(), (Names{"TMR", "New"}));
        EXPECT_FALSE(scene.host.returned);
    }
    // The refused choice shows the mix again, in the combo too.
    MixScene scene;
    scene.showOn("New");
    scene.host.comboIndex = 0; // as the user's choice left it
    EXPECT_FALSE(scene.view.ChooseMix("TMR"));
    EXPECT_EQ(scene.host.comboIndex, 1);
    EXPECT_EQ(scene.host.listing.feedNames, Names{"Oats (M)"});
}

// The other feeds keep their amounts; the dry-matter total and shares are
// worked out again from them and stored in kg.
TEST(MixFeedsView, RemovingAFeedWorksTheSharesOutAgain)
{
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        MixScene scene(metric);
        scene.showOn("TMR");
        scene.view.RemoveFeed("Minerals (M)");
        ASSERT_EQ(scene.dialogs.messages().size(), 1u);
        EXPECT_EQ(scene.dialogs.messages()[0].text, kRemoveMixFeedQuestion);
        // The corn silage keeps its 50 kg and is the whole mix now.
        const MixClass& tmr = *scene.sim.MixesCollection.at("TMR");
        EXPECT_EQ(tmr.MixFeeds.size(), 1);
        EXPECT_NEAR(tmr.MixTotal, 50.0f, 1e-3f);
        EXPECT_FLOAT_EQ(tmr.MixFeeds.at("Corn silage (M)")->MixPercent, 1.0f);
        EXPECT_EQ(scene.view.sheet().text(2, kMixDryMatterShareColumn), "100.0000%");
        EXPECT_TRUE(scene.view.MixOK("TMR"));
        EXPECT_EQ(scene.host.calls, (Names{"showMix", "showQuantities"}));
    }
}

TEST(MixFeedsView, RemoveAndMoveNeedASelectedFeed)
{
    MixScene scene;
    MixFeedsView& view = scene.view;
    scene.showOn("TMR");
    scene.dialogs.answerMessage(Answer::Cancel);
    view.RemoveFeed("Minerals (M)");
    view.RemoveFeed(""); // asked, then nothing selected
    EXPECT_EQ(scene.dialogs.messages().size(), 2u);
    view.MoveFeed(true, "", 0);
    view.MoveFeed(true, "Corn silage (M)", 0); // already first
    EXPECT_TRUE(scene.host.calls.empty());
    EXPECT_EQ(scene.sim.MixesCollection.at("TMR")->MixFeeds.size(), 2);

    // The moved feed stays selected.
    view.MoveFeed(false, "Corn silage (M)", 0);
    EXPECT_EQ(scene.host.listing.feedNames, (Names{"Minerals (M)", "Corn silage (M)"}));
    EXPECT_EQ(scene.host.listing.selectedRow, 1);
    view.MoveFeed(true, "Corn silage (M)", 1);
    EXPECT_EQ(scene.host.listing.feedNames, (Names{"Corn silage (M)", "Minerals (M)"}));
    EXPECT_EQ(scene.host.listing.selectedRow, 0);
}

TEST(MixFeedsView, AddFeedsOpensTheBrowserOnlyWhenTheLibraryCanBeRead)
{
    feedlib::testing::TempFolder folder;
    FixtureLibraries libraries(folder.path());
    MixScene scene;
    Simulation& sim = scene.sim;
    scene.showOn("TMR");
    // No feed library: told, and no browser.
    scene.view.AddFeeds();
    EXPECT_EQ(scene.titles(), Names{kCannotFindLibraryTitle});
    EXPECT_TRUE(scene.host.browsed.empty());

    // The browser adds a feed: the list and the grid show it.
    sim.FeedLibraries = {libraries.main()};
    scene.host.onBrowse = [&sim](const std::string& mixName) { AddTestFeed(sim, "Barley (M)", mixName); };
    scene.view.AddFeeds();
    EXPECT_EQ(scene.host.browsed, Names{"TMR"});
    EXPECT_EQ(scene.host.listing.feedNames, (Names{"Corn silage (M)", "Minerals (M)", "Barley (M)"}));
    EXPECT_EQ(scene.view.sheet().feedRows(), 3);

    // Create Mix asks again for a numeric name, makes a name no mix bears,
    // shows the new mix and opens the browser for it.
    scene.host.onBrowse = {};
    scene.dialogs.asked.clear();
    scene.dialogs.answerInput(std::string("12"));
    scene.dialogs.answerInput(std::string("tmr"));
    scene.view.CreateMix();
    EXPECT_EQ(scene.titles(), Names{kInvalidMixNameTitle});
    EXPECT_EQ(scene.dialogs.messages()[0].text, kCreateMixNumericText);
    EXPECT_EQ(scene.mixNames(), (Names{"TMR", "New", "tmr #2"}));
    EXPECT_EQ(scene.host.comboNames, scene.mixNames());
    EXPECT_EQ(scene.host.comboIndex, 2);
    EXPECT_EQ(sim.CurrentMixName, "tmr #2");
    EXPECT_EQ(scene.host.browsed, (Names{"TMR", "tmr #2"}));
}

// Save Mix: the file's name names the mix. A name that cannot be a mix's,
// or another mix's name, is refused before anything is written.
TEST(MixFeedsView, TheFileNameGivesTheMixItsName)
{
    struct Case {
        const char* file;
        const char* title; // of the one message shown
        Names mixesAfter;  // a renamed mix stands last
    };
    const Case cases[] = {
        {"   .zmix", kInvalidMixNameTitle, {"TMR", "New"}},
        {"12.zmix", kInvalidMixNameTitle, {"TMR", "New"}},
        {"New.zmix", kMixNameTakenByFileTitle, {"TMR", "New"}},
        {"TMR.zmix", kDataFileSavedTitle, {"TMR", "New"}},
        {"tmr.zmix", kDataFileSavedTitle, {"New", "tmr"}},
        {"Grower.zmix", kDataFileSavedTitle, {"New", "Grower"}},
    };
    feedlib::testing::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        MixScene scene;
        scene.showOn("TMR");
        const std::filesystem::path file = folder.path() / c.file;
        scene.dialogs.answerSave(file.string());
        scene.view.SaveMix();
        EXPECT_EQ(scene.titles(), Names{c.title});
        EXPECT_EQ(scene.mixNames(), c.mixesAfter);
        EXPECT_EQ(scene.sim.CurrentMixName, c.mixesAfter.front() == "TMR" ? "TMR" : c.mixesAfter.back());
        EXPECT_EQ(scene.host.comboNames, c.mixesAfter);
        EXPECT_EQ(std::filesystem::exists(file), std::string(c.title) == kDataFileSavedTitle);
    }
    MixScene scene;
    scene.showOn("TMR");
    scene.dialogs.answerSave((folder.path() / "New.zmix").string());
    scene.view.SaveMix();
    EXPECT_EQ(scene.dialogs.messages()[0].text,
              "The file name makes this mix 'New', the name of another mix of this simulation.\r\n"
              "Please choose another file name, or rename that mix first.");
}

TEST(MixFeedsView, LeavingTheScreenOrTheProgram)
{
    struct Case {
        const char* mix;
        bool exit;     // the program ends; otherwise Return to Feeds
        Answer answer; // to the one question, if any
        Names mixesAfter;
        bool returned;
    };
    const Case cases[] = {
        {"TMR", false, Answer::OK, {"TMR", "New"}, true},
        {"TMR", true, Answer::OK, {"TMR", "New"}, false},
        // A mix that is not valid is offered for deletion at the exit.
        {"New", true, Answer::OK, {"TMR"}, false},
        {"New", true, Answer::Cancel, {"TMR", "New"}, false},
        // A mix without feeds is offered for deletion on Return to Feeds.
        {"Empty", false, Answer::OK, {"TMR", "New"}, true},
        {"Empty", false, Answer::Cancel, {"TMR", "New", "Empty"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mix) + (c.exit ? ", exit" : ", Return to Feeds"));
        MixScene scene;
        AddTestMix(scene.sim, "Empty");
        scene.sim.CurrentFeedName = "Minerals (M)";
        scene.showOn(c.mix);
        scene.dialogs.answerMessage(c.answer);
        c.exit ? scene.view.StoreBeforeExit() : scene.view.ReturnToFeeds();
        Names expected = c.mixesAfter;
        if (std::string(c.mix) != "Empty")
            expected.push_back("Empty");
        EXPECT_EQ(scene.mixNames(), expected);
        EXPECT_EQ(scene.host.returned, c.returned);
        EXPECT_EQ(scene.dialogs.asked.size(), std::string(c.mix) == "TMR" ? 0u : 1u);
        // Return to Feeds brings the Feeds screen back on its first feed, and
        // after a deleted mix the first mix is current.
        if (!c.exit) {
            EXPECT_EQ(scene.sim.CurrentFeedName, "Hay");
        }
        if (c.returned) {
            EXPECT_EQ(scene.sim.CurrentMixName, "TMR");
        }
    }
}

TEST(MixPrinting, TitleAndFailure)
{
    EXPECT_EQ(MixPrintTitle("Herd.zsim", "TMR"), "Herd.zsim - TMR");
    EXPECT_EQ(PrintMixFailedText("no printer"), "The mix quantities could not be printed: no printer.");
}

} // namespace
} // namespace zorv::testing
