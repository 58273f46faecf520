#include "model/model_procedures.h"

#include "model/model_arithmetic.h"

#include "model_test_support.h"

#include "amino_acid_positions.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

enum { Total, Maintenance, Pregnancy, Lactation, Growth, Reserves };

using testing::AddFeed;
using namespace testing::amino_acids;
using testing::SetRation;

// A lactating dairy cow giving 35 kg of 3 % protein milk, 100 days pregnant,
// fed 22 kg DM; ME and MP from the earlier stages.
class Balances : public ::testing::Test {
  protected:
    void SetUp() override
    {
        AddFeed(feeds, "Ration");
        m.NumFeeds = 1;
        group.AnimalType = "Lactating Dairy Cow";
        group.BreedType = "Dairy";
        group.CS9 = 5;
        group.SBW = 650;
        group.MilkProduction = 35;
        group.MilkProtein = 3;
        group.DaysPregnant = 100;
        SetRation(group, feeds, {22});
        m.MEI = 60;
        m.TotalDietMP = 2600;
        m.MEm = 12;
        m.MEPreg = 0.5f;
        m.MELact = 33;
        m.MPMaint = 700;
        m.MPPreg = 30;
        m.MPLact = 1615.3846f;
        m.Gain1CS = 200;
        m.Lose1CS = 150;
        m.Settings.MPUtilMilkFactor = 0.65f;
        // Amino acids: methionine short (50 of 55 g), lysine over (150 of 140 g).
        for (SingleArray* a : {&m.AAA_x, &m.AAReq_x, &m.GPAA_x, &m.AATISS_x, &m.AALACT_x, &m.EAAL_x})
            a->reset(0, 10);
        m.AAA_x(Met) = 50;
        m.AAReq_x(Met) = 55;
        m.AAA_x(Lys) = 150;
        m.AAReq_x(Lys) = 140;
        m.AATISS_x(Met) = 1.97f;
        m.AATISS_x(Lys) = 6.37f;
        m.AALACT_x(Met) = 2.71f;
        m.AALACT_x(Lys) = 7.62f;
        m.EAAL_x(Met) = 1.0f;
        m.EAAL_x(Lys) = 0.82f;
        m.MinIntake_x.reset(0, 17);
        m.MinFecal_x.reset(0, 17);
        for (SingleArray* a : {&m.PA_x, &m.PB1_x, &m.CA_x, &m.CB1_x, &m.Fat_x})
            m.NewPerFeedArray(*a);
        m.km = 0.65f;
        m.NEmAdditive = 1;
        m.TotalNEmConc = 1.7f;
        m.TotalNEgConc = 1.1f;
        m.Ip = 0.3f;
    }
    void Run(bool computeOnly = true)
    {
        m.ModelResults.clear();
        ComputeBalancesAndAllowables(m, group, feeds, computeOnly);
    }
    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
};

