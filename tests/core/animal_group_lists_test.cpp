// The lists an animal group's inputs are picked from: the activities' two
// lists and their typical values, and the grading entries beside the grades
// they store.
#include "core/animal_group_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zorv {
namespace {

TEST(AnimalGroupLists, EachActivityListHoldsItsOwnTextsInOrder)
{
    const auto dairy = ActivityNames(true);
    const auto beef = ActivityNames(false);
    ASSERT_EQ(dairy.size(), 7u);
    EXPECT_STREQ(dairy[0], "Tie-Stall Barns");
    EXPECT_STREQ(beef[0], "Confinement Barn");
    EXPECT_STREQ(dairy[4], "Dry Lots");
    EXPECT_STREQ(beef[4], "Dry Lot, > 200 sq.ft/hd");
    // The two grazing activities close both lists.
    EXPECT_STREQ(dairy[6], beef[6]);
    EXPECT_STREQ(beef[5], "Intensive Grazing");
}

TEST(AnimalGroupLists, AnActivityIsFoundByEitherTextExactly)
{
    const Activity* farParlor = FindActivity("Large Free-Stalls, Far Parlor");
    ASSERT_NE(farParlor, nullptr);
    EXPECT_EQ(farParlor, FindActivity("Dry Lot, 100-200 sq.ft/hd"));
    EXPECT_EQ(farParlor->hoursStanding, 15);
    EXPECT_EQ(farParlor->positionChanges, 9);
    EXPECT_EQ(farParlor->flatDistance, 1500);
    EXPECT_EQ(farParlor->slopedDistance, 1);
    EXPECT_EQ(FindActivity("dry lots"), nullptr); // letter case counts
    EXPECT_EQ(FindActivity(""), nullptr);
}

TEST(AnimalGroupLists, EachGradingEntryEndsInTheGradeItStores)
{
    for (std::size_t i = 0; i < kGrades.size(); ++i) {
        const std::string_view entry = kGradeEntries[i];
        EXPECT_TRUE(entry.ends_with(std::string(", ") + kGrades[i])) << entry;
    }
}

} // namespace
} // namespace zorv
