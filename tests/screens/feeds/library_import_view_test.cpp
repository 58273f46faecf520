// The import of the Add Feeds window into the feeds collection and into a
// mix, on fixture libraries: where each feed goes, what it holds, and every
// refusal with its message.
#include "fixture_libraries.h"

#include "common/scripted_dialogs.h"
#include "common/simulation_builders.h"
#include "core/data_file_limits.h"
#include "screens/feeds/feed_library_browser_texts_view.h"
#include "screens/feeds/feed_library_browser_view.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using feedlib::testing::TempFolder;
using Names = std::vector<std::string>;

class ImportScene {
  public:
    // The collection: Hay, Timothy Hay, Barley; mix Grower with Corn Grain
    // (M); mix Finisher with Limestone (M) and BARLEY (M); an empty mix.
    // Two groups feed 1 kg of everything.
    ImportScene() : libraries(folder.path())
    {
        for (const char* name : {"Hay", "Timothy Hay", "Barley"})
            AddTestFeed(sim, name);
        for (const char* mix : {"Grower", "Finisher", "Empty Mix"})
            AddTestMix(sim, mix);
        AddTestFeed(sim, "Corn Grain (M)", "Grower");
        AddTestFeed(sim, "Limestone (M)", "Finisher");
        AddTestFeed(sim, "BARLEY (M)", "Finisher");
        FeedEverything(sim, 1.0f, {"Cows", "Heifers"});
        sim.CurrentFeedName = "Hay";
    }

    LibraryImportOutcome import(const Names& names, const std::string& mixName = kIntoFeedsCollection,
                                const FeedLibraryEntry* entry = nullptr)
    {
        LibraryBrowsing browsing({entry != nullptr ? *entry : libraries.main()},
                                 kStandardBuiltInLibraryPassword, dialogs);
        EXPECT_TRUE(browsing.load());
        added.clear();
        return browsing.import(sim, mixName, names, [this](const std::string& name) { added.push_back(name); });
    }

    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.key);
        return names;
    }
    Names mixFeeds(const std::string& mix) const
    {
        Names names;
        for (const auto& entry : sim.MixesCollection.at(mix)->MixFeeds.entries())
            names.push_back(entry.key);
        return names;
    }
    // Every ration lists the collection's feeds in its order; the new feeds
    // at 0, the others as they were.
    void expectRationsFollow(const Names& newFeeds) const
    {
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
            Names keys;
            for (const auto& entry : group->QtyFed.entries()) {
                keys.push_back(entry.key);
                const bool isNew = std::find(newFeeds.begin(), newFeeds.end(), entry.key) != newFeeds.end();
                EXPECT_EQ(entry.value, isNew ? 0.0f : 1.0f) << group->Name << " " << entry.key;
            }
            EXPECT_EQ(keys, feedNames()) << group->Name;
        }
    }
    Names refusalTexts() const
    {
        Names texts;
        for (const MessageRequest& m : dialogs.messages()) {
            EXPECT_EQ(m.title, kFeedAlreadySelectedTitle);
            EXPECT_EQ(m.icon, MessageIcon::Critical);
            EXPECT_EQ(m.buttons, MessageButtons::OK);
            texts.push_back(m.text);
        }
        return texts;
    }

    TempFolder folder;
    FixtureLibraries libraries;
    ScriptedDialogs dialogs;
    Simulation sim;
    Names added;
};

class LibraryImportTest : public ::testing::Test, public ImportScene {};

TEST_F(LibraryImportTest, PlainFeedsGoAheadOfTheMixFeedsAndTheLastIsCurrent)
{
    const LibraryImportOutcome outcome = import({"Alfalfa Hay", "Corn Silage"});
    EXPECT_FALSE(outcome.endedEarly);
    EXPECT_EQ(outcome.imported, (Names{"Alfalfa Hay", "Corn Silage"}));
    EXPECT_EQ(added, outcome.imported);
    EXPECT_EQ(feedNames(), (Names{"Hay", "Timothy Hay", "Barley", "Alfalfa Hay", "Corn Silage", "Corn Grain (M)",
                                  "Limestone (M)", "BARLEY (M)"}));
    EXPECT_EQ(sim.CurrentFeedName, "Corn Silage");
    expectRationsFollow({"Alfalfa Hay", "Corn Silage"});
    EXPECT_TRUE(dialogs.messages().empty());
}

