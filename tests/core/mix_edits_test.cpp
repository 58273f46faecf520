// Mixes created, renamed, deleted, their feeds removed and moved, and their
// quantities stored with every ration split again, each mix feed kept one
// record in its mix, the feeds collection and every ration.
#include "core/mix_edits.h"

#include "core/default_simulation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zorv {
namespace {

using Names = std::vector<std::string>;
using Ration = std::vector<std::pair<std::string, float>>;

// Plain feed "Hay"; the mix "TMR" of "Silage (M)" and "Grain (M)" (shares
// 0.4 and 0.6 of 10 kg) and the mix "Starter" of "Meal (M)". "Cows" feed 1,
// 2.4, 3.6 and 0.5 kg; "Heifers" 2 kg of hay and none of the mixes; "Loaded"
// has no ration at all.
class MixEdits : public ::testing::Test {
  protected:
    void SetUp() override
    {
        addFeed("Hay", nullptr, 0);
        auto tmr = AddNewMix(sim, "TMR");
        tmr->MixTotal = 10;
        addFeed("Silage (M)", tmr.get(), 0.4f);
        addFeed("Grain (M)", tmr.get(), 0.6f);
        auto starter = AddNewMix(sim, "Starter");
        starter->MixTotal = 2;
        addFeed("Meal (M)", starter.get(), 1.0f);
        addGroup("Cows", {{"Hay", 1}, {"Silage (M)", 2.4f}, {"Grain (M)", 3.6f}, {"Meal (M)", 0.5f}});
        addGroup("Heifers", {{"Hay", 2}, {"Silage (M)", 0}, {"Grain (M)", 0}, {"Meal (M)", 0}});
        addGroup("Loaded", {});
        sim.CurrentFeedName = "Hay";
    }

    void addFeed(const char* name, MixClass* mix, float share)
    {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        if (mix != nullptr) {
            feed->MixFeed = true;
            feed->MixName = mix->MixName;
            feed->MixPercent = share;
            mix->MixFeeds.add(name, feed);
            mix->NumMixFds = static_cast<std::int16_t>(mix->MixFeeds.size());
        }
        sim.FeedsCollection.add(name, feed);
    }
    void addGroup(const char* name, const Ration& ration)
    {
        auto group = std::make_shared<AnimalGroupClass>();
        group->Name = name;
        for (const auto& [feed, quantity] : ration)
            group->QtyFed.add(feed, quantity);
        sim.AnimalGroupsCollection.add(name, group);
    }

    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.key);
        return names;
    }
    Names mixNames() const
    {
        Names names;
        for (const auto& entry : sim.MixesCollection.entries()) {
            EXPECT_EQ(entry.key, entry.value->MixName);
            names.push_back(entry.key);
        }
        return names;
    }
    Names mixFeeds(const char* mix) const
    {
        Names names;
        for (const auto& entry : sim.MixesCollection.at(mix)->MixFeeds.entries())
            names.push_back(entry.key);
        return names;
    }
    Ration ration(const char* group) const
    {
        Ration out;
        for (const auto& entry : sim.AnimalGroupsCollection.at(group)->QtyFed.entries())
            out.emplace_back(entry.key, entry.value);
        return out;
    }
    MixClass& mix(const char* name) { return *sim.MixesCollection.at(name); }

    Simulation sim;
};

TEST_F(MixEdits, AddNewMixStandsLastWithoutFeeds)
{
    const MixPtr mix = AddNewMix(sim, "Grower");
    EXPECT_EQ(mixNames(), (Names{"TMR", "Starter", "Grower"}));
    EXPECT_EQ(mix->MixFeeds.size(), 0);
    EXPECT_EQ(mix->NumMixFds, 0);
    EXPECT_EQ(mix->MixTotal, 0.0f);
}

