// What the Feeds screen decides, without its widgets: the feed shown, the
// edit protocol of the components grid (driven here as the grid drives it)
// and what reaches the feed, the name cell, and the collection commands'
// refusals, questions and files.
#include "screens/feeds/feeds_view.h"

#include "common/scripted_dialogs.h"
#include "common/simulation_builders.h"
#include "core/feed_categories.h"
#include "core/unit_factors.h"
#include "platform/feedlib/library_fixture.h"
#include "screens/feeds/fed_feeds_view.h"
#include "screens/feeds/feed_component_edits_view.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_texts_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorv::testing {
namespace {

using Names = std::vector<std::string>;

constexpr int kConcentrateRow = 4;
constexpr int kForageRow = 5;
constexpr int kDryMatterRow = 8;
constexpr int kCrudeProteinRow = 11;

// Plain feeds "Hay", "Corn" and "Min/Vit Premix", and the mix "TMR" with
// "Silage (M)"; the view over them with scripted dialogs, and the value
// column of the grid as the cells the view reads.
struct FeedsScene {
    FeedsScene()
    {
        for (const char* name : {"Hay", "Corn", "Min/Vit Premix"})
            AddTestFeed(sim, name)->Category = kGrassForage;
        AddTestMix(sim, "TMR");
        AddTestFeed(sim, "Silage (M)", "TMR")->Category = kGrainTypeForage;
        FeedEverything(sim, 1.0f, {"Cows"});
        sim.Metric = true;
    }

    // The grid fills for the feed named.
    void showFeed(const std::string& name)
    {
        sim.CurrentFeedName = name;
        cells.clear();
        const std::vector<FeedComponentCells> rows = view.show(view.currentFeed());
        for (std::size_t row = 0; row < rows.size(); ++row)
            cells[static_cast<int>(row)] = rows[row].value;
    }
    ComponentCellText reader()
    {
        return [this](int row) { return cells.at(row); };
    }
    // The user types into a row's value cell and presses Enter: the events
    // in the grid's order, the cell taking the typed text only once the
    // check let it stand. False when the edit was refused or never began.
    bool type(int row, const std::string& typed)
    {
        start = view.beforeEdit(row, 1, cells.at(row));
        if (start.cellText)
            cells[row] = *start.cellText;
        if (start.cancel)
            return false;
        const ComponentEditCheck check = view.validateEdit(row, typed, reader());
        if (check.cancel)
            return false;
        if (check.complementRow >= 0)
            cells[check.complementRow] = check.complementText;
        cells[row] = typed;
        if (const auto text = view.afterEdit(row, cells[row]))
            cells[row] = *text;
        return true;
    }
    void store() { view.RetrieveFeedData(reader()); }
    FeedClass& feed(const std::string& name) { return *sim.FeedsCollection.at(name); }
    Names titles() const
    {
        Names out;
        for (const MessageRequest& m : dialogs.messages())
            out.push_back(m.title);
        return out;
    }
    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.key);
        return names;
    }

    Simulation sim;
    ScriptedDialogs dialogs;
    FeedsView view{sim, dialogs};
    std::map<int, std::string> cells;
    ComponentEditStart start; // how the last edit began
};

TEST(FeedsView, TheFeedShownIsTheCurrentFeedOrTheFirst)
{
    FeedsScene scene;
    scene.sim.CurrentFeedName = "Corn";
    EXPECT_EQ(scene.view.currentFeed()->FeedName, "Corn");
    scene.sim.CurrentFeedName = "Gone";
    EXPECT_EQ(scene.view.currentFeed()->FeedName, "Hay");
    EXPECT_EQ(scene.sim.CurrentFeedName, "Hay");
    // A name the list shows no more leaves the current feed as it is.
    EXPECT_EQ(scene.view.chooseFeed("Gone"), nullptr);
    EXPECT_EQ(scene.sim.CurrentFeedName, "Hay");
    EXPECT_EQ(scene.view.chooseFeed("silage (m)")->FeedName, "Silage (M)");
    EXPECT_EQ(scene.sim.CurrentFeedName, "Silage (M)");
    // The collection is never shown empty.
    scene.sim.FeedsCollection.clear();
    const FeedPtr feed = scene.view.currentFeed();
    EXPECT_EQ(scene.feedNames(), Names{feed->FeedName});
    EXPECT_EQ(scene.sim.CurrentFeedName, feed->FeedName);
}

