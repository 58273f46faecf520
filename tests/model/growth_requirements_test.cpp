/*
 * Runs ComputeGrowthRequirements, which takes the group's animal type, breed type, grade, shrunk
 * and mature weights, and the model state's retained energy and diet ME and NEg concentrations.
 * From these it derives the standard reference weight, equivalent weights, daily gains, energy and
 * protein for gain, and mammary growth. With computeOnly set it still computes but publishes
 * nothing. The fixture is the growing steer described below, and each test changes one input from
 * it.
 */
#include "model/model_procedures.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// A growing steer of 300 kg, 550 kg mature, finishing at 25 % body fat, with
// 5 Mcal of net energy for gain on a diet of 2.8 Mcal ME and 1.2 Mcal NEg a kg.
class GrowthRequirements : public ::testing::Test {
  protected:
    void SetUp() override
    {
        group.AnimalType = "Growing/Finishing";
        group.BreedType = "Beef";
        group.Grade = "25% Body Fat";
        group.SBW = 300;
        group.MW = 550;
        m.RE = 5;
        m.TotalMEConc = 2.8f;
        m.TotalNEgConc = 1.2f;
    }

    // Clearing the results first means the count of published keys reflects this call alone.
    void Run(bool computeOnly = false)
    {
        m.ModelResults.clear();
        ComputeGrowthRequirements(m, group, computeOnly);
    }

    ModelState m;
    AnimalGroupClass group;
};

