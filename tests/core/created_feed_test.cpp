/*
 * Checks that CreatedFeed builds a FeedClass holding a category's fixed composition, that
 * HasCreatedFeedComposition tells which categories have one, and that LibraryCategoryList maps a
 * library category name to its index. The lookups go by the exact category text, so a lowercase
 * name counts as unknown.
 */
#include "core/created_feed.h"

#include "core/program_error.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(CreatedFeed, ConcentrateAndForageShares)
{
    // An energy concentrate is all concentrate, and a legume forage is all forage with its own
    // protein, calcium, name and category.
    const FeedClass energy = CreatedFeed(kEnergyConcentrate);
    EXPECT_FLOAT_EQ(energy.Conc, 100);
    EXPECT_FLOAT_EQ(energy.Forage, 0);
    const FeedClass legume = CreatedFeed(kLegumeForage);
    EXPECT_FLOAT_EQ(legume.Conc, 0);
    EXPECT_FLOAT_EQ(legume.Forage, 100);
    EXPECT_FLOAT_EQ(legume.CP, 23.4f);
    EXPECT_FLOAT_EQ(legume.Ca, 1.5f);
    EXPECT_EQ(legume.FeedName, "Default Legume Forage");
    EXPECT_EQ(legume.Category, kLegumeForage);
    EXPECT_EQ(legume.IntRefNum, "None");
}

TEST(CreatedFeed, MineralIsAllAsh)
{
    const FeedClass mineral = CreatedFeed(kMineral);
    EXPECT_FLOAT_EQ(mineral.DM, 100);
    EXPECT_FLOAT_EQ(mineral.Ash, 100);
    // Every nutrient other than dry matter and ash must be zero, so a mineral adds nothing else to
    // a ration.
    for (float value : {mineral.NDF, mineral.Lignin, mineral.CP, mineral.SolP, mineral.NPN, mineral.Starch,
                        mineral.Fat, mineral.eNDF, mineral.CHO_A, mineral.Protein_B1, mineral.Met, mineral.Trp,
                        mineral.Ca, mineral.Zn, mineral.VitA, mineral.VitD})
        EXPECT_FLOAT_EQ(value, 0);
}

TEST(CreatedFeed, ValuesEveryCategoryShares)
{
    for (const char* category : kCreatedFeedCategories) {
        const FeedClass feed = CreatedFeed(category);
        EXPECT_FLOAT_EQ(feed.Protein_A, 100000) << category;
        EXPECT_FLOAT_EQ(feed.ID_Protein_B3, 80) << category;
        EXPECT_FLOAT_EQ(feed.ID_Ash, 50) << category;
        EXPECT_FLOAT_EQ(feed.UIP1X, 0) << category;
        EXPECT_FLOAT_EQ(feed.UIP3X, 0) << category;
        EXPECT_FLOAT_EQ(feed.Cost, 0) << category;
        EXPECT_FALSE(feed.ReadOnly) << category;
        // Member pointers let one loop check each bioavailability field, and every one must be 1.
        for (float FeedClass::*bio : kBioavailabilityFields)
            EXPECT_FLOAT_EQ(feed.*bio, 1) << category;
    }
}

TEST(CreatedFeed, OnlyTheSixCategoriesHaveOne)
{
    EXPECT_TRUE(HasCreatedFeedComposition(kGrainTypeForage));
    EXPECT_FALSE(HasCreatedFeedComposition(kByProductFeed));
    EXPECT_FALSE(HasCreatedFeedComposition("grass forage"));
    // ADD_FAILURE runs only when CreatedFeed returns instead of throwing a ProgramError.
    try {
        CreatedFeed(kCommercialFeed);
        ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.number(), ErrorNumber::InvalidProcedureCall);
    }
}

TEST(FeedCategories, ListOfEachLibraryCategory)
{
    EXPECT_EQ(LibraryCategoryList("Grass Forage"), 0);
    EXPECT_EQ(LibraryCategoryList("By-Product Feed"), 5);
    EXPECT_EQ(LibraryCategoryList("Commercial Feed"), 7);
    // Unknown, wrongly cased and empty names give -1, not an index.
    EXPECT_EQ(LibraryCategoryList("grass forage"), -1); // letter case counts
    EXPECT_EQ(LibraryCategoryList("Tropical Feed"), -1);
    EXPECT_EQ(LibraryCategoryList(""), -1);
}

} // namespace
} // namespace zorv
