// The One Page Summary on hand-built groups. Its tables, in the order
// written: 1 animal inputs, 2 diet nutrient balances, 3 animal performance,
// 4 the diet table (diet summary and diet parameters).
#include "diet_sheets_fixture.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_summary_report.h"
#include "reports/sections/one_page_summary_blocks.h"
#include "reports/sections/one_page_summary_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zorv {

using namespace sections;
namespace {

using testing::DietSheetFixture;
using testing::FinalCells;
using testing::BrokenEntries;
using testing::SetMineralResults;

constexpr int kInputsTable = 1;
constexpr int kBalancesTable = 2;
constexpr int kPerformanceTable = 3;
constexpr int kDietTable = 4;

struct OnePage : DietSheetFixture {
    OnePage()
    {
        addFeed("Hay", 40, 10);
        sizeResults();
        totalRation();
    }
    void render()
    {
        startReport();
        OnePageSummaryReport(report, group);
    }
};

const char* const kTitle = "One Page Summary (Heifers, North Farm, 1/1/1999)";

// Page (from 1) and position of every line with this text.
std::vector<std::pair<int, int>> Placements(const LayoutDocument& doc, const std::string& text)
{
    std::vector<std::pair<int, int>> out;
    const auto& pages = doc.laidOut().pages;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PageItem& item : pages[p].items)
            if (const auto* line = std::get_if<PlacedLine>(&item); line && line->text == text)
                out.emplace_back(static_cast<int>(p) + 1, line->y);
    return out;
}

TEST(OnePageSummaryReport, StartsOnTheFirstPageOfAnEmptyDocument)
{
    OnePage f;
    f.render();
    EXPECT_EQ(Placements(f.doc, kTitle), (std::vector<std::pair<int, int>>{{1, 720}}));
    EXPECT_EQ(f.blankPages(), 0);
    // Title at BodyFontSize + 4 with one line break, headings at 10
    // points, their text at 8; the section ends at 8 points, bold off.
    const auto& page = f.doc.laidOut().pages[0];
    const auto& title = std::get<PlacedLine>(page.items[0]);
    EXPECT_TRUE(title.font.bold);
    EXPECT_FALSE(title.font.underline);
    EXPECT_EQ(title.font.size, 14);
    EXPECT_EQ(std::get<PlacedLine>(page.items[1]).text, "");
    const auto& heading = std::get<PlacedLine>(page.items[2]);
    EXPECT_EQ(heading.text, "Animal Inputs");
    EXPECT_TRUE(heading.font.bold);
    EXPECT_TRUE(heading.font.underline);
    EXPECT_EQ(heading.font.size, 10);
    EXPECT_EQ(std::get<PlacedLine>(page.items[3]).font.size, 8);
    EXPECT_EQ(f.doc.fontSize(), 8);
    EXPECT_FALSE(f.doc.bold());
    EXPECT_FALSE(f.doc.underline());
}

TEST(OnePageSummaryReport, AfterAnotherSectionStartsOnANewPage)
{
    OnePage f;
    f.startReport();
    f.doc.paragraph("A short earlier section");
    OnePageSummaryReport(f.report, f.group);
    EXPECT_EQ(Placements(f.doc, kTitle), (std::vector<std::pair<int, int>>{{2, 720}}));

    // The Diet Summary Sheet takes pages 1 and 2; each summary after it
    // begins at the top of the page after the last one written (with
    // fixed-pitch metrics a summary's diet table runs onto a second page).
    OnePage g;
    g.startReport();
    DietSummaryReport(g.report, g.group);
    const int afterSheet = g.doc.pageCount();
    OnePageSummaryReport(g.report, g.group);
    const int afterFirst = g.doc.pageCount();
    OnePageSummaryReport(g.report, g.group);
    EXPECT_EQ(afterSheet, 2);
    EXPECT_EQ(Placements(g.doc, kTitle),
              (std::vector<std::pair<int, int>>{{afterSheet + 1, 720}, {afterFirst + 1, 720}}));
    EXPECT_EQ(g.blankPages(), 0);
}

TEST(OnePageSummaryReport, AfterALandscapeSectionReturnsToPortrait)
{
    OnePage f;
    f.startReport();
    f.doc.useOrientation(Orientation::Landscape);
    f.doc.paragraph("A landscape section");
    f.report.state.RestoreOrientation = true;
    OnePageSummaryReport(f.report, f.group);
    EXPECT_FALSE(f.report.state.RestoreOrientation);
    EXPECT_EQ(Placements(f.doc, kTitle), (std::vector<std::pair<int, int>>{{2, 720}}));
    EXPECT_EQ(f.doc.laidOut().pages[1].orientation, Orientation::Portrait);
    EXPECT_EQ(f.blankPages(), 0);
}

