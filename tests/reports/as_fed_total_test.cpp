/*
 * Tests how AsFedTotal turns each fed feed's dry-matter quantity into an as-fed amount by dividing
 * it by the feed's DM percent, and how it adds these amounts up. A feed that is fed but has a DM
 * of zero leaves the total without a value. AsFedAmount does the same for a single quantity and
 * DM.
 */
#include "reports/as_fed_total.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorv {
namespace {

// Each feed is keyed by its name and has only FeedName and DM set.
FeedCollection Feeds(std::initializer_list<std::pair<const char*, float>> dm)
{
    FeedCollection feeds;
    for (const auto& [name, value] : dm) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        feed->DM = value;
        feeds.add(name, feed);
    }
    return feeds;
}

TEST(AsFedTotal, SumsEachFedFeedOverItsDryMatter)
{
    // Silage 35 % DM fed 7 kg DM -> 20 kg as fed; hay 90 % DM fed 9 kg DM
    // -> 10 kg; soybean meal not fed -> 0. Total 30 kg as fed.
    const FeedCollection feeds = Feeds({{"Silage", 35}, {"Hay", 90}, {"SBM", 89}});
    AnimalGroupClass group;
    group.QtyFed.add("Silage", 7);
    group.QtyFed.add("Hay", 9);
    group.QtyFed.add("SBM", 0);
    ASSERT_TRUE(AsFedTotal(group, feeds).has_value());
    EXPECT_FLOAT_EQ(*AsFedTotal(group, feeds), 30.0f);
}

TEST(AsFedTotal, DryMatterOfZeroCountsOnlyWhenTheFeedIsFed)
{
    const FeedCollection feeds = Feeds({{"Water", 0}, {"Hay", 50}});
    AnimalGroupClass group;
    group.QtyFed.add("Water", 0);
    group.QtyFed.add("Hay", 10);
    // Water with DM 0 adds nothing while its quantity is 0. Once it is fed 1 kg the whole total
    // has no value, just as AsFedAmount has none for a negative DM.
    EXPECT_FLOAT_EQ(*AsFedTotal(group, feeds), 20.0f); // 10 / 0.5
    group.QtyFed.at("Water") = 1;
    EXPECT_FALSE(AsFedTotal(group, feeds).has_value());
    EXPECT_FALSE(AsFedAmount(1, -5).has_value());
    EXPECT_EQ(*AsFedAmount(0, 0), 0.0f);
}

TEST(AsFedTotal, AFeedWithoutARationEntryAddsNothing)
{
    // "New" has no QtyFed entry, so its zero DM never comes into the sum and the total is 8 / 0.8
    // = 10.
    const FeedCollection feeds = Feeds({{"Hay", 80}, {"New", 0}});
    AnimalGroupClass group;
    group.QtyFed.add("Hay", 8);
    EXPECT_FLOAT_EQ(*AsFedTotal(group, feeds), 10.0f);
}

} // namespace
} // namespace zorv