// ME: 60 - 12 = 48 for pregnancy, 47.5 for milk, 14.5 left for growth and reserves;
// 45.5 required, 131.868 %. MP: 2600 - 700 - 30 - 1615.385 = 254.6154; 110.856 %.
// Milk ME allows 14.5 / (33 / 35) + 35 = 50.3788 kg, MP (254.6154 + 1615.385) / 1615.385 x 35
// = 40.5167 kg. Methionine allows (0.65 x 1615.385 x 0.0271 - 5) / (0.0271 x 30) = 28.8499 kg,
// lysine (0.65 x 1615.385 x 0.0762 / 0.82 + 10) / (0.0762 / 0.82 x 30) = 38.5871 kg.
// Condition: 200 / (14.5 x 0.75) = 18.39 days; 0.75 x 14.5 / (5 x 0.5381 + 3.2855) = 1.81978 kg/d.
// Im = 0.65 x 12 / 1.7 = 4.588235; RE = (22 - 4.588235 - 0.3) x 1.1 - 0.5 x 0.13 = 18.75794.
TEST_F(Balances, WorkedExampleOfALactatingCow)
{
    Run();
    EXPECT_FLOAT_EQ(m.MEAvail_x(Maintenance), 60);
    EXPECT_FLOAT_EQ(m.MEAvail_x(Lactation), 47.5f);
    EXPECT_FLOAT_EQ(m.MEDiff_x(Growth), 14.5f);
    EXPECT_FLOAT_EQ(m.MEAvail_x(Reserves), 14.5f);
    EXPECT_EQ(m.MEReq_x(Reserves), 0);
    EXPECT_FLOAT_EQ(m.MEReq_x(Total), 45.5f);
    EXPECT_FLOAT_EQ(m.MEDiff_x(Total), 14.5f);
    EXPECT_FLOAT_EQ(m.perMEDiffTotal, 131.86813f);
    EXPECT_FLOAT_EQ(m.MPDiff_x(Growth), 254.6154f);
    EXPECT_FLOAT_EQ(m.MPReq_x(Total), 2345.3848f);
    EXPECT_FLOAT_EQ(m.perMPDiffTotal, 110.85601f);

    EXPECT_FLOAT_EQ(m.ActualDMI, 22);
    EXPECT_EQ(m.MEAllowableGain, 0);
    EXPECT_EQ(m.MPAllowableGain, 0); // no protein in gain: only the conceptus, none yet
    EXPECT_FLOAT_EQ(m.MEAllowableMilk, 50.378788f);
    EXPECT_FLOAT_EQ(m.MPAllowableMilk, 40.516666f);

    EXPECT_EQ(m.FirstLimitAANum, Met);
    EXPECT_EQ(m.SecondLimitAANum, Lys);
    EXPECT_FLOAT_EQ(m.FirstLimitAA, -5);
    EXPECT_FLOAT_EQ(m.perFirstLimitAA, 50 / 55.0f);
    EXPECT_FLOAT_EQ(m.SecondLimitAA, 10);
    EXPECT_FLOAT_EQ(m.perSecondLimitAA, 150 / 140.0f);
    EXPECT_FLOAT_EQ(m.AALactAllowed_x(Met), 28.849941f);
    EXPECT_FLOAT_EQ(m.AALactAllowed_x(Lys), 38.587051f);
    EXPECT_FLOAT_EQ(m.AAAllowableMilk, 28.849941f);
    EXPECT_EQ(m.AAAllowableGain, 0);
    EXPECT_EQ(m.AALactAllowed_x(2), 0); // only methionine and lysine

    EXPECT_EQ(m.CondScoreMsg, "Days to Gain 1 Condition Score :  18");
    EXPECT_FLOAT_EQ(m.Reserves_WG, 1.8197792f);
    EXPECT_FLOAT_EQ(m.Im, 4.5882349f);
    EXPECT_FLOAT_EQ(m.RE, 18.757942f);
}

TEST_F(Balances, DeficitsCarryFromFunctionToFunction)
{
    m.MEI = 10; // 2 short of maintenance
    Run();
    EXPECT_FLOAT_EQ(m.MEDiff_x(Maintenance), -2);
    EXPECT_FLOAT_EQ(m.MEAvail_x(Pregnancy), -2);
    EXPECT_FLOAT_EQ(m.MEAvail_x(Lactation), -2.5f);
    EXPECT_FLOAT_EQ(m.MEDiff_x(Growth), -35.5f);
    EXPECT_EQ(m.MEAvail_x(Reserves), 0);
    EXPECT_FLOAT_EQ(m.MEReq_x(Reserves), 35.5f);
    EXPECT_FLOAT_EQ(m.MEDiff_x(Reserves), -35.5f);
    // Losing condition: a lactating dairy cow at 0.644 / 0.82, 150 / (35.5 x 0.78537) = 5.38 days.
    EXPECT_EQ(m.CondScoreMsg, "Days to Lose 1 Condition Score :  5");
    EXPECT_FLOAT_EQ(m.MEAllowableMilk, -35.5f / (33 / 35.0f) + 35);
}