TEST_F(MixEdits, ChangeMixNameMovesTheMixLastAndRenamesItsFeedsMix)
{
    const FeedPtr silage = sim.FeedsCollection.at("Silage (M)");
    ChangeMixName(sim, "TMR", "Milking TMR");
    EXPECT_EQ(mixNames(), (Names{"Starter", "Milking TMR"}));
    EXPECT_EQ(sim.CurrentMixName, "Milking TMR");
    EXPECT_EQ(silage->MixName, "Milking TMR");
    EXPECT_EQ(sim.FeedsCollection.at("Grain (M)")->MixName, "Milking TMR");
    EXPECT_EQ(sim.FeedsCollection.at("Meal (M)")->MixName, "Starter");
    // The feeds keep their names, places and records everywhere.
    EXPECT_EQ(feedNames(), (Names{"Hay", "Silage (M)", "Grain (M)", "Meal (M)"}));
    EXPECT_EQ(mix("Milking TMR").MixFeeds.at("Silage (M)"), silage);
    EXPECT_EQ(ration("Cows")[1], (std::pair<std::string, float>{"Silage (M)", 2.4f}));

    // Letter case alone is a new name; another mix's name is refused.
    ChangeMixName(sim, "Milking TMR", "MILKING TMR");
    EXPECT_EQ(mixNames(), (Names{"Starter", "MILKING TMR"}));
    EXPECT_THROW(ChangeMixName(sim, "MILKING TMR", "starter"), ProgramError);
    EXPECT_EQ(mixNames(), (Names{"Starter", "MILKING TMR"}));
}

TEST_F(MixEdits, DeleteMixTakesItsFeedsOutOfTheCollectionAndEveryRation)
{
    EXPECT_EQ(DeleteMix(sim, "tmr"), FeedsLeft::Some);
    EXPECT_EQ(mixNames(), (Names{"Starter"}));
    EXPECT_EQ(feedNames(), (Names{"Hay", "Meal (M)"}));
    EXPECT_EQ(ration("Cows"), (Ration{{"Hay", 1}, {"Meal (M)", 0.5f}}));
    EXPECT_EQ(ration("Heifers"), (Ration{{"Hay", 2}, {"Meal (M)", 0}}));
    EXPECT_EQ(ration("Loaded"), Ration{});
    EXPECT_EQ(sim.CurrentFeedName, "Hay");
}

TEST_F(MixEdits, ACollectionLeftEmptyReceivesTheDefaultFeed)
{
    sim.FeedsCollection.remove("Hay");
    for (const char* group : {"Cows", "Heifers"})
        sim.AnimalGroupsCollection.at(group)->QtyFed.remove("Hay");
    sim.CurrentFeedName = "Grain (M)";
    EXPECT_EQ(DeleteMix(sim, "TMR"), FeedsLeft::Some);
    EXPECT_EQ(sim.CurrentFeedName, "Meal (M)");
    EXPECT_EQ(DeleteMix(sim, "Starter"), FeedsLeft::DefaultFeedAdded);
    EXPECT_EQ(mixNames(), Names{});
    EXPECT_EQ(feedNames(), (Names{kDefaultFeedName}));
    EXPECT_EQ(sim.CurrentFeedName, kDefaultFeedName);
    for (const char* group : {"Cows", "Heifers", "Loaded"})
        EXPECT_EQ(ration(group), (Ration{{kDefaultFeedName, 0}})) << group;
}

TEST_F(MixEdits, RemoveMixFeedLeavesTheOtherFeedsAndTheirShares)
{
    EXPECT_EQ(RemoveMixFeed(sim, "TMR", "Silage (M)"), FeedsLeft::Some);
    EXPECT_EQ(mixFeeds("TMR"), (Names{"Grain (M)"}));
    EXPECT_EQ(mix("TMR").NumMixFds, 1);
    EXPECT_EQ(mix("TMR").MixTotal, 10.0f);
    EXPECT_EQ(sim.FeedsCollection.at("Grain (M)")->MixPercent, 0.6f);
    EXPECT_EQ(feedNames(), (Names{"Hay", "Grain (M)", "Meal (M)"}));
    EXPECT_EQ(ration("Cows"), (Ration{{"Hay", 1}, {"Grain (M)", 3.6f}, {"Meal (M)", 0.5f}}));
    EXPECT_EQ(sim.CurrentFeedName, "Hay");

    // The last feed of a collection of mix feeds.
    DeleteMix(sim, "TMR");
    sim.FeedsCollection.remove("Hay");
    EXPECT_EQ(RemoveMixFeed(sim, "Starter", "Meal (M)"), FeedsLeft::DefaultFeedAdded);
    EXPECT_EQ(mixFeeds("Starter"), Names{});
    EXPECT_EQ(feedNames(), (Names{kDefaultFeedName}));
}

