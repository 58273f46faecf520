// The group grid as filled: headers with their units, the cell texts of each
// animal type and breeding system in both unit systems, on both bases and
// with the decimal-comma option.
#include "screens/inputs/group_grid_view.h"

#include "inputs_fixture.h"
#include "screens/inputs/group_columns_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zorv::inputs {
namespace {

using testing::AddFeed;
using testing::AddGroup;
using testing::MakeFeed;

// Fixture for the fill tests: the shared helper adds hay and corn, and TMR (M) is added after them
// as the third feed column. Each test adds its own groups.
class GroupFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::AddHayAndCorn(sim);
        AddFeed(sim, MakeFeed("TMR (M)", 50));
    }
    const std::string& cell(int row, int col) const { return grid.text(row, col); }

    Simulation sim;
    GroupGrid grid;
};

// One group gives two rows. The 52 columns are 49 group columns (0 to 48), followed by one column
// for each of the three feeds, headed by the feed name and its daily unit.
TEST_F(GroupFill, HeadersCarryTheUnitsOfTheUnitSystem)
{
    AddGroup(sim, "Cows", "Lactating Dairy Cow");
    struct Case {
        int col;
        const char* metric;
        const char* english;
    } const cases[] = {
        {0, "Group Name", "Group Name"},
        {1, "Number In Group", "Number In Group"},
        {4, "Age (mon)", "Age (mon)"},
        {6, "Shrunk Body Weight (kg)", "Shrunk Body Weight (lb)"},
        {14, "CBW (kg)", "CBW (lb)"},
        {16, "Grading System", "Grading System"},
        {17, "MW (kg)", "MW (lb)"},
        {18, "Rolling Herd Average (kg/yr)", "Rolling Herd Average (lb/yr)"},
        {19, "Milk Production (kg/d)", "Milk Production (lb/d)"},
        {22, "Milk Price ($/L)", "Milk Price ($/cwt)"},
        {31, "Prev. Temp. (deg C)", "Prev. Temp. (deg F)"},
        {33, "Current Temp. (deg C)", "Current Temp. (deg F)"},
        {37, "Hair Depth (cm)", "Hair Depth (in)"},
        {38, "Mud Depth (cm)", "Mud Depth (in)"},
        {41, "Cattle Panting", "Cattle Panting"},
        {42, "Minimum Night Temperature (deg C)", "Minimum Night Temperature (deg F)"},
        {44, "Time Standing (Hours)", "Time Standing (Hours)"},
        {46, "Flat Distance (m)", "Flat Distance (ft)"},
        {47, "Sloped Distance (m)", "Sloped Distance (ft)"},
        {48, "", ""},
        {49, "Hay (kg/d)", "Hay (lb/d)"},
        {51, "TMR (M) (kg/d)", "TMR (M) (lb/d)"},
    };
    for (const bool metric : {true, false}) {
        sim.Metric = metric;
        // The grid is refilled for each unit system because the headers are built at fill time.
        grid.fill(sim, false);
        ASSERT_EQ(grid.rows(), 2);
        ASSERT_EQ(grid.cols(), 52);
        for (const Case& c : cases)
            EXPECT_EQ(cell(0, c.col), metric ? c.metric : c.english) << c.col;
    }
}