TEST_F(Balances, AGrowingAnimalPutsAllItsEnergyIntoGrowth)
{
    group.AnimalType = "Growing/Finishing";
    group.BreedType = "Beef";
    group.MilkProduction = 0;
    m.MELact = 0;
    m.MPLact = 0;
    m.MEGrowth = 5;
    m.MPGrowth = 400;
    m.SWG = 1.2f;
    m.ProteinInGain = 15;
    m.ProteinInGainToMPg = 0.4f;
    Run();
    EXPECT_EQ(m.MEReq_x(Growth), m.MEAvail_x(Growth));
    EXPECT_EQ(m.MEDiff_x(Growth), 0);
    EXPECT_EQ(m.MEAvail_x(Reserves), 0);
    EXPECT_EQ(m.MEReq_x(Reserves), 0);
    EXPECT_FLOAT_EQ(m.MEReq_x(Total), 60);
    EXPECT_FLOAT_EQ(m.perMEDiffTotal, 100);
    EXPECT_FLOAT_EQ(m.MPReq_x(Growth), 400); // the MP for growth stays
    // Gain: ME allows 1.2 kg; MP (2600 - 700 - 30 = 1870 g for growth): 1.87 / (0.15 / 0.4) = 4.98667.
    EXPECT_FLOAT_EQ(m.MEAllowableGain, 1.2f);
    EXPECT_FLOAT_EQ(m.MPAllowableGain, 1.87f / (0.15f / 0.4f));
    EXPECT_EQ(m.MEAllowableMilk, 0);
    EXPECT_EQ(m.MPAllowableMilk, 0);
    EXPECT_EQ(m.CondScoreMsg, "Days to Gain 1 Condition Score :  0");
    EXPECT_EQ(m.Reserves_WG, 0);
}

// A replacement heifer puts all the ME left into growth, so its whole balance
// is 0 but for rounding: 23.33 - 7.113 - 0.31 = 15.907 for growth, and the
// total requirement 7.113 + 0.31 + 15.907 held as a Single leaves 23.33 - it
// at +1.9e-6 Mcal/d; with 23.7 it is -1.9e-6. Unmended, 200 / (1.9e-6 x 0.6)
// would read 174762667 days to gain a score. Either side, the message is the
// exact balance's, and MEDiff and Reserves_WG keep their computed values
// (0.6 x 1.9e-6 / (5 x 0.5381 + 3.2855) = 1.9e-7 kg/d).
TEST_F(Balances, AGrowingAnimalsRoundingIsAnExactConditionBalance)
{
    group.AnimalType = "Replacement Heifer";
    group.MilkProduction = 0;
    m.MEm = 7.113f;
    m.MEPreg = 0.31f;
    m.MELact = 0;
    m.MPLact = 0;
    for (const float mei : {23.33f, 23.7f}) {
        m.MEI = mei;
        Run();
        const float balance = m.MEDiff_x(Total);
        ASSERT_NE(balance, 0) << mei;
        EXPECT_LT(std::fabs(balance), 1e-5f) << mei;
        EXPECT_EQ(m.CondScoreMsg, "Days to Gain 1 Condition Score :  0") << mei;
        EXPECT_FLOAT_EQ(m.Reserves_WG, ToSingle(0.6 * balance / (5 * 0.5381 + 3.2855))) << mei;
    }
}

// The tolerance is 0.0005 Mcal/d either side of 0. A dry cow with only a
// maintenance requirement: 10 - 9.9994 = 0.0006 Mcal/d is a surplus,
// 200 / (0.0006 x 0.6) = 555 556 days (555 5xx as a Single); 10 - 10.0006 a
// deficit, 150 / (0.0006 x 0.6) = 416 667 days; 0.0004 either way reads as the
// exact balance.
TEST_F(Balances, TheExactBalanceToleranceIsHalfAThousandthOfAMcal)
{
    group.AnimalType = "Dry Cow";
    group.BreedType = "Beef";
    group.MilkProduction = 0;
    m.MEI = 10;
    m.MEPreg = 0;
    m.MELact = 0;
    m.MPLact = 0;
    const struct {
        float mem;
        const char* text;
    } cases[] = {
        {9.9994f, "Days to Gain 1 Condition Score :  555"},
        {9.9996f, "Days to Gain 1 Condition Score :  0"},
        {10.0004f, "Days to Gain 1 Condition Score :  0"},
        {10.0006f, "Days to Lose 1 Condition Score :  41"},
    };
    for (const auto& c : cases) {
        m.MEm = c.mem;
        Run();
        EXPECT_EQ(m.CondScoreMsg.rfind(c.text, 0), 0u) << c.mem << ": " << m.CondScoreMsg;
        EXPECT_NE(m.Reserves_WG, 0) << c.mem;
    }
}