TEST(OnePageSummaryReport, AnimalInputsByBreedingSystemAndBreedType)
{
    struct Case {
        const char* system;
        const char* breedType;
        std::string breed;
        std::string score;
    };
    const std::vector<Case> cases{
        {"Straightbred", "Dairy", "Breed:  Holstein", "Condition Score:  3.25"},
        {"2-Way Cross", "Beef x Dairy", "Breed:  Holstein / Jersey (D/S)", "Condition Score:  6.00"},
        {"3-Way Cross", "Beef", "Breed:  Jersey / Angus / Hereford (S/GS/GD)", "Condition Score:  6.00"},
        {"Rotational", "Beef", "Breed:  ", "Condition Score:  6.00"},
    };
    for (const Case& c : cases) {
        DietSheetFixture f;
        f.group.BreedingSystem = c.system;
        f.group.BreedType = c.breedType;
        f.group.Breed = "Holstein";
        f.group.DamBreed = "Holstein";
        f.group.SireBreed = "Jersey";
        f.group.GrandsireBreed = "Angus";
        f.group.GranddamBreed = "Hereford";
        f.group.CS9 = 6;
        f.group.CS5 = 3.25f;
        const auto cells = FinalCells(one_page_summary::AnimalInputCells(f.sim, f.group));
        EXPECT_EQ(cells.at({2, 1}), c.breed) << c.system;
        EXPECT_EQ(cells.at({6, 1}), c.score) << c.system;
    }
}

TEST(OnePageSummaryReport, AnimalInputsInBothUnitSystems)
{
    struct Case {
        bool metric;
        std::vector<std::string> rows;
    };
    // SBW 500 kg = 1102.31 lb; milk 30 kg = 66.14 lb; 20 °C = 68 °F,
    // -5 °C = 23 °F.
    const std::vector<Case> cases{
        {true,
         {"Animal Type:  Lactating Dairy Cow |  | Age at First Calving:  24 months |  | Previous Temp:  -5 \u00B0C",
          "Breed:  Holstein |  | Calving Interval:  13 months |  | Current Temp:  20 \u00B0C",
          "Age:  40 months |  | Milk Production:  30 kg/d |  | Activity:  Confined",
          "Shrunk Body Weight:  500 kg |  | Milk Fat:  3.7 (%) |  | ",
          "Days Pregnant:  45 days |  | Milk True Protein:  3.1 (%) |  | ",
          "Condition Score:  3.25 |  | Days In Milk:  120 days |  | "}},
        {false,
         {"Animal Type:  Lactating Dairy Cow |  | Age at First Calving:  24 months |  | Previous Temp:  23 \u00B0F",
          "Breed:  Holstein |  | Calving Interval:  13 months |  | Current Temp:  68 \u00B0F",
          "Age:  40 months |  | Milk Production:  66 lb/d |  | Activity:  Confined",
          "Shrunk Body Weight:  1102 lb |  | Milk Fat:  3.7 (%) |  | ",
          "Days Pregnant:  45 days |  | Milk True Protein:  3.1 (%) |  | ",
          "Condition Score:  3.25 |  | Days In Milk:  120 days |  | "}},
    };
    for (const Case& c : cases) {
        OnePage f;
        f.sim.Metric = c.metric;
        f.group.BreedingSystem = "Straightbred";
        f.group.Breed = "Holstein";
        f.group.BreedType = "Dairy";
        f.group.CS5 = 3.25f;
        f.group.AgeAtFirstCalving = 24;
        f.group.CalvingInterval = 12.8f;
        f.group.Age = 40;
        f.group.SBW = 500;
        f.group.MilkProduction = 30;
        f.group.MilkFat = 3.7f;
        f.group.MilkProtein = 3.1f;
        f.group.DaysPregnant = 45;
        f.group.DaysSinceCalving = 120;
        f.group.PrevTemp = -5;
        f.group.Temp = 20;
        f.group.Activity = "Confined";
        f.render();
        const LaidOutTable& inputs = f.table(kInputsTable);
        EXPECT_EQ(inputs.border, TableBorder::None);
        ASSERT_EQ(inputs.rows, 6);
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(f.row(kInputsTable, r), c.rows[static_cast<std::size_t>(r - 1)]) << c.metric << " row " << r;
    }
}

TEST(OnePageSummaryReport, DecimalCommaLeavesTheAnimalInputsAlone)
{
    OnePage f;
    f.sim.EuropeSettings = 1;
    f.group.MilkFat = 3.7f;
    f.group.CS9 = 5.5f;
    f.group.MEReq_x(1) = 12.5f;
    f.render();
    EXPECT_EQ(f.cell(kInputsTable, 4, 3), "Milk Fat:  3.7 (%)");
    EXPECT_EQ(f.cell(kInputsTable, 6, 1), "Condition Score:  5.50");
    // Every other number follows the option.
    EXPECT_EQ(f.cell(kBalancesTable, 4, 2), "12,50");
    EXPECT_EQ(f.cell(kDietTable, 4, 2), "10,000");

    // The system's own separator stays in the inputs.
    OnePage g;
    g.sim.Regional.decimalSeparator = ",";
    g.sim.Regional.thousandsSeparator = ".";
    g.group.MilkFat = 3.7f;
    g.render();
    EXPECT_EQ(g.cell(kInputsTable, 4, 3), "Milk Fat:  3,7 (%)");
}