// Each value by the library's reading rules: numbers as stored, a Null or
// missing reference number "None", a bioavailability of 0 or without a
// value 1.
TEST_F(LibraryImportTest, TheNewFeedHoldsTheRecordsValues)
{
    import({"Corn Silage", "Corn Grain"});
    const FeedClass& silage = *sim.FeedsCollection.at("Corn Silage");
    EXPECT_EQ(silage.Category, "Grain Type Forage");
    EXPECT_EQ(silage.IntRefNum, "3-28-250");
    EXPECT_FLOAT_EQ(silage.Cost, 100.0f);
    EXPECT_FLOAT_EQ(silage.DM, 35.0f);
    EXPECT_FLOAT_EQ(silage.CP, 8.8f);
    EXPECT_FLOAT_EQ(silage.NDF, 45.0f);
    EXPECT_FLOAT_EQ(silage.Starch_DM, 12.5f);
    EXPECT_FLOAT_EQ(silage.Sugar, 0.0001f);
    EXPECT_FLOAT_EQ(silage.CaBio, 1.0f);
    EXPECT_FLOAT_EQ(silage.PBio, 0.85f);
    EXPECT_FLOAT_EQ(silage.VitEBio, 1.0f);
    EXPECT_FLOAT_EQ(silage.Fat, 0.0f);
    EXPECT_TRUE(silage.ReadOnly);
    EXPECT_FALSE(silage.MixFeed);
    EXPECT_EQ(silage.MixName, "");
    // The first record of that name.
    const FeedClass& grain = *sim.FeedsCollection.at("Corn Grain");
    EXPECT_EQ(grain.IntRefNum, "None");
    EXPECT_EQ(grain.Category, "Energy Concentrate");
    EXPECT_FLOAT_EQ(grain.CP, 9.4f);
}

TEST_F(LibraryImportTest, ALibraryWithoutTheOptionalFieldsImportsQuietly)
{
    const FeedLibraryEntry old = libraries.old();
    import({"Old Hay"}, kIntoFeedsCollection, &old);
    const FeedClass& hay = *sim.FeedsCollection.at("Old Hay");
    EXPECT_FLOAT_EQ(hay.DM, 87.0f);
    EXPECT_FLOAT_EQ(hay.CaBio, 0.6f);
    for (float value : {hay.Protein_A, hay.Starch_DM, hay.Sugar, hay.Lactic, hay.Acetic, hay.Propionic, hay.Butyric,
                        hay.IsoButyric})
        EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(dialogs.messages().empty());
}

struct RefusalCase {
    const char* what;
    Names names;
    Names refused; // the messages, in order
    Names imported;
    bool endedEarly;
    std::string current;
};

