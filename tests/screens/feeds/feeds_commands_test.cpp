// The Feeds screen's commands through its buttons: Create Feed with its
// dialog, Remove Feed, Move Up and Down, Load and Save Collection, Set
// Default Bioavailabilities, Add Feed(s) and Add/Edit/Remove Mixes.
#include "feeds_screen_fixture.h"

#include "core/data_file_test_support.h"
#include "core/default_simulation.h"
#include "core/feeds_collection_edits.h"
#include "core/feeds_collection_file.h"
#include "core/mix_edits.h"
#include "core/paths.h"
#include "platform/feedlib/library_fixture.h"
#include "screens/feeds/create_feed_dialog.h"
#include "screens/feeds/feeds_texts_view.h"
#include "screens/feeds/library_probe_view.h"

#include <QDir>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

namespace zorv::testing {
namespace {

using FeedsCommands = FeedsScreenTest;

// Answers the Create Feed dialog: picks the category's option and presses
// Create Feed, or Cancel, or closes the window.
enum class DialogEnd { Create, Cancel, CloseBox };
// Queues a handler for the next modal, so it is called before the click that opens the dialog.
// option is the object name of a radio button and is captured as a pointer, so it must outlive the
// call; a string literal does. A failed ASSERT_NE returns from the lambda only, not from the test.
void AnswerCreateFeed(const char* option, DialogEnd end)
{
    WhenModalOpens([option, end](QWidget* modal) {
        auto* dialog = qobject_cast<CreateFeedDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Create Feed");
        EXPECT_EQ(dialog->category(), kGrassForage) << "Grass Forage is selected when it opens";
        dialog->findChild<QRadioButton*>(QString::fromLatin1(option))->click();
        if (end == DialogEnd::Create)
            dialog->findChild<QPushButton*>(QStringLiteral("cmdCreateFeed"))->click();
        else if (end == DialogEnd::Cancel)
            dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        else
            dialog->close();
    });
}

// The typed value is stored before the dialog opens, and the new feed goes after the plain feeds
// and ahead of the mix feeds, at index 3. That placement holds for the list, the feeds collection,
// every ration and the tree.
TEST_F(FeedsCommands, CreateFeedNamesPlacesAndShowsTheNewFeed)
{
    startOnFeeds("Corn grain");
    // Row 15 is Fat, as the check on Corn grain's Fat after the dialog shows.
    type(15, QStringLiteral("6")); // stored before the dialog opens
    AnswerCreateFeed("optMineral", DialogEnd::Create);
    click("cmdCreateFeed");
    EXPECT_EQ(feed("Corn grain").Fat, 6.0f);
    // Index 3 is the first slot after Soybean meal, the last plain feed; Corn silage (M) and
    // Minerals (M) stay at the end.
    const Names withMineral = {"Alfalfa hay",     "Corn grain",  "Soybean meal", "Default Mineral",
                               "Corn silage (M)", "Minerals (M)"};
    EXPECT_EQ(feedNames(), withMineral);
    EXPECT_EQ(listTexts(), withMineral);
    EXPECT_EQ(sim.CurrentFeedName, "Default Mineral");
    EXPECT_EQ(list().currentRow(), 3);
    EXPECT_EQ(cell(kFeedNameRow), "Default Mineral");
    EXPECT_EQ(cell(1), kMineral);
    EXPECT_EQ(cell(8), "100.00"); // DM
    EXPECT_EQ(cell(16), "100.00"); // Ash
    EXPECT_EQ(cell(11), "0.00");   // CP
    // The new feed enters each ration at 0, while Corn silage (M) keeps its 4.0: its index 3 in
    // kHerdFeeds plus one, as the fixture seeds Cows.
    EXPECT_EQ(ration("Cows")[3], (std::pair<std::string, float>{"Default Mineral", 0.0f}));
    EXPECT_EQ(ration("Cows")[4], (std::pair<std::string, float>{"Corn silage (M)", 4.0f}));
    // Loaded, whose ration is otherwise empty, still gains an entry for the new name.
    EXPECT_EQ(rationNames("Loaded"), withMineral);
    // The tree lists plain feeds only, so the mix feeds are absent from it.
    EXPECT_EQ(treeFeeds(), (Names{"Alfalfa hay", "Corn grain", "Soybean meal", "Default Mineral"}));
    EXPECT_EQ(selectedTreeFeed(), "Default Mineral");

    // Again: the next free number, whatever the letter case taken.
    RenameFeed(sim, "Default Mineral", "DEFAULT MINERAL");
    // The rename leaves "DEFAULT MINERAL" in place, so the next free name is "#2": a
    // case-insensitive clash check is what the expectation below requires.
    AnswerCreateFeed("optMineral", DialogEnd::Create);
    click("cmdCreateFeed");
    EXPECT_EQ(sim.CurrentFeedName, "Default Mineral #2");
    AnswerCreateFeed("optEnergyConcentrate", DialogEnd::Create);
    click("cmdCreateFeed");
    EXPECT_EQ(sim.CurrentFeedName, "Default Energy Concentrate");
    EXPECT_EQ(feed("Default Energy Concentrate").Conc, 100.0f);
    EXPECT_EQ(feed("Default Energy Concentrate").Forage, 0.0f);
    // Index 5 is after DEFAULT MINERAL and Default Mineral #2, which puts the energy concentrate
    // at the end of the plain feeds, still before the mixes.
    EXPECT_EQ(feedNames()[5], "Default Energy Concentrate");
    // Creating a feed asks no question and shows no message.
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(FeedsCommands, CancellingCreateFeedChangesNothing)
{
    // Both ways out of the dialog, Cancel and closing the window, must leave the collection, the
    // current feed, the grid, the rations and the tree as they were.
    for (DialogEnd end : {DialogEnd::Cancel, DialogEnd::CloseBox}) {
        startOnFeeds("Soybean meal");
        AnswerCreateFeed("optLegumeForage", end);
        click("cmdCreateFeed");
        EXPECT_EQ(feedNames(), kHerdFeeds);
        EXPECT_EQ(sim.CurrentFeedName, "Soybean meal");
        EXPECT_EQ(cell(kFeedNameRow), "Soybean meal");
        EXPECT_EQ(rationNames("Cows"), kHerdFeeds);
        EXPECT_EQ(treeFeeds(), (Names{"Alfalfa hay", "Corn grain", "Soybean meal"}));
    }
}

// A feed its mix holds is refused with an Information message and is not removed. Otherwise the
// feed after the removed one becomes current, even when that next feed is a mix feed.
TEST_F(FeedsCommands, RemoveFeedRefusesMixFeedsAndMakesTheNextFeedCurrent)
{
    startOnFeeds("Minerals (M)");
    click("cmdRemoveFeed");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, kRemoveMixFeedText);
    EXPECT_EQ(dialogs.messages().front().title, kRemoveMixFeedTitle);
    EXPECT_EQ(dialogs.messages().front().icon, MessageIcon::Information);
    EXPECT_EQ(feedNames(), kHerdFeeds);

    struct Case {
        const char* removed;
        const char* current;
    };
    // Removing Alfalfa hay, the first feed, makes Corn grain current. Removing Soybean meal, the
    // last plain feed, makes Corn silage (M) current, so the next feed is taken across the
    // plain/mix boundary.
    for (const Case& c : {Case{"Alfalfa hay", "Corn grain"}, Case{"Soybean meal", "Corn silage (M)"}}) {
        SCOPED_TRACE(c.removed);
        startOnFeeds(c.removed);
        dialogs.answerMessage(Answer::Yes); // fed to Cows and Heifers: remove it all the same
        click("cmdRemoveFeed");
        // The only message shown is the question about a fed feed; no other notice follows the
        // removal.
        EXPECT_EQ(messageTitles(), std::vector<std::string>{kRemoveFedFeedTitle});
        EXPECT_FALSE(sim.FeedsCollection.contains(c.removed));
        EXPECT_EQ(sim.CurrentFeedName, c.current);
        EXPECT_EQ(cell(kFeedNameRow), c.current);
        EXPECT_EQ(list().currentItem()->text().toStdString(), c.current);
        EXPECT_EQ(rationNames("Cows"), feedNames());
        // Heifers held all five feeds, so one removal leaves four.
        EXPECT_EQ(ration("Heifers").size(), 4u);
        EXPECT_EQ(mixFeeds(), (Names{"Corn silage (M)", "Minerals (M)"}));
        for (const std::string& name : treeFeeds())
            EXPECT_NE(name, c.removed);
    }
}

// A feed that groups are fed leaves their rations only when the user says
// so; one fed to no group goes at once.
TEST_F(FeedsCommands, RemovingAFedFeedAsksFirst)
{
    // With No, nothing changes: not the collection, the list, Cows' ration, the current feed, the
    // grid or the tree.
    startOnFeeds("Corn grain");
    const Ration cows = ration("Cows");
    dialogs.answerMessage(Answer::No);
    click("cmdRemoveFeed");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest asked = dialogs.messages()[0];
    // Cows and Heifers are fed it; Loaded's ration is empty.
    EXPECT_EQ(asked.text, "Corn grain is fed to 2 animal group(s). Removing it takes it out of their rations."
                          "\r\n\r\nDo you wish to remove it?");
    EXPECT_EQ(asked.title, "Remove Feed?");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_EQ(feedNames(), kHerdFeeds);
    EXPECT_EQ(listTexts(), kHerdFeeds);
    EXPECT_EQ(ration("Cows"), cows);
    EXPECT_EQ(sim.CurrentFeedName, "Corn grain");
    EXPECT_EQ(cell(kFeedNameRow), "Corn grain");
    EXPECT_EQ(treeFeeds(), (Names{"Alfalfa hay", "Corn grain", "Soybean meal"}));

    // With Yes, the feed leaves every ration along with the collection, and Soybean meal, the next
    // feed, becomes current.
    dialogs.answerMessage(Answer::Yes);
    click("cmdRemoveFeed");
    EXPECT_FALSE(sim.FeedsCollection.contains("Corn grain"));
    EXPECT_EQ(rationNames("Heifers"), feedNames());
    EXPECT_EQ(sim.CurrentFeedName, "Soybean meal");

    // Soybean meal taken out of every ration by hand: it goes at once.
    for (const char* group : {"Cows", "Heifers"})
        sim.AnimalGroupsCollection.at(group)->QtyFed.at("Soybean meal") = 0;
    // Earlier entries are cleared so that the emptiness check below covers only this click.
    dialogs.asked.clear();
    click("cmdRemoveFeed");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(sim.FeedsCollection.contains("Soybean meal"));
}

// The herd is cut down to Soybean meal alone, with no mixes, before the screen is shown, so that
// Remove Feed hits the last-feed case.
TEST_F(FeedsCommands, RemovingTheLastFeedAsksAndBringsTheDefaultFeed)
{
    start();
    makeHerd();
    for (const char* gone : {"Alfalfa hay", "Corn grain", "Corn silage (M)", "Minerals (M)"})
        RemoveFeed(sim, gone);
    sim.MixesCollection.clear();
    sim.CurrentFeedName = "Soybean meal";
    ASSERT_TRUE(ShowActive(*window));
    window->MoveTo("Feeds");
    dialogs.asked.clear();

    // Cancel on the last-feed question keeps Soybean meal.
    dialogs.answerMessage(Answer::Cancel);
    click("cmdRemoveFeed");
    EXPECT_EQ(feedNames(), (Names{"Soybean meal"}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kRemoveFinalFeedText);
    EXPECT_EQ(dialogs.messages()[0].title, kRemoveFinalFeedTitle);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OKCancel);

    dialogs.answerMessage(Answer::OK);
    click("cmdRemoveFeed");
    EXPECT_EQ(feedNames(), (Names{kDefaultFeedName}));
    EXPECT_EQ(sim.CurrentFeedName, kDefaultFeedName);
    EXPECT_EQ(cell(kFeedNameRow), kDefaultFeedName);
    // Three messages in all: the cancelled question, the accepted one, and then the notice about
    // the Default Feed at index 2.
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[2].text,
              "The program requires the Feeds Collection to contain at least one feed,\r so a Default Feed has "
              "been created.");
    EXPECT_EQ(dialogs.messages()[2].title, kDefaultFeedCreatedTitle);
    // Every group's ration, including Loaded's, ends with just the default feed at 0.
    for (const char* group : {"Cows", "Heifers", "Loaded"})
        EXPECT_EQ(ration(group), (Ration{{kDefaultFeedName, 0.0f}})) << group;
    EXPECT_EQ(treeFeeds(), (Names{kDefaultFeedName}));
}

// Each case checks the feeds collection order, the list, each ration's order and the tree
// together. The first four cases are no-ops: the top feed, the bottom feed, the first mix feed
// moving up into the plain feeds, and the last plain feed moving down into the mix feeds.
TEST_F(FeedsCommands, MoveUpAndDownStayOnTheirSideOfTheMixes)
{
    struct Case {
        const char* feed;
        const char* button;
        Names order;
    };
    const Case cases[] = {
        {"Alfalfa hay", "cmdMoveUp", kHerdFeeds},
        {"Minerals (M)", "cmdMoveDown", kHerdFeeds},
        {"Corn silage (M)", "cmdMoveUp", kHerdFeeds}, // the first mix feed
        {"Soybean meal", "cmdMoveDown", kHerdFeeds},  // the last plain feed
        {"Corn grain", "cmdMoveUp", {"Corn grain", "Alfalfa hay", "Soybean meal", "Corn silage (M)", "Minerals (M)"}},
        {"Corn grain", "cmdMoveDown",
         {"Alfalfa hay", "Soybean meal", "Corn grain", "Corn silage (M)", "Minerals (M)"}},
        {"Minerals (M)", "cmdMoveUp", {"Alfalfa hay", "Corn grain", "Soybean meal", "Minerals (M)", "Corn silage (M)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feed) + " " + c.button);
        startOnFeeds(c.feed);
        // Row 16 is Ash. The typed value must be stored before the move and still shown
        // afterwards.
        type(16, QStringLiteral("7.5")); // kept through the move
        click(c.button);
        EXPECT_EQ(feedNames(), c.order);
        EXPECT_EQ(listTexts(), c.order);
        EXPECT_EQ(sim.CurrentFeedName, c.feed);
        EXPECT_EQ(list().currentItem()->text().toStdString(), c.feed);
        EXPECT_EQ(feed(c.feed).Ash, 7.5f);
        EXPECT_EQ(cell(16), "7.50");
        EXPECT_TRUE(dialogs.asked.empty());
        // Each ration: the same quantity under each name, in the new order.
        Ration expected;
        // The fixture feeds Cows index+1 of each name in kHerdFeeds. Moving Corn grain up, for
        // example, gives Corn grain 2, Alfalfa hay 1, Soybean meal 3, Corn silage (M) 4, Minerals
        // (M) 5.
        for (const std::string& name : c.order) {
            const auto k = static_cast<std::size_t>(
                std::find(kHerdFeeds.begin(), kHerdFeeds.end(), name) - kHerdFeeds.begin());
            expected.emplace_back(name, static_cast<float>(k + 1));
        }
        EXPECT_EQ(ration("Cows"), expected);
        // In every case the first three names are the plain feeds, which are all the tree shows.
        const Names plain(c.order.begin(), c.order.begin() + 3);
        EXPECT_EQ(treeFeeds(), plain);
    }
}

class CollectionFiles : public FeedsScreenTest {
  protected:
    // A collection file of two feeds, written by the program's own writer.
    std::string writeCollection(const QString& name)
    {
        // A separate Simulation holding one created Grass Forage and one Protein Concentrate, so
        // the file differs from the herd's collection.
        Simulation other;
        for (const char* category : {kGrassForage, kProteinConcentrate})
            AddCreatedFeed(other, category);
        const std::string file = path(name);
        EXPECT_TRUE(SaveFeedsCollectionFile(other, file, dialogs).written());
        // Clears whatever the save showed, so that tests count only the messages their own clicks
        // cause.
        dialogs.asked.clear();
        return file;
    }
    // Walks the scripted dialogs from newest to oldest and returns the most recent file request,
    // skipping messages; gives an empty FileRequest when no file dialog was shown.
    FileRequest lastFileRequest() const
    {
        for (auto it = dialogs.asked.rbegin(); it != dialogs.asked.rend(); ++it)
            if (it->kind != ScriptedDialogs::Asked::Kind::Message)
                return it->file;
        return {};
    }
};

TEST_F(CollectionFiles, LoadingReplacesTheCollectionAndEveryRationHoldsZero)
{
    startOnFeeds("Corn grain");
    const std::string file = writeCollection(QStringLiteral("two.zfed"));
    // The simulation's file fields are set so their values can be checked after the load.
    sim.SimulationFolder = "/herds/";
    sim.SimulationFileName = "Dairy.zsim";
    sim.SimulationName = "Dairy";
    // Answers are queued in the order the dialogs appear: the file to open, then Yes to emptying
    // the rations.
    dialogs.answerOpen(file);
    dialogs.answerMessage(Answer::Yes); // the rations may be emptied
    click("cmdLoadFeedsCollection");
    const FileRequest request = lastFileRequest();
    EXPECT_EQ(request.title, kLoadCollectionTitle);
    EXPECT_EQ(request.filters.front().pattern, "*.zfed");
    EXPECT_EQ(request.filters.back().pattern, "*.*");
    EXPECT_EQ(request.initialFolder, FeedCollectionsFolder(sim.DocumentsFolder));
    EXPECT_TRUE(request.fileMustExist);

    const Names loaded = {"Default Grass Forage", "Default Protein Concentrate"};
    // The mix TMR keeps its two feeds: they follow the loaded ones.
    const Names feeds = {loaded[0], loaded[1], "Corn silage (M)", "Minerals (M)"};
    EXPECT_EQ(feedNames(), feeds);
    EXPECT_EQ(listTexts(), feeds);
    EXPECT_EQ(sim.CurrentFeedName, "Default Grass Forage");
    EXPECT_EQ(cell(kFeedNameRow), "Default Grass Forage");
    // Every group, Loaded included, ends with all four feeds at 0: the loaded feeds and the kept
    // mix feeds alike.
    for (const char* group : {"Cows", "Heifers", "Loaded"})
        EXPECT_EQ(ration(group), (Ration{{feeds[0], 0.0f}, {feeds[1], 0.0f}, {feeds[2], 0.0f}, {feeds[3], 0.0f}}))
            << group;
    EXPECT_EQ(mixFeeds(), (Names{"Corn silage (M)", "Minerals (M)"}));
    EXPECT_EQ(treeFeeds(), loaded);
    // The simulation keeps its own file: its next save does not write over
    // the collection.
    EXPECT_EQ(sim.SimulationFolder, "/herds/");
    EXPECT_EQ(sim.SimulationFileName, "Dairy.zsim");
    EXPECT_EQ(sim.SimulationName, "Dairy");
    EXPECT_EQ(messageTitles(), std::vector<std::string>{kLoadCollectionEmptiesRationsTitle});

    // The dialog opens where the last one was left, on the file chosen.
    dialogs.answerOpen(std::nullopt);
    click("cmdLoadFeedsCollection");
    EXPECT_EQ(lastFileRequest().initialFolder, GetFolderFromPath(file));
    EXPECT_EQ(lastFileRequest().fileName, "two.zfed");
    EXPECT_EQ(feedNames(), feeds) << "cancelled: nothing changes";
    // The single message is still the question from the first load.
    EXPECT_EQ(dialogs.messages().size(), 1u) << "cancelled: nothing asked";
}

// Loading a collection empties every ration: asked once the file has been
// read, while any group is fed anything; No changes nothing. With every
// ration empty already, the collection loads at once.
TEST_F(CollectionFiles, LoadingAsksBeforeEmptyingTheRations)
{
    startOnFeeds("Corn grain");
    const std::string file = writeCollection(QStringLiteral("two.zfed"));
    // Only the mix feeds are fed: the rations are not empty.
    for (const char* group : {"Cows", "Heifers"}) {
        for (const char* plain : {"Alfalfa hay", "Corn grain", "Soybean meal"})
            sim.AnimalGroupsCollection.at(group)->QtyFed.at(plain) = 0;
    }
    const Ration cows = ration("Cows");
    // Row 15 is Fat. The value is stored before the file dialog and survives the refusal.
    type(15, QStringLiteral("2")); // stored before the dialog, kept
    dialogs.answerOpen(file);
    dialogs.answerMessage(Answer::No);
    click("cmdLoadFeedsCollection");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest asked = dialogs.messages()[0];
    EXPECT_EQ(asked.text, "Loading a feeds collection empties the ration of every animal group.\r\n\r\n"
                          "Do you wish to load it?");
    EXPECT_EQ(asked.title, "Load Feeds Collection?");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, 2);
    // The last request is the message, so the question comes only after the file has been chosen.
    EXPECT_EQ(dialogs.asked.back().kind, ScriptedDialogs::Asked::Kind::Message) << "after the file dialog";
    EXPECT_EQ(feedNames(), kHerdFeeds);
    EXPECT_EQ(listTexts(), kHerdFeeds);
    EXPECT_EQ(ration("Cows"), cows);
    EXPECT_EQ(sim.CurrentFeedName, "Corn grain");
    EXPECT_EQ(feed("Corn grain").Fat, 2.0f);
    EXPECT_EQ(cell(15), "2.00");

    // Every ration empty: nothing to lose, nothing asked.
    for (const char* group : {"Cows", "Heifers"}) {
        for (const char* mixFeed : {"Corn silage (M)", "Minerals (M)"})
            sim.AnimalGroupsCollection.at(group)->QtyFed.at(mixFeed) = 0;
    }
    dialogs.asked.clear();
    dialogs.answerOpen(file);
    click("cmdLoadFeedsCollection");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(sim.CurrentFeedName, "Default Grass Forage");
}

// A collection saved while the mix TMR existed, loaded after TMR was
// deleted: its two mix feeds belong to no mix, so no Mix Feeds screen can
// take them out, and Remove Feed does; a feed its mix holds is still
// refused.
TEST_F(CollectionFiles, AMixFeedNoMixHoldsCanBeRemoved)
{
    startOnFeeds("Corn grain");
    // The file is saved while TMR still holds Corn silage (M) and Minerals (M).
    const std::string file = path(QStringLiteral("with mix.zfed"));
    ASSERT_TRUE(SaveFeedsCollectionFile(sim, file, dialogs).written());
    // Starter's Meal (M) is a mix feed that some mix does hold; it is used for the refusal at the
    // end.
    const MixPtr starter = AddNewMix(sim, "Starter");
    auto meal = std::make_shared<FeedClass>(CreatedFeed(kProteinConcentrate));
    meal->FeedName = "Meal (M)";
    meal->MixFeed = true;
    meal->MixName = "Starter";
    AddMixFeed(sim, *starter, meal);
    DeleteMix(sim, "TMR");
    // The screen is refreshed so it reflects the mix changes made directly on the simulation.
    screen().refresh();
    dialogs.answerOpen(file);
    click("cmdLoadFeedsCollection");
    // After the load, the file's two mix feeds are back without TMR, and Meal (M) stays last.
    ASSERT_EQ(feedNames(), (Names{"Alfalfa hay", "Corn grain", "Soybean meal", "Corn silage (M)", "Minerals (M)",
                                  "Meal (M)"}));
    dialogs.asked.clear();

    // Minerals (M) is removed with no message at all, since no mix holds it. The next feed, Meal
    // (M), becomes current.
    choose("Minerals (M)");
    click("cmdRemoveFeed");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(feedNames(), (Names{"Alfalfa hay", "Corn grain", "Soybean meal", "Corn silage (M)", "Meal (M)"}));
    EXPECT_EQ(rationNames("Cows"), feedNames());
    EXPECT_EQ(sim.CurrentFeedName, "Meal (M)");

    // The second click acts on Meal (M), which has just become current.
    click("cmdRemoveFeed"); // Meal (M) is Starter's
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, kRemoveMixFeedText);
    EXPECT_TRUE(sim.FeedsCollection.contains("Meal (M)"));
}

TEST_F(CollectionFiles, AFileThatIsNoCollectionChangesNothing)
{
    startOnFeeds("Corn grain");
    type(15, QStringLiteral("2")); // kept
    const std::string file = path(QStringLiteral("group.zfed"));
    // The header names another kind of data file, which the load rejects as the wrong format.
    WriteBytes(file, "ZORV Animal Group Data File\r\nHeifers\r\n");
    dialogs.answerOpen(file);
    click("cmdLoadFeedsCollection");
    // The one message is the format error. The herd's feeds, rations, current feed and the typed
    // Fat all stay.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, "Incorrect File Format");
    EXPECT_EQ(feedNames(), kHerdFeeds);
    EXPECT_EQ(rationNames("Cows"), kHerdFeeds);
    EXPECT_EQ(sim.CurrentFeedName, "Corn grain");
    EXPECT_EQ(feed("Corn grain").Fat, 2.0f);
    EXPECT_EQ(cell(15), "2.00");
}

TEST_F(CollectionFiles, SavingWritesTheCollectionUnderTheExtension)
{
    startOnFeeds("Corn grain");
    type(15, QStringLiteral("5.5")); // saved as shown
    sim.SimulationFolder = "/herds/";
    sim.SimulationFileName = "Dairy.zsim";
    // The name is typed without an extension; the written file is that name plus ".zfed".
    const std::string typed = path(QStringLiteral("spring"));
    dialogs.answerSave(typed);
    click("cmdSaveFeedsCollection");
    const FileRequest request = lastFileRequest();
    EXPECT_EQ(request.title, kSaveCollectionTitle);
    EXPECT_EQ(request.defaultExtension, "zfed");
    EXPECT_TRUE(request.overwritePrompt);
    // The first save offers no file name and opens in the collections folder under the documents
    // folder.
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.initialFolder, FeedCollectionsFolder(sim.DocumentsFolder));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, kDataFileSavedText);
    EXPECT_EQ(dialogs.messages().front().title, kDataFileSavedTitle);

    const std::string written = typed + ".zfed";
    ASSERT_TRUE(std::filesystem::exists(written));
    // Saving a collection does not change the simulation's own folder or file name.
    EXPECT_EQ(sim.SimulationFolder, "/herds/");
    EXPECT_EQ(sim.SimulationFileName, "Dairy.zsim");
    // What was saved loads back as the same collection.
    Simulation reread;
    ASSERT_TRUE(LoadFeedsCollectionFile(reread, written, dialogs));
    // Five feeds are read back, the two mix feeds among them, with the typed 5.5 and the MixFeed
    // flag kept.
    EXPECT_EQ(reread.FeedsCollection.size(), 5);
    EXPECT_EQ(reread.FeedsCollection.at("Corn grain")->Fat, 5.5f);
    EXPECT_TRUE(reread.FeedsCollection.at("Minerals (M)")->MixFeed);

    // The extension in capitals is not added again; the dialog opens in the
    // folder used last.
    dialogs.asked.clear();
    // "summer.ZFED" already ends in the extension apart from case, so nothing is appended to it.
    dialogs.answerSave(path(QStringLiteral("summer.ZFED")));
    click("cmdSaveFeedsCollection");
    EXPECT_EQ(lastFileRequest().initialFolder, GetFolderFromPath(written));
    EXPECT_TRUE(std::filesystem::exists(path(QStringLiteral("summer.ZFED"))));
    EXPECT_FALSE(std::filesystem::exists(path(QStringLiteral("summer.ZFED.zfed"))));
}

