// Editing the group grid: what a cell offers and refuses before an edit, the
// range a typed number is held to, and the cells of the row an accepted edit
// brings into step.
#include "screens/inputs/group_grid_view.h"

#include "edit_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zorv::inputs {
namespace {

using namespace testing;

class GroupEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim.FeedsCollection.clear();
        sim.AnimalGroupsCollection.clear();
        sim.Metric = true;
        sim.DryMatterBasis = true;
        sim.EuropeSettings = 0;
        AddEditHerd(sim);
        cows = sim.AnimalGroupsCollection.at(kCows);
        beef = sim.AnimalGroupsCollection.at(kBeef);
        steers = sim.AnimalGroupsCollection.at(kSteers);
        grid.fill(sim, false);
    }
    void refill() { grid.fill(sim, false); }
    // The user's edit as the window passes it on: the typed text, then the rules.
    std::vector<CellRef> edit(int row, int col, const std::string& text) { return grid.afterEdit(row, col, text); }
    const std::string& cell(int row, int col) const { return grid.text(row, col); }

    Simulation sim;
    AnimalGroupPtr cows, beef, steers; // rows 1, 2, 3
    GroupGrid grid;
};

TEST_F(GroupEdit, HeadersNamesNotApplicableCellsAndMixFeedsAreRefused)
{
    EXPECT_TRUE(grid.beforeEdit(0, 4).refuse);
    EXPECT_TRUE(grid.beforeEdit(kCows, 0).refuse);
    EXPECT_TRUE(grid.beforeEdit(kSteers, 10).refuse) << "N/A";
    EXPECT_TRUE(grid.beforeEdit(kCows, 25).refuse) << "N/A breed of a straightbred group";
    EXPECT_FALSE(grid.beforeEdit(kCows, 49).refuse);
    EXPECT_FALSE(grid.beforeEdit(kCows, 49).mixFeedRefused);
    const BeforeEditAnswer mix = grid.beforeEdit(kCows, 50);
    EXPECT_TRUE(mix.refuse);
    EXPECT_TRUE(mix.mixFeedRefused);
    EXPECT_FALSE(grid.beforeEdit(kCows, 48).refuse) << "the empty column takes a text that is never stored";
    // Grading: a list for growing cattle only.
    EXPECT_TRUE(grid.beforeEdit(kCows, 16).refuse);
    EXPECT_FALSE(grid.beforeEdit(kSteers, 16).refuse);
}

TEST_F(GroupEdit, ListsFollowTheRowAsItReads)
{
    for (const ListCase& c : GroupListCases())
        EXPECT_EQ(grid.beforeEdit(c.row, c.col).list, c.list) << c.row << "," << c.col;

    const std::string breeds = grid.beforeEdit(kCows, 8).list;
    EXPECT_EQ(std::count(breeds.begin(), breeds.end(), '|'), 28);
    EXPECT_EQ(breeds.substr(0, 18), "Angus|Brown Swiss|");
    EXPECT_TRUE(breeds.ends_with("|South Devon|Tarentaise"));

    // An edit not yet stored counts: the row's new type and breed type.
    edit(kCows, 3, "Growing/Finishing");
    EXPECT_EQ(grid.beforeEdit(kCows, 5).list, "Bull|Steer|Heifer");
    EXPECT_FALSE(grid.beforeEdit(kCows, 16).refuse);
    edit(kBeef, 7, "Beef x Dairy");
    edit(kBeef, 3, "Dry Cow");
    EXPECT_EQ(grid.beforeEdit(kBeef, 29).list, "None|Ionophore|Implant|Implant + Ionophore");
    edit(kBeef, 7, "Dairy");
    EXPECT_EQ(grid.beforeEdit(kBeef, 29).list, "None");
}

TEST_F(GroupEdit, NumbersAreHeldToTheirColumnsRangeAtAndJustPastTheBounds)
{
    for (const RangeCase& c : GroupRangeCases()) {
        sim.Metric = c.metric;
        refill();
        EXPECT_EQ(grid.accepts(c.row, c.col, c.typed), c.accepted)
            << "row " << c.row << " col " << c.col << " metric " << c.metric << " typed " << c.typed;
    }
}

TEST_F(GroupEdit, AnAsFedQuantityIsHeldToTheDryMatterItStandsFor)
{
    // The hay is 50 % dry matter: 45.36 kg as fed is 22.68 kg of dry matter,
    // 100 lb as fed is 50 lb.
    sim.DryMatterBasis = false;
    const RangeCase cases[] = {
        {kCows, 49, true, "45.36", true},
        {kCows, 49, true, "45.4", false},
        {kCows, 49, false, "100", true},
        {kCows, 49, false, "100.1", false},
    };
    for (const RangeCase& c : cases) {
        sim.Metric = c.metric;
        refill();
        EXPECT_EQ(grid.accepts(c.row, c.col, c.typed), c.accepted) << c.typed;
    }
}

