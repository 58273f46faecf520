// Feeds created, renamed, removed and moved, with every ration and mix kept
// in step, and the default bioavailabilities.
#include "core/feeds_collection_edits.h"

#include "core/default_simulation.h"
#include "core/unique_names.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zorv {
namespace {

using Names = std::vector<std::string>;
using Ration = std::vector<std::pair<std::string, float>>;

// A herd of plain feeds A, B, C and the mix "TMR" of D (M) and E (M); two
// groups feed 1, 2, 3, 4, 5 and 10, 20, 30, 40, 50 kg; a third was loaded
// without a ration.
class FeedsEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto mix = std::make_shared<MixClass>();
        mix->MixName = "TMR";
        for (const char* name : {"A", "B", "C", "D (M)", "E (M)"}) {
            auto feed = std::make_shared<FeedClass>();
            feed->FeedName = name;
            feed->Category = kGrassForage;
            if (std::string(name).ends_with(" (M)")) {
                feed->MixFeed = true;
                feed->MixName = "TMR";
                mix->MixFeeds.add(name, feed);
            }
            sim.FeedsCollection.add(name, feed);
        }
        mix->NumMixFds = 2;
        sim.MixesCollection.add("TMR", mix);
        for (float scale : {1.0f, 10.0f}) {
            auto group = std::make_shared<AnimalGroupClass>();
            group->Name = scale == 1.0f ? "Cows" : "Heifers";
            float quantity = scale;
            for (const char* name : {"A", "B", "C", "D (M)", "E (M)"}) {
                group->QtyFed.add(name, quantity);
                quantity += scale;
            }
            sim.AnimalGroupsCollection.add(group->Name, group);
        }
        auto bare = std::make_shared<AnimalGroupClass>();
        bare->Name = "Loaded";
        sim.AnimalGroupsCollection.add(bare->Name, bare);
        sim.CurrentFeedName = "B";
    }

    void reset()
    {
        sim.FeedsCollection.clear();
        sim.MixesCollection.clear();
        sim.AnimalGroupsCollection.clear();
        SetUp();
    }
    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries()) {
            EXPECT_EQ(entry.key, entry.value->FeedName);
            names.push_back(entry.key);
        }
        return names;
    }
    Ration ration(const std::string& group) const
    {
        Ration out;
        for (const auto& entry : sim.AnimalGroupsCollection.at(group)->QtyFed.entries())
            out.emplace_back(entry.key, entry.value);
        return out;
    }
    Names mixFeeds() const
    {
        Names names;
        for (const auto& entry : sim.MixesCollection.at("TMR")->MixFeeds.entries())
            names.push_back(entry.key);
        return names;
    }

    Simulation sim;
};

