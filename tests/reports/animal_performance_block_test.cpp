// Column 2 of the Summary Report's feed costs and performance table.
#include "reports/sections/animal_performance_block.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::LongSectionFixture;

// The fixture fills every field the column reads, each with its own value, so that every text
// below can be traced to one field. AnimalType and the level are left to each test, and LevelOne
// is not set here, so a fixture alone prints the level-two lines.
struct PerformanceFixture : LongSectionFixture {
    PerformanceFixture()
    {
        group.PredictedDMI = 22.04f;
        group.ActualDMI = 21.5f;
        group.TotalDMFed = 20;
        group.MilkProduction = 30;
        group.MEAllowableMilk = 32.3f;
        group.MPAllowableMilk = 28.7f;
        // Element 0 feeds the MET line and element 1 the LYS line (29.1 and 31.4 in kMETMilk and
        // kLYSMilk); the gains at 611 and 612 follow the same order.
        group.AALactAllowed_x(0) = 29.1f;
        group.AALactAllowed_x(1) = 31.4f;
        group.Reserves_WG = -0.4f;
        group.MEDiff_x(0) = 1.5f;
        group.MPDiff_x(0) = -120.4f;
        group.TargetADGwConceptus = 0.8f;
        group.TargetADGwoConceptus = 0.65f;
        group.MEAllowableGain = 0.9f;
        // SWG is the gain the two ratios divide by: 20 / 0.8 = 25.00 and 0.8 / 20 = 0.04.
        group.SWG = 0.8f;
        group.MPAllowableGain = 1.0f;
        group.ADGPreg = 150;
        group.AAGainAllowed_x(0) = 1.1f;
        group.AAGainAllowed_x(1) = 1.2f;
        group.CondScoreMsg = "Condition score steady";
    }
};

// Texts of the metric, Mcal case. MP gain without the conceptus:
// 1.00 - 150 / 1000 = 0.85. Feed/gain 20 / 0.8 = 25.00; gain/feed
// 0.8 / 20 = 0.04; milk/feed 30 / 20 = 1.5.
const std::string kMilk = "Inputted Milk Production :  30.0 (kg/d)";
// Milk and DMI lines carry one decimal; gains, targets, ratios and the Mcal ME balance carry two.
const std::string kMEMilk = "ME Allowable Milk :  32.3 (kg/d)";
const std::string kMPMilk = "MP Allowable Milk :  28.7 (kg/d)";
const std::string kMETMilk = "MET Allowable Milk :  29.1 (kg/d)";
const std::string kLYSMilk = "LYS Allowable Milk :  31.4 (kg/d)";
const std::string kCondition = "Condition score steady";
const std::string kReserves = "Daily Weight Change due to Reserves:  -0.4 (kg/d)";
const std::string kMilkFeed = "Milk/Feed:  1.5";
const std::string kMEBalance = "ME Balance :  1.50 (Mcal/d)";
const std::string kMPBalance = "MP Balance :  -120.4 (g/d)";
const std::string kTargetWith = "Target ADG with Conceptus :  0.80 (kg/d)";
const std::string kTargetWithout = "Target ADG w/o Conceptus :  0.65 (kg/d)";
const std::string kMEGain = "ME Allowable Gain :  0.90 (kg/d)";
const std::string kMEGainWithout = "ME Allowable Gain (w/o Conceptus) :  0.80 (kg/d)";
const std::string kMPGain = "MP Allowable Gain :  1.00 (kg/d)";
const std::string kMPGainWithout = "MP Allowable Gain (w/o Conceptus) :  0.85 (kg/d)";
const std::string kMETGain = "MET Allowable Gain :  1.10 (kg/d)";
const std::string kLYSGain = "LYS Allowable Gain :  1.20 (kg/d)";
const std::string kFeedGain = "Feed/Gain:  25.00";
const std::string kGainFeed = "Gain/Feed:  0.04";

