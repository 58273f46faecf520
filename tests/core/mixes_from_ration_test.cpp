// Mixes defined from a group's ration and decomposed again: the mix and its
// feeds, the shares, every group's ration, the order of the feeds, and the
// refusals that leave the simulation untouched.
#include "core/mixes_from_ration.h"

#include "core/feeds_collection_edits.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zorv {
namespace {

using Names = std::vector<std::string>;

// Single feeds Silage (DM 50), Corn (DM 25), Hay (DM 90) and Soy (DM 88);
// the mix "Premix" filled from a library with the one feed "Soy (M)", and an
// empty mix "Empty". Cows feed 3.0004, 1, 2, 1 and 0.5 kg DM of them,
// Heifers 5, 4, 0, 0, 0.
class MixesFromRation : public ::testing::Test {
  protected:
    void SetUp() override
    {
        for (auto [name, dm] : {std::pair{"Silage", 50.0f}, {"Corn", 25.0f}, {"Hay", 90.0f}, {"Soy", 88.0f}})
            addFeed(name, dm);
        sim.FeedsCollection.at("Silage")->TDN = 60;     // memory only: not copied
        sim.FeedsCollection.at("Silage")->CaBio = 0.3f; // part of the record: copied
        sim.FeedsCollection.at("Silage")->Category = "Grass Forage";
        auto premix = std::make_shared<MixClass>();
        premix->MixName = "Premix";
        auto soy = std::make_shared<FeedClass>(*sim.FeedsCollection.at("Soy"));
        soy->FeedName = "Soy (M)";
        soy->MixFeed = true;
        soy->MixName = "Premix";
        soy->MixPercent = 1;
        premix->MixFeeds.add(soy->FeedName, soy);
        premix->NumMixFds = 1;
        sim.FeedsCollection.add(soy->FeedName, soy);
        sim.MixesCollection.add("Premix", premix);
        auto empty = std::make_shared<MixClass>();
        empty->MixName = "Empty";
        sim.MixesCollection.add("Empty", empty);

        addGroup("Cows", {3.0004f, 1, 2, 1, 0.5f});
        addGroup("Heifers", {5, 4, 0, 0, 0});
        sim.CurrentGroupName = "Cows";
    }

    void reset()
    {
        sim.FeedsCollection.clear();
        sim.MixesCollection.clear();
        sim.AnimalGroupsCollection.clear();
        SetUp();
    }

    void addFeed(const std::string& name, float dm)
    {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        feed->DM = dm;
        feed->Category = "Energy Concentrate";
        sim.FeedsCollection.add(name, feed);
    }
    void addGroup(const std::string& name, const std::vector<float>& quantities)
    {
        auto group = std::make_shared<AnimalGroupClass>();
        group->Name = name;
        for (std::size_t k = 0; k < quantities.size(); ++k)
            group->QtyFed.add(sim.FeedsCollection.keyAt(static_cast<int>(k) + 1), quantities[k]);
        sim.AnimalGroupsCollection.add(name, group);
    }

    AnimalGroupClass& group(const std::string& name) { return *sim.AnimalGroupsCollection.at(name); }
    float qty(const std::string& groupName, const std::string& feed) { return group(groupName).QtyFed.at(feed); }
    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.key);
        return names;
    }
    Names rationNames(const std::string& groupName)
    {
        Names names;
        for (const auto& entry : group(groupName).QtyFed.entries())
            names.push_back(entry.key);
        return names;
    }
    std::optional<MixRefusal> define(const std::vector<MixSourceRow>& rows, bool dryMatterBasis = true,
                                     const std::string& name = "TMR")
    {
        return DefineMixFromRation(sim, group("Cows"), name, rows, dryMatterBasis);
    }

    Simulation sim;
};

