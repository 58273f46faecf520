#include "model/model_procedures.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::SetRation;

enum { Ca, P, Mg, K, Na, Cl, S, Co, Cu, I, Fe, Mn, Se, Zn, VitA, VitD, VitE };

class Minerals : public ::testing::Test {
  protected:
    void SetUp() override
    {
        feed = AddFeed(feeds, "Mix");
        m.NumFeeds = 1;
        group.SBW = 500;
        group.MW = 650;
        group.Temp = 15;
    }
    void Run(float fed = 10)
    {
        SetRation(group, feeds, {fed});
        m.ModelResults.clear();
        ComputeMineralsAndVitamins(m, group, feeds, /*computeOnly=*/false);
    }
    void MakeDairyCow()
    {
        group.BreedType = "Dairy";
        group.AnimalType = "Lactating Dairy Cow";
        group.Breed = "Holstein";
        group.SBW = 600;
        group.MilkProduction = 30;
        group.DaysSinceCalving = 100;
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
    FeedPtr feed;
};

TEST_F(Minerals, SupplyAndConcentration)
{
    // 0.5 % Ca at 60 % availability, 10 kg: 50 g eaten, 30 g supplied, 0.5 % of DM.
    // 20 mg/kg Cu at 0.8: 200 mg eaten, 160 supplied, 20 mg/kg DM.
    feed->Ca = 0.5f;
    feed->CaBio = 0.6f;
    feed->Cu = 20;
    feed->CuBio = 0.8f;
    feed->VitE = 30;
    Run();
    EXPECT_FLOAT_EQ(m.MinIntake_x(Ca), 50);
    EXPECT_FLOAT_EQ(m.MinSupplied_x(Ca), 30);
    EXPECT_FLOAT_EQ(m.MinDietConc_x(Ca), 0.5f);
    EXPECT_FLOAT_EQ(m.MinIntake_x(Cu), 200);
    EXPECT_FLOAT_EQ(m.MinSupplied_x(Cu), 160);
    EXPECT_FLOAT_EQ(m.MinDietConc_x(Cu), 20);
    EXPECT_FLOAT_EQ(m.MinIntake_x(VitE), 300);
    EXPECT_EQ(m.MinSupplied_x(VitE), 0);
}

TEST_F(Minerals, UnitsAndPublication)
{
    Run();
    EXPECT_EQ(m.MinUnits_x(Ca), "(g/d)");
    EXPECT_EQ(m.MinUnits_x(S), "(g/d)");
    EXPECT_EQ(m.MinUnits_x(Co), "(mg/d)");
    EXPECT_EQ(m.MinUnits_x(Zn), "(mg/d)");
    EXPECT_EQ(m.MinUnits_x(VitA), "(1000 IU/d)");
    EXPECT_EQ(m.MinUnits_x(VitD), "(1000 IU/d)");
    EXPECT_EQ(m.MinUnits_x(VitE), "(IU/d)");
    EXPECT_EQ(m.ModelResults.size(), 17 * 18 + 1);
    EXPECT_TRUE(m.ModelResults.contains("Ca.Units"));
    EXPECT_TRUE(m.ModelResults.contains("VitE.MaxTol"));
    EXPECT_TRUE(m.ModelResults.contains("P_Manure"));
    EXPECT_EQ(m.ModelResults.values().MinUnits_x(VitE), "(IU/d)");
}

TEST_F(Minerals, BeefRequirementsFromTheDryMatterFed)
{
    // A beef growing animal on 10 kg: K 0.6 % = 60 g, Zn 30 mg/kg = 300 mg, Mn 20 x 10 = 200.
    group.BreedType = "Beef";
    group.AnimalType = "Growing/Finishing";
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(K), 60);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Zn), 300);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Mn), 200);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitA), 22);
    EXPECT_EQ(m.MinTAC_x(K), 1);
    EXPECT_FLOAT_EQ(m.MinRequired_x(K), 60);
    EXPECT_FLOAT_EQ(m.MinMaxTol_x(Mg), 0.4f);
    // Pregnant: Mn 40, Mg 0.12 %; lactating: Mg 0.2 %, VitA 3.9.
    group.AnimalType = "Lactating Beef Cow";
    group.DaysPregnant = 100;
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Mn), 400);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Mg), 12);
    group.DaysPregnant = 0;
    group.DaysSinceCalving = 50;
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Mg), 20);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitA), 39);
    // Neither growing, pregnant nor lactating: no requirement, the excess is the intake.
    group.DaysSinceCalving = 0;
    feed->K = 1;
    feed->Se = 0.3f;
    Run();
    for (int n : {K, Na, Mg, S, Co, Cu, I, Fe, Mn, Se, Zn, VitA, VitD})
        EXPECT_EQ(m.MinNetReq_x(n), 0) << n;
    EXPECT_FLOAT_EQ(m.MinExcess_x(K), 100);
    EXPECT_FLOAT_EQ(m.MinExcess_x(Se), 3);
}

