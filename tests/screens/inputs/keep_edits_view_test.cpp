// A refill that keeps the user's edits: the edited cells keep their texts
// (in the units now in force), every other cell shows the data as it now is.
#include "screens/inputs/feed_grid_view.h"
#include "screens/inputs/group_grid_view.h"

#include "inputs_fixture.h"

#include <gtest/gtest.h>

namespace zorv::inputs {
namespace {

using testing::AddFeed;
using testing::AddGroup;
using testing::MakeFeed;

class KeepEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim.Metric = true;
        sim.DryMatterBasis = true;
        AddFeed(sim, MakeFeed("Hay", 40));
        cows = AddGroup(sim, "Cows", "Lactating Dairy Cow");
        heifers = AddGroup(sim, "Heifers", "Replacement Heifer");
        groups.fill(sim, false);
        feeds.fill(sim, false);
    }

    Simulation sim;
    AnimalGroupPtr cows, heifers;
    GroupGrid groups;
    FeedGrid feeds;
};

TEST_F(KeepEdits, EditedCellsStayAndTheOthersFollowTheData)
{
    groups.afterEdit(1, 6, "550");
    feeds.afterEdit(1, 11, "20");
    // Meanwhile the main window changes the same group and feed elsewhere.
    cows->MW = 650;
    sim.FeedsCollection.at("Hay")->NDF = 55;
    groups.fill(sim, true);
    feeds.fill(sim, true);
    EXPECT_EQ(groups.text(1, 6), "550");
    EXPECT_TRUE(groups.cells().edited(1, 6));
    EXPECT_EQ(groups.text(1, 17), "650");
    EXPECT_EQ(feeds.text(1, 11), "20.00");
    EXPECT_EQ(feeds.text(1, 9), "55.00");
    groups.writeBack(sim);
    feeds.writeBack(sim);
    EXPECT_EQ(cows->SBW, 550.0f);
    EXPECT_EQ(cows->MW, 650.0f);
    EXPECT_EQ(sim.FeedsCollection.at("Hay")->CP, 20.0f);
    EXPECT_EQ(sim.FeedsCollection.at("Hay")->NDF, 55.0f);
}

// A grid holds edits while one of its cells differs from what the data gave
// it: the hay's crude protein is stored as 18, shown "18.00".
TEST_F(KeepEdits, AGridHoldsEditsWhileACellDiffersFromTheData)
{
    EXPECT_FALSE(groups.cells().anyEdited());
    EXPECT_FALSE(feeds.cells().anyEdited());
    feeds.afterEdit(1, 11, "20");
    EXPECT_TRUE(feeds.cells().anyEdited());
    feeds.afterEdit(1, 11, "18");
    EXPECT_FALSE(feeds.cells().anyEdited()) << "typed back to the stored value";
    groups.afterEdit(1, 1, "125");
    EXPECT_TRUE(groups.cells().anyEdited());
    groups.fill(sim, true);
    EXPECT_TRUE(groups.cells().anyEdited()) << "kept over a refill";
    groups.writeBack(sim);
    groups.fill(sim, false);
    EXPECT_FALSE(groups.cells().anyEdited());
    EXPECT_EQ(cows->NumberInGroup, 125);
}

TEST_F(KeepEdits, AnEditFollowsItsGroupAndFeedToTheirNewPlaces)
{
    groups.afterEdit(2, 6, "350");
    groups.afterEdit(2, 49, "3.00");
    sim.AnimalGroupsCollection.remove("Cows");
    AddFeed(sim, MakeFeed("Corn", 88));
    groups.fill(sim, true);
    ASSERT_EQ(groups.text(1, 0), "Heifers");
    EXPECT_EQ(groups.text(1, 6), "350");
    EXPECT_EQ(groups.text(1, 49), "3.00");
    EXPECT_EQ(groups.text(1, 50), "0.00");
}

TEST_F(KeepEdits, EditsOfAnotherSimulationAreDropped)
{
    groups.afterEdit(1, 6, "550");
    // A simulation loaded meanwhile has a group of the same name.
    sim.AnimalGroupsCollection.clear();
    AddGroup(sim, "Cows", "Lactating Dairy Cow");
    groups.fill(sim, true);
    EXPECT_EQ(groups.text(1, 6), "500");
    EXPECT_FALSE(groups.cells().edited(1, 6));
}

TEST_F(KeepEdits, EditsAreShownAgainInTheUnitsNowInForce)
{
    groups.afterEdit(1, 6, "550");      // kg
    groups.afterEdit(1, 31, "25.0");    // deg C
    groups.afterEdit(1, 49, "2.00");    // kg of dry matter
    groups.afterEdit(1, 8, "Jersey");
    feeds.afterEdit(1, 3, "200");       // $ per metric ton
    feeds.afterEdit(1, 8, "42.5");
    sim.Metric = false;
    sim.DryMatterBasis = false;
    sim.EuropeSettings = 1;
    groups.fill(sim, true);
    feeds.fill(sim, true);
    EXPECT_EQ(groups.text(1, 6), "1213");   // 550 x 2.20462 = 1212.5
    EXPECT_EQ(groups.text(1, 31), "77,0");  // 25 C = 77 F
    EXPECT_EQ(groups.text(1, 49), "11,02"); // 2 / 0.40 = 5 kg as fed = 11.02 lb
    EXPECT_EQ(groups.text(1, 8), "Jersey");
    EXPECT_EQ(feeds.text(1, 3), "181,44");  // 200 x 0.90718
    EXPECT_EQ(feeds.text(1, 8), "42,50");
}

TEST_F(KeepEdits, ANewAnimalTypeKeepsItsRowInStep)
{
    // The grid makes the cows growing cattle: their calving cells read N/A
    // and the grading shows; the stored grade then changes on the main window.
    cows->Grade = "22% Body Fat";
    groups.fill(sim, false);
    groups.afterEdit(1, 3, "Growing/Finishing");
    EXPECT_EQ(groups.text(1, 16), "Devoid of Marbling, 22% Body Fat");
    cows->Grade = "28% Body Fat";
    groups.fill(sim, true);
    EXPECT_EQ(groups.text(1, 3), "Growing/Finishing");
    EXPECT_EQ(groups.text(1, 10), "N/A");
    EXPECT_EQ(groups.text(1, 16), "Small Marbling, 28% Body Fat");
    EXPECT_FALSE(groups.beforeEdit(1, 16).refuse);
}

TEST_F(KeepEdits, AnEditTheStoredDataNoLongerLetsApplyIsDropped)
{
    groups.afterEdit(1, 10, "200"); // days pregnant
    cows->AnimalType = "Growing/Finishing";
    groups.fill(sim, true);
    EXPECT_EQ(groups.text(1, 10), "N/A");
}

TEST_F(KeepEdits, AFillWithoutKeepingShowsTheDataOnly)
{
    groups.afterEdit(1, 6, "550");
    groups.fill(sim, false);
    EXPECT_EQ(groups.text(1, 6), "500");
}

} // namespace
} // namespace zorv::inputs