// Into the feeds collection a name already there is refused; a refused last
// name ends the import early (the window stays open).
TEST_F(LibraryImportTest, RefusalsIntoTheFeedsCollection)
{
    const std::vector<RefusalCase> cases{
        {"the middle one is there", {"Alfalfa Hay", "Timothy Hay", "Limestone"},
         {"'Timothy Hay'  is already in the feeds collection."}, {"Alfalfa Hay", "Limestone"}, false, "Limestone"},
        {"the only one is there", {"Timothy Hay"}, {"'Timothy Hay'  is already in the feeds collection."}, {}, true,
         "Hay"},
        {"the last one is there", {"Alfalfa Hay", "Timothy Hay"},
         {"'Timothy Hay'  is already in the feeds collection."}, {"Alfalfa Hay"}, true, "Alfalfa Hay"},
        {"letter case aside", {"barley", "Limestone"}, {"'Barley'  is already in the feeds collection."},
         {"Limestone"}, false, "Limestone"},
        {"a plain feed named like a mix feed", {"Corn Grain (M)", "Limestone"},
         {"'Corn Grain (M)'  is already in the feeds collection."}, {"Limestone"}, false, "Limestone"},
        {"one name from two lists", {"Corn Grain", "Corn Grain"},
         {"'Corn Grain'  is already in the feeds collection."}, {"Corn Grain"}, true, "Corn Grain"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        ImportScene fresh;
        const LibraryImportOutcome outcome = fresh.import(c.names);
        EXPECT_EQ(fresh.refusalTexts(), c.refused);
        EXPECT_EQ(outcome.imported, c.imported);
        EXPECT_EQ(outcome.endedEarly, c.endedEarly);
        EXPECT_EQ(fresh.sim.CurrentFeedName, c.current);
        fresh.expectRationsFollow(c.imported);
    }
}

// What the window does after its Add button: it closes, its library closed,
// once the import ran to its end; the Feeds screen shows the feeds that went
// into the collection, also when a refused last name keeps the window open.
TEST_F(LibraryImportTest, TheWindowAfterAdd)
{
    struct Case {
        const char* what;
        Names names;
        std::string mixName;
        bool refreshFeedsScreen;
        bool closeWindow;
    };
    const std::vector<Case> cases{
        {"all into the collection", {"Alfalfa Hay"}, kIntoFeedsCollection, true, true},
        {"the last one refused", {"Alfalfa Hay", "Timothy Hay"}, kIntoFeedsCollection, true, false},
        {"the only one refused", {"Timothy Hay"}, kIntoFeedsCollection, false, false},
        {"into a mix", {"Alfalfa Hay"}, "Grower", false, true},
        {"into a mix, the last one refused", {"Alfalfa Hay", "Corn Grain"}, "Grower", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportScene fresh;
        LibraryBrowsing browsing({fresh.libraries.main()}, kStandardBuiltInLibraryPassword, fresh.dialogs);
        ASSERT_TRUE(browsing.load());
        const LibraryBrowsing::AddOutcome outcome = browsing.addFeeds(fresh.sim, c.mixName, c.names);
        EXPECT_EQ(outcome.refreshFeedsScreen, c.refreshFeedsScreen);
        EXPECT_EQ(outcome.closeWindow, c.closeWindow);
        EXPECT_EQ(browsing.libraryOpen(), !c.closeWindow);
    }
}

TEST_F(LibraryImportTest, AMixFeedFollowsItsMixAndKeepsTheCurrentFeed)
{
    const LibraryImportOutcome outcome = import({"Alfalfa Hay", "Timothy Hay"}, "Grower");
    EXPECT_FALSE(outcome.endedEarly);
    // A plain Timothy Hay does not stop the mix's Timothy Hay (M).
    EXPECT_EQ(outcome.imported, (Names{"Alfalfa Hay (M)", "Timothy Hay (M)"}));
    EXPECT_EQ(mixFeeds("Grower"), (Names{"Corn Grain (M)", "Alfalfa Hay (M)", "Timothy Hay (M)"}));
    EXPECT_EQ(sim.MixesCollection.at("Grower")->NumMixFds, 3);
    EXPECT_EQ(feedNames(), (Names{"Hay", "Timothy Hay", "Barley", "Corn Grain (M)", "Alfalfa Hay (M)",
                                  "Timothy Hay (M)", "Limestone (M)", "BARLEY (M)"}));
    const FeedPtr& alfalfa = sim.FeedsCollection.at("Alfalfa Hay (M)");
    EXPECT_EQ(sim.MixesCollection.at("Grower")->MixFeeds.at("Alfalfa Hay (M)"), alfalfa);
    EXPECT_TRUE(alfalfa->MixFeed);
    EXPECT_EQ(alfalfa->MixName, "Grower");
    EXPECT_EQ(alfalfa->MixPercent, 0.0f);
    EXPECT_EQ(alfalfa->MixAFPercent, 0.0f);
    EXPECT_FLOAT_EQ(alfalfa->CP, 19.2f);
    EXPECT_EQ(sim.CurrentFeedName, "Hay");
    expectRationsFollow(outcome.imported);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(LibraryImportTest, TheFirstFeedOfAnEmptyMixGoesLast)
{
    const LibraryImportOutcome outcome = import({"Soybean Meal"}, "Empty Mix");
    EXPECT_EQ(mixFeeds("Empty Mix"), (Names{"Soybean Meal (M)"}));
    EXPECT_EQ(feedNames().back(), "Soybean Meal (M)");
    expectRationsFollow(outcome.imported);
}

// Into a mix, a feed that any mix holds is refused (Finisher, followed by a
// mix without feeds); a refused last name does not end the import early.
TEST_F(LibraryImportTest, RefusalsIntoAMix)
{
    const LibraryImportOutcome outcome =
        import({"Alfalfa Hay", "barley", "Corn Grain", "Limestone"}, "Grower");
    EXPECT_FALSE(outcome.endedEarly);
    EXPECT_EQ(outcome.imported, (Names{"Alfalfa Hay (M)"}));
    EXPECT_EQ(refusalTexts(),
              (Names{"'BARLEY (M)'  is already in Finisher.\r\n\r\nTo circumvent this problem, simply rename "
                     "'BARLEY (M)', either in Finisher or within the feed library.",
                     "'Corn Grain (M)'  is already in Grower.\r\n\r\nTo circumvent this problem, simply rename "
                     "'Corn Grain (M)', either in Grower or within the feed library.",
                     "'Limestone (M)'  is already in Finisher.\r\n\r\nTo circumvent this problem, simply rename "
                     "'Limestone (M)', either in Finisher or within the feed library."}));
    expectRationsFollow(outcome.imported);
}

// Each mix that holds the name tells so; the name is refused once.
TEST_F(LibraryImportTest, ANameInTwoMixesIsToldForEach)
{
    AddTestFeed(sim, "Limestone [M]", "Empty Mix"); // without its last four characters: "Limestone"
    const LibraryImportOutcome outcome = import({"Limestone"}, "Grower");
    EXPECT_TRUE(outcome.imported.empty());
    const Names texts = refusalTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("'Limestone (M)'  is already in Finisher.", 0), 0u);
    EXPECT_EQ(texts[1].rfind("'Limestone [M]'  is already in Empty Mix.", 0), 0u);
}

TEST_F(LibraryImportTest, NamesTheLibraryLacksAndUnreadableRecordsAreSkipped)
{
    const FeedLibraryEntry odd = libraries.make(
        "Odd", "Odd.mdb", "",
        {LibraryFeed("Bad Feed", kMineral, {{"DM (%AF)", "lots"}}), LibraryFeed("Good Feed", kMineral)});
    const LibraryImportOutcome outcome =
        import({"Nothing", "Bad Feed", "Good Feed", "Missing"}, kIntoFeedsCollection, &odd);
    EXPECT_FALSE(outcome.endedEarly);
    EXPECT_EQ(outcome.imported, (Names{"Good Feed"}));
    EXPECT_FALSE(sim.FeedsCollection.contains("Bad Feed"));
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].title, kFeedNotInLibraryTitle);
    EXPECT_EQ(messages[0].text, FeedNotInLibraryText("Nothing"));
    EXPECT_EQ(messages[1].title, kFeedNotReadableTitle);
    EXPECT_EQ(messages[1].text.rfind("'Bad Feed'  cannot be added", 0), 0u) << messages[1].text;
    EXPECT_EQ(messages[2].text, FeedNotInLibraryText("Missing"));
    expectRationsFollow(outcome.imported);
}