TEST_F(MixEdits, MoveMixFeedChangesOnlyTheMixsOrder)
{
    EXPECT_FALSE(MoveMixFeed(mix("TMR"), "Silage (M)", true));
    EXPECT_FALSE(MoveMixFeed(mix("TMR"), "Grain (M)", false));
    EXPECT_FALSE(MoveMixFeed(mix("TMR"), "Hay", false));
    EXPECT_EQ(mixFeeds("TMR"), (Names{"Silage (M)", "Grain (M)"}));
    EXPECT_TRUE(MoveMixFeed(mix("TMR"), "Silage (M)", false));
    EXPECT_EQ(mixFeeds("TMR"), (Names{"Grain (M)", "Silage (M)"}));
    EXPECT_TRUE(MoveMixFeed(mix("TMR"), "silage (m)", true));
    EXPECT_EQ(mixFeeds("TMR"), (Names{"Silage (M)", "Grain (M)"}));
    EXPECT_EQ(feedNames(), (Names{"Hay", "Silage (M)", "Grain (M)", "Meal (M)"}));
    EXPECT_EQ(ration("Cows")[1].first, "Silage (M)");
}

// Shares in percent as the grid shows them; single precision.
TEST(MixShares, AWholeMixLiesStrictlyBetween99_99And100_01)
{
    const struct {
        float total;
        bool whole;
    } cases[] = {
        {100.0f, true}, {99.99f, false}, {100.01f, false}, {99.9901f, true}, {100.0099f, true},
        {0.0f, false},  {50.0f, false},  {200.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareTotalMakesWholeMix(c.total), c.whole) << c.total;
}

// The grid's edit of the first feed to 6 kg DM: 6 + 6 = 12 kg, shares 50 %
// and 50 %, as fed 66.6667 % and 33.3333 %. Cows fed 2.4 + 3.6 = 6 kg of the
// mix: 0.5 x 6 = 3 kg of each. Heifers fed none and keep 0.
TEST_F(MixEdits, StoringQuantitiesSplitsEveryRationByTheNewShares)
{
    StoreMixQuantities(sim, mix("TMR"), {12, {{"Silage (M)", 50, 66.6667f}, {"Grain (M)", 50, 33.3333f}}});
    EXPECT_EQ(mix("TMR").MixTotal, 12.0f);
    const FeedClass& silage = *sim.FeedsCollection.at("Silage (M)");
    EXPECT_EQ(silage.MixPercent, 0.5f);
    EXPECT_FLOAT_EQ(silage.MixAFPercent, 0.666667f);
    EXPECT_FLOAT_EQ(sim.FeedsCollection.at("Grain (M)")->MixAFPercent, 0.333333f);
    EXPECT_EQ(ration("Cows"), (Ration{{"Hay", 1}, {"Silage (M)", 3}, {"Grain (M)", 3}, {"Meal (M)", 0.5f}}));
    EXPECT_EQ(ration("Heifers"), (Ration{{"Hay", 2}, {"Silage (M)", 0}, {"Grain (M)", 0}, {"Meal (M)", 0}}));
    // A group without entries gets them, at 0, in the collection's order.
    EXPECT_EQ(ration("Loaded"), (Ration{{"Hay", 0}, {"Silage (M)", 0}, {"Grain (M)", 0}, {"Meal (M)", 0}}));
}

// Shares that make no whole mix (every amount 0, or shares as loaded that
// total 80 %) leave the rations alone: the mix's amount in every ration
// survives until the amounts are typed again.
TEST_F(MixEdits, SharesOfNoWholeMixLeaveTheRations)
{
    StoreMixQuantities(sim, mix("TMR"), {0, {{"Silage (M)", 0, 0}, {"Grain (M)", 0, 0}}});
    EXPECT_EQ(mix("TMR").MixTotal, 0.0f);
    EXPECT_EQ(sim.FeedsCollection.at("Silage (M)")->MixPercent, 0.0f);
    EXPECT_EQ(ration("Cows")[1].second, 2.4f);
    EXPECT_EQ(ration("Cows")[2].second, 3.6f);

    StoreMixQuantities(sim, mix("TMR"), {10, {{"Silage (M)", 30, 40}, {"Grain (M)", 50, 60}}});
    EXPECT_EQ(ration("Cows")[1].second, 2.4f);

    // Typed again: 25 % and 75 % of the 6 kg Cows kept.
    StoreMixQuantities(sim, mix("TMR"), {8, {{"Silage (M)", 25, 40}, {"Grain (M)", 75, 60}}});
    EXPECT_EQ(ration("Cows")[1].second, 1.5f);
    EXPECT_EQ(ration("Cows")[2].second, 4.5f);
}

} // namespace
} // namespace zorv