// A beef cow of 500 kg, 8 kg of milk, on day 200 with a calf of 40 kg, whose previous
// run gained 1 kg/d with 15 % protein, eating 100 g of Ca:
// Ca: maintenance 500 x 0.0154 / 0.5 = 15.4, growth 150 x 0.071 / 0.5 = 21.3,
//     milk 8 x 1.23 / 0.5 = 19.68, pregnancy 13.7 / 90 x 40 / 0.5 = 12.17778: 68.55778.
// Surplus 31.44222: 90 % to feces 28.298, 10 % to urine 3.144222;
// excretion = maintenance + both = 46.84222.
// P: 11.76471 + 9.926471 + 11.17647 + 4.967320 = 37.83497; P for manure 50 - 11.17647
//     - 4.967320 - 9.926471 = 23.92974.
TEST_F(Minerals, BeefFactorialCalciumAndPhosphorus)
{
    group.BreedType = "Beef";
    group.AnimalType = "Lactating Beef Cow";
    group.MilkProduction = 8;
    group.DaysPregnant = 200;
    group.CBW = 40;
    m.SWG = 1; // this run's gain, as its growth stage worked it out
    m.ProteinInGain = 15;
    feed->Ca = 1;
    feed->P = 0.5f;
    Run();
    EXPECT_FLOAT_EQ(m.MinMaint_x(Ca), 15.4f);
    EXPECT_FLOAT_EQ(m.MinGrowth_x(Ca), 21.3f);
    EXPECT_FLOAT_EQ(m.MinLactation_x(Ca), 19.68f);
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(Ca), 12.177778f);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Ca), 68.557777f);
    EXPECT_FLOAT_EQ(m.MinExcess_x(Ca), 100 - 68.557777f);
    EXPECT_FLOAT_EQ(m.MinFeedFecal_x(Ca), 28.298f);
    EXPECT_FLOAT_EQ(m.MinExcessUrinary_x(Ca), 3.1442223f);
    EXPECT_FLOAT_EQ(m.MinExcretion_x(Ca), 46.842224f);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(P), 37.834969f);
    EXPECT_FLOAT_EQ(m.P_Manure, 50 - 11.176471f - 4.9673204f - 9.9264708f);
    // The pregnancy parts start on day 188.
    group.DaysPregnant = 187;
    Run();
    EXPECT_EQ(m.MinPregnancy_x(Ca), 0);
    group.DaysPregnant = 188;
    Run();
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(Ca), 12.177778f);
}

TEST_F(Minerals, BeefChlorideHasNoRequirement)
{
    group.BreedType = "Beef";
    group.AnimalType = "Growing/Finishing";
    feed->Cl = 0.4f; // 40 g
    Run();
    EXPECT_EQ(m.MinNetReq_x(Cl), 0);
    EXPECT_EQ(m.MinTAC_x(Cl), 0);
    EXPECT_EQ(m.MinRequired_x(Cl), 0);
    EXPECT_FLOAT_EQ(m.MinExcess_x(Cl), 40);
    EXPECT_FLOAT_EQ(m.MinFeedFecal_x(Cl), 40);
    EXPECT_EQ(m.MinExcessUrinary_x(Cl), 0);
    EXPECT_FLOAT_EQ(m.MinExcretion_x(Cl), 40);
}

TEST_F(Minerals, DairyZincWorkedExample)
{
    // SBW 600, not pregnant, 30 kg of milk, no gain: fecal 19.8, urinary 7.2, milk 120: 147 mg.
    MakeDairyCow();
    Run();
    EXPECT_FLOAT_EQ(m.MinFecal_x(Zn), 19.8f);
    EXPECT_FLOAT_EQ(m.MinUrinary_x(Zn), 7.2f);
    EXPECT_FLOAT_EQ(m.MinLactation_x(Zn), 120);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Zn), 147);
    EXPECT_EQ(m.MinMaxTol_x(Mg), 0); // no tolerance for Mg under the dairy scheme
    EXPECT_FLOAT_EQ(m.MinMaxTol_x(Zn), 500);
}

