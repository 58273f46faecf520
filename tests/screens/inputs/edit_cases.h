// The tables of cases the grids' own tests and the window's tests share: a
// small herd and a feed, the lists each row offers, the ranges numbers are
// held to and the cells the rules bring into step.
#pragma once

#include "inputs_fixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zorv::inputs::testing {

// Rows of the herd below.
constexpr int kCows = 1;   // lactating dairy cows of a dairy breed
// Row numbers follow the order in which AddEditHerd adds the groups, after the header row 0: the
// cows are row 1, the beef cows row 2 and the steers row 3.
constexpr int kBeef = 2;   // lactating beef cows
constexpr int kSteers = 3; // growing steers

// Hay of 50 % dry matter, a mix feed, and the three groups.
inline void AddEditHerd(Simulation& sim)
{
    // The feeds go in before the groups, as in the window tests' fixture, where groups made
    // afterwards already hold a quantity for each feed; the hay comes first, so its quantity is
    // the column 49 that the range cases hold to 22.68 kg.
    AddFeed(sim, MakeFeed("Hay", 50));
    // A second feed gives each group a second quantity cell; only the hay's column is exercised by
    // the range cases.
    AddFeed(sim, MakeFeed("TMR (M)", 50));
    // The ionophore is not offered on this row: GroupListCases gives its column 29 only "None".
    // The beef-cow rule case shows the stored ionophore again once the cow turns into a lactating
    // beef cow.
    AnimalGroupPtr cows = AddGroup(sim, "Cows", "Lactating Dairy Cow");
    cows->BreedType = "Dairy";
    cows->Sex = "Cow";
    cows->Additive = "Ionophore";
    // No sex is set here, and the list case for column 5 still offers this row only "Cow".
    AnimalGroupPtr beef = AddGroup(sim, "Beef", "Lactating Beef Cow");
    beef->BreedType = "Beef";
    // The steer's sex is set so that the rule case "a steer stays a steer" starts from a Steer and
    // can check that it keeps it.
    AnimalGroupPtr steers = AddGroup(sim, "Steers", "Growing/Finishing");
    steers->BreedType = "Beef";
    steers->Sex = "Steer";
}

// A hay of the feed grid's tests.
inline FeedPtr AddEditHay(Simulation& sim)
{
    // The feed grid's range cases all type into row 1 of a window opened over this hay alone;
    // openOver clears the feed collection first, so this is the only feed.
    FeedPtr hay = MakeFeed("Hay", 88.5f);
    // Concentrate and forage are set to add up to 100. The window tests show the grid keeping the
    // pair complementary: 70 typed in one cell gives 30.00 in the other.
    hay->Conc = 10;
    hay->Forage = 90;
    hay->Pasture = true;
    hay->IntRefNum = "";
    // The hay goes straight into the collection under its name, not through AddFeed.
    sim.FeedsCollection.add("Hay", hay);
    return hay;
}

// The drop-down list one cell offers. It is held as the items joined by "|", in the order shown,
// which is how listOf in the keys test builds its string for comparison.
struct ListCase {
    int row;
    int col;
    // An empty list means the cell opens an editor that takes typing rather than a list; listOf
    // returns empty whenever the focused editor is not a QComboBox.
    const char* list;
};

