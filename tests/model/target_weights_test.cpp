#include "model/model_procedures.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// Group A: a dairy replacement heifer, straightbred Holstein, mature weight 650 kg,
// first calving at 24 months, 13 months between calvings.
AnimalGroupClass GroupA(float age, float sbw, std::int16_t daysPregnant)
{
    AnimalGroupClass g;
    g.AnimalType = "Replacement Heifer";
    g.BreedType = "Dairy";
    g.BreedingSystem = "Straightbred";
    g.Breed = "Holstein";
    g.MW = 650;
    g.AgeAtFirstCalving = 24;
    g.CalvingInterval = 13;
    g.Age = age;
    g.SBW = sbw;
    g.DaysPregnant = daysPregnant;
    return g;
}

// Group B: a lactating beef cow, straightbred Angus, 550 kg mature, 24 and 12 months.
AnimalGroupClass GroupB(float age, float sbw, std::int16_t daysPregnant)
{
    AnimalGroupClass g = GroupA(age, sbw, daysPregnant);
    g.AnimalType = "Lactating Beef Cow";
    g.BreedType = "Beef";
    g.Breed = "Angus";
    g.MW = 550;
    g.CalvingInterval = 12;
    return g;
}

void RunTargets(ModelState& m, AnimalGroupClass& g)
{
    m.ModelResults.clear();
    ComputeTargetWeights(m, g, FeedCollection{});
}

TEST(TargetWeights, GroupAAgesWeightsAndCalvingGains)
{
    ModelState m;
    AnimalGroupClass g = GroupA(10, 300, 0);
    RunTargets(m, g);
    // Ages 24, 37, 50, 63; first breeding 280 / 30.4 = 9.2105 months before first calving.
    EXPECT_FLOAT_EQ(m.Age1stCalf, 24);
    EXPECT_FLOAT_EQ(m.Age2ndCalf, 37);
    EXPECT_FLOAT_EQ(m.Age3rdCalf, 50);
    EXPECT_FLOAT_EQ(m.Age4thCalf, 63);
    EXPECT_FLOAT_EQ(m.Age1stBred, 14.789474f);
    EXPECT_EQ(m.AgeNonBred, m.Age1stBred);
    // Weights 0.85, 0.92, 0.96 and 1 of 650 kg; puberty at 0.55 x 650 = 357.5.
    EXPECT_FLOAT_EQ(m.TW1stCalf, 552.5f);
    EXPECT_FLOAT_EQ(m.TW2ndCalf, 598);
    EXPECT_FLOAT_EQ(m.TW3rdCalf, 624);
    EXPECT_FLOAT_EQ(m.TW4thCalf, 650);
    EXPECT_FLOAT_EQ(m.TPWBreedFact, 0.55f);
    EXPECT_FLOAT_EQ(m.TW1stBred, 357.5f);
    EXPECT_EQ(m.TWNonBred, m.TW1stBred);
    // (598 - 552.5) / (13 x 30.4) = 0.1151; (624 - 598) / 395.2 = 0.0658 twice.
    EXPECT_FLOAT_EQ(m.ADG1stCalf, 0.11513158f);
    EXPECT_FLOAT_EQ(m.ADG2ndCalf, 0.065789476f);
    EXPECT_FLOAT_EQ(m.ADG3rdCalf, 0.065789476f);
    EXPECT_EQ(m.ADG4thCalf, 0);
    // Open at 10 months, 300 kg: (357.5 - 300) / ((14.789474 - 10) x 30.4) = 0.3949;
    // to first calving (552.5 - 300) / 280 = 0.9018.
    EXPECT_FLOAT_EQ(m.ADGPreBred, 0.39491761f);
    EXPECT_FLOAT_EQ(m.ADGNonBred, 0.39491761f);
    EXPECT_FLOAT_EQ(m.ADG, 0.39491761f);
    EXPECT_FLOAT_EQ(m.ADG1stBred, 0.90178573f);
    EXPECT_EQ(m.ModelResults.size(), 24);
}

TEST(TargetWeights, HeiferTargetGains)
{
    ModelState m;
    // Pregnant at 16 months, 380 kg, 60 days: (552.5 - 380) / 220 = 0.7841;
    // ADGPreBred (357.5 - 380) / ((14.789474 - 16) x 30.4) = 0.6114.
    AnimalGroupClass pregnant = GroupA(16, 380, 60);
    RunTargets(m, pregnant);
    EXPECT_FLOAT_EQ(m.ADG, 0.78409094f);
    EXPECT_EQ(m.ADG, m.ADG1stBred);
    EXPECT_FLOAT_EQ(m.ADGPreBred, 0.61141294f);
    // Open at 12 months and 380 kg, above her breeding target: a negative gain,
    // (357.5 - 380) / ((14.789474 - 12) x 30.4) = -0.2653.
    AnimalGroupClass heavy = GroupA(12, 380, 0);
    RunTargets(m, heavy);
    EXPECT_FLOAT_EQ(m.ADG, -0.2653302f);
    EXPECT_EQ(m.ADG, m.ADGNonBred);
}

