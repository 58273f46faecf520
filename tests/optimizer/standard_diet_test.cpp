/*
 * Checks a sample of fields on the two standard forage feeds that StandardAlfalfaSilage and
 * StandardOrchardgrassHay build. It also checks that a StandardDietFeeds object, while it exists,
 * appends both feeds to the given FeedCollection and to the group's QtyFed. When it leaves scope,
 * whether normally or by an exception, the two collections are back to their own entries.
 */
#include "optimizer/standard_diet.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorv {
namespace {

TEST(StandardDiet, TheTwoForages)
{
    const FeedPtr alfalfa = StandardAlfalfaSilage();
    EXPECT_EQ(alfalfa->FeedName, "Standard Alfalfa Silage");
    EXPECT_EQ(alfalfa->Category, "Legume Forage");
    EXPECT_EQ(alfalfa->Cost, 30);
    EXPECT_EQ(alfalfa->DM, 38);
    EXPECT_EQ(alfalfa->Forage, 100);
    EXPECT_EQ(alfalfa->Protein_A, 1000000);
    EXPECT_FLOAT_EQ(alfalfa->CHO_B2, 5.5f);
    EXPECT_EQ(alfalfa->ID_CHO_B1, 75);
    EXPECT_FLOAT_EQ(alfalfa->Cl, 0.41f);
    EXPECT_EQ(alfalfa->Valine, 0);
    EXPECT_EQ(alfalfa->Fe, 280);
    EXPECT_EQ(alfalfa->VitABio, 1);

    const FeedPtr hay = StandardOrchardgrassHay();
    EXPECT_EQ(hay->FeedName, "Standard Orchardgrass Hay");
    EXPECT_EQ(hay->Category, "Grass Forage");
    EXPECT_EQ(hay->Cost, 0);
    EXPECT_EQ(hay->DM, 89);
    EXPECT_FLOAT_EQ(hay->NEg, 0.82f);
    EXPECT_FLOAT_EQ(hay->Protein_B3, 0.09f);
    EXPECT_FLOAT_EQ(hay->Valine, 3.83f);
    EXPECT_FLOAT_EQ(hay->Co, 0.43f);
    EXPECT_EQ(hay->ID_Ash, 50);
    EXPECT_EQ(hay->CaBio, 1);
}

// In after the own feeds and their ration items, out again on every way out.
TEST(StandardDiet, InAndOut)
{
    FeedCollection feeds;
    AnimalGroupClass group;
    // Two own feeds, each with 3 in the ration, so the standard feeds must land after them, at the
    // 1-based positions 3 and 4 that keyAt and at read.
    for (const char* name : {"Hay", "Corn"}) {
        auto f = std::make_shared<FeedClass>();
        f->FeedName = name;
        feeds.add(name, f);
        group.QtyFed.add(name, 3);
    }
    {
        // The inner block bounds the object's life; leaving it must take both standard entries out
        // of feeds and QtyFed again.
        StandardDietFeeds standard(feeds, group);
        ASSERT_EQ(feeds.size(), 4);
        EXPECT_EQ(feeds.keyAt(3), "Standard Alfalfa Silage");
        EXPECT_EQ(feeds.keyAt(4), "Standard Orchardgrass Hay");
        EXPECT_EQ(group.QtyFed.keyAt(3), "Standard Alfalfa Silage");
        // The hay's ration entry is 10, unlike the own feeds' 3.
        EXPECT_EQ(group.QtyFed.at(4), 10);
    }
    EXPECT_EQ(feeds.size(), 2);
    EXPECT_EQ(group.QtyFed.size(), 2);

    // Here the scope is left by an exception; stack unwinding must remove the entries just as a
    // normal exit does.
    try {
        StandardDietFeeds standard(feeds, group);
        throw std::runtime_error("the run failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(feeds.size(), 2);
    EXPECT_EQ(group.QtyFed.size(), 2);
}

} // namespace
} // namespace zorv