TEST_F(CollectionFiles, AnExistingFileIsReplacedOnlyAfterTheQuestion)
{
    startOnFeeds();
    const std::string existing = writeCollection(QStringLiteral("spring.zfed"));
    const std::string before = ReadBytes(existing);
    // Typed without its extension: the question is about spring.zfed.
    dialogs.answerSave(path(QStringLiteral("spring")));
    dialogs.answerMessage(Answer::No);
    // The third queued answer is a cancelled save dialog, used if the dialog comes back after No.
    // The file's bytes are unchanged either way.
    dialogs.answerSave(std::nullopt);
    click("cmdSaveFeedsCollection");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages().front().text.find("spring.zfed"), std::string::npos);
    EXPECT_EQ(ReadBytes(existing), before);

    dialogs.asked.clear();
    dialogs.answerSave(path(QStringLiteral("spring")));
    dialogs.answerMessage(Answer::Yes);
    click("cmdSaveFeedsCollection");
    // The herd's collection differs from the two-feed file, so a successful replace changes its
    // bytes.
    EXPECT_NE(ReadBytes(existing), before);
    EXPECT_EQ(dialogs.messages().back().text, kDataFileSavedText);
}

TEST_F(CollectionFiles, AFailedSaveSaysSoOnceAndKeepsTheOldFile)
{
    startOnFeeds();
    // The target is a folder: the file cannot be written.
    const std::string target = path(QStringLiteral("blocked.zfed"));
    // A folder sits at the target path, so the path exists and yet cannot be written as a file.
    std::filesystem::create_directories(target);
    dialogs.answerSave(target);
    // Yes answers the replace question, which the existing path brings up.
    dialogs.answerMessage(Answer::Yes); // it "exists": replace it
    click("cmdSaveFeedsCollection");
    const auto messages = dialogs.messages();
    ASSERT_FALSE(messages.empty());
    const MessageRequest& told = messages.back();
    EXPECT_EQ(told.title, kErrorSavingTitle);
    EXPECT_EQ(told.icon, MessageIcon::Critical);
    EXPECT_TRUE(told.text.starts_with("Error Number :  ")) << told.text;
    EXPECT_TRUE(told.text.ends_with("\r\rCannot Save Feeds Collection Data File.")) << told.text;
    // Neither the saved notice nor a second, Cannot Save message may appear: only the one Critical
    // error.
    for (const MessageRequest& m : messages) {
        EXPECT_NE(m.text, kDataFileSavedText);
        EXPECT_NE(m.title, kCannotSaveTitle) << "one message only";
    }
    // The failed save leaves the folder in place.
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

TEST_F(FeedsCommands, DefaultBioavailabilitiesAfterTheQuestion)
{
    startOnFeeds("Corn grain");
    // Every feed is set to 0.5 first, so that any value the command replaces stands out.
    for (const FeedPtr& f : sim.FeedsCollection)
        SetBioavailabilities(*f, 0.5f);
    screen().refresh();
    // Row 72 is CaBio; the typed 0.25 is stored when the command runs, even when it is cancelled.
    type(72, QStringLiteral("0.25")); // stored, then replaced as asked

    dialogs.answerMessage(Answer::Cancel);
    click("cmdDefaultBV");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "This operation will replace all of the mineral bioavailability values with default "
              "values.\r\n\r\nContinue?");
    EXPECT_EQ(dialogs.messages()[0].title, kDefaultBioavailabilitiesTitle);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OKCancel);
    // After Cancel, Corn grain keeps the stored 0.25 and the other feeds keep 0.5.
    EXPECT_EQ(feed("Corn grain").CaBio, 0.25f);
    EXPECT_EQ(feed("Alfalfa hay").CaBio, 0.5f);

    dialogs.answerMessage(Answer::OK);
    click("cmdDefaultBV");
    struct Case {
        const char* feed;
        float ca;
        float p;
    };
    // Alfalfa a legume forage, corn grain an energy concentrate, the corn
    // silage a grain-type forage, the minerals a mineral.
    for (const Case& c : {Case{"Alfalfa hay", 0.3f, 0.64f}, Case{"Corn grain", 0.6f, 0.7f},
                          Case{"Corn silage (M)", 0.3f, 0.64f}, Case{"Minerals (M)", 0.6f, 0.7f}}) {
        SCOPED_TRACE(c.feed);
        EXPECT_EQ(feed(c.feed).CaBio, c.ca);
        EXPECT_EQ(feed(c.feed).PBio, c.p);
        // Shown with two decimals, kept with all of them.
        EXPECT_EQ(feed(c.feed).MnBio, 0.0075f);
    }
    // Row 72 shows Corn grain's new CaBio; row 83 shows MnBio 0.0075 rounded to "0.01".
    EXPECT_EQ(cell(72), "0.60");
    EXPECT_EQ(cell(83), "0.01");
    // Leaving Corn grain does not store the rounded "0.01" back, so its MnBio stays 0.0075.
    choose("Alfalfa hay");
    EXPECT_EQ(feed("Corn grain").MnBio, 0.0075f);
}

