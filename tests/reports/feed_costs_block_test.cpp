// The feed costs block in both variants. Money in the cases below:
//   cost per head and day 5; milk 25 kg, allowable by ME 40, by MP 30, by
//   AA 35; gains allowable by ME 1.4, by MP 1.25, by AA 1.1 kg/d; milk price
//   0.31 $/kg.
//   Milk costs per 100 kg: 5 / 0.25 = 20.00; 5 / 0.40 = 12.50;
//   5 / 0.30 = 16.666 → 16.67; 5 / 0.35 = 14.2857 → 14.29.
//   Gain costs per kg: 5 / 1.4 = 3.571 → 3.57; 5 / 1.25 = 4.00;
//   5 / 1.1 = 4.545 → 4.55.
//   Income: the smaller allowable milk is MP's 30 kg; 0.31 × 45.3592 $/cwt ×
//   (30 × 2.20462 / 100) cwt = 9.29998; less the cost of 5: 4.30.
#include "reports/sections/feed_costs_block.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv {

using namespace sections;
namespace {

using testing::Holds;
using testing::LongSectionFixture;

struct CostFixture : LongSectionFixture {
    CostFixture()
    {
        group.TotalIndFeedCost = 5;
        group.MilkProduction = 25;
        group.MEAllowableMilk = 40;
        group.MPAllowableMilk = 30;
        group.AAAllowableMilk = 35;
        group.MilkPrice = 0.31f;
        group.MEAllowableGain = 1.4f;
        group.MPAllowableGain = 1.25f;
        group.AAAllowableGain = 1.1f;
        group.TotalFeedCostPerTon = 250;
        group.TotalDMFed = 20;
    }
};

const char* const kPerAnimal = "Cost per Animal/d :  $ 5.00";
const char* const kMilk = "Cost per 100 kg Milk/d :  $ 20.00";
const char* const kMEMilk = "Cost per 100 kg ME Allowable Milk/d :  $ 12.50";
const char* const kMPMilk = "Cost per 100 kg MP Allowable Milk/d :  $ 16.67";
const char* const kAAMilk = "Cost per 100 kg AA Allowable Milk/d :  $ 14.29";
const char* const kIncome = "Income Over Feed Cost :  $4.30 (per head/d)";
const char* const kMEGain = "Cost per kg ME Allowable Gain/d :  $ 3.57";
const char* const kMPGain = "Cost per kg MP Allowable Gain/d :  $ 4.00";
const char* const kAAGain = "Cost per kg AA Allowable Gain/d :  $ 4.55";

struct SummaryCase {
    const char* type;
    bool levelOne;
    std::map<int, std::string> rows; // rows 4 to 14 that hold a text
};

TEST(SummaryFeedCosts, ColumnOneByAnimalTypeAndLevel)
{
    const std::vector<SummaryCase> cases = {
        {"Lactating Dairy Cow", false, {{4, kMilk}, {5, kMEMilk}, {6, kMPMilk}, {7, kAAMilk}, {8, kIncome}}},
        {"Lactating Dairy Cow", true, {{4, kMilk}, {5, kMEMilk}, {6, kMPMilk}, {7, kIncome}}},
        // A lactating beef cow: the gain costs follow the income row instead
        // of taking the cells of the milk costs.
        {"Lactating Beef Cow",
         false,
         {{4, kMilk},
          {5, kMEMilk},
          {6, kMPMilk},
          {7, kAAMilk},
          {8, kIncome},
          {9, kMEGain},
          {10, kMPGain},
          {11, kAAGain}}},
        {"Lactating Beef Cow",
         true,
         {{4, kMilk}, {5, kMEMilk}, {6, kMPMilk}, {7, kIncome}, {8, kMEGain}, {9, kMPGain}}},
        {"Dry Cow", false, {}},
        {"Dry Cow", true, {}},
        {"Replacement Heifer", false, {{4, kMEGain}, {5, kMPGain}, {6, kAAGain}}},
        {"Growing/Finishing", true, {{4, kMEGain}, {5, kMPGain}}},
        // Any other type text counts as a gain type.
        {"growing/finishing", false, {{4, kMEGain}, {5, kMPGain}, {6, kAAGain}}},
    };
    for (const SummaryCase& c : cases) {
        CostFixture f;
        f.group.AnimalType = c.type;
        f.sim.LevelOne = c.levelOne;
        const auto column = SummaryFeedCostTexts(f.report, f.group);
        ASSERT_EQ(column.size(), 14u);
        EXPECT_EQ(column[0], "Feed Costs");
        EXPECT_EQ(column[1], "");
        EXPECT_EQ(column[2], kPerAnimal);
        for (int r = 4; r <= 14; ++r) {
            const auto it = c.rows.find(r);
            EXPECT_EQ(column[r - 1], it == c.rows.end() ? "" : it->second)
                << c.type << (c.levelOne ? " L1" : " L2") << " row " << r;
        }
    }
}

TEST(SummaryFeedCosts, RowsWithoutQuantityStayEmptyAndEnglishUnitsUsePounds)
{
    CostFixture f;
    f.group.MilkProduction = 0;
    f.group.AAAllowableMilk = 0;
    auto column = SummaryFeedCostTexts(f.report, f.group);
    EXPECT_EQ(column[3], "");
    EXPECT_EQ(column[4], kMEMilk);
    EXPECT_EQ(column[6], "");
    EXPECT_EQ(column[7], kIncome);

    // 5 / (25 × 2.20462 / 100) = 9.0719 → 9.07.
    f.group.MilkProduction = 25;
    f.units(false, true);
    column = SummaryFeedCostTexts(f.report, f.group);
    EXPECT_EQ(column[3], "Cost per 100 lb Milk/d :  $ 9.07");
    // The income is the same in both unit systems.
    EXPECT_EQ(column[7], kIncome);
}

TEST(SummaryFeedCosts, TableHoldsCostsBesidePerformance)
{
    CostFixture f;
    SummaryCostsAndPerformanceTable(f.report, f.group, ComputeSectionValues(f.sim));
    const std::string dump = f.plain();
    EXPECT_TRUE(Holds(dump, "row 1: \"Feed Costs\" | \"Animal Performance\"")) << dump;
    EXPECT_TRUE(Holds(dump, "row 3: \"Cost per Animal/d :  $ 5.00\" | \"DMI - Actual :  0.0 (kg/d)\""))
        << dump;
    EXPECT_TRUE(Holds(dump, "row 14: \"\" | \"\"")) << dump;
    // Two columns of 100 blanks at 10 points (100 twips a character) ask for
    // 20000 twips; 10800 lie between the margins. The entries need their
    // longest text and 120 twips: "Cost per 100 kg ME Allowable Milk/d :  $
    // 12.50" (46 characters) 4720, "Daily Weight Change due to Reserves:  0.0
    // (kg/d)" (48) 4920, 9640 in all. The 1160 left are shared in proportion
    // to what the samples ask beyond that, 5280 and 5080 of 10360:
    // 4720 + 591 = 5311 and 4920 + 568 = 5488.
    EXPECT_TRUE(Holds(dump, "table 1 border none widths 5311,5488")) << dump;
    const auto& table = f.doc.laidOut().tables[0];
    EXPECT_TRUE(table.cells[0].font.bold);
    EXPECT_TRUE(table.cells[1].font.bold);
    EXPECT_FALSE(table.cells[2].font.bold);
    // The captions and the empty row under them head both columns.
    EXPECT_EQ(table.headingRows, 2);
    // Two line breaks follow the table.
    EXPECT_TRUE(dump.ends_with("\"\"\n  \"\"\n  \"\"\n")) << dump;
}

TEST(DietEvaluationFeedCosts, LactatingCowCells)
{
    CostFixture f;
    // As fed: 20 kg DM in 30 kg as fed, 250 $/t DM → 20 / 30 × 250 = 166.67 $/t as fed.
    const FeedCostCells cells = DietEvaluationFeedCostCells(f.report, f.group, 30.0f);
    const FeedCostCells expected{{
        {kPerAnimal, kMilk},
        {kMEMilk, kMPMilk},
        {kAAMilk, ""},
        {"", ""},
        {"\r\n" + std::string(kIncome), ""},
        {"Cost per Ton DM:  $250.00", "Cost per Ton AF:  $166.67"},
    }};
    EXPECT_EQ(cells, expected);
}

TEST(DietEvaluationFeedCosts, GainTypesAndTheirGuards)
{
    struct Case {
        const char* type;
        bool metric;
        float meGain;
        float mpGain;
        std::optional<float> asFed;
        FeedCostCells expected;
    };
    // Growing/finishing, metric: the smaller allowable gain is 1.25 → 5 / 1.25 = 4.000 $/kg.
    // English: 5 / (1.25 × 2.20462) = 1.8144 → 1.814 $/lb; the ton is the short
    // ton: 250 × 2000 / 2204.62 = 226.80; the gain costs per lb
    // 5 / (1.4 × 2.20462) = 1.62, 5 / (1.25 × 2.20462) = 1.81, 5 / (1.1 × 2.20462) = 2.06.
    // No ME gain: its cell is N/A and so is the cost per unit of gain (the
    // smaller gain is 0); no as-fed total, no cost per ton as fed.
    // A heifer with no allowable milk gets an income of 0 - 5.
    const std::vector<Case> cases = {
        {"Growing/Finishing",
         true,
         1.4f,
         1.25f,
         30.0f,
         {{{kPerAnimal, ""},
           {"", ""},
           {"", kMEGain},
           {kMPGain, kAAGain},
           {"", "\r\nCost Per Unit Gain:  $4.000 per kg"},
           {"Cost per Ton DM:  $250.00", "Cost per Ton AF:  $166.67"}}}},
        {"Growing/Finishing",
         false,
         1.4f,
         1.25f,
         30.0f,
         {{{kPerAnimal, ""},
           {"", ""},
           {"", "Cost per lb ME Allowable Gain/d :  $ 1.62"},
           {"Cost per lb MP Allowable Gain/d :  $ 1.81", "Cost per lb AA Allowable Gain/d :  $ 2.06"},
           {"", "\r\nCost Per Unit Gain:  $1.814 per lb"},
           {"Cost per Ton DM:  $226.80", "Cost per Ton AF:  $151.20"}}}},
        {"Growing/Finishing",
         true,
         0.0f,
         1.25f,
         std::nullopt,
         {{{kPerAnimal, ""},
           {"", ""},
           {"", "Cost per kg ME Allowable Gain/d :  N/A"},
           {kMPGain, kAAGain},
           {"", "\r\nCost Per Unit Gain:  N/A"},
           {"Cost per Ton DM:  $250.00", "Cost per Ton AF:  N/A"}}}},
        {"Replacement Heifer",
         true,
         1.4f,
         1.25f,
         0.0f,
         {{{kPerAnimal, ""},
           {"", ""},
           {"", kMEGain},
           {kMPGain, kAAGain},
           {"\r\nIncome Over Feed Cost :  $-5.00 (per head/d)", ""},
           {"Cost per Ton DM:  $250.00", "Cost per Ton AF:  N/A"}}}},
    };
    for (const Case& c : cases) {
        CostFixture f;
        f.units(c.metric, true);
        f.group.AnimalType = c.type;
        f.group.MEAllowableGain = c.meGain;
        f.group.MPAllowableGain = c.mpGain;
        if (std::string(c.type) == "Replacement Heifer")
            f.group.MEAllowableMilk = f.group.MPAllowableMilk = 0;
        EXPECT_EQ(DietEvaluationFeedCostCells(f.report, f.group, c.asFed), c.expected)
            << c.type << (c.metric ? " metric" : " English") << " ME gain " << c.meGain;
    }
}

TEST(DietEvaluationFeedCosts, DryCowHasNoGainCellsAndNegativeGainCostsStayNegative)
{
    CostFixture f;
    f.group.AnimalType = "Dry Cow";
    auto cells = DietEvaluationFeedCostCells(f.report, f.group, 30.0f);
    EXPECT_EQ(cells[2][1], "");
    EXPECT_EQ(cells[3][0], "");
    EXPECT_EQ(cells[1][0], "");
    // Growing/finishing with a negative smaller gain: 5 / -0.5 = -10.000.
    f.group.AnimalType = "Growing/Finishing";
    f.group.MPAllowableGain = -0.5f;
    cells = DietEvaluationFeedCostCells(f.report, f.group, 30.0f);
    EXPECT_EQ(cells[4][1], "\r\nCost Per Unit Gain:  $-10.000 per kg");
    EXPECT_EQ(cells[3][0], "Cost per kg MP Allowable Gain/d :  N/A");
}

TEST(DietEvaluationFeedCosts, BlockHeadingAndTable)
{
    CostFixture f;
    DietEvaluationFeedCostsBlock(f.report, f.group, 30.0f);
    const std::string dump = f.dump();
    // Heading at the top, a line break (two empty lines), the table with the two widths of 100
    // blanks after the width fit lowered the font to 5 points (200 blanks ×
    // 50 twips = 10000 ≤ 10800).
    EXPECT_TRUE(dump.starts_with(
        "Page 1 portrait 12240x15840\n"
        "  @720 \"Feed Costs\"\n"
        "  @960 \"\"\n"
        "  @1200 \"\"\n"
        "  @1440 table 1 border none widths 5000,5000\n"
        "    @1440 row 1: \"Cost per Animal/d :  $ 5.00\" | \"Cost per 100 kg Milk/d :  $ 20.00\"\n"))
        << dump;
    EXPECT_EQ(f.doc.fontSize(), 5);
    EXPECT_TRUE(Holds(dump, "row 5: \"\\nIncome Over Feed Cost :  $4.30 (per head/d)\" | \"\"")) << dump;
}

} // namespace
} // namespace zorv