TEST_F(FeedsEdits, RenameKeepsEveryPlaceAndQuantity)
{
    struct Case {
        const char* from;
        const char* to;
        Names order;
        Ration cows;
        Names mix;
    };
    const Case cases[] = {
        {"A", "Alfalfa", {"Alfalfa", "B", "C", "D (M)", "E (M)"},
         {{"Alfalfa", 1}, {"B", 2}, {"C", 3}, {"D (M)", 4}, {"E (M)", 5}}, {"D (M)", "E (M)"}},
        // The last plain feed stays before the mix feeds.
        {"C", "Corn", {"A", "B", "Corn", "D (M)", "E (M)"},
         {{"A", 1}, {"B", 2}, {"Corn", 3}, {"D (M)", 4}, {"E (M)", 5}}, {"D (M)", "E (M)"}},
        // A mix feed keeps its place in its mix too.
        {"D (M)", "Maize (M)", {"A", "B", "C", "Maize (M)", "E (M)"},
         {{"A", 1}, {"B", 2}, {"C", 3}, {"Maize (M)", 4}, {"E (M)", 5}}, {"Maize (M)", "E (M)"}},
        // Its own name in other letters.
        {"B", "b", {"A", "b", "C", "D (M)", "E (M)"},
         {{"A", 1}, {"b", 2}, {"C", 3}, {"D (M)", 4}, {"E (M)", 5}}, {"D (M)", "E (M)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        reset();
        const FeedPtr feed = sim.FeedsCollection.at(c.from);
        RenameFeed(sim, c.from, c.to);
        EXPECT_EQ(feed->FeedName, c.to);
        EXPECT_EQ(sim.FeedsCollection.at(c.to), feed);
        EXPECT_EQ(feedNames(), c.order);
        EXPECT_EQ(ration("Cows"), c.cows);
        EXPECT_EQ(ration("Heifers")[1].second, 20.0f);
        EXPECT_EQ(mixFeeds(), c.mix);
        // The group loaded without a ration now feeds 0 of every feed.
        EXPECT_EQ(ration("Loaded").size(), 5u);
        for (const auto& [name, quantity] : ration("Loaded"))
            EXPECT_EQ(quantity, 0.0f) << name;
    }
}

TEST_F(FeedsEdits, RenameFollowsTheCurrentFeedAndRefusesAnotherFeedsName)
{
    RenameFeed(sim, "B", "Barley");
    EXPECT_EQ(sim.CurrentFeedName, "Barley");
    EXPECT_THROW(RenameFeed(sim, "A", "barley"), ProgramError);
    EXPECT_THROW(RenameFeed(sim, "Nothing", "N"), ProgramError);
    EXPECT_EQ(feedNames(), (Names{"A", "Barley", "C", "D (M)", "E (M)"}));
}

TEST_F(FeedsEdits, RemoveMakesTheNextFeedCurrentOrTheOneBefore)
{
    struct Case {
        const char* removed;
        const char* current;
    };
    // The following feed, the one before the last, the first mix feed
    // after the last plain feed.
    for (const Case& c : {Case{"A", "B"}, Case{"E (M)", "D (M)"}, Case{"C", "D (M)"}}) {
        SCOPED_TRACE(c.removed);
        reset();
        RemoveFeed(sim, c.removed);
        EXPECT_EQ(sim.CurrentFeedName, c.current);
        EXPECT_FALSE(sim.FeedsCollection.contains(c.removed));
        EXPECT_EQ(ration("Cows").size(), 4u);
        EXPECT_FALSE(sim.AnimalGroupsCollection.at("Cows")->QtyFed.contains(c.removed));
        EXPECT_EQ(mixFeeds(), (Names{"D (M)", "E (M)"})) << "no mix is touched";
    }
}

TEST_F(FeedsEdits, RemovingTheOnlyFeedBringsTheDefaultFeed)
{
    for (const char* name : {"A", "B", "D (M)", "E (M)"})
        RemoveFeed(sim, name);
    ASSERT_EQ(feedNames(), (Names{"C"}));
    RemoveFeed(sim, "C");
    EXPECT_EQ(feedNames(), (Names{kDefaultFeedName}));
    EXPECT_EQ(sim.CurrentFeedName, kDefaultFeedName);
    EXPECT_EQ(ration("Cows"), (Ration{{kDefaultFeedName, 0.0f}}));
    EXPECT_EQ(ration("Loaded"), (Ration{{kDefaultFeedName, 0.0f}}));

    // The default feed removed comes back with its built-in composition.
    sim.FeedsCollection.at(1)->CP = 99;
    RemoveFeed(sim, kDefaultFeedName);
    EXPECT_EQ(feedNames(), (Names{kDefaultFeedName}));
    EXPECT_EQ(sim.FeedsCollection.at(1)->CP, DefaultFeed()->CP);
}

TEST_F(FeedsEdits, MoveStaysOnItsSideOfTheMixBorder)
{
    struct Case {
        const char* name;
        bool up;
        bool moved;
        Names order;
    };
    const Names start{"A", "B", "C", "D (M)", "E (M)"};
    const Case cases[] = {
        {"A", true, false, start},   // the first cannot go up
        {"E (M)", false, false, start}, // the last cannot go down
        {"D (M)", true, false, start},  // the first mix feed stays after the plain feeds
        {"C", false, false, start},     // the last plain feed stays before them
        {"B", true, true, {"B", "A", "C", "D (M)", "E (M)"}},
        {"B", false, true, {"A", "C", "B", "D (M)", "E (M)"}},
        {"E (M)", true, true, {"A", "B", "C", "E (M)", "D (M)"}},
        {"b", false, true, {"A", "C", "B", "D (M)", "E (M)"}}, // any letter case finds the feed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.up ? " up" : " down"));
        reset();
        EXPECT_EQ(MoveFeed(sim, c.name, c.up), c.moved);
        EXPECT_EQ(feedNames(), c.order);
        // Each ration holds the same quantities under the same names, in
        // the new order; a ration without entries feeds 0 of each.
        Ration expected;
        for (const std::string& name : c.order) {
            const float base = static_cast<float>(name[0] - 'A' + 1);
            expected.emplace_back(name, base);
        }
        EXPECT_EQ(ration("Cows"), expected);
        if (c.moved) {
            EXPECT_EQ(ration("Loaded").size(), 5u);
        }
    }
}

// A feed created while the collection held only mix feeds stands after
// them; moving it up, or a mix feed down past it, takes it towards the
// plain feeds' side, so neither move is refused.
TEST_F(FeedsEdits, APlainFeedAfterTheMixFeedsMovesUpPastThem)
{
    struct Case {
        const char* name;
        bool up;
        Names order;
    };
    const Case cases[] = {
        {"Default Grass Forage", true, {"D (M)", "Default Grass Forage", "E (M)"}},
        {"E (M)", false, {"D (M)", "Default Grass Forage", "E (M)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.up ? " up" : " down"));
        reset();
        for (const char* gone : {"A", "B", "C"})
            RemoveFeed(sim, gone);
        AddCreatedFeed(sim, kGrassForage);
        ASSERT_EQ(feedNames(), (Names{"D (M)", "E (M)", "Default Grass Forage"}));
        EXPECT_TRUE(MoveFeed(sim, c.name, c.up));
        EXPECT_EQ(feedNames(), c.order);
        EXPECT_EQ(ration("Cows"), (Ration{{c.order[0], 4.0f}, {c.order[1], 0.0f}, {c.order[2], 5.0f}}));
    }
    // Back among the plain feeds' side it goes on up; a mix feed still does
    // not go up past it.
    EXPECT_TRUE(MoveFeed(sim, "Default Grass Forage", true));
    EXPECT_EQ(feedNames(), (Names{"Default Grass Forage", "D (M)", "E (M)"}));
    EXPECT_FALSE(MoveFeed(sim, "D (M)", true));
}

TEST_F(FeedsEdits, CreatedFeedsStandAfterTheLastPlainFeedUnderUniqueNames)
{
    EXPECT_EQ(AddCreatedFeed(sim, kGrassForage), "Default Grass Forage");
    EXPECT_EQ(AddCreatedFeed(sim, kGrassForage), "Default Grass Forage #2");
    EXPECT_EQ(AddCreatedFeed(sim, kGrassForage), "Default Grass Forage #3");
    EXPECT_EQ(feedNames(), (Names{"A", "B", "C", "Default Grass Forage", "Default Grass Forage #2",
                                  "Default Grass Forage #3", "D (M)", "E (M)"}));
    EXPECT_EQ(sim.CurrentFeedName, "Default Grass Forage #3");
    EXPECT_EQ(ration("Cows")[5], (std::pair<std::string, float>{"Default Grass Forage #3", 0.0f}));
    EXPECT_EQ(ration("Cows")[6], (std::pair<std::string, float>{"D (M)", 4.0f}));
    EXPECT_EQ(ration("Loaded").size(), 8u);

    // The first gap first, whatever the letter case of the names taken.
    RenameFeed(sim, "A", "default MINERAL");
    RenameFeed(sim, "B", "Default Mineral #3");
    EXPECT_EQ(AddCreatedFeed(sim, kMineral), "Default Mineral #2");
    const FeedPtr mineral = sim.FeedsCollection.at("Default Mineral #2");
    EXPECT_EQ(mineral->Category, kMineral);
    EXPECT_FLOAT_EQ(mineral->Ash, 100);
}

TEST_F(FeedsEdits, ACreatedFeedInACollectionOfMixFeedsGoesLast)
{
    for (const char* name : {"A", "B", "C"})
        RemoveFeed(sim, name);
    AddCreatedFeed(sim, kEnergyConcentrate);
    EXPECT_EQ(feedNames(), (Names{"D (M)", "E (M)", "Default Energy Concentrate"}));
    EXPECT_FLOAT_EQ(sim.FeedsCollection.at(3)->Conc, 100);
}

TEST(UniqueFeedNames, CaseBlindWithTheFirstGapFirst)
{
    FeedCollection feeds;
    for (const char* name : {"Default Mineral", "DEFAULT MINERAL #3", "Hay"})
        feeds.add(name, std::make_shared<FeedClass>());
    EXPECT_EQ(CreateUniqueFeedName(feeds, "default mineral", "default mineral"), "default mineral #2");
    EXPECT_EQ(CreateUniqueFeedName(feeds, "Straw", "Straw"), "Straw");
}

TEST(DefaultBioavailabilities, ByCategory)
{
    // Index 0 calcium, 1 phosphorus, 11 manganese.
    struct Case {
        const char* category;
        float ca;
        float p;
    };
    const Case cases[] = {
        {kGrassForage, 0.3f, 0.64f},        {kLegumeForage, 0.3f, 0.64f},
        {kGrainTypeForage, 0.3f, 0.64f},    {kByProductFeed, 0.3f, 0.64f},
        {kMineral, 0.6f, 0.7f},             {kEnergyConcentrate, 0.6f, 0.7f},
        {kProteinConcentrate, 0.6f, 0.7f},  {kCommercialFeed, 0.6f, 0.7f},
        {kTropicalFeed, 0.6f, 0.7f},        {"grass forage", 0.6f, 0.7f}, // compared exactly
        {"", 0.6f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        const auto values = DefaultBioavailabilities(c.category);
        EXPECT_EQ(values[0], c.ca);
        EXPECT_EQ(values[1], c.p);
        const std::array<float, 15> rest = {0.16f, 0.9f, 0.9f, 0.9f, 1, 1, 0.4f, 0.85f,
                                            0.1f,  0.0075f, 1, 0.15f, 1, 1, 1};
        for (std::size_t k = 0; k < rest.size(); ++k)
            EXPECT_EQ(values[k + 2], rest[k]) << k + 2;
    }
}

TEST_F(FeedsEdits, DefaultBioavailabilitiesReachEveryFeedMixFeedsIncluded)
{
    sim.FeedsCollection.at("B")->Category = kMineral;
    for (const FeedPtr& feed : sim.FeedsCollection)
        SetBioavailabilities(*feed, 0.5f);
    SetDefaultBioavailabilities(sim);
    EXPECT_EQ(sim.FeedsCollection.at("A")->CaBio, 0.3f);
    EXPECT_EQ(sim.FeedsCollection.at("B")->CaBio, 0.6f);
    EXPECT_EQ(sim.FeedsCollection.at("B")->PBio, 0.7f);
    EXPECT_EQ(sim.FeedsCollection.at("E (M)")->MnBio, 0.0075f);
    EXPECT_EQ(sim.MixesCollection.at("TMR")->MixFeeds.at("D (M)")->ZnBio, 0.15f);
}

} // namespace
} // namespace zorv
