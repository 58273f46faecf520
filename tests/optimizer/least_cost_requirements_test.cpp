#include "optimizer/least_cost_requirements.h"

#include "core/animal_group_texts.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// A group whose last run gave these requirement results.
AnimalGroupClass RunGroup(const char* type)
{
    AnimalGroupClass g;
    g.AnimalType = type;
    g.SBW = 600;
    g.TotalDMFed = 20;
    g.PredDMI = 22;
    g.MEReq_x.reset(0, 6);
    g.MPReq_x.reset(0, 6);
    g.MEReq_x(0) = 55;
    g.MPReq_x(0) = 2400;
    g.MinRequired_x.reset(0, 17);
    g.MinRequired_x(1) = 60;
    g.AAA_x.reset(0, 10);
    g.AAA_x(0) = 48;
    g.AAA_x(1) = 150;
    g.TotalNDF = 8;
    g.TotaleNDF = 5;
    return g;
}

// A lactating dairy cow of 650 kg on 24 kg DM: 40 kg milk of 3.1 % true
// protein, 100 days in milk, 0.1 kg/d of target gain.
//   maintenance (24 - 10 + 15) x 650 / 1000 = 18.85 g
//   urinary     2 x 650 / 1000 = 1.3 g
//   lactation   (3.1 / 100) / 0.93 x 40 / 0.033 x 1.2 = 48.484848 g
//   growth      13 x ADG 0.1 = 1.3 g
//   absorbed at 0.325: (18.85 + 1.3 + 48.484848 + 1.3) / 0.325 = 215.18415 g, pregnancy aside.
TEST(CalciumRule, EachTermOfALactatingCow)
{
    AnimalGroupClass g = RunGroup(kLactatingDairyCow);
    g.SBW = 650;
    g.MilkProduction = 40;
    g.MilkProtein = 3.1f;
    g.DaysSinceCalving = 100;
    g.ADG = 0.1f;
    g.SWG = 5; // not the gain of a cow
    const CalciumTerms t = CalciumRequirementTerms(g, 24);
    EXPECT_DOUBLE_EQ(t.maintenance, 18.85);
    EXPECT_DOUBLE_EQ(t.urinary, 1.3);
    EXPECT_DOUBLE_EQ(t.pregnancy, 0);
    EXPECT_NEAR(t.lactation, 48.484848, 1e-5);
    EXPECT_NEAR(t.growth, 1.3, 1e-6);
    EXPECT_DOUBLE_EQ(t.absorption, 0.325);

    g.TotalDMFed = 24;
    const RequirementsResult r = LeastCostRequirementsOf(g, true);
    ASSERT_TRUE(r.values);
    EXPECT_NEAR(r.values->CaReq, 215.18415f, 2e-4);
}

// Pregnancy adds 6 g from day 188 on: day 187 none.
TEST(CalciumRule, PregnancyBoundary)
{
    AnimalGroupClass g = RunGroup(kDryCow);
    g.DaysPregnant = 187;
    EXPECT_EQ(CalciumRequirementTerms(g, 12).pregnancy, 0);
    g.DaysPregnant = 188;
    EXPECT_EQ(CalciumRequirementTerms(g, 12).pregnancy, 6);
}

// No milk: 15 x SBW / 1000 whatever the intake, and no lactation term even
// with days in milk.
TEST(CalciumRule, NoMilkTakesTheFixedMaintenance)
{
    AnimalGroupClass g = RunGroup(kLactatingBeefCow);
    g.SBW = 500;
    g.MilkProduction = 0;
    g.MilkProtein = 3.2f;
    g.DaysSinceCalving = 30;
    const CalciumTerms t = CalciumRequirementTerms(g, 15);
    EXPECT_DOUBLE_EQ(t.maintenance, 7.5); // 15 x 500 / 1000
    EXPECT_DOUBLE_EQ(t.lactation, 0);
}