TEST_F(Balances, LimitingAminoAcids)
{
    // Equal ratios leave methionine first.
    m.AAA_x(Lys) = 154;
    m.AAReq_x(Lys) = 169.4f;
    Run();
    EXPECT_EQ(m.FirstLimitAANum, Met);
    EXPECT_EQ(m.SecondLimitAANum, Lys);
    // Lysine shorter: first.
    m.AAA_x(Lys) = 100;
    Run();
    EXPECT_EQ(m.FirstLimitAANum, Lys);
    EXPECT_EQ(m.SecondLimitAANum, Met);
    EXPECT_FLOAT_EQ(m.FirstLimitAA, 100 - 169.4f);
    EXPECT_FLOAT_EQ(m.SecondLimitAA, -5);
    // No requirement: both ratios 0, methionine first.
    m.AAReq_x(Met) = m.AAReq_x(Lys) = 0;
    Run();
    EXPECT_EQ(m.FirstLimitAANum, Met);
    EXPECT_EQ(m.SecondLimitAANum, Lys);
    EXPECT_EQ(m.perFirstLimitAA, 0);
    // Lysine covered a million times over is still second, not a leftover of an earlier run.
    m.SecondLimitAANum = 0;
    m.AAReq_x(Met) = 55;
    m.AAReq_x(Lys) = 0.0001f;
    Run();
    EXPECT_EQ(m.SecondLimitAANum, Lys);
    EXPECT_FLOAT_EQ(m.SecondLimitAA, 100 - 0.0001f);
}

TEST_F(Balances, AminoAcidsAllowGain)
{
    // Growth: methionine for gain 10 g plus the balance -5, over 1.97 / 0.4 x 1.5 = 7.3875:
    // 0.6768 kg, plus the conceptus 0.2 kg.
    m.ProteinInGain = 15;
    m.ProteinInGainToMPg = 0.4f;
    m.GPAA_x(Met) = 10;
    m.GPAA_x(Lys) = 30;
    m.ADGPreg = 200;
    Run();
    EXPECT_FLOAT_EQ(m.AAGainAllowed_x(Met), 5 / 7.3875f + 0.2f);
    EXPECT_FLOAT_EQ(m.AAGainAllowed_x(Lys), 40 / (6.37f / 0.4f * 1.5f) + 0.2f);
    EXPECT_FLOAT_EQ(m.AAAllowableGain, m.AAGainAllowed_x(Met));
    EXPECT_FLOAT_EQ(m.TargetADGwConceptus, 0.2f);
}

// The amino acid left for gain and for milk is held as a Single before it is
// divided, like every other working value of the step.
TEST_F(Balances, AminoAcidsLeftForGainAndMilkAreHeldAsSingles)
{
    // Gain: methionine balance 40.2 - 40 = 0.2000008 (40.2 is 40.20000076 as a Single); for
    // growth 15.8 + 0.2000008 = 16.00000095, held as 16; over 1.97 / 0.4 x (15 / 100 x 10)
    // = 7.3875: 16 / 7.3875 = 2.1658206 (2.1658208 without holding it).
    m.ProteinInGain = 15;
    m.ProteinInGainToMPg = 0.4f;
    m.AAA_x(Met) = 40.2f;
    m.AAReq_x(Met) = 40;
    m.GPAA_x(Met) = 15.8f;
    Run();
    EXPECT_EQ(m.AAGainAllowed_x(Met), 2.1658206f);

    // Milk: methionine balance 59 - 55 = 4; for milk 0.65 x 1615.3846 x 2.71 x 0.01 / 1 = 28.455
    // (28.4549999) + 4 = 32.4549999, held as 32.4550018; over 2.71 / 100 / 1 x (3 x 10) = 0.813:
    // 39.9200516 (39.9200478 without holding it).
    m.AAA_x(Met) = 59;
    m.AAReq_x(Met) = 55;
    Run();
    EXPECT_EQ(m.AALactAllowed_x(Met), 39.9200516f);
}