// A Holstein cow of 600 kg (mature 650), 100 days in milk giving 30 kg, 200 days pregnant,
// whose run gains 0.5 kg/d:
// Ca fecal 6 x 3.1 = 18.6, urinary 0.48, pregnancy curve on day 200 = 2.891023,
// milk 30 x 1.22 = 36.6, growth 9.83 x (650 / 600)^0.22 x 0.5 / 0.96 = 5.210747: 63.78177.
// P pregnancy curve on day 200 = 2.159901, growth (1.2 + 4.635 x (650 / 600)^0.22) x 0.5208 = 3.081949.
TEST_F(Minerals, DairyFactorialParts)
{
    MakeDairyCow();
    group.DaysPregnant = 200;
    m.SWG = 0.5f;
    Run();
    EXPECT_FLOAT_EQ(m.MinFecal_x(Ca), 18.6f);
    EXPECT_FLOAT_EQ(m.MinUrinary_x(Ca), 0.48f);
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(Ca), 2.8910234f);
    EXPECT_FLOAT_EQ(m.MinLactation_x(Ca), 36.6f);
    EXPECT_FLOAT_EQ(m.MinGrowth_x(Ca), 5.2107468f);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Ca), 63.781769f);
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(P), 2.1599011f);
    EXPECT_FLOAT_EQ(m.MinGrowth_x(P), 3.0819492f);
    EXPECT_FLOAT_EQ(m.MinFecal_x(P), 10); // a cow: 1 g per kg of the 10 kg fed
    // Fixed pregnancy values and copper steps.
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(K), 1.027f);
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(Fe), 18);
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(Cu), 1.5f);
    // Lactating cow: K fecal 6.1 g and Na 0.038 g per kg fed.
    EXPECT_FLOAT_EQ(m.MinFecal_x(K), 61);
    EXPECT_FLOAT_EQ(m.MinFecal_x(Na), 0.38f);
    // Milk of other breeds.
    group.Breed = "Jersey";
    Run();
    EXPECT_FLOAT_EQ(m.MinLactation_x(Ca), 43.5f);
    group.Breed = "Guernsey";
    Run();
    EXPECT_FLOAT_EQ(m.MinLactation_x(Ca), 41.1f);
}

TEST_F(Minerals, DairyPregnancyStartsOnDay190ForPhosphorusAnd191ForTheOthers)
{
    MakeDairyCow();
    group.DaysPregnant = 190;
    Run();
    EXPECT_EQ(m.MinPregnancy_x(Ca), 0);
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(P), 1.7622895f);
    EXPECT_EQ(m.MinPregnancy_x(Zn), 0);
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(Cu), 1.5f);
    group.DaysPregnant = 191;
    Run();
    EXPECT_GT(m.MinPregnancy_x(Ca), 0);
    EXPECT_FLOAT_EQ(m.MinPregnancy_x(Zn), 12);
    const struct {
        std::int16_t days;
        float copper;
    } copper[] = {{0, 0}, {1, 0.5f}, {99, 0.5f}, {100, 1.5f}, {225, 1.5f}, {226, 2}};
    for (const auto& c : copper) {
        group.DaysPregnant = c.days;
        Run();
        EXPECT_FLOAT_EQ(m.MinPregnancy_x(Cu), c.copper) << c.days;
    }
}

TEST_F(Minerals, DairyOtherNutrients)
{
    // S 2 g, Co 0.11 mg, Se 0.3 mg per kg fed; I 1.5 mg per 100 kg in milk; VitD 0.03 per kg.
    MakeDairyCow();
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(S), 20);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Co), 1.1f);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Se), 3);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(I), 9);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitA), 66);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitD), 18);
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitE), 480);
    group.DaysSinceCalving = 0;
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(I), 3.6f);
    // A heifer's vitamin A: 0.08 per kg SBW until day 260 of pregnancy.
    group.AnimalType = "Replacement Heifer";
    group.DaysPregnant = 259;
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitA), 48);
    group.DaysPregnant = 260;
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitA), 66);
}

TEST_F(Minerals, VitaminE)
{
    group.BreedType = "Beef";
    group.AnimalType = "Dry Cow";
    group.SBW = 650;
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitE), 1040);
    group.Activity = "Intensive Grazing";
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitE), 325);
    group.AnimalType = "Growing/Finishing";
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitE), 169);
    group.Activity = "Confined";
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(VitE), 520);
}