TEST_F(FeedsCommands, AddFeedsProbesTheLibraryThenOpensTheBrowser)
{
    startOnFeeds("Corn grain");
    type(15, QStringLiteral("3.25"));
    // No library in the test's documents folder.
    click("cmdAddFeed");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, kCannotFindLibraryTitle);
    EXPECT_TRUE(browserTargets.empty());
    EXPECT_EQ(feed("Corn grain").Fat, 3.25f) << "stored before the probe";

    // A library there: the browser opens for the feeds collection.
    feedlib::testing::TempFolder libraries;
    // The first library entry is pointed at a temporary folder, and a library is made there under
    // that entry's file name and password.
    FeedLibraryEntry& main = sim.FeedLibraries.front();
    main.FilePath = libraries.path().string();
    feedlib::testing::MakeLibrary(libraries, main.FileName, main.Password);
    dialogs.asked.clear();
    click("cmdAddFeed");
    EXPECT_TRUE(dialogs.asked.empty());
    // The browser opens once with an empty target, and no message is shown.
    EXPECT_EQ(browserTargets, (std::vector<std::string>{""}));
    EXPECT_EQ(cell(kFeedNameRow), "Corn grain");
    EXPECT_FALSE(window->IsWorking());
}

TEST_F(FeedsCommands, AddEditRemoveMixesStoresTheGridAndOpensTheMixFeedsScreen)
{
    startOnFeeds("Corn grain");
    type(15, QStringLiteral("8"));
    // The typed Fat is stored before the Mix Feeds screen is shown. Both screen flags are then
    // true, since the Feeds screen stays underneath.
    click("cmdGoToMixes");
    EXPECT_TRUE(sim.OnMixFeedsScreen);
    EXPECT_TRUE(sim.OnFeedsScreen);
    EXPECT_EQ(feed("Corn grain").Fat, 8.0f);
    EXPECT_EQ(window->shownScreen(), &window->MixFeedsScreen());
    // Returning shows the Feeds screen again, with the stored value.
    window->ShowMixFeedsScreen(false);
    EXPECT_EQ(window->shownScreen(), &screen());
    EXPECT_EQ(cell(15), "8.00");
}