// Requirements ME 12.5, 2.25, 0, 5.25 Mcal (total 20, supplied 19.5,
// balance -0.5); MP 800, 150, 0, 300 g (total 1250, supplied 1300,
// balance 50); methionine 54 g required, 50 supplied; lysine 150 / 160;
// Ca, P, K by function; a dairy cow, whose mineral balances are taken
// against the absorbed supply (45.6 g/d; the dietary intake is 50.4 g/d).
struct Balances : OnePage {
    Balances()
    {
        group.BreedType = "Dairy";
        const float me[5] = {20, 12.5f, 2.25f, 0, 5.25f};
        const float mp[5] = {1250, 800, 150, 0, 300};
        for (int i = 0; i < 5; ++i) {
            group.MEReq_x(i) = me[i];
            group.MPReq_x(i) = mp[i];
        }
        group.MEAvail_x(0) = 19.5f;
        group.MEDiff_x(0) = -0.5f;
        group.MPAvail_x(0) = 1300;
        group.MPDiff_x(0) = 50;
        group.MPAA_x(0) = 20;
        group.PPAA_x(0) = 4;
        group.LPAA_x(0) = 0;
        group.GPAA_x(0) = 30;
        group.AAReq_x(0) = 54;
        group.AAA_x(0) = 50;
        group.AAReq_x(1) = 150;
        group.AAA_x(1) = 160;
        for (const int n : {0, 1, 3}) {
            group.MinMaint_x(n) = 10.0f + n;
            group.MinPregnancy_x(n) = 1;
            group.MinLactation_x(n) = 0;
            group.MinGrowth_x(n) = 5;
            group.MinNetReq_x(n) = 16.0f + n;
            group.MinRequired_x(n) = 40.4f + n;
            group.MinSupplied_x(n) = 45.6f;
            group.MinIntake_x(n) = 50.4f;
            group.MinExcess_x(n) = 5.2f - n;
        }
    }
};

TEST(OnePageSummaryReport, BalancesOnLevelTwo)
{
    Balances f;
    f.render();
    const LaidOutTable& table = f.table(kBalancesTable);
    ASSERT_EQ(table.columns, 8);
    ASSERT_EQ(table.rows, 11);
    const std::vector<std::string> rows{
        " | ME | MP | MET | LYS | Ca | P | K",
        "Requirements | (Mcal/d) | (g/d) | (g/d) | (g/d) | (g/d) | (g/d) | (g/d)",
        " |  |  |  |  |  |  | ",
        "Maintenance | 12.50 | 800 | 20 | 0 | 10 | 11 | 13",
        "Pregnancy | 2.25 | 150 | 4 | 0 | 1 | 1 | 1",
        "Lactation | 0.00 | 0 | 0 | 0 | 0 | 0 | 0",
        "Growth | 5.25 | 300 | 30 | 0 | 5 | 5 | 5",
        "Net Required | 20.00 | 1250 | 54 | 150 | 16 | 17 | 19",
        "Total Required | 20.00 | 1250 | 54 | 150 | 40 | 41 | 43",
        "Total Supplied | 19.50 | 1300 | 50 | 160 | 46 | 46 | 46",
        // Amino acids: supplied less required, 50 - 54 and 160 - 150.
        "Balance | -0.50 | 50 | -4 | 10 | 5 | 4 | 2",
    };
    for (int r = 1; r <= 11; ++r)
        EXPECT_EQ(f.row(kBalancesTable, r), rows[static_cast<std::size_t>(r - 1)]) << "row " << r;
    for (const LaidOutCell& cell : table.cells) {
        EXPECT_EQ(cell.font.bold, cell.row <= 2 || (cell.column == 1 && cell.row >= 8))
            << cell.row << "," << cell.column;
        EXPECT_EQ(cell.alignment, kGridAlignment);
    }
}

TEST(OnePageSummaryReport, BalancesOnLevelOneInMegajoules)
{
    Balances f;
    f.sim.LevelOne = true;
    f.sim.CalorieUnits = false;
    f.render();
    ASSERT_EQ(f.table(kBalancesTable).columns, 6);
    EXPECT_EQ(f.row(kBalancesTable, 1), " | ME | MP | Ca | P | K");
    EXPECT_EQ(f.row(kBalancesTable, 2), "Requirements | (MJ/d) | (g/d) | (g/d) | (g/d) | (g/d)");
    // × 4.1868 with one decimal: 12.5 → 52.335, 20 → 83.736, 19.5 →
    // 81.643, -0.5 → -2.093.
    EXPECT_EQ(f.row(kBalancesTable, 4), "Maintenance | 52.3 | 800 | 10 | 11 | 13");
    EXPECT_EQ(f.row(kBalancesTable, 9), "Total Required | 83.7 | 1250 | 40 | 41 | 43");
    EXPECT_EQ(f.row(kBalancesTable, 10), "Total Supplied | 81.6 | 1300 | 46 | 46 | 46");
    EXPECT_EQ(f.row(kBalancesTable, 11), "Balance | -2.1 | 50 | 5 | 4 | 2");
}

