/*
 * Tests the edits that add a feed: AddPlainFeed, AddMixFeed and FirstMixFeedPosition, on
 * simulations built by the test builders. The feeds collection keeps the plain feeds first, then
 * each mix's feeds together in mix order. A plain feed goes just before the first mix feed, and a
 * mix feed goes right after the last feed of its own mix. Every group's QtyFed must follow the
 * same key order, with the new feed at 0 and the old quantities kept. A name already taken, in any
 * letter case, throws ProgramError and changes nothing.
 */
#include "core/feeds_collection_edits.h"

#include "common/simulation_builders.h"
#include "core/program_error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorv {
namespace {

// A non-empty mix name makes the record a mix feed of that mix; an empty one leaves it a plain
// feed.
FeedPtr Feed(const std::string& name, const std::string& mix = {})
{
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = name;
    feed->MixFeed = !mix.empty();
    feed->MixName = mix;
    return feed;
}

// Works on any collection with entries(), so the feeds collection and a ration can be compared key
// for key.
std::vector<std::string> Keys(const auto& collection)
{
    std::vector<std::string> keys;
    for (const auto& entry : collection.entries())
        keys.push_back(entry.key);
    return keys;
}

// A simulation whose collection holds the plain feeds, then the mixes' feeds
// in mix order, and two groups whose rations follow the collection (each
// feed fed at 1 kg, so a new 0 stands out).
class FeedPlacementTest : public ::testing::Test {
  protected:
    // The build order gives the starting layout the edits must keep: plain feeds, then each mix
    // followed by its own feeds. FeedEverything then feeds every feed at 1 kg to both groups.
    void make(const std::vector<std::string>& plain,
              const std::vector<std::pair<std::string, std::vector<std::string>>>& mixes)
    {
        for (const auto& name : plain)
            testing::AddTestFeed(sim, name);
        for (const auto& [mixName, feeds] : mixes) {
            testing::AddTestMix(sim, mixName);
            for (const auto& name : feeds)
                testing::AddTestFeed(sim, name, mixName);
        }
        testing::FeedEverything(sim, 1.0f, {"Cows", "Heifers"});
    }
    // Compares only the order of keys; the quantities are checked separately.
    void expectRationsFollowTheCollection()
    {
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            EXPECT_EQ(Keys(group->QtyFed), Keys(sim.FeedsCollection)) << group->Name;
    }

    Simulation sim;
};

TEST_F(FeedPlacementTest, APlainFeedGoesAheadOfTheMixFeeds)
{
    make({"A", "B"}, {{"Mix 1", {"M1 (M)"}}, {"Mix 2", {"M2 (M)"}}});
    // Positions count from one: A is 1 and B is 2, so the first mix feed, M1 (M), is at 3.
    EXPECT_EQ(FirstMixFeedPosition(sim.FeedsCollection), 3);
    AddPlainFeed(sim, Feed("C"));
    EXPECT_EQ(Keys(sim.FeedsCollection), (std::vector<std::string>{"A", "B", "C", "M1 (M)", "M2 (M)"}));
    expectRationsFollowTheCollection();
    // The new feed enters at 0 while the existing quantities stay at 1.
    EXPECT_EQ(sim.AnimalGroupsCollection.at(1)->QtyFed.at("C"), 0.0f);
    EXPECT_EQ(sim.AnimalGroupsCollection.at(2)->QtyFed.at("B"), 1.0f);
}

TEST_F(FeedPlacementTest, WithoutMixFeedsAPlainFeedGoesLast)
{
    make({"A", "B"}, {});
    // 0 means there is no mix feed, so the new plain feed is appended.
    EXPECT_EQ(FirstMixFeedPosition(sim.FeedsCollection), 0);
    AddPlainFeed(sim, Feed("C"));
    EXPECT_EQ(Keys(sim.FeedsCollection), (std::vector<std::string>{"A", "B", "C"}));
    expectRationsFollowTheCollection();
}

TEST_F(FeedPlacementTest, AMixFeedFollowsTheLastFeedOfItsMix)
{
    make({"P"}, {{"Mix 1", {"X (M)"}}, {"Mix 2", {"Y (M)"}}});
    MixClass& mix = *sim.MixesCollection.at("Mix 1");
    // Mix 1's last feed, X (M), is at position 2, so Z (M) goes to 3, ahead of Mix 2's Y (M).
    AddMixFeed(sim, mix, Feed("Z (M)", "Mix 1"));
    EXPECT_EQ(Keys(mix.MixFeeds), (std::vector<std::string>{"X (M)", "Z (M)"}));
    EXPECT_EQ(mix.NumMixFds, 2);
    EXPECT_EQ(Keys(sim.FeedsCollection), (std::vector<std::string>{"P", "X (M)", "Z (M)", "Y (M)"}));
    // One record in both places.
    EXPECT_EQ(mix.MixFeeds.at("Z (M)"), sim.FeedsCollection.at("Z (M)"));
    expectRationsFollowTheCollection();
}

TEST_F(FeedPlacementTest, TheFirstFeedOfAnEmptyMixGoesLast)
{
    make({"P"}, {{"Mix 1", {}}, {"Mix 2", {"Y (M)"}}});
    MixClass& mix = *sim.MixesCollection.at("Mix 1");
    // Mix 1 has no feed to follow, so Z (M) lands at position 3, after P and Mix 2's Y (M).
    AddMixFeed(sim, mix, Feed("Z (M)", "Mix 1"));
    EXPECT_EQ(Keys(sim.FeedsCollection), (std::vector<std::string>{"P", "Y (M)", "Z (M)"}));
    EXPECT_EQ(mix.NumMixFds, 1);
    expectRationsFollowTheCollection();
}

TEST_F(FeedPlacementTest, ATakenNameChangesNothing)
{
    make({"A"}, {{"Mix 1", {"X (M)"}}});
    MixClass& mix = *sim.MixesCollection.at("Mix 1");
    // Names collide without regard to letter case: "x (m)" matches X (M) and "a" matches A.
    EXPECT_THROW(AddMixFeed(sim, mix, Feed("x (m)", "Mix 1")), ProgramError);
    EXPECT_THROW(AddPlainFeed(sim, Feed("a")), ProgramError);
    EXPECT_EQ(Keys(sim.FeedsCollection), (std::vector<std::string>{"A", "X (M)"}));
    EXPECT_EQ(mix.NumMixFds, 1);
    expectRationsFollowTheCollection();
}

// A ration that lacks feeds (a collection loaded from a file leaves every
// ration empty) gets each of them at 0, in the collection's order, and
// keeps what it fed.
TEST_F(FeedPlacementTest, ARationWithGapsIsFilledInTheCollectionsOrder)
{
    make({"A", "B", "C"}, {});
    QuantityCollection& partial = sim.AnimalGroupsCollection.at(1)->QtyFed;
    // These gaps must be filled in the collection's order: B returns at 0 in the first ration, C
    // keeps 2.5, and the emptied second ration gets every feed at 0.
    partial.remove("B");
    partial.at("C") = 2.5f;
    sim.AnimalGroupsCollection.at(2)->QtyFed.clear();
    AddPlainFeed(sim, Feed("N"));
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
        EXPECT_EQ(Keys(group->QtyFed), (std::vector<std::string>{"A", "B", "C", "N"}));
    EXPECT_EQ(partial.at("B"), 0.0f);
    EXPECT_EQ(partial.at("C"), 2.5f);
}

} // namespace
} // namespace zorv