// Dry-matter basis, 3 and 1 kg of Silage (DM 50) and Corn (DM 25):
//   DMtotal = 4, MixPercent 3/4 = 0.75 and 1/4 = 0.25;
//   as fed 3 / 0.5 = 6 and 1 / 0.25 = 4, AFtotal 10: MixAFPercent 0.6, 0.4.
// As-fed basis, 6 and 4 kg as fed: DM 0.5 x 6 = 3 and 0.25 x 4 = 1, the same.
TEST_F(MixesFromRation, DefinesTheMixOnEitherBasis)
{
    for (const bool dryMatterBasis : {true, false}) {
        SCOPED_TRACE(dryMatterBasis ? "dry matter" : "as fed");
        if (!dryMatterBasis)
            reset();
        const std::vector<MixSourceRow> rows =
            dryMatterBasis ? std::vector<MixSourceRow>{{"Silage", 3.0f}, {"Corn", 1.0f}}
                           : std::vector<MixSourceRow>{{"Silage", 6.0f}, {"Corn", 4.0f}};
        ASSERT_FALSE(define(rows, dryMatterBasis));

        const MixClass& mix = *sim.MixesCollection.at("TMR");
        EXPECT_EQ(sim.MixesCollection.keyAt(3), "TMR"); // after Premix and Empty
        EXPECT_EQ(mix.NumMixFds, 2);
        EXPECT_FLOAT_EQ(mix.MixTotal, 4);
        const FeedClass& silage = *mix.MixFeeds.at("TMR - Silage (M)");
        const FeedClass& corn = *mix.MixFeeds.at("TMR - Corn (M)");
        EXPECT_FLOAT_EQ(silage.MixPercent, 0.75f);
        EXPECT_FLOAT_EQ(corn.MixPercent, 0.25f);
        EXPECT_FLOAT_EQ(silage.MixAFPercent, 0.6f);
        EXPECT_FLOAT_EQ(corn.MixAFPercent, 0.4f);
        // One record, shared by the feeds collection and the mix.
        EXPECT_EQ(sim.FeedsCollection.at("TMR - Silage (M)").get(), &silage);
        EXPECT_TRUE(silage.MixFeed);
        EXPECT_EQ(silage.MixName, "TMR");
        // The record's fields are copied; the others are those of a new feed.
        EXPECT_EQ(silage.DM, 50);
        EXPECT_EQ(silage.CaBio, 0.3f);
        EXPECT_EQ(silage.Category, "Grass Forage");
        EXPECT_EQ(silage.TDN, 0);

        // The mix feeds follow every earlier feed.
        EXPECT_EQ(feedNames(), (Names{"Silage", "Corn", "Hay", "Soy", "Soy (M)", "TMR - Silage (M)", "TMR - Corn (M)"}));
        // Cows feed the mix instead of the source feeds (the stored 3.0004
        // gives way to what the grid showed); Heifers keep theirs.
        EXPECT_EQ(qty("Cows", "Silage"), 0);
        EXPECT_EQ(qty("Cows", "Corn"), 0);
        EXPECT_FLOAT_EQ(qty("Cows", "TMR - Silage (M)"), 3);
        EXPECT_FLOAT_EQ(qty("Cows", "TMR - Corn (M)"), 1);
        EXPECT_EQ(qty("Cows", "Hay"), 2);
        EXPECT_EQ(qty("Heifers", "Silage"), 5);
        EXPECT_EQ(qty("Heifers", "Corn"), 4);
        EXPECT_EQ(qty("Heifers", "TMR - Silage (M)"), 0);
        EXPECT_EQ(qty("Heifers", "TMR - Corn (M)"), 0);
        EXPECT_EQ(rationNames("Heifers"), feedNames());
        // The source feeds stay.
        EXPECT_TRUE(sim.FeedsCollection.contains("Silage"));
    }
}

// English units: 2.5 lb on the dry-matter basis is 2.5 / 2.20462 kg (the
// caller converts); a row at 0 among others gets shares of 0.
TEST_F(MixesFromRation, ARowAtZeroGetsNoShare)
{
    const float kg = static_cast<float>(2.5 / 2.20462);
    ASSERT_FALSE(define({{"Hay", kg}, {"Corn", 0.0f}}));
    const MixClass& mix = *sim.MixesCollection.at("TMR");
    EXPECT_FLOAT_EQ(mix.MixTotal, kg);
    EXPECT_FLOAT_EQ(mix.MixFeeds.at("TMR - Hay (M)")->MixPercent, 1);
    EXPECT_EQ(mix.MixFeeds.at("TMR - Corn (M)")->MixPercent, 0);
    EXPECT_EQ(mix.MixFeeds.at("TMR - Corn (M)")->MixAFPercent, 0);
    EXPECT_FLOAT_EQ(qty("Cows", "TMR - Hay (M)"), kg);
}