// The drop-down list of a cell by the row's state.
inline const std::vector<ListCase>& GroupListCases()
{
    // The table is built on the first call and shared by every caller through the returned
    // reference; the other case tables follow the same pattern.
    static const std::vector<ListCase> cases = {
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
    return cases;
}

// One typed entry and whether the grid keeps it. "Accepted" means Enter closed the editor; a
// refused entry leaves it open, and the keys test then presses Esc.
struct RangeCase {
    int row;
    int col;
    // The unit system the window is opened in. The keys test opens the herd once per system and
    // skips every case whose flag differs, so a bound in pounds is only typed into an imperial
    // window.
    bool metric;
    const char* typed;
    bool accepted;
};

// Numbers at and just past the bounds of their column, in both unit systems.
inline const std::vector<RangeCase>& GroupRangeCases()
{
    // Most cases pair a bound with the nearest value past it, e.g. column 6 keeps 2000 kg in
    // metric and 4409.25 lb otherwise, but refuses 2000.5 and 4409.3. The keys test passes over
    // the cases typed empty, so {kCows, 6, true, ""} is left out there.
    static const std::vector<RangeCase> cases = {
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
        {kCows, 20, true, "15", true},        {kCows, 20, true, "15.1", false}, // milk fat
        {kCows, 21, true, "0", true},         {kCows, 21, true, "-0.1", false},
        {kCows, 21, false, "15", true},       {kCows, 21, false, "15.1", false}, // true protein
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
    return cases;
}

// A named sequence of edits on one row, with the cells expected once all of them are made. The
// name labels each failed check in the keys test.
struct RuleCase {
    const char* name;
    int row;
    // The order of the edits matters. In the first case the age of 60 is typed while the row is
    // still a dairy cow, and choosing Growing/Finishing afterwards caps it to 48.
    std::vector<std::pair<int, std::string>> edits; // applied in order
    // Only the listed columns are compared; the other cells of the row are not checked.
    std::map<int, std::string> cells;               // expected afterwards
};

// The dependent cells of a row after its edits.
inline const std::vector<RuleCase>& GroupRuleCases()
{
    // The keys test's enter() picks each edit from the cell's list when beforeEdit reports one,
    // and types it otherwise. For example, "3-Way Cross" on column 9 is chosen from its list, and
    // "Angus" on column 8 is typed. Every case starts from a freshly opened herd, so no case sees
    // another's edits.
    static const std::vector<RuleCase> cases = {
        {"growing: age capped, cow becomes heifer, calving and milk N/A, grade of the stored value",
         kCows,
         {{4, "60"}, {3, "Growing/Finishing"}},
         {{4, "48"}, {5, "Heifer"}, {10, "N/A"}, {11, "N/A"}, {12, "N/A"}, {13, "N/A"}, {14, "N/A"}, {15, "N/A"},
          {16, "Slight Marbling, 27% Body Fat"}, {18, "N/A"}, {19, "N/A"}, {20, "N/A"}, {21, "N/A"}, {22, "N/A"}}},
        {"growing: an age of 48 stays, a steer stays a steer",
         kSteers,
         {{4, "48"}, {3, "Growing/Finishing"}},
         {{4, "48"}, {5, "Steer"}}},
        {"replacement heifer: age capped at 30, calving and lactation 0, milk from the stored values in the "
         "columns' formats",
         kCows,
         {{4, "30.5"}, {3, "Replacement Heifer"}},
         {{4, "30"}, {5, "Heifer"}, {10, "150"}, {11, "0"}, {12, "0"}, {13, "13.00"}, {14, "40"}, {15, "24"},
          {16, "N/A"}, {18, "N/A"}, {19, "30.5"}, {20, "3.6"}, {21, "3.1"}, {22, "0.33"}}},
        {"beef cow: a dairy breed type becomes beef, milk shows the relative production",
         kCows,
         {{3, "Lactating Beef Cow"}},
         {{5, "Cow"}, {7, "Beef"}, {18, "N/A"}, {19, "6"}, {20, "3.6"}, {21, "3.1"}, {22, "0.33"}, {29, "Ionophore"}}},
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
    return cases;
}

// One typed entry in a column of the hay's row. There is no row field because the keys test always
// types into feed row 1.
struct FeedRangeCase {
    int col;
    const char* typed;
    bool accepted;
};

// Numbers of the hay's row against the range of their header's unit.
inline const std::vector<FeedRangeCase>& FeedRangeCases()
{
    // The window for these cases opens in metric with a dry-matter basis, the defaults of
    // openOver. Column 11 is crude protein, kept up to 625 but refusing 625.5. Columns 50 "abc"
    // and "" show that number cells refuse words; the empty entry is skipped by the keys test.
    static const std::vector<FeedRangeCase> cases = {
        {3, "30000", true},    {3, "30000.01", false}, {3, "-1", false},
        {4, "100", true},      {4, "100.01", false},   {9, "100", true},   {9, "101", false},
        {11, "625", true},     {11, "625.5", false},   // crude protein: up to 625 % of DM
        {8, "1", true},        {8, "0.5", false},      {8, "0", false},    {8, "100", true},
        {10, "100", true},     {10, "101", false},     {12, "100", true},  {13, "-0.5", false},
        {14, "100", true},     {14, "101", false},     {19, "100", true},  {19, "100.5", false},
        {22, "500", true},     {22, "501", false},     {23, "100", true},  {23, "101", false},
        {24, "60", true},      {24, "61", false},      {25, "1000000", true}, {25, "1000001", false},
        {26, "500", true},     {26, "501", false},     {27, "50", true},   {27, "51", false},
        {28, "30", true},      {28, "31", false},      {29, "100", true},  {37, "100.5", false},
        {38, "100", true},     {47, "101", false},     {48, "100", true},  {54, "100.5", false},
        {55, "1000000", true}, {61, "1000001", false}, {62, "500000", true}, {63, "500001", false},
        {64, "500000", true},  {64, "500001", false},  {65, "1", true},    {81, "1.01", false},
        {82, "100", true},     {88, "100.01", false},  {50, "abc", false}, {50, "", false},
        // The four text columns take any text, digits included.
        {1, "Silage", true},   {2, "12345", true},     {6, "False", true}, {7, "True", true},
    };
    return cases;
}

} // namespace zorv::inputs::testing
