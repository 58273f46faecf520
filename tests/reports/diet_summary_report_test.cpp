// The Diet Summary Sheet on hand-built rations and results. Its tables, in
// the order written: 1 ration summary, 2 nutrient profile, 3 intake and
// performance predictions, 4 group ration summary, 5 ration costs.
#include "diet_sheets_fixture.h"
#include "reports/sections/diet_summary_blocks.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_summary_report.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv {

using namespace sections;
namespace {

using testing::DietSheetFixture;
using testing::FinalCells;
using testing::SetMineralResults;

constexpr int kRationTable = 1;
constexpr int kProfileTable = 2;
constexpr int kGroupRationTable = 4;
constexpr int kCostTable = 5;

// Corn silage 35 % DM fed 7 kg DM, hay 90 % DM fed 9 kg, soybean meal
// 89 % DM not fed: 16 kg DM, 7/0.35 + 9/0.9 = 20 + 10 = 30 kg as fed.
struct PlainRation : DietSheetFixture {
    // Feeds are added first, then sizeResults and totalRation run in that order, the same sequence
    // every fixture in this file follows before a report is started.
    PlainRation()
    {
        addFeed("Corn Silage", 35, 7);
        addFeed("Hay", 90, 9);
        // Soybean meal is fed 0 kg DM, so it gets no row in the ration summary: the grid keeps two
        // heading rows, the two fed feeds, a blank spacer and the totals.
        addFeed("Soybean Meal", 89, 0);
        sizeResults();
        totalRation();
    }
    // Rendering is kept out of the constructor so a test can change `sim` settings such as Metric,
    // LevelOne, CalorieUnits or EuropeSettings before the report is written from the ration built
    // here.
    void render()
    {
        startReport();
        DietSummaryReport(report, group);
    }
};

TEST(DietSummaryReport, RationSummaryOfPlainFeedsInBothUnitSystems)
{
    struct Case {
        bool metric;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        // Shares of DM 7/16 = 43.75 %, 9/16 = 56.25 %; of as fed 20/30, 10/30.
        {true,
         {"Feed/Mix Name | Quantities Fed (kg/d)", " | Dry Matter | % of Diet DM | As-Fed | % of Diet AF",
          "Corn Silage | 7.000 | 43.75% | 20.000 | 66.67%", "Hay | 9.000 | 56.25% | 10.000 | 33.33%", " |  |  |  | ",
          "Totals | 16.00 |  | 30.00 | "}},
        // Amounts × 2.20462: 7 → 15.43234, 20 → 44.0924, 9 → 19.84158,
        // 10 → 22.0462, 16 → 35.27392, 30 → 66.1386; shares unchanged.
        {false,
         {"Feed/Mix Name | Quantities Fed (lb/d)", " | Dry Matter | % of Diet DM | As-Fed | % of Diet AF",
          "Corn Silage | 15.432 | 43.75% | 44.092 | 66.67%", "Hay | 19.842 | 56.25% | 22.046 | 33.33%",
          " |  |  |  | ", "Totals | 35.27 |  | 66.14 | "}},
    };
    // A fresh PlainRation per case, so neither the unit setting nor the rendered report of one
    // case carries into the next.
    for (const Case& c : cases) {
        PlainRation f;
        f.sim.Metric = c.metric;
        f.render();
        const LaidOutTable& grid = f.table(kRationTable);
        EXPECT_EQ(grid.border, TableBorder::Grid);
        // The streamed `c.metric` labels which unit system failed; an ASSERT here stops the case
        // before the row loop indexes rows that are not there.
        ASSERT_EQ(grid.rows, 6) << c.metric;
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(f.row(kRationTable, r), c.rows[static_cast<std::size_t>(r - 1)]) << c.metric << " row " << r;
        // Every cell of the grid, heading cells included, is expected to carry the same
        // kGridAlignment.
        for (const LaidOutCell& cell : grid.cells)
            EXPECT_EQ(cell.alignment, kGridAlignment);
    }
}

TEST(DietSummaryReport, TitleAndOpeningLines)
{
    PlainRation f;
    f.render();
    const auto lines = f.lines();
    ASSERT_GE(lines.size(), 4u);
    // The title's bracket holds solution level, animal type, simulation name and date, taken from
    // the fixture's default simulation and group.
    EXPECT_EQ(lines[0], "Diet Summary Sheet  (Level Two Solution, Heifers, North Farm, 1/1/1999)");
    // The title ends in one line break, then the bold heading and one break.
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Ration Summary");
    EXPECT_EQ(lines[3], "");

    // A second fixture, since `f` has already rendered: LevelOne changes only the level word, and
    // the simulation name is printed as set, extension included.
    PlainRation one;
    one.sim.LevelOne = true;
    one.sim.SimulationName = "North Farm.ZSIM";
    one.render();
    EXPECT_EQ(one.lines()[0], "Diet Summary Sheet  (Level One Solution, Heifers, North Farm.ZSIM, 1/1/1999)");
}

// A mix of two feeds, 0.6 of its DM at 40 % DM and 0.4 at 80 % DM.
struct MixRation : DietSheetFixture {
    // `first` and `second` are the kg DM fed of the two mix feeds; their recipe shares (0.6, 0.4)
    // and DM percentages (40, 80) stay fixed, so only the feeding changes between cases.
    MixRation(float first, float second)
    {
        addFeed("Hay", 90, 0);
        // Each mix entry is given as name, recipe share of the mix DM, DM percent and kg DM fed.
        addMix("Grain Mix", {{"Corn (M)", 0.6f, 40, first}, {"Barley (M)", 0.4f, 80, second}});
        addMix("Unfed Mix", {{"Oats (M)", 1.0f, 88, 0}});
        sizeResults();
        totalRation();
        startReport();
        DietSummaryReport(report, group);
    }
};

TEST(DietSummaryReport, MixRowFollowsItsRecipe)
{
    // Fed 6 and 4 kg: D = 10; shares 60 % + 40 % = 100 %; by the recipe
    // A = 10 × 0.6 / 0.4 + 10 × 0.4 / 0.8 = 15 + 5 = 20, which is also the
    // ration's as-fed total 6 / 0.4 + 4 / 0.8.
    MixRation onRecipe(6, 4);
    // Five rows: two heading rows, the Grain Mix row, the blank spacer and the totals; hay at 0 kg
    // adds none either.
    ASSERT_EQ(onRecipe.table(kRationTable).rows, 5); // one mix row; mix feeds and the unfed mix get none
    EXPECT_EQ(onRecipe.row(kRationTable, 3), "Grain Mix | 10.000 | 100.00% | 20.000 | 100.00%");
    EXPECT_EQ(onRecipe.row(kRationTable, 5), "Totals | 10.00 |  | 20.00 | ");

    // Fed 5 and 5 kg, off the recipe: the total as fed is the feeds' own
    // 5 / 0.4 + 5 / 0.8 = 12.5 + 6.25 = 18.75, the mix row keeps the recipe's
    // 20, so its share is 20 / 18.75 = 106.67 %.
    MixRation offRecipe(5, 5);
    // The mix row's dry matter is still 5 + 5 = 10 kg, so only its as-fed column and share depart
    // from the recipe case.
    EXPECT_EQ(offRecipe.row(kRationTable, 3), "Grain Mix | 10.000 | 100.00% | 20.000 | 106.67%");
    EXPECT_EQ(offRecipe.row(kRationTable, 5), "Totals | 10.00 |  | 18.75 | ");
}

TEST(DietSummaryReport, LongestFeedNameSetsTheFirstColumn)
{
    // "Soybean Meal" (12 characters) + 6 blanks = 18 characters; the row of
    // samples, 18 + 4 × 24 = 114 characters, is 11400 twips at 10 points,
    // wider than the 10800 between the margins, so the grid is laid out at
    // 9 points: 18 × 90 = 1620 twips.
    PlainRation f;
    f.render();
    // The other four columns are 24 characters at 9 points, 24 × 90 = 2160 twips each.
    EXPECT_EQ(f.table(kRationTable).columnWidths, testing::WithRuleRoom({1620, 2160, 2160, 2160, 2160}));
}

// The group's nutrient results are set directly, not computed by a model run, so every printed
// value is known; fractions are stored 0–1 and printed as percent, e.g. 0.62 → 62 %.
struct ProfileRation : PlainRation {
    ProfileRation()
    {
        group.TotalMEConc = 2.6f;
        group.DietNEl = 1.6f;
        group.DietNEg = 1.1f;
        group.DietNEm = 1.75f;
        group.DietCP = 16.5f;
        group.TotalDIP = 0.62f;
        group.SolProtein = 0.31f;
        group.NDFinRation = 0.325f;
        group.TotaleNDF = 4; // 4 / 16 = 25 %
        group.TotalNFCinRation = 0.385f;
        group.PredRuminalpH = 6.12f;
        group.TotalFatinRation = 0.045f;
        // Index 0 prints as methionine and index 1 as lysine: 45 / 50 = 90.0 % and 120 / 100 =
        // 120.0 % of required.
        group.AAA_x(0) = 45;
        group.AAReq_x(0) = 50; // 90 %
        group.AAA_x(1) = 120;
        group.AAReq_x(1) = 100; // 120 %
        // The mineral and vitamin values expected in columns 2 and 3 (calcium to vitamin E) come
        // from SetMineralResults.
        SetMineralResults(group);
    }
};

TEST(DietSummaryReport, NutrientProfileOnLevelTwo)
{
    ProfileRation f;
    f.render();
    // Ration DM 16 / 30 = 53.3 %; DIP 62 %, soluble protein 31 %, NDF
    // 32.5 %, peNDF 25 %, NFC 38.5 %, fat 4.5 %.
    const std::vector<std::string> rows{
        "Ration Dry Matter :  53% | Ruminal pH :  6.12 | Cobalt :  0.50 ppm",
        "Diet ME :  2.60  (Mcal/kg) | Total Fat in Ration :  4.5 (% DM) | Copper :  15.00 ppm",
        "Diet NEl :  1.60 (Mcal/kg) | Methionine :  90.0% of Required | Iodine :  0.60 ppm",
        "Diet NEg :  1.10 (Mcal/kg) | Lysine :  120.0% of Required | Iron :  150.00 ppm",
        "Diet NEm :  1.75 (Mcal/kg) | Calcium :  0.75% DM | Manganese :  40.00 ppm",
        "CP :  16.5 (% DM) | Phosphorus :  0.40% DM | Selenium :  0.30 ppm",
        "DIP :  62% | Magnesium :  0.30% DM | Zinc :  60.00 ppm",
        "Soluble Protein :  31% | Potassium :  1.20% DM | Vitamin A :  95 KIU/animal/d",
        "NDF :  32.5 (%DM) | Sodium :  0.25% DM | Vitamin D :  26 KIU/animal/d",
        "peNDF :  25 (%DM) | Chlorine :  0.35% DM | Vitamin E :  511 IU/animal/d",
        "NFC :  38.5 (% DM) | Sulfur :  0.20% DM | ",
    };
    const LaidOutTable& profile = f.table(kProfileTable);
    // The profile is a borderless layout, unlike the Grid border of the ration summary.
    EXPECT_EQ(profile.border, TableBorder::None);
    // Column 1 runs 11 items from ration DM to NFC, column 2 11 from pH to sulfur, column 3 only
    // 10 from cobalt to vitamin E, which leaves row 11 of column 3 empty.
    ASSERT_EQ(profile.rows, 11);
    for (int r = 1; r <= 11; ++r)
        EXPECT_EQ(f.row(kProfileTable, r), rows[static_cast<std::size_t>(r - 1)]) << "row " << r;
}

TEST(DietSummaryReport, NutrientProfileOnLevelOneHasNoAminoAcids)
{
    ProfileRation f;
    // Dropping methionine and lysine leaves 9 items from pH to sulfur, so cobalt and copper move
    // into rows 10 and 11 of column 2 and column 3 is left with 8 entries.
    f.sim.LevelOne = true;
    f.render();
    // Calcium to copper fill column 2 from row 3; iodine to vitamin E
    // column 3 from row 1 to row 8.
    EXPECT_EQ(f.cell(kProfileTable, 3, 2), "Calcium :  0.75% DM");
    EXPECT_EQ(f.cell(kProfileTable, 10, 2), "Cobalt :  0.50 ppm");
    EXPECT_EQ(f.cell(kProfileTable, 11, 2), "Copper :  15.00 ppm");
    EXPECT_EQ(f.cell(kProfileTable, 1, 3), "Iodine :  0.60 ppm");
    EXPECT_EQ(f.cell(kProfileTable, 8, 3), "Vitamin E :  511 IU/animal/d");
    EXPECT_EQ(f.cell(kProfileTable, 9, 3), "");
    EXPECT_EQ(f.cell(kProfileTable, 11, 3), "");
    // Searching the whole dump, not one cell, shows methionine is printed nowhere in the level-one
    // report.
    EXPECT_EQ(f.dump().find("Methionine"), std::string::npos);
}

// `calories` picks Mcal or MJ and `metric` picks per kg or per lb; MJ values take one decimal and
// Mcal values two. The ME text keeps two blanks before its unit, NEl one.
TEST(DietSummaryReport, NutrientProfileEnergyUnits)
{
    struct Case {
        bool calories;
        bool metric;
        std::string me;
        std::string nel;
    };
    const std::vector<Case> cases{
        {true, true, "Diet ME :  2.60  (Mcal/kg)", "Diet NEl :  1.60 (Mcal/kg)"},
        // 2.6 / 2.20462 = 1.1793; 1.6 / 2.20462 = 0.7257.
        {true, false, "Diet ME :  1.18  (Mcal/lb)", "Diet NEl :  0.73 (Mcal/lb)"},
        // 2.6 × 4.1868 = 10.886; 1.6 × 4.1868 = 6.699, one decimal with MJ.
        {false, true, "Diet ME :  10.9  (MJ/kg)", "Diet NEl :  6.7 (MJ/kg)"},
        // 2.6 × 4.1868 / 2.20462 = 4.938; 1.6 × 4.1868 / 2.20462 = 3.039.
        {false, false, "Diet ME :  4.9  (MJ/lb)", "Diet NEl :  3.0 (MJ/lb)"},
    };
    for (const Case& c : cases) {
        ProfileRation f;
        f.sim.CalorieUnits = c.calories;
        f.sim.Metric = c.metric;
        f.render();
        EXPECT_EQ(f.cell(kProfileTable, 2, 1), c.me);
        EXPECT_EQ(f.cell(kProfileTable, 3, 1), c.nel);
    }
}

// Prediction cells are built directly with diet_summary::PredictionCells, without rendering a
// report.
TEST(DietSummaryReport, PredictionsByAnimalTypePregnancyAndFirstLimitingAminoAcid)
{
    struct Case {
        const char* type;
        int daysPregnant;
        int firstLimiting;
        std::map<std::pair<int, int>, std::string> expected; // "" for an empty or unset cell
    };
    // Results: MEAllowableGain 0.9, MPAllowableGain 0.8, AAAllowableGain
    // 0.7, milk allowed 30.5 / 28.25 / 27.75, SWG 0.85, ADGPreg 50 g, so
    // MP gain without the conceptus 0.8 - 0.05 = 0.75.
    const std::vector<Case> cases{
        {"Lactating Dairy Cow",
         0,
         0,
         {{{4, 2}, "Entered Milk Production :  32.0 (kg/d)"},
          {{6, 1}, "ME Allowable Gain :  0.90 (kg/d)"},
          {{6, 2}, "ME Allowable Milk :  30.5 (kg/d)"},
          {{7, 1}, "MP Allowable Gain :  0.80 (kg/d)"},
          {{7, 2}, "MP Allowable Milk :  28.3 (kg/d)"},
          {{8, 1}, "MET Allowable Gain :  0.70 (kg/d)"},
          {{8, 2}, "MET Allowable Milk :  27.8 (kg/d)"},
          {{10, 1}, "Body condition is adequate"},
          {{10, 2}, "Daily Weight Change due to Reserves:  -0.3 (kg/d)"},
          {{11, 1}, "DCAB1 (Simple) :  250 meq/kg"},
          {{11, 2}, "DCAB2 (Complex) :  180 meq/kg"}}},
        {"Lactating Dairy Cow",
         120,
         1,
         {{{6, 1}, "ME Allowable Gain (with Conceptus) :  0.90 (kg/d)"},
          {{7, 1}, "MP Allowable Gain (with Conceputs) :  0.80 (kg/d)"},
          {{8, 1}, "LYS Allowable Gain (with Conceptus) :  0.70 (kg/d)"},
          {{8, 2}, "LYS Allowable Milk :  27.8 (kg/d)"}}},
        {"Lactating Beef Cow", 0, 1, {{{4, 2}, "Predicted Milk Production :  32.0 (kg/d)"}, {{8, 1}, "LYS Allowable Gain :  0.70 (kg/d)"}}},
        {"Dry Cow",
         200,
         0,
         {{{4, 2}, ""},
          {{6, 2}, ""},
          {{7, 2}, ""},
          {{8, 1}, "MET Allowable Gain (with Conceptus) :  0.70 (kg/d)"},
          {{8, 2}, ""},
          {{10, 1}, "Body condition is adequate"},
          {{11, 1}, "DCAB1 (Simple) :  250 meq/kg"}}},
        {"Replacement Heifer",
         100,
         0,
         {{{6, 2}, "ME Allowable Gain (w/o Conceptus) :  0.85 (kg/d)"},
          {{7, 2}, "MP Allowable Gain (w/o Conceptus) :  0.75 (kg/d)"},
          {{8, 2}, ""},
          {{10, 1}, "DCAB1 (Simple) :  250 meq/kg"},
          {{10, 2}, "DCAB2 (Complex) :  180 meq/kg"},
          {{11, 1}, ""},
          {{11, 2}, ""}}},
        {"Replacement Heifer", 0, 0, {{{6, 1}, "ME Allowable Gain :  0.90 (kg/d)"}, {{6, 2}, ""}, {{7, 2}, ""}}},
        // A first-limiting number other than 0 or 1 leaves row 8 unset.
        {"Growing/Finishing",
         0,
         5,
         {{{4, 2}, ""}, {{8, 1}, ""}, {{8, 2}, ""}, {{10, 1}, "DCAB1 (Simple) :  250 meq/kg"}, {{11, 1}, ""}}},
        {"Lactating Dairy Cow", 0, 7, {{{8, 1}, ""}, {{8, 2}, ""}}},
    };
    // Milk cells appear only for the lactating types, labelled Entered for dairy and Predicted for
    // beef cows. With days pregnant, gains read "with Conceptus"; a pregnant heifer adds
    // w/o-conceptus gains in column 2 (SWG 0.85, MP 0.75). FirstLimitAANum 0 labels row 8 MET and
    // 1 LYS. Heifers and growing cattle show no condition line, so DCAB moves up to row 10.
    for (const Case& c : cases) {
        DietSheetFixture f;
        f.group.AnimalType = c.type;
        // DaysPregnant is a 16-bit field in the group, so the case's int is narrowed explicitly.
        f.group.DaysPregnant = static_cast<std::int16_t>(c.daysPregnant);
        f.group.FirstLimitAANum = c.firstLimiting;
        f.group.MilkProduction = 32;
        f.group.MEAllowableGain = 0.9f;
        f.group.MPAllowableGain = 0.8f;
        f.group.AAAllowableGain = 0.7f;
        f.group.MEAllowableMilk = 30.5f;
        // At one decimal these print as 28.3 and 27.8, and the reserves' -0.25 as -0.3: halves
        // round away from zero.
        f.group.MPAllowableMilk = 28.25f;
        f.group.AAAllowableMilk = 27.75f;
        f.group.SWG = 0.85f;
        // ADGPreg is in grams; as 0.05 kg it is subtracted from MP gain, giving the 0.75 kg
        // w/o-conceptus value.
        f.group.ADGPreg = 50;
        f.group.Reserves_WG = -0.25f;
        f.group.CondScoreMsg = "Body condition is adequate";
        f.group.DCAB1 = 250;
        f.group.DCAB2 = 180;
        // FinalCells maps (row, column) to final text; a cell never set is absent and is compared
        // as "".
        const auto cells = FinalCells(diet_summary::PredictionCells(f.sim, f.group));
        for (const auto& [where, text] : c.expected) {
            const auto it = cells.find(where);
            // The message names type, days pregnant and first-limiting number, since several cases
            // share a type.
            EXPECT_EQ(it == cells.end() ? "" : it->second, text)
                << c.type << " " << c.daysPregnant << " " << c.firstLimiting << " cell " << where.first << ","
                << where.second;
        }
    }
}

// In English units intake is converted, 10 × 2.20462 = 22.0462 shown as 22.0, while DCAB stays in
// meq/kg. The predictions table has no named constant, so it is addressed as table 3.
TEST(DietSummaryReport, PredictionsInEnglishUnitsKeepDcab)
{
    PlainRation f;
    f.sim.Metric = false;
    f.group.PredictedDMI = 10;
    f.group.DCAB1 = 250;
    f.render();
    // 10 × 2.20462 = 22.05.
    EXPECT_EQ(f.cell(3, 1, 1), "Predicted Dry Matter Intake :  22.0 (lb/d)");
    EXPECT_EQ(f.cell(3, 11, 1), "DCAB1 (Simple) :  250 meq/kg");
    EXPECT_EQ(f.table(3).border, TableBorder::None);
}

TEST(DietSummaryReport, GroupRationSummaryOnAFreshPage)
{
    struct Case {
        bool metric;
        std::string unit;
        std::string row;
    };
    // 100 head × 2.5 kg DM of a 50 % DM feed: 250 kg DM, 500 kg as fed;
    // in pounds 551.155 and 1102.31.
    const std::vector<Case> cases{{true, "kg/d", "Hay | 250 | 500"}, {false, "lb/d", "Hay | 551 | 1102"}};
    for (const Case& c : cases) {
        DietSheetFixture f;
        f.sim.Metric = c.metric;
        f.group.NumberInGroup = 100;
        f.addFeed("Hay", 50, 2.5f);
        f.sizeResults();
        f.totalRation();
        f.startReport();
        DietSummaryReport(f.report, f.group);
        // The group ration summary's heading starts page 2, after the three tables on page 1, and
        // carries the head count.
        EXPECT_EQ(f.pageOf("Group Ration Summary  (100 Animals in Group)"), 2);
        EXPECT_EQ(f.row(kGroupRationTable, 1),
                  "Feed/Mix Name | " + c.unit + "\r\n(Dry Matter) | " + c.unit + "\r\n(As-Fed)");
        EXPECT_EQ(f.row(kGroupRationTable, 2), c.row);
        // `substr(6)` drops the six characters "Hay | ", so with a single feed the totals row
        // repeats its amounts.
        EXPECT_EQ(f.row(kGroupRationTable, 4), "Totals | " + c.row.substr(6));
    }
}

TEST(DietSummaryReport, GroupRationSummaryOfAFeedAndAMix)
{
    DietSheetFixture f;
    f.group.NumberInGroup = 10;
    f.addFeed("Hay", 50, 2.5f);
    f.addMix("Grain Mix", {{"Corn (M)", 0.75f, 50, 3}, {"Barley (M)", 0.25f, 90, 1}});
    f.sizeResults();
    f.totalRation();
    f.startReport();
    DietSummaryReport(f.report, f.group);
    // Hay: 10 × 2.5 = 25 kg DM, 50 kg as fed. Mix: G = 10 × 3 + 10 × 1 =
    // 40; A = 0.75 × 40 / 0.5 + 0.25 × 40 / 0.9 = 60 + 11.11 = 71.11.
    // Totals of the unrounded rows: 65 and 121.11.
    ASSERT_EQ(f.table(kGroupRationTable).rows, 5);
    EXPECT_EQ(f.row(kGroupRationTable, 2), "Hay | 25 | 50");
    EXPECT_EQ(f.row(kGroupRationTable, 3), "Grain Mix | 40 | 71");
    EXPECT_EQ(f.row(kGroupRationTable, 4), " |  | ");
    EXPECT_EQ(f.row(kGroupRationTable, 5), "Totals | 65 | 121");
}

// Hay (80 % DM, $100/t) and a mix of two feeds, 0.5 each, at 80 % and 40 %
// DM and $200/t and $100/t, each fed 2 kg DM, to 100 head.
struct CostRation : DietSheetFixture {
    // addFeed's fourth argument is the feed's price per metric ton.
    CostRation()
    {
        group.NumberInGroup = 100;
        addFeed("Hay", 80, 2.5f, 100);
        addMix("Grain Mix", {{"Corn (M)", 0.5f, 80, 2}, {"Meal (M)", 0.5f, 40, 2}});
        // addMix takes no prices, so the two mix feeds are priced afterwards through
        // FeedsCollection by name; `at` throws if a name is not present.
        for (const auto& p : {std::pair{"Corn (M)", 200.0f}, std::pair{"Meal (M)", 100.0f}})
            sim.FeedsCollection.at(p.first)->Cost = p.second;
        sizeResults();
        totalRation();
        // As the model stores them: as fed × price / 1000, × 100 head.
        // Hay 2.5 / 0.8 = 3.125 kg × 100 / 1000 = 0.3125; corn 2.5 kg × 200
        // / 1000 = 0.5; meal 5 kg × 100 / 1000 = 0.5.
        const float perHead[3] = {0.3125f, 0.5f, 0.5f};
        // The cost arrays are indexed from 1 in the order feeds were added (hay, corn, meal);
        // `perHead` is 0-based, hence `i - 1`.
        for (int i = 1; i <= 3; ++i) {
            group.IndFeedCost_x(i) = perHead[i - 1];
            group.GrpFeedCost_x(i) = perHead[i - 1] * 100;
        }
        // 0.3125 + 0.5 + 0.5 = 1.3125 per head, × 100 head = 131.25 per group.
        group.TotalIndFeedCost = 1.3125f;
        group.TotalGrpFeedCost = 131.25f;
    }
    void render()
    {
        startReport();
        DietSummaryReport(report, group);
    }
};

// Per-head and per-group dollars are the same in both unit systems; only price per ton and DM
// quantities convert. The mix quantity takes two decimals (4.00), a feed's three (2.500).
TEST(DietSummaryReport, RationCostsInBothUnitSystems)
{
    CostRation metric;
    metric.render();
    // The mix: H = 0.5 + 0.5 = 1, over its feeds' own as-fed weight 2.5 + 5
    // = 7.5 kg: 1 / 7.5 × 1000 = $133.33 per metric ton; Q = 4 kg DM.
    EXPECT_EQ(metric.row(kCostTable, 1),
              "Feed/Mix Name | Cost\r\n($/Metric Ton) | Qty. Fed - DM  (kg/d) | Per Head ($/d) | Per Group ($/d)");
    EXPECT_EQ(metric.row(kCostTable, 2), "Hay | $100.00 | 2.500 | $0.31 | $31.25");
    EXPECT_EQ(metric.row(kCostTable, 3), "Grain Mix | $133.33 | 4.00 | $1.00 | $100.00");
    EXPECT_EQ(metric.row(kCostTable, 4), " |  |  |  | ");
    EXPECT_EQ(metric.row(kCostTable, 5), "Totals |  | 6.500 | $1.31 | $131.25");

    CostRation english;
    english.sim.Metric = false;
    english.render();
    // Prices × 0.90718: 90.718 and 120.957; 2.5, 4 and 6.5 kg × 2.20462 =
    // 5.51155, 8.81848 and 14.33003.
    EXPECT_EQ(english.cell(kCostTable, 1, 2), "Cost\r\n($/English Ton)");
    EXPECT_EQ(english.cell(kCostTable, 1, 3), "Qty. Fed - DM  (lb/d)");
    EXPECT_EQ(english.row(kCostTable, 2), "Hay | $90.72 | 5.512 | $0.31 | $31.25");
    EXPECT_EQ(english.row(kCostTable, 3), "Grain Mix | $120.96 | 8.82 | $1.00 | $100.00");
    EXPECT_EQ(english.row(kCostTable, 5), "Totals |  | 14.330 | $1.31 | $131.25");
}

TEST(DietSummaryReport, CostTotalsKeepTheRowsDollarFormUnderAnotherCurrency)
{
    CostRation f;
    // The currency is placed after the amount and changed to the euro sign, yet the totals row is
    // still expected in the `$` form.
    f.sim.Regional.currency.symbol = "€";
    f.sim.Regional.currency.symbolBefore = false;
    f.render();
    EXPECT_EQ(f.row(kCostTable, 5), "Totals |  | 6.500 | $1.31 | $131.25");
}

TEST(DietSummaryReport, DecimalCommaReachesTheGrids)
{
    CostRation f;
    // With EuropeSettings 1 both grids print a decimal comma. Hay's shares: 2.5 of 6.5 kg DM =
    // 38.46 %, and 3.125 of 3.125 + 2.5 + 5 = 10.625 kg as fed = 29.41 %.
    f.sim.EuropeSettings = 1;
    f.render();
    EXPECT_EQ(f.row(kRationTable, 3), "Hay | 2,500 | 38,46% | 3,125 | 29,41%");
    EXPECT_EQ(f.row(kCostTable, 3), "Grain Mix | $133,33 | 4,00 | $1,00 | $100,00");
}

TEST(DietSummaryReport, FeedAddedSinceTheModelRunShowsNoCost)
{
    CostRation f;
    // Feeds are listed ahead of mixes, so the new feed takes row 3, before Grain Mix.
    f.addFeed("New Feed", 90, 1, 300); // position 4, beyond the cost arrays of the run
    // totalRation is not run again, so the fed total is raised by hand to include the new feed's 1
    // kg.
    f.group.TotalDMFed += 1;
    f.render();
    // Price and quantity still print; only the per-head and per-group costs, which the cost arrays
    // lack for position 4, read N/A.
    EXPECT_EQ(f.row(kCostTable, 3), "New Feed | $300.00 | 1.000 | N/A | N/A");
}

TEST(DietSummaryReport, UndefinedQuotientsReadNotAvailable)
{
    DietSheetFixture f;
    // At 0 % DM the water's as-fed weight, 5 / 0, is undefined, so the as-fed total and every
    // as-fed share become N/A.
    f.addFeed("Water", 0, 5); // fed, without dry matter
    f.addFeed("Hay", 50, 5);
    f.sizeResults();
    f.totalRation();
    // A zero methionine requirement makes its percent of required a quotient over zero, which
    // prints as N/A without throwing.
    f.group.AAReq_x(0) = 0;
    f.group.AAA_x(0) = 12;
    f.startReport();
    EXPECT_NO_THROW(DietSummaryReport(f.report, f.group));
    // Without the water's as-fed weight no share of the as-fed total exists.
    EXPECT_EQ(f.row(kRationTable, 3), "Water | 5.000 | 50.00% | N/A | N/A");
    // Hay's own as-fed 5 / 0.5 = 10 kg is defined, but its share of an undefined total is not.
    EXPECT_EQ(f.row(kRationTable, 4), "Hay | 5.000 | 50.00% | 10.000 | N/A");
    EXPECT_EQ(f.row(kRationTable, 6), "Totals | 10.00 |  | N/A | ");
    EXPECT_EQ(f.cell(kProfileTable, 1, 1), "Ration Dry Matter :  N/A");
    EXPECT_EQ(f.cell(kProfileTable, 3, 2), "Methionine :  N/A");
    EXPECT_EQ(f.row(kGroupRationTable, 2), "Water | 5 | N/A");
    // The group table's totals are row 5: heading, water, hay, blank spacer, then totals.
    EXPECT_EQ(f.row(kGroupRationTable, 5), "Totals | 10 | N/A");
}

TEST(DietSummaryReport, EmptyRationPrintsItsFrameWithoutFailing)
{
    DietSheetFixture f;
    // The only feed is unfed and totalRation is not run, so every total stays zero.
    f.addFeed("Hay", 90, 0);
    f.sizeResults();
    f.startReport();
    EXPECT_NO_THROW(DietSummaryReport(f.report, f.group));
    // Four rows: two heading rows, the blank spacer and the totals, with no feed row.
    EXPECT_EQ(f.table(kRationTable).rows, 4);
    EXPECT_EQ(f.row(kRationTable, 4), "Totals | 0.00 |  | 0.00 | ");
    EXPECT_EQ(f.cell(kProfileTable, 1, 1), "Ration Dry Matter :  N/A");
    // Ratios over the zero ration read N/A instead of failing.
    EXPECT_EQ(f.cell(kProfileTable, 10, 1), "peNDF :  N/A");
    // The frame of five tables is laid out without leaving any page empty.
    EXPECT_EQ(f.blankPages(), 0);
}

} // namespace
} // namespace zorv