// A beef group's mineral requirements are dietary and its balance is taken
// against the dietary intake: the supply row shows the intake, 50.4 → 50.
TEST(OnePageSummaryReport, BeefMineralSupplyIsTheDietaryIntake)
{
    Balances f;
    f.group.BreedType = "Beef";
    f.group.AnimalType = "Growing/Finishing";
    f.render();
    EXPECT_EQ(f.row(kBalancesTable, 10), "Total Supplied | 19.50 | 1300 | 50 | 160 | 50 | 50 | 50");
}

// A dairy group's Ca, P and K maintenance is stored as fecal and urinary
// losses (MinMaint_x stays 0): the row shows their sum at both levels, so
// the function rows add up to the net requirement. Fecal 9 + n, urinary 1:
// 10, 11, 13, as the beef-scheme values of the other tests.
TEST(OnePageSummaryReport, DairyMineralMaintenanceIsFecalAndUrinary)
{
    for (const bool levelOne : {false, true}) {
        Balances f;
        f.sim.LevelOne = levelOne;
        for (const int n : {0, 1, 3}) {
            f.group.MinMaint_x(n) = 0;
            f.group.MinFecal_x(n) = 9.0f + n;
            f.group.MinUrinary_x(n) = 1;
        }
        f.render();
        EXPECT_EQ(f.row(kBalancesTable, 4), levelOne ? "Maintenance | 12.50 | 800 | 10 | 11 | 13"
                                                     : "Maintenance | 12.50 | 800 | 20 | 0 | 10 | 11 | 13");
    }
}

// A group never computed holds no result arrays. Every block reads them
// through the guard: where a computed group prints its results this one
// prints 0 (and "N/A" for a share of an MP supply of 0), on Level Two as on
// Level One, and no error is raised.
TEST(OnePageSummaryReport, AGroupNeverComputedPrintsZerosWithoutAnError)
{
    for (const bool levelOne : {false, true}) {
        OnePage f;
        f.sim.LevelOne = levelOne;
        for (const ResultField& field : ResultFields())
            if (field.kind == ResultKind::SingleArray)
                (f.group.*field.singles) = SingleArray{};
        ASSERT_NO_THROW(f.render()) << "level one " << levelOne;
        const std::string acids = levelOne ? "" : " | 0 | 0";
        const std::vector<std::string> rows{"Maintenance | 0.00 | 0" + acids + " | 0 | 0 | 0",
                                            "Pregnancy | 0.00 | 0" + acids + " | 0 | 0 | 0",
                                            "Lactation | 0.00 | 0" + acids + " | 0 | 0 | 0",
                                            "Growth | 0.00 | 0" + acids + " | 0 | 0 | 0",
                                            "Net Required | 0.00 | 0" + acids + " | 0 | 0 | 0",
                                            "Total Required | 0.00 | 0" + acids + " | 0 | 0 | 0",
                                            "Total Supplied | 0.00 | 0" + acids + " | 0 | 0 | 0",
                                            "Balance | 0.00 | 0" + acids + " | 0 | 0 | 0"};
        for (int r = 4; r <= 11; ++r)
            EXPECT_EQ(f.row(kBalancesTable, r), rows[static_cast<std::size_t>(r - 4)]) << "row " << r;
        EXPECT_EQ(f.cell(kDietTable, 7, 5), "Methionine (%MP):  N/A");
        EXPECT_EQ(f.cell(kDietTable, 8, 5), "Lysine (%MP):  N/A");
        EXPECT_EQ(f.cell(kDietTable, 3, 7), "Calcium:  0.00% DM");
        EXPECT_EQ(f.cell(kDietTable, 17, 7), "Zinc :  0.00 ppm");
        EXPECT_EQ(f.cell(kDietTable, 18, 7), "Vitamin A :  0 KIU/d");
        EXPECT_EQ(f.cell(kDietTable, 20, 7), "Vitamin E :  0 IU/d");
    }
}