// Growing cattle and heifers gain SWG and absorb by weight:
// 150 kg: 0.7; 300 kg: (65 - 15) / 100 = 0.5; 1000 kg: (65 - 50) / 100 = 0.15.
TEST(CalciumRule, GrowingCattleAbsorbByWeight)
{
    struct Case {
        const char* type;
        float sbw;
        double absorption;
    } cases[] = {{kGrowingFinishing, 150, 0.7},
                 {kGrowingFinishing, 300, 0.5},
                 {kReplacementHeifer, 1000, 0.15},
                 {kDryCow, 1000, 0.325}};
    for (const Case& c : cases) {
        AnimalGroupClass g = RunGroup(c.type);
        g.SBW = c.sbw;
        g.SWG = 1.2f;
        g.ADG = 0.4f;
        const CalciumTerms t = CalciumRequirementTerms(g, 8);
        EXPECT_NEAR(t.absorption, c.absorption, 1e-12) << c.type << " " << c.sbw;
        const bool growing = std::string(c.type) != kDryCow;
        EXPECT_NEAR(t.growth, growing ? 15.6 : 5.2, 1e-5) << c.type; // 13 x 1.2 or 13 x 0.4
    }
}

// From 1300 kg shrunk weight the coefficient is 0 or below: the run is refused.
TEST(CalciumRule, NoPositiveAbsorptionIsRefused)
{
    for (float sbw : {1300.0f, 1450.0f}) {
        AnimalGroupClass g = RunGroup(kGrowingFinishing);
        g.SBW = sbw;
        const RequirementsResult r = LeastCostRequirementsOf(g, true);
        EXPECT_FALSE(r.values) << sbw;
        EXPECT_EQ(r.refusal, kCalciumRuleRefusal);
    }
    AnimalGroupClass g = RunGroup(kGrowingFinishing);
    g.SBW = 1299;
    EXPECT_TRUE(LeastCostRequirementsOf(g, true).values); // (65 - 64.95) / 100 = 0.0005
}

// The NDF requirement by animal type, on an intake of 20 kg (TotalDMFed):
// cows 0.28 x 20 = 5.6, dry cows 7, heifers 5; growing cattle the eNDF-to-NDF
// ratio of the starting diet, 5 / 8 = 0.625, over the pef requirement
// 0.1 x 20 = 2: 0.3125. The pef requirement of the others is 0.2 x 20 = 4.
TEST(LeastCostRequirements, NDFRuleByAnimalType)
{
    struct Case {
        const char* type;
        float ndf;
        float pef;
    } cases[] = {{kLactatingDairyCow, 5.6f, 4},
                 {kLactatingBeefCow, 5.6f, 4},
                 {kDryCow, 7, 4},
                 {kReplacementHeifer, 5, 4},
                 {kGrowingFinishing, 0.3125f, 2}};
    for (const Case& c : cases) {
        const RequirementsResult r = LeastCostRequirementsOf(RunGroup(c.type), true);
        ASSERT_TRUE(r.values) << c.type;
        EXPECT_FLOAT_EQ(r.values->NDFReq, c.ndf) << c.type;
        EXPECT_FLOAT_EQ(r.values->pefReq, c.pef) << c.type;
    }
}

TEST(LeastCostRequirements, NDFRuleWithoutAPositiveDivisorIsRefused)
{
    AnimalGroupClass g = RunGroup(kGrowingFinishing);
    g.TotalNDF = 0;
    EXPECT_EQ(LeastCostRequirementsOf(g, true).refusal, kNDFRuleNoNDFRefusal);

    g = RunGroup(kGrowingFinishing);
    g.PredDMI = 0; // the predicted intake is the base: no pef requirement
    EXPECT_EQ(LeastCostRequirementsOf(g, false).refusal, kNDFRuleNoPefRefusal);

    // A cow's NDF is a share of the intake: nothing to refuse.
    g = RunGroup(kLactatingDairyCow);
    g.TotalNDF = 0;
    EXPECT_TRUE(LeastCostRequirementsOf(g, true).values);
}

// The intake base, and the values read straight from the run: the methionine
// and lysine the diet supplies (not their requirements) and the P requirement.
TEST(LeastCostRequirements, ValuesFromTheRun)
{
    const AnimalGroupClass g = RunGroup(kLactatingDairyCow);
    const LeastCostRequirements current = *LeastCostRequirementsOf(g, true).values;
    const LeastCostRequirements predicted = *LeastCostRequirementsOf(g, false).values;
    EXPECT_EQ(current.DMI, 20);
    EXPECT_EQ(predicted.DMI, 22);
    EXPECT_FLOAT_EQ(predicted.NDFReq, 6.16f); // 0.28 x 22
    EXPECT_EQ(current.MEReq, 55);
    EXPECT_EQ(current.MPReq, 2400);
    EXPECT_EQ(current.PReq, 60);
    EXPECT_EQ(current.METBase, 48);
    EXPECT_EQ(current.LYSBase, 150);
}

} // namespace
} // namespace zorv