TEST_F(GroupEdit, TheDecimalCommaOptionReadsCommasAndGroupingPoints)
{
    sim.EuropeSettings = 1;
    refill();
    EXPECT_TRUE(grid.accepts(kCows, 23, "2,5"));
    EXPECT_FALSE(grid.accepts(kCows, 23, "5,5"));
    EXPECT_TRUE(grid.accepts(kCows, 46, "1.500"));
    // A point that groups no thousands is the decimal point the option also
    // takes; after a decimal comma it is no number.
    EXPECT_TRUE(grid.accepts(kCows, 23, "2.5"));
    EXPECT_FALSE(grid.accepts(kCows, 23, "2,5.0"));
}

TEST_F(GroupEdit, DependentCellsOfTheRow)
{
    for (const RuleCase& c : GroupRuleCases()) {
        SetUp();
        for (const auto& [col, text] : c.edits)
            edit(c.row, col, text);
        for (const auto& [col, text] : c.cells)
            EXPECT_EQ(cell(c.row, col), text) << c.name << ": column " << col;
    }
}

TEST_F(GroupEdit, RulesInEnglishUnitsAndWithTheDecimalComma)
{
    sim.Metric = false;
    cows->CBW = 1;
    refill();
    edit(kCows, 3, "Dry Cow");
    EXPECT_EQ(cell(kCows, 14), "2"); // 1 kg x 2.20462, whole pounds as the column shows them
    edit(kCows, 3, "Lactating Dairy Cow");
    EXPECT_EQ(cell(kCows, 22), "14.97"); // 0.33 x 45.3592 = 14.969
    edit(kCows, 43, "Dry Lots");
    EXPECT_EQ(cell(kCows, 46), "4,921"); // 1500 m x 3.280839 = 4921.26 ft
    EXPECT_EQ(cell(kCows, 47), "3");
    sim.Metric = true;
    sim.EuropeSettings = 1;
    refill();
    edit(kCows, 23, "2,5");
    EXPECT_EQ(cell(kCows, 24), "4,0");
    edit(kCows, 43, "Dry Lots");
    EXPECT_EQ(cell(kCows, 46), "1.500");
}

// A change of animal type shows the group's stored values as the columns
// show them when the grid is filled, not rounded to fewer decimals.
TEST_F(GroupEdit, ANewAnimalTypeShowsTheStoredValuesInTheColumnsFormat)
{
    beef->MilkProduction = 30.3f;
    beef->MilkPrice = 0.33f;
    beef->CBW = 40.4f;
    beef->AgeAtFirstCalving = 23.6f;
    for (const bool metric : {true, false}) {
        sim.Metric = metric;
        refill();
        edit(kBeef, 3, "Lactating Dairy Cow");
        // Milk 30.3 kg/d x 2.20462 = 66.80 lb/d; price 0.33 $/L x 45.3592 =
        // 14.97 $/cwt; calf 40.4 kg x 2.20462 = 89.07 lb.
        EXPECT_EQ(cell(kBeef, 19), metric ? "30.3" : "66.8");
        EXPECT_EQ(cell(kBeef, 22), metric ? "0.33" : "14.97");
        EXPECT_EQ(cell(kBeef, 14), metric ? "40" : "89");
        EXPECT_EQ(cell(kBeef, 15), "24");
        // The same texts as a fill of the group stored with that type.
        beef->AnimalType = "Lactating Dairy Cow";
        GroupGrid filled;
        filled.fill(sim, false);
        for (const int col : {13, 14, 15, 18, 19, 20, 21, 22})
            EXPECT_EQ(cell(kBeef, col), filled.text(kBeef, col)) << "column " << col << " metric " << metric;
        beef->AnimalType = "Lactating Beef Cow";
    }
}

TEST_F(GroupEdit, OtherColumnsChangeOnlyTheCellEdited)
{
    for (const int col : {2, 39, 49}) {
        const std::vector<CellRef> written = edit(kCows, col, col == 39 ? "Thin" : "3");
        EXPECT_EQ(written, (std::vector<CellRef>{{kCows, col}})) << col;
    }
}

TEST_F(GroupEdit, CellsARuleShowsFromTheStoredGroupAreNotEdits)
{
    edit(kCows, 3, "Replacement Heifer");
    const EditedCells& cells = grid.cells();
    EXPECT_TRUE(cells.edited(kCows, 3));
    EXPECT_TRUE(cells.edited(kCows, 5)) << "the sex is computed";
    EXPECT_TRUE(cells.edited(kCows, 11)) << "the fixed 0";
    EXPECT_TRUE(cells.edited(kCows, 18)) << "N/A where a value stood";
    EXPECT_FALSE(cells.edited(kCows, 10)) << "the stored days pregnant";
    EXPECT_FALSE(cells.edited(kCows, 14)) << "the stored calf weight, whatever its decimals";
    EXPECT_FALSE(cells.edited(kCows, 19)) << "the stored milk";
}

} // namespace
} // namespace zorv::inputs