TEST(OnePageSummaryReport, PerformanceByAnimalTypeAndLevel)
{
    struct Case {
        const char* type;
        bool levelOne;
        std::map<std::pair<int, int>, std::string> expected; // every cell beyond rows 1-2 of column 1
    };
    const std::string milk = "Inputted Milk Production:  32.0 (kg/d)";
    const std::string meMilk = "ME Allowable Milk:  30.5 (kg/d)";
    const std::string mpMilk = "MP Allowable Milk:  28.3 (kg/d)";
    const std::string reserves = "Daily Weight Change due to Reserves:  -0.3 (kg/d)";
    const std::string message = "Body condition is adequate";
    // Milk/feed 32 / 20 = 1.6; feed/gain 20 / 0.85 = 23.53; gain/feed
    // 0.85 / 20 = 0.0425.
    const std::string milkFeed = "Milk/Feed:  1.6";
    const std::string feedGain = "Feed/Gain:  23.53";
    const std::string gainFeed = "Gain/Feed:  0.04";
    // A heifer's gains; MP gain without the conceptus 0.9 - 150 / 1000 = 0.75.
    const std::string targetWith = "Target ADG with Conceptus:  0.80 (kg/d)";
    const std::string targetWithout = "Target ADG w/o Conceptus:  0.70 (kg/d)";
    const std::string heiferMeGain = "ME Allowable Gain:  0.95 (kg/d)";
    const std::string meGainWithout = "ME Allowable Gain (w/o Conceptus):  0.85 (kg/d)";
    const std::string mpGain = "MP Allowable Gain:  0.90 (kg/d)";
    const std::string mpGainWithout = "MP Allowable Gain (w/o Conceptus):  0.75 (kg/d)";
    const std::vector<Case> cases{
        {"Lactating Dairy Cow",
         false,
         {{{3, 1}, milk},
          {{4, 1}, meMilk},
          {{5, 1}, mpMilk},
          {{1, 3}, "MET Allowable Milk:  27.8 (kg/d)"},
          {{2, 3}, "LYS Allowable Milk:  29.0 (kg/d)"},
          {{3, 3}, reserves},
          {{4, 3}, message},
          {{5, 3}, milkFeed}}},
        {"Lactating Beef Cow",
         true,
         {{{3, 1}, milk}, {{4, 1}, meMilk}, {{5, 1}, mpMilk}, {{1, 3}, reserves}, {{2, 3}, message}, {{3, 3}, milkFeed}}},
        // ME balance -0.5 Mcal, MP balance 120.25 g.
        {"Dry Cow",
         false,
         {{{3, 1}, "ME Balance:  -0.50 (Mcal/d)"},
          {{4, 1}, "MP Balance:  120.3 (g/d)"},
          {{5, 1}, reserves},
          {{1, 3}, message}}},
        {"Replacement Heifer",
         false,
         {{{3, 1}, targetWith},
          {{4, 1}, targetWithout},
          {{5, 1}, heiferMeGain},
          {{1, 3}, meGainWithout},
          {{2, 3}, mpGain},
          {{3, 3}, mpGainWithout},
          {{4, 3}, "MET Allowable Gain:  0.60 (kg/d)"},
          {{5, 3}, "LYS Allowable Gain:  0.65 (kg/d)"},
          {{6, 3}, feedGain},
          {{7, 3}, gainFeed}}},
        {"Replacement Heifer",
         true,
         {{{3, 1}, targetWith},
          {{4, 1}, targetWithout},
          {{5, 1}, heiferMeGain},
          {{1, 3}, meGainWithout},
          {{2, 3}, mpGain},
          {{3, 3}, mpGainWithout},
          {{4, 3}, feedGain},
          {{5, 3}, gainFeed}}},
        {"Growing/Finishing",
         false,
         {{{3, 1}, "ME Allowable Gain :  0.95 (kg/d)"},
          {{4, 1}, mpGain},
          {{5, 1}, "MET Allowable Gain:  0.60 (kg/d)"},
          {{1, 3}, "LYS Allowable Gain:  0.65 (kg/d)"},
          {{3, 3}, feedGain},
          {{4, 3}, gainFeed}}},
        {"Growing/Finishing",
         true,
         {{{3, 1}, "ME Allowable Gain :  0.95 (kg/d)"},
          {{4, 1}, mpGain},
          {{1, 3}, feedGain},
          {{2, 3}, gainFeed}}},
        {"Bull", false, {}},
    };
    for (const Case& c : cases) {
        OnePage f;
        f.sim.LevelOne = c.levelOne;
        f.group.AnimalType = c.type;
        f.group.TotalDMFed = 20;
        f.group.ActualDMI = 20;
        f.group.PredictedDMI = 21.5f;
        f.group.MilkProduction = 32;
        f.group.MEAllowableMilk = 30.5f;
        f.group.MPAllowableMilk = 28.25f;
        f.group.AALactAllowed_x(0) = 27.75f;
        f.group.AALactAllowed_x(1) = 29;
        f.group.Reserves_WG = -0.25f;
        f.group.CondScoreMsg = message;
        f.group.MEDiff_x(0) = -0.5f;
        f.group.MPDiff_x(0) = 120.25f;
        f.group.TargetADGwConceptus = 0.8f;
        f.group.TargetADGwoConceptus = 0.7f;
        f.group.MEAllowableGain = 0.95f;
        f.group.SWG = 0.85f;
        f.group.MPAllowableGain = 0.9f;
        f.group.ADGPreg = 150;
        f.group.AAGainAllowed_x(0) = 0.6f;
        f.group.AAGainAllowed_x(1) = 0.65f;
        f.render();
        const auto cells = FinalCells(one_page_summary::PerformanceCells(f.report, f.group, {}));
        std::map<std::pair<int, int>, std::string> shown;
        for (const auto& [where, text] : cells)
            if (where.second != 1 || where.first > 2)
                shown[where] = text;
        EXPECT_EQ(shown, c.expected) << c.type << " level one " << c.levelOne;
        EXPECT_EQ(f.cell(kPerformanceTable, 1, 1), "DMI - Actual:  20.0 (kg/d)");
        EXPECT_EQ(f.cell(kPerformanceTable, 2, 1), "DMI - Predicted:  21.5 (kg/d)");
        EXPECT_EQ(f.table(kPerformanceTable).rows, 7);
        // 100, 10 and 100 blanks at 8 points ask for 16800 twips: the columns
        // share the 10800 between the margins, each entry on one line.
        EXPECT_LE(f.table(kPerformanceTable).width(), 10800);
        EXPECT_EQ(BrokenEntries(f.table(kPerformanceTable)), std::vector<std::string>{});
        EXPECT_EQ(f.table(kPerformanceTable).border, TableBorder::None);
    }
}