TEST(FeedsView, TheGridShowsEveryRowInTheSimulationsUnits)
{
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        FeedsScene scene;
        scene.sim.Metric = metric;
        FeedClass& corn = scene.feed("Corn");
        corn.Cost = 200;
        const std::vector<FeedComponentCells> rows = scene.view.show(scene.sim.FeedsCollection.at("Corn"));
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(kFeedComponentRows));
        for (int row = 0; row < kFeedComponentRows; ++row) {
            EXPECT_EQ(rows[row].label, FeedComponentLabel(row, metric)) << row;
            EXPECT_EQ(rows[row].value, FeedComponentText(corn, row, metric, scene.sim.numberStyle())) << row;
        }
        EXPECT_EQ(rows[kCostRow].label, metric ? "Cost ($/Metric Ton)" : "Cost ($/English Ton)");
        EXPECT_EQ(scene.view.shown().get(), &corn);
    }
}

// Only the rows the user changed reach the feed, under the units they were
// shown in; a value typed again as it was shown keeps every digit.
TEST(FeedsView, OnlyEditedRowsAreStored)
{
    struct Case {
        const char* what;
        bool metric;
        int row;
        const char* typed;
        const char* shownAfter;
        std::function<void(const FeedClass&)> check;
    };
    const Case cases[] = {
        {"a number", true, kCrudeProteinRow, "12.5", "12.50",
         [](const FeedClass& f) { EXPECT_FLOAT_EQ(f.CP, 12.5f); }},
        {"the same text again", true, kCrudeProteinRow, "8.35", "8.35",
         [](const FeedClass& f) { EXPECT_FLOAT_EQ(f.CP, 8.3456f); }},
        {"a share and its complement", true, kConcentrateRow, "30", "30.00",
         [](const FeedClass& f) {
             EXPECT_FLOAT_EQ(f.Conc, 30.0f);
             EXPECT_FLOAT_EQ(f.Forage, 70.0f);
         }},
        {"a cost per English ton", false, kCostRow, "100", "100.00",
         [](const FeedClass& f) { EXPECT_FLOAT_EQ(f.Cost, static_cast<float>(100.0f * kMetricTonPerShortTon)); }},
        {"a flag", true, kPastureRow, "True", "True", [](const FeedClass& f) { EXPECT_TRUE(f.Pasture); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FeedsScene scene;
        scene.sim.Metric = c.metric;
        FeedClass& corn = scene.feed("Corn");
        corn.CP = 8.3456f; // shown as 8.35
        corn.Conc = 100;
        corn.DM = 88.123f;
        scene.showFeed("Corn");
        ASSERT_TRUE(scene.type(c.row, c.typed));
        EXPECT_EQ(scene.cells.at(c.row), c.shownAfter);
        // The units may change before the grid is stored: it was typed in
        // the units shown.
        scene.sim.Metric = !c.metric;
        scene.store();
        c.check(corn);
        EXPECT_FLOAT_EQ(corn.DM, 88.123f); // looked at only
        EXPECT_TRUE(scene.dialogs.asked.empty());
        // Stored once: the feed's value is not written again.
        corn.CP = 1;
        scene.store();
        EXPECT_FLOAT_EQ(corn.CP, 1.0f);
    }
}

TEST(FeedsView, AFeedGoneMeanwhileGetsNothing)
{
    FeedsScene scene;
    scene.showFeed("Silage (M)");
    ASSERT_TRUE(scene.type(kDryMatterRow, "35"));
    const FeedPtr silage = scene.sim.FeedsCollection.at("Silage (M)");
    scene.sim.FeedsCollection.remove("Silage (M)");
    scene.store();
    EXPECT_FLOAT_EQ(silage->DM, 0.0f);
}

TEST(FeedsView, RefusedValuesStayOutOfTheFeed)
{
    FeedsScene scene;
    scene.showFeed("Corn");
    // CP takes 0 to 625.
    for (const char* typed : {"abc", "626", "-1"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(scene.type(kCrudeProteinRow, typed));
    }
    EXPECT_FALSE(scene.type(kCategoryRow, "Not a category"));
    // The labels never take typing.
    EXPECT_TRUE(scene.view.beforeEdit(kCrudeProteinRow, 0, "CP (%DM)").cancel);
    scene.store();
    EXPECT_FLOAT_EQ(scene.feed("Corn").CP, 0.0f);
    EXPECT_EQ(scene.feed("Corn").Category, kGrassForage);
    EXPECT_TRUE(scene.dialogs.asked.empty());
    // A category comes from its list.
    EXPECT_EQ(scene.view.beforeEdit(kCategoryRow, 1, kGrassForage).list, ComponentEditList(kCategoryRow));
}

// The name cell: a mix feed's name is edited without its " (M)" and shows it
// again after the edit and when the cell is left; a Min/Vit feed keeps its
// name; a name that may stand renames the feed at once.
TEST(FeedsView, TheNameCell)
{
    struct Case {
        const char* feed;
        const char* typed;
        std::optional<std::string> editedAs; // the cell's text while edited
        bool renamed;
        const char* title; // of the one message, or empty
        const char* nameAfter;
        std::optional<std::string> onLeaving;
    };
    const Case cases[] = {
        {"Hay", "Lucerne", std::nullopt, true, "", "Lucerne", std::nullopt},
        {"Silage (M)", "Haylage", "Silage", true, "", "Haylage (M)", "Haylage (M)"},
        {"Silage (M)", "Silage", "Silage", false, "", "Silage (M)", "Silage (M)"},
        {"Hay", "corn", std::nullopt, false, kDuplicateFeedNameTitle, "Hay", std::nullopt},
        {"Hay", "12", std::nullopt, false, kNumericFeedNameTitle, "Hay", std::nullopt},
        {"Min/Vit Premix", "Premix", std::nullopt, false, kMinVitRenameTitle, "Min/Vit Premix", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feed) + " <- " + c.typed);
        FeedsScene scene;
        scene.showFeed(c.feed);
        const bool accepted = scene.type(kFeedNameRow, c.typed);
        EXPECT_EQ(scene.start.cellText, c.editedAs);
        EXPECT_EQ(accepted, std::string(c.title).empty());
        EXPECT_EQ(scene.titles(), std::string(c.title).empty() ? Names{} : Names{c.title});
        EXPECT_TRUE(scene.sim.FeedsCollection.contains(c.nameAfter));
        EXPECT_EQ(scene.sim.FeedsCollection.contains(c.feed), !c.renamed);
        EXPECT_EQ(scene.view.shown()->FeedName, c.nameAfter);
        EXPECT_EQ(scene.sim.CurrentFeedName, c.nameAfter);
        if (accepted) {
            EXPECT_EQ(scene.cells.at(kFeedNameRow), c.onLeaving.value_or(c.typed));
        }
        EXPECT_EQ(scene.view.nameOnLeaving(kFeedNameRow, 1), c.onLeaving);
        EXPECT_EQ(scene.view.nameOnLeaving(kCategoryRow, 1), std::nullopt);
        // The rename reached the ration; the name row is never stored.
        EXPECT_TRUE(scene.sim.AnimalGroupsCollection.at("Cows")->QtyFed.contains(c.nameAfter));
    }
}

// Remove Feed's questions in their order: the mix feed's refusal, the last
// feed's question, then the question for a feed that groups are fed (not
// after the last feed's, nor when the user has just asked for the removal).
TEST(FeedsView, RemoveFeed)
{
    using Question = FeedsView::FedFeedQuestion;
    struct Case {
        const char* current;
        bool onlyFeed;
        float fed; // the current feed's quantity in the ration of Cows
        Question question;
        Answer answer;
        Names titles;
        bool removed; // and the screen set up again
    };
    const Case cases[] = {
        {"Silage (M)", false, 1, Question::Ask, Answer::OK, {kRemoveMixFeedTitle}, false},
        {"Hay", true, 1, Question::Ask, Answer::Cancel, {kRemoveFinalFeedTitle}, false},
        {"Hay", true, 1, Question::Ask, Answer::OK, {kRemoveFinalFeedTitle, kDefaultFeedCreatedTitle}, true},
        {"Corn", false, 1, Question::Ask, Answer::No, {kRemoveFedFeedTitle}, false},
        {"Corn", false, 1, Question::Ask, Answer::Yes, {kRemoveFedFeedTitle}, true},
        {"Corn", false, 1, Question::AlreadyAnswered, Answer::OK, {}, true},
        {"Corn", false, 0, Question::Ask, Answer::OK, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + (c.onlyFeed ? ", the only feed" : "") + ", fed " +
                     std::to_string(c.fed) + (c.question == Question::Ask ? "" : ", answered before"));
        FeedsScene scene;
        scene.sim.AnimalGroupsCollection.at("Cows")->QtyFed.at(c.current) = c.fed;
        if (c.onlyFeed) {
            scene.sim.MixesCollection.clear();
            scene.sim.FeedsCollection.clear();
            AddTestFeed(scene.sim, c.current);
        }
        const Names before = scene.feedNames();
        scene.sim.CurrentFeedName = c.current;
        scene.dialogs.answerMessage(c.answer);
        EXPECT_EQ(scene.view.RemoveFeed(c.question), c.removed);
        EXPECT_EQ(scene.titles(), c.titles);
        EXPECT_EQ(scene.sim.FeedsCollection.contains(c.current), !c.removed);
        EXPECT_EQ(scene.sim.AnimalGroupsCollection.at("Cows")->QtyFed.contains(c.current), !c.removed);
        if (!c.removed) {
            EXPECT_EQ(scene.feedNames(), before);
        }
        EXPECT_FALSE(scene.sim.FeedsCollection.empty());
        const std::vector<MessageRequest> asked = scene.dialogs.messages();
        if (!asked.empty() && asked[0].title == kRemoveFedFeedTitle) {
            EXPECT_EQ(asked[0].text, RemoveFedFeedText(c.current, 1));
            EXPECT_EQ(asked[0].buttons, MessageButtons::YesNo);
            EXPECT_EQ(asked[0].defaultButton, 2) << "No";
            EXPECT_EQ(asked[0].icon, MessageIcon::Question);
        }
    }
}

// A group is fed a feed its ration holds above 0. A plain feed is not fed
// by its copy in a mix: the copy stands in the ration under its own name.
TEST(FedFeeds, AGroupIsFedWhatItsRationHoldsAboveZero)
{
    Simulation sim;
    AddTestFeed(sim, "Hay");
    AddTestFeed(sim, "Corn");
    AddTestMix(sim, "TMR");
    AddTestFeed(sim, "Corn (M)", "TMR");
    const std::pair<const char*, std::vector<std::pair<const char*, float>>> rations[] = {
        {"Cows", {{"Hay", 2}, {"Corn", 0}, {"Corn (M)", 3}}},
        {"Heifers", {{"Hay", 1}, {"Corn (M)", 0}}}, // no quantity for Corn
        {"Calves", {}},
    };
    for (const auto& [name, ration] : rations) {
        auto group = std::make_shared<AnimalGroupClass>();
        group->Name = name;
        for (const auto& [feed, quantity] : ration)
            group->QtyFed.add(feed, quantity);
        sim.AnimalGroupsCollection.add(name, group);
    }
    const std::pair<const char*, int> counts[] = {{"Hay", 2}, {"Corn", 0}, {"Corn (M)", 1}, {"Gone", 0}};
    for (const auto& [feed, groups] : counts)
        EXPECT_EQ(GroupsFedWith(sim, feed), groups) << feed;

    // Any group fed anything, a mix feed included.
    EXPECT_TRUE(AnyGroupFed(sim));
    sim.AnimalGroupsCollection.at("Cows")->QtyFed.at("Hay") = 0;
    sim.AnimalGroupsCollection.at("Heifers")->QtyFed.at("Hay") = 0;
    EXPECT_TRUE(AnyGroupFed(sim)) << "Corn (M)";
    sim.AnimalGroupsCollection.at("Cows")->QtyFed.at("Corn (M)") = 0;
    EXPECT_FALSE(AnyGroupFed(sim));

    EXPECT_EQ(RemoveFedFeedText("Corn silage", 3),
              "Corn silage is fed to 3 animal group(s). Removing it takes it out of their rations.\r\n\r\n"
              "Do you wish to remove it?");
}

TEST(FeedsView, DefaultBioavailabilitiesAfterTheQuestion)
{
    for (const Answer answer : {Answer::Cancel, Answer::OK}) {
        FeedsScene scene;
        scene.feed("Corn").CaBio = 0.123f;
        scene.dialogs.answerMessage(answer);
        EXPECT_EQ(scene.view.SetDefaultBioavailabilities(), answer == Answer::OK);
        EXPECT_EQ(scene.titles(), Names{kDefaultBioavailabilitiesTitle});
        EXPECT_EQ(scene.feed("Corn").CaBio == 0.123f, answer == Answer::Cancel);
    }
}

// The collection dialogs open in the feed-collections folder, then in the
// folder used last; Load proposes the file loaded last. Save tells how it
// went.
TEST(FeedsView, CollectionFiles)
{
    feedlib::testing::TempFolder folder;
    FeedsScene scene;
    scene.sim.DocumentsFolder = (folder.path() / "Documents").string() + "/";
    const std::filesystem::path saved = folder.path() / "Herd Feeds.zfed";

    scene.dialogs.answerSave(saved.string());
    scene.view.SaveCollection();
    ASSERT_EQ(scene.dialogs.asked.size(), 2u);
    EXPECT_EQ(scene.dialogs.asked[0].file.initialFolder, FeedCollectionsFolder(scene.sim.DocumentsFolder));
    EXPECT_EQ(scene.dialogs.asked[0].file.title, kSaveCollectionTitle);
    EXPECT_EQ(scene.titles(), Names{kDataFileSavedTitle});
    EXPECT_TRUE(std::filesystem::exists(saved));

    // Cancelled: nothing is loaded.
    scene.dialogs.asked.clear();
    EXPECT_FALSE(scene.view.LoadCollection());
    ASSERT_EQ(scene.dialogs.asked.size(), 1u);
    EXPECT_EQ(scene.dialogs.asked[0].file.initialFolder, folder.path().string() + "/");
    EXPECT_EQ(scene.dialogs.asked[0].file.fileName, "");

    scene.sim.FeedsCollection.remove("Hay");
    scene.dialogs.answerOpen(saved.string());
    EXPECT_TRUE(scene.view.LoadCollection());
    EXPECT_TRUE(scene.sim.FeedsCollection.contains("Hay"));
    scene.dialogs.asked.clear();
    scene.view.LoadCollection();
    EXPECT_EQ(scene.dialogs.asked[0].file.fileName, "Herd Feeds.zfed");

    // A file that cannot be written is told once.
    scene.dialogs.asked.clear();
    scene.dialogs.answerSave((folder.path() / "missing" / "Herd Feeds.zfed").string());
    scene.view.SaveCollection();
    EXPECT_EQ(scene.titles(), Names{kErrorSavingTitle});
    EXPECT_EQ(scene.dialogs.messages()[0].icon, MessageIcon::Critical);
}

} // namespace
} // namespace zorv::testing
