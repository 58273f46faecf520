// Editing the group grid: what a cell offers and refuses before an edit, the
// range a typed number is held to, and the cells of the row an accepted edit
// brings into step.
#include "screens/inputs/group_grid.h"

#include "inputs_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zorv::inputs {
namespace {

using testing::AddFeed;
using testing::AddGroup;
using testing::MakeFeed;

// Fixture for the edit tests: a herd of three groups over two feeds, so every test starts from the
// same grid, with row 0 as the header and each group on the row after it in the order it was
// added.
class GroupEdit : public ::testing::Test {
protected:
    // The collections are cleared before anything is added because DependentCellsOfTheRow calls
    // SetUp again for each case; without the clear, the groups would pile up and kCows, kBeef and
    // kSteers would point at the wrong rows.
    void SetUp() override
    {
        sim.FeedsCollection.clear();
        sim.AnimalGroupsCollection.clear();
        // Units, basis and separators are set here rather than left to Simulation's defaults,
        // because the ranges and texts checked below depend on them.
        sim.Metric = true;
        sim.DryMatterBasis = true;
        sim.EuropeSettings = 0;
        // The two feeds become the quantity columns that follow the group columns: Hay at 49 and
        // TMR (M) at 50, the column that beforeEdit refuses as a mix feed.
        AddFeed(sim, MakeFeed("Hay", 50));
        AddFeed(sim, MakeFeed("TMR (M)", 50));
        cows = AddGroup(sim, "Cows", "Lactating Dairy Cow");
        cows->BreedType = "Dairy";
        cows->Sex = "Cow";
        // The additive is set only on the cows, so the additive rules below have a stored value
        // other than None to keep or to replace.
        cows->Additive = "Ionophore";
        beef = AddGroup(sim, "Beef", "Lactating Beef Cow");
        beef->BreedType = "Beef";
        steers = AddGroup(sim, "Steers", "Growing/Finishing");
        steers->BreedType = "Beef";
        steers->Sex = "Steer";
        // The grid reads the simulation when it fills, so a change to sim made later shows only
        // after refill.
        grid.fill(sim, false);
    }
    void refill() { grid.fill(sim, false); }
    // The user's edit as the window passes it on: the typed text, then the rules.
    std::vector<CellRef> edit(int row, int col, const std::string& text) { return grid.afterEdit(row, col, text); }
    // Reads the grid's current text, so it includes edits made through edit that the group itself
    // may not hold.
    const std::string& cell(int row, int col) const { return grid.text(row, col); }