TEST(OnePageSummaryReport, PerformanceInEnglishUnitsAndMegajoules)
{
    OnePage f;
    f.sim.Metric = false;
    f.sim.CalorieUnits = false;
    f.group.AnimalType = "Dry Cow";
    f.group.ActualDMI = 10;
    f.group.MEDiff_x(0) = -1.5f;
    f.group.MPDiff_x(0) = 120.25f;
    f.group.Reserves_WG = 0.5f;
    f.render();
    // 10 kg = 22.05 lb; -1.5 Mcal × 4.1868 = -6.28 MJ; MP stays in grams;
    // 0.5 kg = 1.1 lb.
    EXPECT_EQ(f.cell(kPerformanceTable, 1, 1), "DMI - Actual:  22.0 (lb/d)");
    EXPECT_EQ(f.cell(kPerformanceTable, 3, 1), "ME Balance:  -6.3 (MJ/d)");
    EXPECT_EQ(f.cell(kPerformanceTable, 4, 1), "MP Balance:  120.3 (g/d)");
    EXPECT_EQ(f.cell(kPerformanceTable, 5, 1), "Daily Weight Change due to Reserves:  1.1 (lb/d)");
}

TEST(OnePageSummaryReport, PerformanceRatiosWithoutGainOrRation)
{
    OnePage f;
    f.group.AnimalType = "Growing/Finishing";
    f.group.SWG = 0;
    f.group.TotalDMFed = 0;
    f.render();
    EXPECT_EQ(f.cell(kPerformanceTable, 3, 3), "Feed/Gain:  N/A");
    EXPECT_EQ(f.cell(kPerformanceTable, 4, 3), "Gain/Feed:  N/A");
}

TEST(OnePageSummaryReport, RowsAreAsHighAsTheirLines)
{
    // The tables have no rules: every row is one line of its font high, 192
    // twips at 8 points, and the 10-point headings of the diet table's first
    // row 240; the inputs and balances tables are narrowed to fit the 10800
    // twips between the margins (260 and 196 sample characters of 10 twips
    // per point: 4 and 5 points, lines of 96 and 120 twips).
    OnePage f;
    f.render();
    const auto& tables = f.doc.laidOut().tables;
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_EQ(tables[kInputsTable - 1].rowHeights, std::vector<int>(6, 96));
    EXPECT_EQ(tables[kBalancesTable - 1].rowHeights, std::vector<int>(11, 120));
    EXPECT_EQ(tables[kPerformanceTable - 1].rowHeights, std::vector<int>(7, 192));
    std::vector<int> diet(24, 192);
    diet[0] = 240;
    EXPECT_EQ(tables[kDietTable - 1].rowHeights, diet);
}

TEST(OnePageSummaryReport, PerformanceTableStartedBeforeAPageBreakLandsOnTheNewPage)
{
    // On a page of 8000 × 8200 twips the performance block's heading and
    // its line break end at 6000 (the rows of the tables above are one line
    // high); its page check wants (8 + 5) lines of 192 twips = 2496, and
    // 6000 > 8200 - 2496 = 5704, so a new page starts with the table
    // already defined: the table is laid out on page 2, and its heading,
    // which would be left at the foot of page 1 with no line after it, goes
    // on with it to the top of page 2: the heading at 10 points (240 twips)
    // and its paragraph of one line break, two empty lines at 8 points (192
    // each), above the table.
    OnePage f;
    f.doc.setPaperSize(8000, 8200);
    f.render();
    const auto& pages = f.doc.laidOut().pages;
    ASSERT_GE(pages.size(), 2u);
    const auto& heading = std::get<PlacedLine>(pages[1].items.front());
    EXPECT_EQ(heading.text, "Animal Performance");
    EXPECT_EQ(heading.y, 720);
    const auto table = std::find_if(pages[1].items.begin(), pages[1].items.end(), [](const PageItem& item) {
        return std::holds_alternative<PlacedTableSlice>(item);
    });
    ASSERT_NE(table, pages[1].items.end());
    EXPECT_EQ(std::get<PlacedTableSlice>(*table).table, kPerformanceTable - 1);
    EXPECT_EQ(std::get<PlacedTableSlice>(*table).top(), 720 + 240 + 2 * 192);
    EXPECT_EQ(f.pageOf("Animal Performance"), 2);
    EXPECT_EQ(f.blankPages(), 0);
}