TEST_F(Balances, ConditionScoreMessages)
{
    const struct {
        const char* breedType;
        float cs9;
        float mei;
        const char* text;
    } cases[] = {
        {"Beef", 2, 10, "Days to Lose 1 Condition Score :  "},
        {"Beef", 1.5f, 10, "Days to Reach Condition Score 1 :  "},
        {"Dairy", 3, 10, "Days to Lose 1 Condition Score :  "},
        {"Dairy", 2.5f, 10, "Days to Reach Condition Score 1 :  "},
        {"Beef", 8, 60, "Days to Gain 1 Condition Score :  "},
        {"Beef", 8.5f, 60, "Days to Reach Condition Score 9 :  "},
        {"Dairy", 7, 60, "Days to Gain 1 Condition Score :  "},
        {"Dairy", 7.5f, 60, "Days to Reach Condition Score 5 :  "},
        {"Dairy", 7.5f, 45.5f, "Days to Reach Condition Score 5 :  0"}, // an exact balance
    };
    for (const auto& c : cases) {
        group.BreedType = c.breedType;
        group.CS9 = c.cs9;
        m.MEI = c.mei;
        Run();
        EXPECT_EQ(m.CondScoreMsg.rfind(c.text, 0), 0u) << m.CondScoreMsg;
    }
    // Another animal type uses 0.6 either way: 150 / (35.5 x 0.6) = 7.04 days.
    group.AnimalType = "Dry Cow";
    group.MilkProduction = 0;
    group.CS9 = 5;
    m.MEI = 10;
    Run();
    EXPECT_EQ(m.CondScoreMsg, "Days to Lose 1 Condition Score :  7");
}

TEST_F(Balances, MaintenanceIntakeAndRetainedEnergy)
{
    // No NEm value: no maintenance intake, RE from the whole intake.
    m.TotalNEmConc = 0;
    Run();
    EXPECT_EQ(m.Im, 0);
    EXPECT_FLOAT_EQ(m.RE, (22 - 0.3f) * 1.1f - 0.065f);
    // Late pregnancy: one Mcal less once RE is above 1; a dairy cow past day 190 uses 0.14.
    m.TotalNEmConc = 1.7f;
    group.DaysPregnant = 260;
    Run();
    EXPECT_FLOAT_EQ(m.RE, 18.822943f - 1 - 0.5f * 0.14f);
    group.BreedType = "Beef";
    Run();
    EXPECT_FLOAT_EQ(m.RE, 18.822943f - 1 - 0.5f * 0.13f);
    m.TotalNEgConc = 0.05f; // RE of 1 or less is not reduced
    Run();
    EXPECT_FLOAT_EQ(m.RE, (22 - 4.5882349f - 0.3f) * 0.05f - 0.065f);
}

TEST_F(Balances, PublishesItsBlocksOnTheSecondPass)
{
    Run(true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    Run(false);
    EXPECT_EQ(m.ModelResults.size(), 65);
    EXPECT_TRUE(m.ModelResults.contains("RE"));
    EXPECT_TRUE(m.ModelResults.contains("TotalDIP"));
    m.LevelOneRun = true;
    Run(false);
    EXPECT_EQ(m.ModelResults.size(), 62);
    EXPECT_FALSE(m.ModelResults.contains("RuminalNBal"));
}

} // namespace
} // namespace zorv