// Every case shares the first four lines: the heading, an empty line and the two DMI lines.
// resize(14) pads the rest with empty strings, so the column always has 14 texts. Level one drops
// the MET and LYS lines that level two adds. "Dry cow" in lower case matches no type and gets only
// the four shared lines.
TEST(SummaryPerformance, RowsByAnimalTypeAndLevel)
{
    struct Case {
        const char* type;
        bool levelOne;
        std::vector<std::string> fromRow5;
    };
    const std::vector<Case> cases = {
        {"Lactating Dairy Cow", true, {kMilk, kMEMilk, kMPMilk, kCondition, kReserves, kMilkFeed}},
        {"Lactating Beef Cow",
         false,
         {kMilk, kMEMilk, kMPMilk, kMETMilk, kLYSMilk, kCondition, kReserves, kMilkFeed}},
        {"Dry Cow", true, {kMEBalance, kMPBalance, kCondition, kReserves}},
        {"Dry Cow", false, {kMEBalance, kMPBalance, kCondition, kReserves}},
        {"Replacement Heifer",
         true,
         {kTargetWith, kTargetWithout, kMEGain, kMEGainWithout, kMPGain, kMPGainWithout, kFeedGain,
          kGainFeed}},
        {"Replacement Heifer",
         false,
         {kTargetWith, kTargetWithout, kMEGain, kMEGainWithout, kMPGain, kMPGainWithout, kMETGain, kLYSGain,
          kFeedGain, kGainFeed}},
        {"Growing/Finishing", true, {kMEGain, kMPGain, kFeedGain, kGainFeed}},
        {"Growing/Finishing", false, {kMEGain, kMPGain, kMETGain, kLYSGain, kFeedGain, kGainFeed}},
        {"Dry cow", false, {}},
    };
    for (const Case& c : cases) {
        PerformanceFixture f;
        f.group.AnimalType = c.type;
        f.sim.LevelOne = c.levelOne;
        // 22.04 prints as 22.0, one decimal.
        std::vector<std::string> expected{"Animal Performance", "", "DMI - Actual :  21.5 (kg/d)",
                                          "DMI - Predicted :  22.0 (kg/d)"};
        expected.insert(expected.end(), c.fromRow5.begin(), c.fromRow5.end());
        expected.resize(14);
        // The third argument scales the ME balance; 1.0 keeps Mcal.
        EXPECT_EQ(SummaryPerformanceTexts(f.report, f.group, 1.0f), expected)
            << c.type << (c.levelOne ? " L1" : " L2");
    }
}

TEST(SummaryPerformance, EnglishUnitsAndMegajoules)
{
    PerformanceFixture f;
    f.group.AnimalType = "Dry Cow";
    // Here the ME balance is scaled by 4.1868 and printed with one decimal (6.3, not 6.28) under
    // MJ.
    f.units(false, false);
    // 21.5 × 2.20462 = 47.40 → 47.4 lb; ME balance 1.5 × 4.1868 = 6.28 → 6.3 MJ;
    // the MP balance stays in g/d; reserves -0.4 × 2.20462 = -0.88 → -0.9 lb.
    const auto column = SummaryPerformanceTexts(f.report, f.group, 4.1868f);
    // For a dry cow, index 4 is the first line after the shared four, so the ME balance sits at 4
    // and the reserves line at 7.
    EXPECT_EQ(column[2], "DMI - Actual :  47.4 (lb/d)");
    EXPECT_EQ(column[4], "ME Balance :  6.3 (MJ/d)");
    EXPECT_EQ(column[5], kMPBalance);
    EXPECT_EQ(column[7], "Daily Weight Change due to Reserves:  -0.9 (lb/d)");
}

TEST(SummaryPerformance, NoGainAndNoRation)
{
    PerformanceFixture f;
    f.group.AnimalType = "Replacement Heifer";
    // With SWG and TotalDMFed at 0 both ratios print N/A and neither divides by zero. With ADGPreg
    // at 0 nothing is subtracted from the MP gain.
    f.group.SWG = 0;
    f.group.TotalDMFed = 0;
    f.group.ADGPreg = 0;
    const auto column = SummaryPerformanceTexts(f.report, f.group, 1.0f);
    // A level-two heifer fills all 14 texts, so its two ratios sit at indices 12 and 13 and its MP
    // gains at 8 and 9.
    EXPECT_EQ(column[12], "Feed/Gain:  N/A");
    EXPECT_EQ(column[13], "Gain/Feed:  N/A");
    // Without a conceptus both MP gains are the same.
    EXPECT_EQ(column[8], kMPGain);
    EXPECT_EQ(column[9], "MP Allowable Gain (w/o Conceptus) :  1.00 (kg/d)");
}

} // namespace
} // namespace zorv