TEST(OnePageSummaryReport, DietTableOfFeedsAndMixes)
{
    struct Case {
        bool metric;
        std::string unit;
        std::string feedRow;
        std::string mixRow;
    };
    // Hay 50 % DM at 10 kg DM: 20 kg as fed. Mix S = 4 kg, shares 0.5 and
    // 0.5 at 50 % and 25 % DM: 2 × 100 / 50 + 2 × 100 / 25 = 12 kg as fed.
    // In pounds: 22.0462, 44.0924, 8.81848, 26.45544.
    const std::vector<Case> cases{
        {true, " (kg/d)", "Hay | 10.000 | 20.000", "Grain Mix | 4.000 | 12.000"},
        {false, " (lb/d)", "Hay | 22.046 | 44.092", "Grain Mix | 8.818 | 26.455"},
    };
    for (const Case& c : cases) {
        DietSheetFixture f;
        f.sim.Metric = c.metric;
        f.addFeed("Hay", 50, 10);
        f.addFeed("Straw", 90, 0);
        f.addMix("Grain Mix", {{"Corn (M)", 0.5f, 50, 3}, {"Meal (M)", 0.5f, 25, 1}});
        f.addMix("Unfed Mix", {{"Oats (M)", 1, 88, 0}});
        f.sizeResults();
        f.totalRation();
        f.startReport();
        OnePageSummaryReport(f.report, f.group);
        const LaidOutTable& diet = f.table(kDietTable);
        EXPECT_EQ(diet.columns, 7);
        EXPECT_EQ(diet.rows, 24);
        EXPECT_EQ(diet.border, TableBorder::None);
        // Samples of 90, 20, 20, 10, 70, 3 and 50 blanks, 263 × 80 = 21040
        // twips at 8 points: the columns share the 10800 between the margins,
        // each entry on one line.
        EXPECT_LE(diet.width(), 10800);
        EXPECT_EQ(BrokenEntries(diet), std::vector<std::string>{});
        auto left = [&f](int r) {
            return f.cell(kDietTable, r, 1) + " | " + f.cell(kDietTable, r, 2) + " | " + f.cell(kDietTable, r, 3);
        };
        EXPECT_EQ(left(1), "Diet Summary | DM | As-Fed");
        EXPECT_EQ(left(2), "Feed/Mix Name | " + c.unit + " | " + c.unit);
        EXPECT_EQ(left(3), " |  | ");
        EXPECT_EQ(left(4), c.feedRow);
        EXPECT_EQ(left(5), c.mixRow);
        EXPECT_EQ(left(6), " |  | ");
        // Its heading rows as the report names them: the titles with the
        // ration's column headings, and their units. The diet parameters
        // begin under them.
        EXPECT_EQ(diet.headingRows, 2);
        for (const LaidOutCell& cell : diet.cells) {
            const bool heading = (cell.row == 1 && (cell.column == 1 || cell.column == 5));
            EXPECT_EQ(cell.font.bold, heading) << cell.row << "," << cell.column;
            EXPECT_EQ(cell.font.underline, heading || (cell.row == 2 && cell.column <= 3))
                << cell.row << "," << cell.column;
            EXPECT_EQ(cell.font.size, heading ? 10 : 8) << cell.row << "," << cell.column;
            const bool grid = cell.column == 2 || cell.column == 3;
            EXPECT_EQ(cell.alignment, grid ? kGridAlignment : CellAlignment::Default);
        }
    }
}

TEST(OnePageSummaryReport, DietTableGrowsBeyondTwentyFourRows)
{
    DietSheetFixture f;
    for (int i = 1; i <= 24; ++i)
        f.addFeed("Feed " + std::to_string(i), 50, 1);
    f.addMix("Grain Mix", {{"Corn (M)", 1, 50, 1}});
    f.sizeResults();
    f.totalRation();
    f.startReport();
    OnePageSummaryReport(f.report, f.group);
    // 24 feeds and one mix under the two heading rows and an empty row:
    // 25 + 3 = 28 rows, the mix in the last.
    EXPECT_EQ(f.table(kDietTable).rows, 28);
    EXPECT_EQ(f.cell(kDietTable, 27, 1), "Feed 24");
    EXPECT_EQ(f.cell(kDietTable, 28, 1), "Grain Mix");
    EXPECT_EQ(f.cell(kDietTable, 24, 5), "Cost per Animal/d :  $ 0.00");
    EXPECT_EQ(f.cell(kDietTable, 25, 5), "");
}

// The diet parameters of a ration of one feed, 40 % DM fed at 10 kg DM.
struct Parameters : OnePage {
    Parameters()
    {
        group.MPFromBact = 1200;
        group.MPFromUndigFeed = 800;
        group.MPAvail_x(0) = 2000;
        group.AAA_x(0) = 44;  // 2.2 % of MP
        group.AAA_x(1) = 130; // 6.5 % of MP
        group.RuminalNBal = 35.4f;
        group.PeptideBal = -12.6f;
        group.UreaCost = 0.25f;
        group.DietCP = 16.25f;
        group.TotalTrueTDN = 7000; // 7000 g / 10000 g = 70 %
        group.TotalDiscTDN = 66.4f;
        group.DietME = 2.6f;
        group.DietNEm = 1.75f;
        group.DietNEl = 1.6f;
        group.DietNEg = 1.1f;
        group.TotalDIP = 0.635f;
        group.TotaleNDF = 2.5f; // 25 % of 10 kg
        group.perForageinRation = 0.6f;
        group.TotalNFCinRation = 0.385f;
        group.TotalIndFeedCost = 1.5f;
        SetMineralResults(group);
    }
};