// The English texts keep each column's own number of decimals: 1102.31 shows as "1102", 67.241 as
// "67.2", and 0.3937 as "0.39".
TEST_F(GroupFill, ADairyCowInBothUnitSystems)
{
    AnimalGroupPtr cows = AddGroup(sim, "Cows", "Lactating Dairy Cow");
    cows->Sex = "Cow";
    cows->AddedFat = false;
    // These three fields are set away from what the cases expect otherwise, so columns 30, 36 and
    // 39 show stored values rather than defaults.
    cows->StormExposure = true;
    cows->Hide = "Thick";
    // English values worked from the stored metric ones:
    //   SBW 500 x 2.20462 = 1102.31; CBW 40 x 2.20462 = 88.18; MW 600 x 2.20462 = 1322.77
    //   RHA 10000 x 2.20462 = 22046.2; milk 30.5 x 2.20462 = 67.241
    //   price 0.33 x 45.3592 = 14.969; hair 1 x 0.3937; mud 2.5 x 0.3937 = 0.984
    //   20 C = 68 F; -5 C = 23 F; 10 C = 50 F; 100 m x 3.280839 = 328.08; 1 m = 3.28 ft
    struct Case {
        int col;
        const char* metric;
        const char* english;
    } const cases[] = {
        {0, "Cows", "Cows"},          {1, "40", "40"},          {2, "120", "120"},
        {3, "Lactating Dairy Cow", "Lactating Dairy Cow"},      {4, "30", "30"},
        {5, "Cow", "Cow"},            {6, "500", "1102"},       {8, "Holstein", "Holstein"},
        {9, "Straightbred", "Straightbred"},                    {10, "150", "150"},
        {11, "100", "100"},           {12, "2", "2"},           {13, "13.00", "13.00"},
        {14, "40", "88"},             {15, "24", "24"},         {16, "N/A", "N/A"},
        {17, "600", "1323"},          {18, "10000", "22046"},   {19, "30.5", "67.2"},
        {20, "3.6", "3.6"},           {21, "3.1", "3.1"},       {22, "0.33", "14.97"},
        {23, "3.0", "3.0"},           {24, "5.0", "5.0"},       {30, "False", "False"},
        {31, "20.0", "68.0"},         {32, "60.0", "60.0"},     {33, "-5.0", "23.0"},
        {34, "55.0", "55.0"},         {35, "10", "10"},         {36, "True", "True"},
        {37, "1.00", "0.39"},         {38, "2.50", "0.98"},     {39, "Thick", "Thick"},
        {42, "10.0", "50.0"},         {44, "12", "12"},         {45, "9", "9"},
        {46, "100", "328"},           {47, "1", "3"},           {48, "", ""},
    };
    for (const bool metric : {true, false}) {
        sim.Metric = metric;
        grid.fill(sim, false);
        for (const Case& c : cases)
            EXPECT_EQ(cell(1, c.col), metric ? c.metric : c.english) << "column " << c.col << " metric " << metric;
    }
}

// Which of columns 10 to 22 read "N/A", for each animal type; "v" stands for
// the stored value.
TEST_F(GroupFill, ReproductionGradingAndMilkCellsFollowTheAnimalType)
{
    struct Case {
        const char* type;
        std::map<int, std::string> cells;
    } const cases[] = {
        {"Growing/Finishing",
         {{10, "N/A"}, {11, "N/A"}, {12, "N/A"}, {13, "N/A"}, {14, "N/A"}, {15, "N/A"},
          {16, "Slight Marbling, 27% Body Fat"}, {18, "N/A"}, {19, "N/A"}, {20, "N/A"}, {21, "N/A"}, {22, "N/A"}}},
        {"Lactating Dairy Cow",
         {{10, "150"}, {11, "100"}, {12, "2"}, {13, "13.00"}, {14, "40"}, {15, "24"}, {16, "N/A"}, {18, "10000"},
          {19, "30.5"}, {20, "3.6"}, {21, "3.1"}, {22, "0.33"}}},
        {"Replacement Heifer",
         {{10, "150"}, {11, "100"}, {12, "0"}, {13, "13.00"}, {14, "40"}, {15, "24"}, {16, "N/A"}, {18, "N/A"},
          {19, "30.5"}, {20, "3.6"}, {21, "3.1"}, {22, "0.33"}}},
        // A beef cow's milk column holds its relative milk production,
        // unconverted and whole.
        {"Lactating Beef Cow",
         {{10, "150"}, {11, "100"}, {12, "2"}, {13, "13.00"}, {14, "40"}, {15, "24"}, {16, "N/A"}, {18, "N/A"},
          {19, "6"}, {20, "N/A"}, {21, "N/A"}, {22, "N/A"}}},
        {"Dry Cow",
         {{10, "150"}, {11, "100"}, {12, "2"}, {13, "13.00"}, {14, "40"}, {15, "24"}, {16, "N/A"}, {18, "N/A"},
          {19, "N/A"}, {20, "N/A"}, {21, "N/A"}, {22, "N/A"}}},
    };
    // The groups are cleared on each pass so that the type under test always sits alone on row 1.
    for (const Case& c : cases) {
        sim.AnimalGroupsCollection.clear();
        AddGroup(sim, "Group", c.type);
        grid.fill(sim, false);
        for (const auto& [col, text] : c.cells)
            EXPECT_EQ(cell(1, col), text) << c.type << " column " << col;
    }
    // English units change the unit-less relative milk production nothing.
    sim.Metric = false;
    // The last group left from the loop is the dry cow, so column 19 reads N/A before the beef cow
    // is added again.
    grid.fill(sim, false);
    EXPECT_EQ(cell(1, 19), "N/A");
    sim.AnimalGroupsCollection.clear();
    AddGroup(sim, "Beef", "Lactating Beef Cow");
    grid.fill(sim, false);
    EXPECT_EQ(cell(1, 19), "6");
}