TEST_F(MixesFromRation, RefusalsChangeNothing)
{
    sim.FeedsCollection.at("Hay")->DM = 0;
    addFeed("New - Corn (M)", 30); // a single feed that happens to bear the name
    struct Case {
        const char* what;
        std::vector<MixSourceRow> rows;
        bool dryMatterBasis;
        std::string text;
        std::string title;
    };
    const std::vector<Case> cases = {
        // The library mix holds "Soy (M)": Soy is already in it. The empty
        // mix is passed over. The last pair found is named.
        {"in a mix", {{"Soy", 1.0f}, {"Silage", 1.0f}}, true, "'Soy' is already in 'Premix'", "Create Mix Canceled"},
        {"no dry matter", {{"Silage", 1.0f}, {"Hay", 1.0f}}, true,
         "'Hay' has no dry matter: its as-fed quantity is unknown, so it cannot join a mix.", "Create Mix Canceled"},
        {"no quantity shown", {{"Hay", std::nullopt}}, false,
         "'Hay' has no dry matter: its as-fed quantity is unknown, so it cannot join a mix.", "Create Mix Canceled"},
        {"name taken", {{"Silage", 1.0f}, {"Corn", 1.0f}}, true, "'New - Corn (M)' is already the name of a feed.",
         "Create Mix Canceled"},
        {"total zero", {{"Silage", 0.0f}, {"Corn", 0.0f}}, false, kMixTotalZeroText, kMixTotalZeroTitle},
    };
    const Names feeds = feedNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refusal = define(c.rows, c.dryMatterBasis, std::string(c.what) == "name taken" ? "New" : "TMR");
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->title, c.title);
        EXPECT_EQ(feedNames(), feeds);
        EXPECT_EQ(sim.MixesCollection.size(), 2);
        EXPECT_EQ(qty("Cows", "Silage"), 3.0004f);
        EXPECT_EQ(qty("Cows", "Corn"), 1);
    }
    // On the as-fed basis a feed without dry matter showing 0 joins: it adds
    // weight but no dry matter.
    ASSERT_FALSE(define({{"Silage", 2.0f}, {"Hay", 2.0f}}, false));
    const MixClass& mix = *sim.MixesCollection.at("TMR");
    EXPECT_FLOAT_EQ(mix.MixTotal, 1);                                 // 0.5 x 2 + 0 x 2
    EXPECT_EQ(mix.MixFeeds.at("TMR - Hay (M)")->MixPercent, 0);       // no dry matter
    EXPECT_FLOAT_EQ(mix.MixFeeds.at("TMR - Hay (M)")->MixAFPercent, 0.5f); // 2 of 4 as fed
}

// A copy of Silage in a mix made from a ration does not keep Silage from
// another mix: one single feed can be the source of several mixes.
TEST_F(MixesFromRation, OneFeedCanBeTheSourceOfSeveralMixes)
{
    ASSERT_FALSE(define({{"Silage", 3.0f}}));
    group("Cows").QtyFed.at("Silage") = 2;
    ASSERT_FALSE(define({{"Silage", 2.0f}}, true, "TMR 2"));
    EXPECT_EQ(qty("Cows", "TMR - Silage (M)"), 3);
    EXPECT_EQ(qty("Cows", "TMR 2 - Silage (M)"), 2);
}

TEST_F(MixesFromRation, SourceNames)
{
    struct Case {
        const char* mixFeed;
        const char* mix;
        const char* source;
    };
    for (const Case& c : {Case{"TMR - Silage (M)", "TMR", "Silage"}, Case{"Soy (M)", "Premix", "Soy"},
                          Case{"TMR - Silage (M)", "Other", "TMR - Silage"}, Case{"tmr - Silage (M)", "TMR", "tmr - Silage"},
                          Case{"TMR - A - B (M)", "TMR", "A - B"}})
        EXPECT_EQ(MixFeedSourceName(c.mixFeed, c.mix), c.source) << c.mixFeed;
}