// The Mix Feeds screen may take the feed shown out of the collection (its
// mix deleted): the screen then stores nothing and shows the first feed.
TEST_F(FeedsCommands, AFeedGoneMeanwhileGetsNothingAndTheFirstFeedIsShown)
{
    startOnFeeds("Minerals (M)");
    // Row 48 is Ca, as the checks on Ca below show.
    type(48, QStringLiteral("10")); // typed, not yet stored
    // Removes a feed from the collection, from TMR and from the two fed groups' rations, as the
    // Mix Feeds screen could.
    auto takeOut = [this](const std::string& name) {
        sim.FeedsCollection.remove(name);
        sim.MixesCollection.at("TMR")->MixFeeds.remove(name);
        for (const char* group : {"Cows", "Heifers"})
            sim.AnimalGroupsCollection.at(group)->QtyFed.remove(name);
    };
    // A reference to the removed feed is kept so the test can check it never received the typed
    // 10.
    const FeedPtr gone = sim.FeedsCollection.at("Minerals (M)");
    takeOut("Minerals (M)");
    window->ShowMixFeedsScreen(true);
    window->ShowMixFeedsScreen(false); // the return refreshes the screen
    EXPECT_EQ(gone->Ca, 0.0f);
    for (const FeedPtr& f : sim.FeedsCollection)
        EXPECT_NE(f->Ca, 10.0f) << f->FeedName;
    EXPECT_EQ(sim.CurrentFeedName, "Alfalfa hay");
    EXPECT_EQ(cell(kFeedNameRow), "Alfalfa hay");
    // Four list entries remain once Minerals (M) is gone, and the first feed is current.
    EXPECT_EQ(listTexts().size(), 4u);

    // A list entry whose feed went meanwhile: the screen sets up again.
    choose("Corn silage (M)");
    type(48, QStringLiteral("11"));
    takeOut("Corn silage (M)");
    // The typed 11 belongs to a feed that is gone; Corn grain must not receive it and keeps its
    // created Ca.
    choose("Corn grain");
    EXPECT_EQ(sim.CurrentFeedName, "Corn grain");
    EXPECT_EQ(feed("Corn grain").Ca, CreatedFeed(kEnergyConcentrate).Ca);
    // Choosing the stale entry sets the screen up again without that feed, and Corn grain stays
    // current.
    choose("Corn silage (M)");
    EXPECT_EQ(sim.CurrentFeedName, "Corn grain");
    EXPECT_EQ(listTexts(), (Names{"Alfalfa hay", "Corn grain", "Soybean meal"}));
    EXPECT_TRUE(dialogs.messages().empty());
    // No message and no error are shown at any point.
    EXPECT_EQ(errorShown, "");
}

} // namespace
} // namespace zorv::testing