// A library made elsewhere may hold texts no data file can: such a feed
// would leave a simulation that cannot be saved, so it is not added.
TEST_F(LibraryImportTest, TextsNoDataFileHoldsAreNotAdded)
{
    const std::string hay = "\xD0\xA1\xD0\xB5\xD0\xBD\xD0\xBE"; // Cyrillic
    const FeedLibraryEntry foreign =
        libraries.make("Foreign", "Foreign.mdb", "",
                       {LibraryFeed(hay, kMineral), LibraryFeed("Broken IFN", kMineral, {{"IFN", "1-04\r882"}}),
                        LibraryFeed("Good Feed", kMineral)});
    const LibraryImportOutcome outcome =
        import({hay, "Broken IFN", "Good Feed"}, kIntoFeedsCollection, &foreign);
    EXPECT_EQ(outcome.imported, (Names{"Good Feed"}));
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    for (const MessageRequest& m : messages) {
        EXPECT_EQ(m.title, kFeedNotReadableTitle);
        EXPECT_NE(m.text.find("cannot be stored in ZORV data files"), std::string::npos) << m.text;
    }
    EXPECT_EQ(messages[1].text.rfind("'Broken IFN'  cannot be added", 0), 0u) << messages[1].text;
    expectRationsFollow(outcome.imported);
}


// A text longer than a data file's line (65,536 characters as written) is
// refused as the feed is imported, under the window's title: the feed is not
// added, so no save can fail on it. The bound holds for the name the feed
// bears in the collection, " (M)" included.
TEST(LibraryImportLimits, TextsLongerThanALineAreNotImported)
{
    const std::string longName = "Hay " + std::string(70000, 'x');
    const std::string fullLine(kMaxDataFileLineBytes, 'y'); // fits, but not with " (M)"
    const std::string longIfn(70000, '7');
    struct Case {
        std::string mix;
        Names imported;
        Names fields; // of the refusals, in order
    } const cases[] = {
        {kIntoFeedsCollection, {"Good Feed", fullLine}, {"Feed Name", "IFN"}},
        {"Empty Mix", {"Good Feed (M)"}, {"Feed Name", "IFN", "Feed Name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix.empty() ? "into the feeds collection" : "into a mix");
        ImportScene scene;
        const FeedLibraryEntry shared = scene.libraries.make(
            "Shared", "Shared.mdb", "",
            {LibraryFeed(longName, kMineral), LibraryFeed("Long IFN", kMineral, {{"IFN", longIfn}}),
             LibraryFeed(fullLine, kMineral), LibraryFeed("Good Feed", kMineral)});
        const LibraryImportOutcome outcome =
            scene.import({longName, "Long IFN", "Good Feed", fullLine}, c.mix, &shared);
        // (names of 65,536 characters: compared, never printed)
        EXPECT_TRUE(outcome.imported == c.imported) << outcome.imported.size() << " imported";
        EXPECT_FALSE(scene.sim.FeedsCollection.contains(longName));
        EXPECT_FALSE(scene.sim.FeedsCollection.contains("Long IFN"));
        const auto messages = scene.dialogs.messages();
        ASSERT_EQ(messages.size(), c.fields.size());
        for (std::size_t k = 0; k < messages.size(); ++k) {
            EXPECT_EQ(messages[k].text, c.fields[k] + " is too long: at most 65,536 characters.");
            EXPECT_EQ(messages[k].title, "Add Feeds");
            EXPECT_EQ(messages[k].icon, MessageIcon::Information);
        }
        scene.expectRationsFollow(outcome.imported);
    }
}

} // namespace
} // namespace zorv::testing