    Simulation sim;
    AnimalGroupPtr cows, beef, steers; // rows 1, 2, 3
    GroupGrid grid;
};

// These match the order of the AddGroup calls in SetUp; row 0 holds the headers.
constexpr int kCows = 1;
constexpr int kBeef = 2;
constexpr int kSteers = 3;

// Refusal comes from the row's state as well as the column: column 10 is open for the cows but
// refused for the growing steers. mixFeedRefused tells a mix-feed refusal apart from the other
// refusals.
TEST_F(GroupEdit, HeadersNamesNotApplicableCellsAndMixFeedsAreRefused)
{
    EXPECT_TRUE(grid.beforeEdit(0, 4).refuse);
    EXPECT_TRUE(grid.beforeEdit(kCows, 0).refuse);
    EXPECT_TRUE(grid.beforeEdit(kSteers, 10).refuse) << "N/A";
    EXPECT_TRUE(grid.beforeEdit(kCows, 25).refuse) << "N/A breed of a straightbred group";
    EXPECT_FALSE(grid.beforeEdit(kCows, 49).refuse);
    EXPECT_FALSE(grid.beforeEdit(kCows, 49).mixFeedRefused);
    // Column 50 is the TMR (M) feed added in SetUp.
    const BeforeEditAnswer mix = grid.beforeEdit(kCows, 50);
    EXPECT_TRUE(mix.refuse);
    EXPECT_TRUE(mix.mixFeedRefused);
    EXPECT_FALSE(grid.beforeEdit(kCows, 48).refuse) << "the empty column takes a text that is never stored";
    // Grading: a list for growing cattle only.
    EXPECT_TRUE(grid.beforeEdit(kCows, 16).refuse);
    EXPECT_FALSE(grid.beforeEdit(kSteers, 16).refuse);
}

// A list is the cell's choices joined by '|'; an empty list, as for the age (4) and the hay
// quantity (49), marks a cell typed freely.
TEST_F(GroupEdit, ListsFollowTheRowAsItReads)
{
    // Each case holds one cell and the exact list, in order, that beforeEdit must offer for it
    // with the herd as built in SetUp.
    struct Case {
        int row;
        int col;
        const char* list;
    } const cases[] = {
        {kCows, 3, "Lactating Beef Cow|Growing/Finishing|Lactating Dairy Cow|Dry Cow|Replacement Heifer"},
        {kSteers, 5, "Bull|Steer|Heifer"},
        {kCows, 5, "Cow"},
        {kBeef, 5, "Cow"},
        {kBeef, 7, "Beef|Beef x Dairy"},
        {kCows, 7, "Beef|Beef x Dairy|Dairy"},
        {kCows, 9, "Straightbred|2-Way Cross|3-Way Cross"},
        {kSteers, 16,
         "Devoid of Marbling, 22% Body Fat|Traces of Marbling, 25% Body Fat|Slight Marbling, 27% Body Fat|"
         "Small Marbling, 28% Body Fat|Replacement Heifer"},
        {kCows, 29, "None"}, // a dairy cow of a dairy breed
        {kBeef, 29, "None|Ionophore|Implant|Implant + Ionophore"},
        {kCows, 30, "True|False"},
        {kCows, 36, "True|False"},
        {kCows, 39, "Thin|Average|Thick"},
        {kCows, 40, "No Mud|Some Mud on Lower Body|Mud on Lower Body and Sides|Heavily Covered with Mud"},
        {kCows, 41, "None|Rapid/Shallow|Open Mouth"},
        {kCows, 43,
         "Tie-Stall Barns|Small Free-Stalls (< 200 Cows)|Large Free-Stalls, Close Parlor|Large Free-Stalls, Far "
         "Parlor|Dry Lots|Intensive Grazing|Continuous Grazing"},
        {kBeef, 43,
         "Confinement Barn|Conventional Barn, 30-50 sq.ft/hd|Dry Lot, 50-100 sq.ft/hd|Dry Lot, 100-200 "
         "sq.ft/hd|Dry Lot, > 200 sq.ft/hd|Intensive Grazing|Continuous Grazing"},
        {kCows, 4, ""},
        {kCows, 49, ""},
    };
    // The row and column go into the failure message because a wrong list alone does not say which
    // cell produced it.
    for (const Case& c : cases)
        EXPECT_EQ(grid.beforeEdit(c.row, c.col).list, c.list) << c.row << "," << c.col;

    // The breed list is too long to spell out: 28 separators mean 29 breeds, and the first two and
    // the last two names pin down its order.
    const std::string breeds = grid.beforeEdit(kCows, 8).list;
    EXPECT_EQ(std::count(breeds.begin(), breeds.end(), '|'), 28);
    EXPECT_EQ(breeds.substr(0, 18), "Angus|Brown Swiss|");
    EXPECT_TRUE(breeds.ends_with("|South Devon|Tarentaise"));

    // An edit not yet stored counts: the row's new type and breed type.
    edit(kCows, 3, "Growing/Finishing");
    // The sex list and the grading refusal follow the type just typed, not the type the group
    // still stores.
    EXPECT_EQ(grid.beforeEdit(kCows, 5).list, "Bull|Steer|Heifer");
    EXPECT_FALSE(grid.beforeEdit(kCows, 16).refuse);
    // The additive list depends on the type and the breed type together: a Beef x Dairy dry cow
    // still gets the full list, and a Dairy breed type then cuts it to None.
    edit(kBeef, 7, "Beef x Dairy");
    edit(kBeef, 3, "Dry Cow");
    EXPECT_EQ(grid.beforeEdit(kBeef, 29).list, "None|Ionophore|Implant|Implant + Ionophore");
    edit(kBeef, 7, "Dairy");
    EXPECT_EQ(grid.beforeEdit(kBeef, 29).list, "None");
}

// One check of accepts: the typed text, the unit system the grid is refilled in, and whether the
// text must pass.
struct RangeCase {
    int row;
    int col;
    bool metric;
    const char* typed;
    bool accepted;
};

// Each bound is tested once on it and once just past it in the same unit system. Column 14 shows
// the English bound tracking the metric one: 100 kg x 2.20462 = 220.462 lb, so 220.46 passes and
// 220.5 fails.
TEST_F(GroupEdit, NumbersAreHeldToTheirColumnsRangeAtAndJustPastTheBounds)
{
    // Some pairs mix unit systems on purpose, such as column 1 (5000 English, 5001 metric) and
    // column 35 (daylight held to 18 in both), because those limits do not change with units.
    // Column 46 accepts "5,000" because a comma groups thousands when the decimal-comma option is
    // off.
    const RangeCase cases[] = {
        {kCows, 1, true, "1", true},          {kCows, 1, true, "0", false}, // a group has a head at least
        {kCows, 1, false, "5000", true},      {kCows, 1, true, "5001", false},
        {kCows, 2, true, "0", true},          {kCows, 2, true, "365", true},
        {kCows, 2, true, "366", false},       {kCows, 2, true, "-1", false},
        {kCows, 4, true, "150", true},        {kCows, 4, true, "150.5", false},
        {kCows, 6, true, "2000", true},       {kCows, 6, true, "2000.5", false},
        {kCows, 6, false, "4409.25", true},   {kCows, 6, false, "4409.3", false},
        {kCows, 10, true, "300", true},       {kCows, 10, true, "301", false},
        {kCows, 11, true, "400", true},       {kCows, 11, true, "401", false},
        {kCows, 12, true, "10", true},        {kCows, 12, true, "10.5", false},
        {kCows, 13, true, "100", true},       {kCows, 13, true, "100.01", false},
        {kCows, 14, true, "100", true},       {kCows, 14, true, "101", false},
        {kCows, 14, false, "220.46", true},   {kCows, 14, false, "220.5", false},
        {kCows, 15, true, "100", true},       {kCows, 15, true, "100.5", false},
        {kCows, 17, true, "2000", true},      {kCows, 17, false, "4409.3", false},
        {kCows, 18, true, "250000", true},    {kCows, 18, true, "250001", false},
        {kCows, 18, false, "551155.6875", true}, {kCows, 18, false, "551156", false},
        {kCows, 19, true, "150", true},       {kCows, 19, true, "150.1", false},
        {kCows, 19, false, "330", true},      {kCows, 19, false, "330.1", false},
        {kBeef, 19, true, "1", true},         {kBeef, 19, true, "0", false}, // a score of 1 to 9
        {kBeef, 19, false, "9", true},        {kBeef, 19, false, "10", false},
        {kCows, 20, true, "100", true},       {kCows, 20, true, "101", false},
        {kCows, 21, true, "0", true},         {kCows, 21, true, "-0.1", false},
        {kCows, 22, true, "5", true},         {kCows, 22, true, "5.01", false},
        {kCows, 22, false, "226.8", true},    {kCows, 22, false, "226.9", false},
        {kCows, 23, true, "1", true},         {kCows, 23, true, "0.9", false}, // the scale starts at 1
        {kCows, 23, false, "5", true},        {kCows, 23, true, "5.1", false},
        {kCows, 24, true, "1", true},         {kCows, 24, true, "0", false},
        {kCows, 24, true, "9", true},         {kCows, 24, true, "9.1", false},
        {kCows, 31, true, "-30", true},       {kCows, 31, true, "-30.5", false},
        {kCows, 33, true, "40", true},        {kCows, 33, true, "40.5", false},
        {kCows, 42, false, "-22", true},      {kCows, 42, false, "-22.5", false},
        {kCows, 31, false, "104", true},      {kCows, 31, false, "104.5", false},
        {kCows, 32, true, "100", true},       {kCows, 34, true, "-1", false},
        {kCows, 35, true, "18", true},        {kCows, 35, true, "18.5", false}, // hours of daylight
        {kCows, 35, false, "18", true},       {kCows, 35, false, "22", false},
        {kCows, 37, true, "100", true},       {kCows, 37, true, "100.5", false},
        {kCows, 38, false, "39.37", true},    {kCows, 38, false, "39.4", false},
        {kCows, 44, true, "24", true},        {kCows, 44, true, "24.5", false},
        {kCows, 45, true, "100", true},       {kCows, 45, true, "101", false},
        {kCows, 46, true, "5000", true},      {kCows, 46, true, "5,000", true},
        {kCows, 46, true, "5001", false},     {kCows, 47, false, "16405", true},
        {kCows, 47, false, "16406", false},
        // A quantity is held to 22.68 kg (50 lb) of dry matter a day.
        {kCows, 49, true, "22.68", true},     {kCows, 49, true, "22.69", false},
        {kCows, 49, false, "50", true},       {kCows, 49, false, "50.01", false},
        {kCows, 49, true, "-0.01", false},
        // Words in number cells are refused; text cells take any text.
        {kCows, 6, true, "abc", false},       {kCows, 6, true, "", false},
        {kCows, 8, true, "anything", true},   {kCows, 48, true, "note", true},
    };
    // Metric is set and the grid refilled for each case because accepts takes its ranges from the
    // units in force at the last fill.
    for (const RangeCase& c : cases) {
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
    // The as-fed bound is the dry-matter bound divided by the hay's dry-matter fraction: 22.68 /
    // 0.50 = 45.36 kg; 45.4 kg is 22.7 kg of dry matter, past the bound.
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

// With EuropeSettings at 1 the separators swap: "2,5" reads as 2.5, inside column 23's range of 1
// to 5, while "5,5" lies past 5, and "1.500" reads as 1500, under column 46's 5000.
TEST_F(GroupEdit, TheDecimalCommaOptionReadsCommasAndGroupingPoints)
{
    sim.EuropeSettings = 1;
    refill();
    EXPECT_TRUE(grid.accepts(kCows, 23, "2,5"));
    EXPECT_FALSE(grid.accepts(kCows, 23, "5,5"));
    EXPECT_TRUE(grid.accepts(kCows, 46, "1.500"));
    EXPECT_FALSE(grid.accepts(kCows, 23, "2.5")) << "a point groups thousands here";
}

// The name appears in failure messages; only the columns listed in cells are checked, and the rest
// of the row may hold anything.
struct RuleCase {
    const char* name;
    int row;
    std::vector<std::pair<int, std::string>> edits; // applied in order
    std::map<int, std::string> cells;               // expected afterwards
};

// Each case replays its edits on one row of a freshly built herd and then compares the cells named
// in the case.
TEST_F(GroupEdit, DependentCellsOfTheRow)
{
    // The condition scores fit score9 = 2 x score5 - 1: 3.5 gives 2 x 3.5 - 1 = 6.0, and 7 gives
    // (7 + 1) / 2 = 4.0. Age caps apply to the value typed first: 60 becomes 48 for a growing
    // group, and 30.5 becomes 30 for a replacement heifer.
    const RuleCase cases[] = {
        {"growing: age capped, cow becomes heifer, calving and milk N/A, grade of the stored value",
         kCows,
         {{4, "60"}, {3, "Growing/Finishing"}},
         {{4, "48"}, {5, "Heifer"}, {10, "N/A"}, {11, "N/A"}, {12, "N/A"}, {13, "N/A"}, {14, "N/A"}, {15, "N/A"},
          {16, "Slight Marbling, 27% Body Fat"}, {18, "N/A"}, {19, "N/A"}, {20, "N/A"}, {21, "N/A"}, {22, "N/A"}}},
        {"growing: an age of 48 stays, a steer stays a steer",
         kSteers,
         {{4, "48"}, {3, "Growing/Finishing"}},
         {{4, "48"}, {5, "Steer"}}},
        {"replacement heifer: age capped at 30, calving and lactation 0, milk from the stored values",
         kCows,
         {{4, "30.5"}, {3, "Replacement Heifer"}},
         {{4, "30"}, {5, "Heifer"}, {10, "150"}, {11, "0"}, {12, "0"}, {13, "13.00"}, {14, "40.00"}, {15, "24.00"},
          {16, "N/A"}, {18, "N/A"}, {19, "31"}, {20, "3.6"}, {21, "3.1"}, {22, "0.3"}}},
        {"beef cow: a dairy breed type becomes beef, milk shows the relative production",
         kCows,
         {{3, "Lactating Beef Cow"}},
         {{5, "Cow"}, {7, "Beef"}, {18, "N/A"}, {19, "6"}, {20, "3.6"}, {21, "3.1"}, {22, "0.3"}, {29, "Ionophore"}}},
        {"beef cow: beef x dairy stays", kBeef, {{7, "Beef x Dairy"}, {3, "Lactating Beef Cow"}}, {{7, "Beef x Dairy"}}},
        {"dry cow of a dairy breed: milk N/A, additive None",
         kCows,
         {{3, "Dry Cow"}},
         {{18, "N/A"}, {19, "N/A"}, {20, "N/A"}, {21, "N/A"}, {22, "N/A"}, {29, "None"}, {10, "150"}}},
        {"dry cow of a beef x dairy breed keeps its additive",
         kBeef,
         {{29, "Implant"}, {7, "Beef x Dairy"}, {3, "Dry Cow"}},
         {{29, "Implant"}}},
        {"a dairy breed type on a dairy cow: additive None", kBeef, {{3, "Lactating Dairy Cow"}, {29, "Implant"}, {7, "Dairy"}},
         {{29, "None"}, {7, "Dairy"}}},
        {"condition score 1-5 gives the 1-9 score", kCows, {{23, "3.5"}}, {{24, "6.0"}}},
        {"condition score 1-9 gives the 1-5 score", kCows, {{24, "7"}}, {{23, "4.0"}}},
        {"activity of a dairy barn", kCows, {{43, "Dry Lots"}}, {{44, "18"}, {45, "6"}, {46, "1,500"}, {47, "1"}}},
        {"activity of a tie stall", kCows, {{43, "Tie-Stall Barns"}}, {{44, "12"}, {45, "6"}, {46, "0"}, {47, "0"}}},
        {"a 3-way cross copies the breed to the sire and the grandparents",
         kCows,
         {{8, "Angus"}, {9, "3-Way Cross"}},
         {{25, "Angus"}, {26, "N/A"}, {27, "Angus"}, {28, "Angus"}}},
        {"a 2-way cross copies the breed to the sire and the dam",
         kCows,
         {{9, "2-Way Cross"}},
         {{25, "Holstein"}, {26, "Holstein"}, {27, "N/A"}, {28, "N/A"}}},
        {"back to straightbred leaves the ancestors",
         kCows,
         {{9, "3-Way Cross"}, {9, "Straightbred"}},
         {{25, "Holstein"}, {27, "Holstein"}}},
        {"a new breed alone copies nothing", kCows, {{9, "2-Way Cross"}, {8, "Jersey"}}, {{25, "Holstein"}}},
    };
    // SetUp rebuilds the herd and refills the grid, so one case's edits never carry into the next.
    for (const RuleCase& c : cases) {
        SetUp();
        for (const auto& [col, text] : c.edits)
            edit(c.row, col, text);
        for (const auto& [col, text] : c.cells)
            EXPECT_EQ(cell(c.row, col), text) << c.name << ": column " << col;
    }
}

TEST_F(GroupEdit, RulesInEnglishUnitsAndWithTheDecimalComma)
{
    // The calf weight is stored as 1 kg so that its English text is the bare conversion factor.
    sim.Metric = false;
    cows->CBW = 1;
    refill();
    edit(kCows, 3, "Dry Cow");
    EXPECT_EQ(cell(kCows, 14), "2.20"); // 1 kg x 2.20462
    edit(kCows, 3, "Lactating Dairy Cow");
    EXPECT_EQ(cell(kCows, 22), "15.0"); // 0.33 x 45.3592 = 14.97
    edit(kCows, 43, "Dry Lots");
    EXPECT_EQ(cell(kCows, 46), "4,921"); // 1500 m x 3.280839 = 4921.26 ft
    // The sloped distance of Dry Lots is 1 m, and 3.28 ft is shown as a whole 3.
    EXPECT_EQ(cell(kCows, 47), "3");
    // After switching back, the grid is refilled so that metric units and the decimal comma take
    // effect before the next edits.
    sim.Metric = true;
    sim.EuropeSettings = 1;
    refill();
    edit(kCows, 23, "2,5");
    // 2.5 on the 1-to-5 scale gives 2 x 2.5 - 1 = 4.0, written with a comma.
    EXPECT_EQ(cell(kCows, 24), "4,0");
    edit(kCows, 43, "Dry Lots");
    EXPECT_EQ(cell(kCows, 46), "1.500");
}

// afterEdit returns every cell it wrote; for a column with no rules, the only cell it writes is
// the one edited.
TEST_F(GroupEdit, OtherColumnsChangeOnlyTheCellEdited)
{
    for (const int col : {2, 39, 49}) {
        // Column 39 takes a choice from its list, while columns 2 and 49 take a number.
        const std::vector<CellRef> written = edit(kCows, col, col == 39 ? "Thin" : "3");
        EXPECT_EQ(written, (std::vector<CellRef>{{kCows, col}})) << col;
    }
}

// A cell counts as edited only when its text no longer stands for the stored group: texts that a
// rule computes, fixes or turns to N/A are marked, while texts a rule fills from stored values
// stay unmarked.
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