// The fill hides ancestors with N/A without clearing the stored breeds: the 2-way case still shows
// Angus and Jersey after the straightbred pass.
TEST_F(GroupFill, AncestorBreedsFollowTheBreedingSystem)
{
    struct Case {
        const char* system;
        const char* sire;
        const char* dam;
        const char* grandsire;
        const char* granddam;
    } const cases[] = {
        {"Straightbred", "N/A", "N/A", "N/A", "N/A"},
        {"2-Way Cross", "Angus", "Jersey", "N/A", "N/A"},
        // A 3-way cross keeps its sire as well: it is shown and edited.
        {"3-Way Cross", "Angus", "N/A", "Hereford", "Simmental"},
    };
    // Four different breeds are stored so that each column proves which stored field it shows.
    AnimalGroupPtr group = AddGroup(sim, "Cross", "Growing/Finishing");
    group->SireBreed = "Angus";
    group->DamBreed = "Jersey";
    group->GrandsireBreed = "Hereford";
    group->GranddamBreed = "Simmental";
    for (const Case& c : cases) {
        group->BreedingSystem = c.system;
        grid.fill(sim, false);
        EXPECT_EQ(cell(1, 25), c.sire) << c.system;
        EXPECT_EQ(cell(1, 26), c.dam) << c.system;
        EXPECT_EQ(cell(1, 27), c.grandsire) << c.system;
        EXPECT_EQ(cell(1, 28), c.granddam) << c.system;
    }
}

// A stored grade is shown by its full text; a grade outside the list, such as "30% Body Fat",
// leaves the cell empty rather than N/A.
TEST_F(GroupFill, GradeTextsOfAGrowingGroup)
{
    const std::pair<const char*, const char*> cases[] = {
        {"22% Body Fat", "Devoid of Marbling, 22% Body Fat"}, {"25% Body Fat", "Traces of Marbling, 25% Body Fat"},
        {"27% Body Fat", "Slight Marbling, 27% Body Fat"},    {"28% Body Fat", "Small Marbling, 28% Body Fat"},
        {"Replacement Heifer", "Replacement Heifer"},         {"30% Body Fat", ""},
    };
    AnimalGroupPtr group = AddGroup(sim, "Steers", "Growing/Finishing");
    for (const auto& [grade, text] : cases) {
        group->Grade = grade;
        grid.fill(sim, false);
        EXPECT_EQ(cell(1, 16), text) << grade;
    }
}