// Cows feed 2 kg of Silage and 3 of its mix feed: after the decomposition
// 5 kg of Silage; Heifers 5 + 0. The mix feeds leave every ration.
TEST_F(MixesFromRation, DecomposingGivesTheQuantitiesBackToTheSingleFeeds)
{
    ASSERT_FALSE(define({{"Silage", 3.0f}, {"Corn", 1.0f}}));
    group("Cows").QtyFed.at("Silage") = 2;
    group("Heifers").QtyFed.at("TMR - Corn (M)") = 0.25f;
    sim.CurrentFeedName = "Hay";
    DecomposeMix(sim, "TMR");
    EXPECT_FALSE(sim.MixesCollection.contains("TMR"));
    EXPECT_EQ(feedNames(), (Names{"Silage", "Corn", "Hay", "Soy", "Soy (M)"}));
    EXPECT_FLOAT_EQ(qty("Cows", "Silage"), 5);
    EXPECT_FLOAT_EQ(qty("Cows", "Corn"), 1);
    EXPECT_FLOAT_EQ(qty("Heifers", "Silage"), 5);
    EXPECT_FLOAT_EQ(qty("Heifers", "Corn"), 4.25f);
    EXPECT_EQ(rationNames("Cows"), feedNames());
    EXPECT_EQ(rationNames("Heifers"), feedNames());
    EXPECT_EQ(sim.CurrentFeedName, "Silage");
}

// Silage and Corn have left the collection: the mix feeds come back as
// those single feeds after the last single feed (Soy), in the mix's order,
// every group keeping its quantity.
TEST_F(MixesFromRation, DecomposingRestoresSingleFeedsThatAreGone)
{
    ASSERT_FALSE(define({{"Silage", 3.0f}, {"Corn", 1.0f}}));
    RemoveFeed(sim, "Silage");
    RemoveFeed(sim, "Corn");
    group("Heifers").QtyFed.at("TMR - Corn (M)") = 0.5f;
    DecomposeMix(sim, "TMR");
    EXPECT_EQ(feedNames(), (Names{"Hay", "Soy", "Silage", "Corn", "Soy (M)"}));
    const FeedClass& silage = *sim.FeedsCollection.at("Silage");
    EXPECT_EQ(silage.FeedName, "Silage");
    EXPECT_FALSE(silage.MixFeed);
    EXPECT_EQ(silage.DM, 50);
    EXPECT_FLOAT_EQ(silage.MixPercent, 0.75f); // kept as it was
    EXPECT_FLOAT_EQ(qty("Cows", "Silage"), 3);
    EXPECT_FLOAT_EQ(qty("Cows", "Corn"), 1);
    EXPECT_FLOAT_EQ(qty("Heifers", "Corn"), 0.5f);
    EXPECT_EQ(rationNames("Cows"), feedNames());
    EXPECT_EQ(sim.CurrentFeedName, "Corn");
}

// With no single feed left the restored feeds stand at the head, before
// the mix feeds of other mixes.
TEST_F(MixesFromRation, DecomposingWithNoSingleFeedLeftPutsTheFeedsFirst)
{
    ASSERT_FALSE(define({{"Silage", 3.0f}, {"Corn", 1.0f}}));
    for (const char* name : {"Silage", "Corn", "Hay", "Soy"})
        RemoveFeed(sim, name);
    DecomposeMix(sim, "TMR");
    EXPECT_EQ(feedNames(), (Names{"Silage", "Corn", "Soy (M)"}));
    EXPECT_FLOAT_EQ(qty("Cows", "Silage"), 3);
}

// A mix filled from a library: its feeds are named by the feed and " (M)".
TEST_F(MixesFromRation, DecomposingALibraryMix)
{
    DecomposeMix(sim, "Premix");
    EXPECT_EQ(feedNames(), (Names{"Silage", "Corn", "Hay", "Soy"}));
    EXPECT_FLOAT_EQ(qty("Cows", "Soy"), 1.5f); // 1 + 0.5

    reset(); // again, with Soy gone: "Soy (M)" becomes Soy
    RemoveFeed(sim, "Soy");
    DecomposeMix(sim, "Premix");
    EXPECT_EQ(feedNames(), (Names{"Silage", "Corn", "Hay", "Soy"}));
    EXPECT_FLOAT_EQ(qty("Cows", "Soy"), 0.5f);
    EXPECT_FALSE(sim.FeedsCollection.at("Soy")->MixFeed);
}

// A single feed whose name differs from the source name in letter case only
// is the same feed to the collection: the quantities join it.
TEST_F(MixesFromRation, TheSourceFeedIsFoundAsTheCollectionFindsIt)
{
    ASSERT_FALSE(define({{"Silage", 3.0f}}));
    RenameFeed(sim, "Silage", "SILAGE");
    DecomposeMix(sim, "TMR");
    EXPECT_EQ(feedNames(), (Names{"SILAGE", "Corn", "Hay", "Soy", "Soy (M)"}));
    EXPECT_FLOAT_EQ(qty("Cows", "SILAGE"), 3);
}

} // namespace
} // namespace zorv