TEST_F(Minerals, HeatRaisesUrinaryPotassiumAndSodium)
{
    MakeDairyCow();
    const struct {
        float temp, k, na;
    } cases[] = {
        {24.9f, 22.8f, 0}, {25, 22.8f + 0.24f, 0.6f}, {30, 22.8f + 0.24f, 0.6f}, {30.1f, 22.8f + 2.4f, 3}};
    for (const auto& c : cases) {
        group.Temp = c.temp;
        Run();
        EXPECT_FLOAT_EQ(m.MinUrinary_x(K), c.k) << c.temp;
        EXPECT_FLOAT_EQ(m.MinUrinary_x(Na), c.na) << c.temp;
    }
}

TEST_F(Minerals, WhichSupplyTheExcessCounts)
{
    feed->Zn = 50; // 500 mg eaten
    feed->ZnBio = 0.5f;
    MakeDairyCow();
    Run();
    EXPECT_FLOAT_EQ(m.MinExcess_x(Zn), 250 - 147); // dairy: what is supplied
    group.AnimalType = "Growing/Finishing";
    group.MilkProduction = 0;
    Run();
    EXPECT_FLOAT_EQ(m.MinExcess_x(Zn), 500 - m.MinNetReq_x(Zn)); // a dairy steer: what is eaten
    // Beef x Dairy: dairy requirement, excess against intake, Ca excretion without a base.
    MakeDairyCow();
    group.BreedType = "Beef x Dairy";
    feed->Ca = 1; // 100 g
    Run();
    EXPECT_FLOAT_EQ(m.MinNetReq_x(Zn), 147);
    EXPECT_FLOAT_EQ(m.MinExcess_x(Zn), 500 - 147);
    EXPECT_EQ(m.MinMaint_x(Ca), 0);
    EXPECT_FLOAT_EQ(m.MinExcretion_x(Ca), m.MinFeedFecal_x(Ca) + m.MinExcessUrinary_x(Ca));
    // Dairy: the base of Ca excretion is its endogenous losses.
    group.BreedType = "Dairy";
    Run();
    EXPECT_FLOAT_EQ(m.MinExcretion_x(Ca),
                    m.MinUrinary_x(Ca) + m.MinFecal_x(Ca) + m.MinFeedFecal_x(Ca) + m.MinExcessUrinary_x(Ca));
}

TEST_F(Minerals, ADeficientRationExcretesANegativeAmountOfTraceMinerals)
{
    MakeDairyCow();
    Run();
    EXPECT_FLOAT_EQ(m.MinExcess_x(S), -20);
    EXPECT_FLOAT_EQ(m.MinExcretion_x(S), -20);
    EXPECT_FLOAT_EQ(m.MinMaxTol_x(S), 0.4f);
    // Macro minerals: no surplus, nothing beyond the endogenous losses.
    EXPECT_EQ(m.MinFeedFecal_x(Ca), 0);
    EXPECT_EQ(m.MinExcessUrinary_x(Ca), 0);
    EXPECT_FLOAT_EQ(m.MinExcretion_x(Ca), m.MinUrinary_x(Ca) + m.MinFecal_x(Ca));
}

// The growth parts take the run's own gain, not what the group kept from an
// earlier run: a group just loaded (no stored gain) needs minerals for gain at
// once, and a stored gain of another ration changes nothing.
TEST_F(Minerals, TheGrowthPartsFollowTheRunsOwnGain)
{
    MakeDairyCow();
    group.SWG = 0; // as loaded from a file
    m.SWG = 0.96f;
    Run();
    // Zn 0.96 / 0.96 x 24 = 24 mg; K 0.96 x 1.6 = 1.536 g.
    EXPECT_FLOAT_EQ(m.MinGrowth_x(Zn), 24);
    EXPECT_FLOAT_EQ(m.MinGrowth_x(K), 0.96f * 1.6f);
    group.SWG = 2; // an earlier run's gain
    Run();
    EXPECT_FLOAT_EQ(m.MinGrowth_x(Zn), 24);
    m.SWG = 0;
    Run();
    for (int n = 0; n < 17; ++n)
        EXPECT_EQ(m.MinGrowth_x(n), 0) << n;
}

TEST_F(Minerals, AComputeOnlyPassPublishesNothing)
{
    MakeDairyCow();
    SetRation(group, feeds, {10});
    m.ModelResults.clear();
    ComputeMineralsAndVitamins(m, group, feeds, /*computeOnly=*/true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    EXPECT_FLOAT_EQ(m.MinFecal_x(Zn), 19.8f); // computed all the same
    ComputeMineralsAndVitamins(m, group, feeds, /*computeOnly=*/false);
    EXPECT_TRUE(m.ModelResults.containsEveryMineral());
    EXPECT_TRUE(m.ModelResults.contains(ResultId::P_Manure));
}

} // namespace
} // namespace zorv