TEST(OnePageSummaryReport, DietParametersOnLevelTwo)
{
    Parameters f;
    f.render();
    const std::vector<std::pair<int, std::string>> column5{
        {1, "Diet Parameters"},
        {2, ""},
        {3, "MP From Bacteria:  1200 (g/d)"},
        {4, "MP From Undeg. Feed:  800 (g/d)"},
        {5, "MP% - Bacterial:  60.00 (%)"},
        {6, ""},
        {7, "Methionine (%MP):  2.20 (%)"},
        {8, "Lysine (%MP):  6.50 (%)"},
        {9, ""},
        {10, "Ruminal N Balance:  35 (g/d)"},
        {11, "Peptide Balance:  -13 (g/d)"},
        {12, "Urea Cost:  0.25 (Mcal/d)"},
        {13, ""},
        {14, "Dry Matter:  40%"},
        {15, "Crude Protein:  16.3 (%DM)"},
        {16, "TDN :  70 (%DM)"},
        {17, "ME:  2.60 (Mcal/kg DM)"},
        {18, "NEm:  1.75 (Mcal/kg DM)"},
        {19, "NEl:  1.60 (Mcal/kg DM)"},
        {20, "DIP:  64%"},
        {21, "peNDF:  25 (%DM)"},
        {22, "Total Forage in Ration:  60 (%DM)"},
        {23, "Total NFC:  39%"},
        {24, "Cost per Animal/d :  $ 1.50"},
    };
    for (const auto& [r, text] : column5)
        EXPECT_EQ(f.cell(kDietTable, r, 5), text) << "row " << r;
    const std::vector<std::pair<int, std::string>> column7{
        {2, ""},
        {3, "Calcium:  0.75% DM"},
        {9, "Sulfur:  0.20% DM"},
        {10, ""},
        {11, "Cobalt :  0.50 ppm"},
        {17, "Zinc :  60.00 ppm"},
        {18, "Vitamin A :  95 KIU/d"},
        {19, "Vitamin D :  26 KIU/d"},
        {20, "Vitamin E :  511 IU/d"},
        {21, ""},
    };
    for (const auto& [r, text] : column7)
        EXPECT_EQ(f.cell(kDietTable, r, 7), text) << "row " << r;
}

TEST(OnePageSummaryReport, DietParametersByUnitsLevelAndAnimalType)
{
    Parameters f;
    f.sim.Metric = false;
    f.sim.CalorieUnits = false;
    f.sim.LevelOne = true;
    f.group.AnimalType = "Growing/Finishing";
    f.render();
    // Densities × 4.1868 / 2.20462: ME 2.6 → 4.938, NEm 1.75 → 3.323, NEg
    // 1.1 → 2.089; the urea cost × 4.1868 only: 1.047.
    EXPECT_EQ(f.cell(kDietTable, 12, 5), "Urea Cost:  1.0 (MJ/d)");
    EXPECT_EQ(f.cell(kDietTable, 17, 5), "ME:  4.9 (MJ/lb DM)");
    EXPECT_EQ(f.cell(kDietTable, 18, 5), "NEm:  3.3 (MJ/lb DM)");
    EXPECT_EQ(f.cell(kDietTable, 19, 5), "NEg:  2.1 (MJ/lb DM)");
    // Level One prints its own TDN, already in % of DM, not the true TDN
    // an earlier Level Two run left behind.
    EXPECT_EQ(f.cell(kDietTable, 16, 5), "TDN :  66 (%DM)");

    Parameters heifer;
    heifer.sim.Metric = false;
    heifer.group.AnimalType = "Replacement Heifer";
    heifer.render();
    // 2.6 / 2.20462 = 1.179; 1.1 / 2.20462 = 0.499.
    EXPECT_EQ(heifer.cell(kDietTable, 17, 5), "ME:  1.18 (Mcal/lb DM)");
    EXPECT_EQ(heifer.cell(kDietTable, 19, 5), "NEg:  0.50 (Mcal/lb DM)");
    EXPECT_EQ(heifer.cell(kDietTable, 16, 5), "TDN :  70 (%DM)");
}

TEST(OnePageSummaryReport, UndefinedQuotientsReadNotAvailable)
{
    Parameters f;
    f.group.MPAvail_x(0) = 0;
    f.addFeed("Water", 0, 2); // fed, without dry matter
    f.sizeResults();
    f.totalRation();
    f.group.MPAvail_x(0) = 0;
    EXPECT_NO_THROW(f.render());
    EXPECT_EQ(f.cell(kDietTable, 5, 5), "MP% - Bacterial:  N/A");
    EXPECT_EQ(f.cell(kDietTable, 7, 5), "Methionine (%MP):  N/A");
    EXPECT_EQ(f.cell(kDietTable, 8, 5), "Lysine (%MP):  N/A");
    EXPECT_EQ(f.cell(kDietTable, 14, 5), "Dry Matter:  N/A");
    EXPECT_EQ(f.cell(kDietTable, 5, 3), "N/A");
    EXPECT_EQ(f.cell(kDietTable, 5, 2), "2.000");
}

} // namespace
} // namespace zorv