TEST_F(GrowthRequirements, GrowingSteer)
{
    Run();
    // 435 / 550 x 300 = 237.2727 kg equivalent; 13.91 x 5^0.9116 x 237.2727^-0.6837 = 1.43401 kg/d;
    // empty body gain 0.956 x that = 1.37091 at 0.891 x 237.27 = 211.41 kg:
    // 0.0635 x 211.41^0.75 x 1.37091^1.097 = 4.97642 Mcal, 2.8 / 1.2 x 4.97642 = 11.6116 Mcal ME.
    EXPECT_FLOAT_EQ(m.SRW, 435);
    // FSBW takes the mature weight, 550 kg here.
    EXPECT_FLOAT_EQ(m.FSBW, 550);
    EXPECT_FLOAT_EQ(m.EQSBW, 237.27272f);
    EXPECT_FLOAT_EQ(m.SWG, 1.4340069f);
    // For a growing animal the live weight gain is the shrunk weight gain.
    EXPECT_FLOAT_EQ(m.LWG, m.SWG);
    EXPECT_FLOAT_EQ(m.EBG, 1.3709106f);
    EXPECT_FLOAT_EQ(m.EQEBW, 211.40999f);
    EXPECT_FLOAT_EQ(m.NEGrowth, 4.9764185f);
    EXPECT_FLOAT_EQ(m.MEGrowth, 11.611643f);
    // (268 - 29.4 x 4.97642 / 1.43401) / 10 = 16.5974 % protein; efficiency
    // (83.4 - 0.114 x 237.27) / 100 = 0.563509; 0.165974 x 1434.01 / 0.563509 = 422.366 g MP.
    EXPECT_FLOAT_EQ(m.ProteinInGain, 16.597351f);
    EXPECT_FLOAT_EQ(m.ProteinInGainToMPg, 0.56350911f);
    EXPECT_FLOAT_EQ(m.MPGrowth, 422.36615f);
    EXPECT_EQ(m.MEMammogenesis, 0);
    EXPECT_EQ(m.MPMammogenesis, 0);
    EXPECT_EQ(m.ModelResults.size(), 14);

    // The values are still computed, since SWG keeps its figure, but no key is published.
    Run(/*computeOnly=*/true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    EXPECT_FLOAT_EQ(m.SWG, 1.4340069f);
}

TEST_F(GrowthRequirements, StandardReferenceWeightByGrade)
{
    const struct {
        const char* animalType;
        const char* grade;
        float srw;
    } cases[] = {
        {"Growing/Finishing", "28% Body Fat", 478},
        {"Growing/Finishing", "Replacement Heifer", 478},
        {"Growing/Finishing", "27% Body Fat", 462},
        {"Growing/Finishing", "25% Body Fat", 435},
        {"Growing/Finishing", "22% Body Fat", 400},
        {"Growing/Finishing", "Small Marbling, 28% Body Fat", 478},
        {"Replacement Heifer", "22% Body Fat", 478},
        {"Dry Cow", "25% Body Fat", 478},
    };
    // Only Growing/Finishing animals take the SRW of their grade. A replacement heifer and a dry
    // cow get 478 kg even with a 22 % or 25 % grade.
    for (const auto& c : cases) {
        group.AnimalType = c.animalType;
        group.Grade = c.grade;
        Run();
        EXPECT_EQ(m.SRW, c.srw) << c.animalType << " " << c.grade;
    }
}

TEST_F(GrowthRequirements, NoMatureWeightTakesTheShrunkWeight)
{
    // With no mature weight, SBW is not scaled: 300 kg stays 300 kg.
    group.MW = 0;
    Run();
    EXPECT_EQ(m.EQSBW, 300);
}

TEST_F(GrowthRequirements, NoEnergyForGainMeansNoGain)
{
    // A pregnant dairy heifer past day 259, so her MP for growth becomes exactly her mammary
    // growth MP once retained energy is 0 or below.
    group.AnimalType = "Replacement Heifer";
    group.BreedType = "Dairy";
    group.DaysPregnant = 270;
    for (float re : {0.0f, -2.0f}) {
        m.RE = re;
        Run();
        EXPECT_EQ(m.SWG, 0) << re;
        EXPECT_EQ(m.NEGrowth, 0);
        EXPECT_EQ(m.ProteinInGain, 0);
        EXPECT_FLOAT_EQ(m.MPGrowth, m.MPMammogenesis);
        EXPECT_GT(m.MPGrowth, 0);
    }
}

TEST_F(GrowthRequirements, CowsGainTheirTargetGain)
{
    // Cows take the target gain ADG of 0.25 kg as both SWG and LWG, with or without retained
    // energy.
    group.AnimalType = "Lactating Dairy Cow";
    m.ADG = 0.25f;
    for (float re : {5.0f, 0.0f}) {
        m.RE = re;
        Run();
        EXPECT_EQ(m.SWG, 0.25f);
        EXPECT_EQ(m.LWG, 0.25f);
    }
}

TEST_F(GrowthRequirements, MammaryGrowthAfterDay259)
{
    group.AnimalType = "Dry Cow";
    group.BreedType = "Dairy";
    group.DaysPregnant = 260;
    m.ADG = 0;
    Run();
    // 80 / 0.28908 = 276.74 g MP and 1 / 1.2 Mcal ME.
    EXPECT_FLOAT_EQ(m.MPMammogenesis, 276.73999f);
    // 1 Mcal divided by the diet's NEg concentration of 1.2 Mcal a kg.
    EXPECT_FLOAT_EQ(m.MEMammogenesis, 1 / 1.2f);
    EXPECT_FLOAT_EQ(m.MEGrowth, 1 / 1.2f);
    EXPECT_FLOAT_EQ(m.MPGrowth, 276.73999f);

    // A diet without NEg gives mammary growth no ME.
    m.TotalNEgConc = 0;
    Run();
    EXPECT_EQ(m.MEMammogenesis, 0);
    EXPECT_FLOAT_EQ(m.MPMammogenesis, 276.73999f);

    // Mammary growth starts after day 259, and it applies only to dairy breeds, so a beef cow at
    // day 280 gets none.
    group.DaysPregnant = 259;
    m.TotalNEgConc = 1.2f;
    Run();
    EXPECT_EQ(m.MEMammogenesis, 0);
    EXPECT_EQ(m.MPMammogenesis, 0);

    group.DaysPregnant = 280;
    group.BreedType = "Beef";
    Run();
    EXPECT_EQ(m.MPMammogenesis, 0);
}

TEST_F(GrowthRequirements, EfficiencyOfProteinUseForGain)
{
    group.Grade = "28% Body Fat";
    const struct {
        float sbw, efficiency;
    } cases[] = {{550, 0.28908f}, {600, 0.28908f}, {345.18828f, 0.492f}};
    for (const auto& c : cases) {
        group.SBW = c.sbw; // 478 / 550 x SBW: 478, 521.45 and 300 kg
        Run();
        // The linear form (83.4 - 0.114 x EQSBW) / 100 gives 0.28908 at 478 kg and 0.492 at 300
        // kg. At 521.45 kg it would give 0.2395, yet the result stays at the 478 kg value.
        EXPECT_FLOAT_EQ(m.ProteinInGainToMPg, c.efficiency) << m.EQSBW;
    }
}

TEST_F(GrowthRequirements, ResultsDoNotDependOnEarlierRuns)
{
    Run();
    const float first = m.MPGrowth;
    // EQSBW values left by earlier runs, on the group or in the model state, must not affect the
    // result.
    group.EQSBW = 999; // a previous run stored on the group
    m.EQSBW = 12;
    Run();
    EXPECT_EQ(m.MPGrowth, first);
}

} // namespace
} // namespace zorv