TEST(TargetWeights, OpenHeiferPastBreedingAgeHasNoGainLeftFromAnotherGroup)
{
    ModelState m;
    AnimalGroupClass young = GroupA(10, 300, 0);
    RunTargets(m, young);
    ASSERT_GT(m.ADGNonBred, 0);
    AnimalGroupClass old = GroupA(16, 380, 0);
    RunTargets(m, old);
    EXPECT_EQ(m.ADGNonBred, 0);
    EXPECT_EQ(m.ADG, 0);
}

TEST(TargetWeights, OtherAnimalsAimAtTheNextCalvingWeight)
{
    ModelState m;
    // Group B at 30 months, 480 kg, 100 days pregnant: goal the second calving,
    // 506 kg at 36 months: (506 - 480) / (6 x 30.4) = 0.1425. ADG1stBred
    // (440 - 480) / 180 is negative and floored; ADGPreBred (330 - 480) /
    // ((14.789474 - 30) x 30.4) = 0.3244.
    AnimalGroupClass b = GroupB(30, 480, 100);
    RunTargets(m, b);
    EXPECT_FLOAT_EQ(m.TW2ndCalf, 506);
    EXPECT_FLOAT_EQ(m.ADG, 0.14254385f);
    EXPECT_EQ(m.ADG1stBred, 0);
    EXPECT_FLOAT_EQ(m.ADGPreBred, 0.32439446f);
    // At 36 months no days are left to the goal: no gain.
    AnimalGroupClass due = GroupB(36, 480, 100);
    RunTargets(m, due);
    EXPECT_EQ(m.ADG, 0);

    // A lactating dairy cow with group A's data at 45 months and 600 kg aims at
    // the third calving: (624 - 600) / ((50 - 45) x 30.4) = 0.1579; above the
    // mature weight there is no goal.
    AnimalGroupClass cow = GroupA(45, 600, 0);
    cow.AnimalType = "Lactating Dairy Cow";
    RunTargets(m, cow);
    EXPECT_FLOAT_EQ(m.ADG, 0.15789473f);
    cow.SBW = 660;
    RunTargets(m, cow);
    EXPECT_EQ(m.ADG, 0);
}

TEST(TargetWeights, BreedFactorsOfCrosses)
{
    ModelState m;
    AnimalGroupClass g = GroupA(10, 300, 0);
    g.BreedingSystem = "2-Way Cross";
    g.DamBreed = "Holstein";
    g.SireBreed = "Angus";
    RunTargets(m, g);
    EXPECT_FLOAT_EQ(m.TPWBreedFact1, 0.55f);
    EXPECT_FLOAT_EQ(m.TPWBreedFact2, 0.6f);
    EXPECT_FLOAT_EQ(m.TPWBreedFact, 0.575f);

    // 3-way: (grandsire 0.62 + granddam 0.55) / 4 + sire 0.57 / 2 = 0.5775.
    g.BreedingSystem = "3-Way Cross";
    g.SireBreed = "Simmental";
    g.GranddamBreed = "Jersey";
    g.GrandsireBreed = "Brahman";
    RunTargets(m, g);
    EXPECT_FLOAT_EQ(m.TPWBreedFact1, 0.57f);
    EXPECT_FLOAT_EQ(m.TPWBreedFact2, 0.55f);
    EXPECT_FLOAT_EQ(m.TPWBreedFact3, 0.62f);
    EXPECT_FLOAT_EQ(m.TPWBreedFact, 0.5775f);

    // Straightbred leaves the parent factors as they were.
    g.BreedingSystem = "Straightbred";
    g.Breed = "Guernsey";
    RunTargets(m, g);
    EXPECT_FLOAT_EQ(m.TPWBreedFact3, 0.62f);
    EXPECT_EQ(m.TW1stBred, 0); // Guernsey has no puberty factor
}

TEST(TargetWeights, GainsWithoutTimeOrIntervalAreZeroNotEarlierValues)
{
    ModelState m;
    AnimalGroupClass g = GroupA(10, 300, 0);
    RunTargets(m, g);
    ASSERT_GT(m.ADG1stCalf, 0);

    // No calving interval: no calving gains. Exactly at breeding age and on
    // the day of calving: no time left, no gain, and no division by zero.
    g.CalvingInterval = 0;
    g.Age = m.Age1stBred;
    g.DaysPregnant = 280;
    RunTargets(m, g);
    EXPECT_EQ(m.ADG1stCalf, 0);
    EXPECT_EQ(m.ADG2ndCalf, 0);
    EXPECT_EQ(m.ADG3rdCalf, 0);
    EXPECT_EQ(m.ADGPreBred, 0);
    EXPECT_EQ(m.ADG1stBred, 0);

    // An unknown breeding system has no puberty factor.
    g.BreedingSystem = "Composite";
    RunTargets(m, g);
    EXPECT_EQ(m.TPWBreedFact, 0);
    EXPECT_EQ(m.TW1stBred, 0);
}

} // namespace
} // namespace zorv