TEST_F(GroupFill, QuantitiesOnBothBasesInBothUnitSystems)
{
    AnimalGroupPtr group = AddGroup(sim, "Cows", "Lactating Dairy Cow");
    // QtyFed holds one amount per feed name; at throws if a feed is absent, so these names must
    // match the feeds the fixture added.
    group->QtyFed.at("Hay") = 1; // kg of dry matter; the hay is 40 % dry matter
    // With a dry-matter fraction of 0 there is no as-fed amount, so the as-fed cases expect N/A,
    // while on the dry-matter basis the stored 1 kg shows as usual.
    sim.FeedsCollection.at("Corn")->DM = 0;
    group->QtyFed.at("Corn") = 1;
    struct Case {
        bool metric;
        bool dryMatter;
        bool comma;
        const char* hay;  // 1 / 0.40 = 2.5 kg as fed; x 2.20462 = 5.51 lb
        const char* corn; // no dry matter: no as-fed amount
    } const cases[] = {
        {true, true, false, "1.00", "1.00"},  {false, true, false, "2.20", "2.20"},
        {true, false, false, "2.50", "N/A"},  {false, false, false, "5.51", "N/A"},
        {true, false, true, "2,50", "N/A"},   {false, true, true, "2,20", "2,20"},
    };
    for (const Case& c : cases) {
        sim.Metric = c.metric;
        sim.DryMatterBasis = c.dryMatter;
        // The decimal-comma option changes only the separator; "2,20" is the same 1 kg x 2.20462
        // as "2.20".
        sim.EuropeSettings = c.comma ? 1 : 0;
        grid.fill(sim, false);
        EXPECT_EQ(cell(1, 49), c.hay) << c.metric << c.dryMatter << c.comma;
        EXPECT_EQ(cell(1, 50), c.corn) << c.metric << c.dryMatter << c.comma;
    }
}

TEST_F(GroupFill, NumbersFollowTheDecimalCommaOption)
{
    AddGroup(sim, "Cows", "Lactating Dairy Cow");
    sim.EuropeSettings = 1;
    // Each cell keeps its column's decimals under the comma option: 13.00 becomes "13,00" and -5.0
    // becomes "-5,0".
    grid.fill(sim, false);
    EXPECT_EQ(cell(1, 13), "13,00");
    EXPECT_EQ(cell(1, 19), "30,5");
    EXPECT_EQ(cell(1, 22), "0,33");
    EXPECT_EQ(cell(1, 33), "-5,0");
    EXPECT_EQ(cell(1, 18), "10000"); // no grouping in "0"
    EXPECT_EQ(cell(1, 1), "40");
}

// Filling writes back to the group: a stored relative milk production below 1 or above 9 is reset
// to 5, while values from 1 to 9 inclusive, fractions included, are left as they are.
TEST_F(GroupFill, ARelativeMilkProductionOutsideOneToNineBecomesFive)
{
    const std::pair<float, float> cases[] = {{0, 5}, {12, 5}, {0.99f, 5}, {1, 1}, {9, 9}, {6.5f, 6.5f}};
    AnimalGroupPtr group = AddGroup(sim, "Beef", "Lactating Beef Cow");
    for (const auto& [stored, after] : cases) {
        group->RelativeMilkProduction = stored;
        grid.fill(sim, false);
        EXPECT_EQ(group->RelativeMilkProduction, after) << stored;
    }
}

// Feed columns do not depend on groups: with no groups there is only the header row, yet all 52
// columns remain.
TEST_F(GroupFill, NoGroupsGiveTheHeaderRowAndNoFeedsTheEmptyColumnLast)
{
    grid.fill(sim, false);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cols(), 52);
    // With no feeds the grid ends at column 48, the empty column, which is blank in both the
    // header and the group row.
    sim.FeedsCollection.clear();
    AddGroup(sim, "Cows", "Dry Cow");
    grid.fill(sim, false);
    EXPECT_EQ(grid.cols(), 49);
    EXPECT_EQ(cell(0, 48), "");
    EXPECT_EQ(cell(1, 48), "");
}

} // namespace
} // namespace zorv::inputs
