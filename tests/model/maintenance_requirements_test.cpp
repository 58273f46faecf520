#include "model/breed_tables.h"
#include "model/model_procedures.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// A 400 kg (420 kg full) Angus steer, a year old, at score 5, fed 9 kg with an
// ionophore, a little mud on his lower body, outside at -5 deg C with a wind
// of 10 km/h after a month at 25 deg C. Diet: 22 Mcal ME, 2.4444 Mcal ME,
// 1.55 NEm and 0.95 NEg a kg; 2500 g of indigestible dry matter.
class MaintenanceRequirements : public ::testing::Test {
  protected:
    void SetUp() override
    {
        group.AnimalType = "Growing/Finishing";
        group.BreedType = "Beef";
        group.BreedingSystem = "Straightbred";
        group.Breed = "Angus";
        group.SBW = 400;
        group.FBW = 420;
        group.Age = 12;
        group.CS9 = 5;
        group.TimeStanding = 14;
        group.BodyPositionChanges = 6;
        group.FlatDistanceWalked = 500;
        group.SlopedDistanceWalked = 100;
        group.HairDepth = 1;
        group.Hide = "Average";
        group.HairCoat = "Some Mud on Lower Body";
        group.HeatStress = "None";
        group.HoursOfSunlight = 10;
        group.Additive = "Ionophore";
        group.TotalDMFed = 9;
        environment = {10, 25, -5, 70, 60}; // wind, previous and current temperature and humidity
        m.TotalIDM = 2500;
        m.MEI = 22;
        m.TotalMEConc = 2.4444f;
        m.TotalNEmConc = 1.55f;
        m.TotalNEgConc = 0.95f;
    }

    void Run(bool computeOnly = false)
    {
        m.ModelResults.clear();
        ComputeMaintenanceRequirements(m, group, FeedCollection{}, environment, computeOnly);
    }

    ModelState m;
    AnimalGroupClass group;
    ModelEnvironment environment;
};

TEST_F(MaintenanceRequirements, SteerInTheCold)
{
    Run();
    // MP: 2.75 x 400^0.5 / 0.67 = 82.0896, 0.2 x 400^0.6 / 0.67 = 10.8690, 0.09 x 2500 = 225.
    EXPECT_FLOAT_EQ(m.UPA, 82.089554f);
    EXPECT_FLOAT_EQ(m.SPA, 10.86904f);
    EXPECT_FLOAT_EQ(m.FPN, 225);
    EXPECT_FLOAT_EQ(m.MPMaint, 317.95859f);
    // Angus 0.07, a growing beef animal at score 5: x 1.0 x 1.
    EXPECT_FLOAT_EQ(m.DryNEmMult, 0.07f);
    EXPECT_FLOAT_EQ(m.LactNEmMult, 0.084f);
    EXPECT_FLOAT_EQ(m.a1, 0.07f);
    // Last month's 25 deg C at 70 % humidity, wind 2.7778 m/s, 10 h of sun: index 31.1328;
    // a2 = (88.426 - 0.785 x 31.1328 + 0.0116 x 31.1328^2 - 77) / 1000 = -0.00177.
    EXPECT_FLOAT_EQ(m.TpAdj, 31.132788f);
    EXPECT_FLOAT_EQ(m.a2, -0.0017699329f);
    // Activity: 14 x 0.1 x 420 + 6 x 0.062 x 420 + 0.5 x 0.621 x 420 + 0.1 x 6.69 x 420 kcal.
    EXPECT_FLOAT_EQ(m.STAND, 588);
    EXPECT_FLOAT_EQ(m.PSCHANGE, 156.24f);
    EXPECT_FLOAT_EQ(m.FLATDISTANCE, 130.41f);
    EXPECT_FLOAT_EQ(m.SLOPEDDISTANCE, 280.98001f);
    EXPECT_FLOAT_EQ(m.ACT, 1.15563f);
    // 400^0.75 x (0.07 - 0.00177) + 1.15563 = 7.25831 Mcal.
    EXPECT_FLOAT_EQ(m.NEm_NS, 7.2583127f);
    // Ionophore without added fat: 1.12. 7.25831 / (1.55 x 1.12) = 4.18106 kg; left for
    // gain (9 - 4.18106) x 0.95 = 4.5780 Mcal.
    EXPECT_FLOAT_EQ(m.NEmAdditive, 1.12f);
    EXPECT_FLOAT_EQ(m.Im_NS, 4.181056f);
    EXPECT_FLOAT_EQ(m.NEFP, 4.5779967f);
    // Surface 0.09 x 400^0.67 = 4.98451 m2; heat (22 - 4.5780) / 4.98451 = 3.49523.
    EXPECT_FLOAT_EQ(m.SA, 4.9845128f);
    EXPECT_FLOAT_EQ(m.HE, 3.4952269f);
    // Insulation: (7.36 - 2.96 + 2.55) x 0.8 x 1 = 5.56 external, 365 days old: 5.25 + 3.75 = 9
    // in the tissue; lower critical 39 - 3.49523 x 0.85 x 14.56 = -4.25693 deg C.
    EXPECT_FLOAT_EQ(m.MudAdj, 0.8f);
    EXPECT_FLOAT_EQ(m.HideAdj, 1);
    EXPECT_FLOAT_EQ(m.EI, 5.56f);
    EXPECT_FLOAT_EQ(m.TI, 9);
    EXPECT_FLOAT_EQ(m.INSUL, 14.56f);
    EXPECT_FLOAT_EQ(m.LCT, -4.256926f);
    // Cold: (-4.25693 + 5) x 4.98451 / 14.56 = 0.254386 Mcal ME, x 1.55 / 2.4444 = 0.161307 NE.
    EXPECT_FLOAT_EQ(m.MEcs, 0.2543861f);
    EXPECT_FLOAT_EQ(m.km, 0.6341024f);
    EXPECT_FLOAT_EQ(m.NEmcs, 0.16130684f);
    EXPECT_FLOAT_EQ(m.CETI, 5.2350035f);
    EXPECT_FALSE(m.BosIndicus);
    EXPECT_EQ(m.NEmhs, 1);
    // (0.161307 + 7.258313) x 1 = 7.41962; 7.41962 / 1.736 = 4.27397 kg; no pregnancy;
    // RE (9 - 4.27397) x 0.95 = 4.48972; 7.41962 / 0.634102 = 11.70098.
    EXPECT_FLOAT_EQ(m.NEMaint, 7.4196196f);
    EXPECT_FLOAT_EQ(m.Im, 4.2739744f);
    EXPECT_EQ(m.Ip, 0);
    EXPECT_FLOAT_EQ(m.RE, 4.4897242f);
    EXPECT_FLOAT_EQ(m.MEm_WO_Urea, 11.700980f);
    // 41 keys; RE is the balances' to publish.
    EXPECT_EQ(m.ModelResults.size(), 41);
    EXPECT_FALSE(m.ModelResults.contains(ResultId::RE));
    EXPECT_TRUE(m.ModelResults.contains(ResultId::BosIndicus));

    Run(/*computeOnly=*/true);
    EXPECT_EQ(m.ModelResults.size(), 0);
}

TEST_F(MaintenanceRequirements, ProteinForMaintenanceByLevelAndSystem)
{
    group.SBW = 600;
    // Level 2: 2.75 x 600^0.5 / 0.67 = 100.54 g urinary protein.
    Run();
    EXPECT_NEAR(m.UPA, 100.54, 0.005);
    // Level 1, beef: 3.8 x 600^0.75, nothing by parts.
    m.LevelOneRun = true;
    Run();
    EXPECT_FLOAT_EQ(m.MPMaint, 460.67752f);
    EXPECT_EQ(m.UPA, 0);
    EXPECT_EQ(m.SPA, 0);
    EXPECT_EQ(m.FPN, 0);
    // Level 1, dairy: by parts.
    group.BreedType = "Dairy";
    Run();
    EXPECT_NEAR(m.UPA, 100.54, 0.005);
    // The beef system's equation on both levels.
    m.LevelOneRun = false;
    m.Settings.UseBeefNRC = true;
    Run();
    EXPECT_FLOAT_EQ(m.MPMaint, 460.67752f);
}

TEST_F(MaintenanceRequirements, BasalCoefficientByBreedTypeAnimalAndCondition)
{
    const struct {
        const char* animalType;
        const char* breedType;
        const char* system;
        float cs9;
        float a1;
    } cases[] = {
        {"Growing/Finishing", "Beef", "Straightbred", 5, 0.07f},
        {"Growing/Finishing", "Beef x Dairy", "Straightbred", 1, 0.07f * 0.8f * 1.034f},
        {"Replacement Heifer", "Dairy", "Straightbred", 9, 0.07f * 1.2f * 1.068f},
        {"Dry Cow", "Beef", "Straightbred", 9, 0.07f},              // whatever its condition
        {"Lactating Beef Cow", "Beef", "Straightbred", 5, 0.084f},  // the lactating table
        {"Lactating Dairy Cow", "Beef", "Straightbred", 3, 0.084f}, //
        {"Dry Cow", "Beef", "", 5, 0},                              // no breeding system
        {"Lactating Dairy Cow", "Beef", "4-Way Cross", 5, 0},       //
    };
    for (const auto& c : cases) {
        group.AnimalType = c.animalType;
        group.BreedType = c.breedType;
        group.BreedingSystem = c.system;
        group.CS9 = c.cs9;
        Run();
        EXPECT_FLOAT_EQ(m.a1, c.a1) << c.animalType << ", " << c.breedType << ", " << c.system;
    }
}

TEST_F(MaintenanceRequirements, BreedCoefficientsOfCrosses)
{
    // Angus x Holstein: (0.07 + 0.073) / 2 = 0.0715 and (0.084 + 0.073) / 2 = 0.0785.
    group.BreedingSystem = "2-Way Cross";
    group.DamBreed = "Holstein";
    group.SireBreed = "Angus";
    Run();
    EXPECT_FLOAT_EQ(m.DryNEmMult, 0.0715f);
    EXPECT_FLOAT_EQ(m.LactNEmMult, 0.0785f);
    // Simmental sire on a Brahman x Gelbvieh dam: (0.064 + 0.074) / 4 + 0.084 / 2 = 0.0765.
    group.BreedingSystem = "3-Way Cross";
    group.SireBreed = "Simmental";
    group.GranddamBreed = "Brahman";
    group.GrandsireBreed = "Gelbvieh";
    Run();
    EXPECT_FLOAT_EQ(m.DryNEmMult, 0.0765f);
    EXPECT_TRUE(m.BosIndicus);
}

TEST_F(MaintenanceRequirements, BreedTables)
{
    const struct {
        const char* breed;
        float dry, lactating;
        bool indicus;
    } cases[] = {
        {"Angus", 0.07f, 0.084f, false},
        {"Tarentaise", 0.07f, 0.084f, false},
        {"Ayrshire", 0.073f, 0.073f, false},
        {"Jersey", 0.073f, 0.073f, false},
        {"S. Gertudis", 0.067f, 0.08f, true},
        {"Braford", 0.067f, 0.08f, true},
        {"Nellore", 0.064f, 0.077f, true},
        {"Braunvieh", 0.084f, 0.084f, false},
        {"Gelbvieh", 0.074f, 0.089f, false},
        {"Aryshire", 0, 0, false},
        {"angus", 0, 0, false},
        {"", 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreedNEmCoefficient(c.breed), c.dry) << c.breed;
        EXPECT_EQ(BreedLactatingNEmCoefficient(c.breed), c.lactating) << c.breed;
        EXPECT_EQ(IsBosIndicusBreed(c.breed), c.indicus) << c.breed;
    }
}

TEST_F(MaintenanceRequirements, PreviousTemperatureOf20KeepsItsValue)
{
    environment.PrevTemp = 20;
    Run();
    // (88.426 - 15.7 + 4.64 - 77) / 1000.
    EXPECT_EQ(m.TpAdj, 20);
    EXPECT_FLOAT_EQ(m.a2, 0.000366f);
}

TEST_F(MaintenanceRequirements, MudAndHide)
{
    const struct {
        const char* hairCoat;
        float mud;
    } coats[] = {{"No Mud", 1},
                 {"Some Mud on Lower Body", 0.8f},
                 {"Mud on Lower Body and Sides", 0.5f},
                 {"Heavily Covered with Mud", 0.2f},
                 {"", 1.2f},
                 {"Dry and Clean", 1.2f}};
    for (const auto& c : coats) {
        group.HairCoat = c.hairCoat;
        Run();
        EXPECT_FLOAT_EQ(m.MudAdj, c.mud) << c.hairCoat;
    }
    // An unknown hide insulates as an average one, whatever an earlier run left.
    const struct {
        const char* hide;
        float factor;
    } hides[] = {{"Thin", 0.8f}, {"Thick", 1.2f}, {"Average", 1}, {"Thick", 1.2f}, {"", 1}, {"thin", 1}};
    for (const auto& h : hides) {
        group.Hide = h.hide;
        Run();
        EXPECT_FLOAT_EQ(m.HideAdj, h.factor) << h.hide;
    }
}

TEST_F(MaintenanceRequirements, TissueInsulationByAge)
{
    const struct {
        float months, cs9, ti;
    } cases[] = {
        {0.98f, 5, 2.5f},              // 29.8 days: 30
        {1, 5, 2.5f},                  // 30.4: 30
        {1.02f, 5, 6.5f},              // 31.0: 31
        {6.03f, 5, 6.5f},              // 183.3: 183
        {6.04f, 5, 5.1875f + 1.5625f}, // 183.6: 184
        {11.9f, 4, 5.1875f + 1.25f},   // 361.8: 362
        {12, 4, 5.25f + 3},            // 364.8: 365
    };
    for (const auto& c : cases) {
        group.Age = c.months;
        group.CS9 = c.cs9;
        Run();
        EXPECT_FLOAT_EQ(m.TI, c.ti) << c.months;
    }
}

TEST_F(MaintenanceRequirements, NoColdStressAtOrAboveTheLowerCriticalTemperature)
{
    environment.Temp = 0;
    Run();
    ASSERT_GE(environment.Temp, m.LCT);
    EXPECT_EQ(m.MEcs, 0);
    EXPECT_EQ(m.NEmcs, 0);
}

TEST_F(MaintenanceRequirements, AddedFatCancelsTheIonophore)
{
    group.AddedFat = true;
    Run();
    EXPECT_EQ(m.NEmAdditive, 1);
    group.AddedFat = false;
    group.Additive = "Implant + Ionophore";
    Run();
    EXPECT_FLOAT_EQ(m.NEmAdditive, 1.12f);
    group.Additive = "Implant";
    Run();
    EXPECT_EQ(m.NEmAdditive, 1);
}

TEST_F(MaintenanceRequirements, HeatStress)
{
    // Bos indicus (3-way cross with an indicus grandsire only), panting with open mouth.
    group.BreedingSystem = "3-Way Cross";
    group.SireBreed = "Angus";
    group.GranddamBreed = "Hereford";
    group.GrandsireBreed = "Brahman";
    group.HeatStress = "Open Mouth";
    const struct {
        const char* heatStress;
        float temp, factor;
    } indicus[] = {{"Open Mouth", 25, 1.18f},    {"Open Mouth", 20, 1.18f}, {"Open Mouth", 15, 1},
                   {"Rapid/Shallow", 25, 1.07f}, {"None", 25, 1},           {"Panting", 25, 1}};
    for (const auto& c : indicus) {
        group.HeatStress = c.heatStress;
        environment.Temp = c.temp;
        Run();
        EXPECT_TRUE(m.BosIndicus);
        EXPECT_FLOAT_EQ(m.NEmhs, c.factor) << c.heatStress << " at " << c.temp;
    }
    // Other cattle by the index: at 30 deg C, 60 % and 2.7778 m/s wind, 35.9217;
    // 1.09857 - 0.01343 x 35.9217 + 0.000457 x 35.9217^2 = 1.20584. 1 at 20 deg C and below.
    group.BreedingSystem = "Straightbred";
    const struct {
        float temp, factor;
    } others[] = {{30, 1.20584f}, {20, 1}, {10, 1}};
    for (const auto& c : others) {
        environment.Temp = c.temp;
        Run();
        EXPECT_FALSE(m.BosIndicus);
        EXPECT_FLOAT_EQ(m.NEmhs, c.factor) << c.temp;
    }
}

TEST_F(MaintenanceRequirements, PregnancyInTheRetainedEnergy)
{
    // 5 Mcal ME for pregnancy: Ip = 5 / 2.4444 = 2.04549 kg, and RE less 0.14 or 0.13 of it.
    m.MEPreg = 5;
    const struct {
        const char* breedType;
        std::int16_t days;
        double share;
    } cases[] = {{"Dairy", 200, 0.14}, {"Dairy", 190, 0.13}, {"Beef", 250, 0.13}};
    for (const auto& c : cases) {
        group.BreedType = c.breedType;
        group.DaysPregnant = c.days;
        Run();
        EXPECT_FLOAT_EQ(m.Ip, 5 / 2.4444f);
        EXPECT_FLOAT_EQ(m.RE, static_cast<float>((9.0 - m.Im - m.Ip) * 0.95f - 5 * c.share))
            << c.breedType << " " << c.days;
    }
}

TEST_F(MaintenanceRequirements, ShrunkWeightZeroBecomesOneAfterTheProtein)
{
    group.SBW = 0;
    Run();
    EXPECT_EQ(group.SBW, 1);
    EXPECT_EQ(m.UPA, 0);          // computed with 0
    EXPECT_FLOAT_EQ(m.SA, 0.09f); // with 1
}

TEST_F(MaintenanceRequirements, DietWithoutEnergyGuardsItsDivisions)
{
    m.TotalNEmConc = 0;
    m.TotalMEConc = 0;
    m.MEPreg = 3;
    Run();
    EXPECT_EQ(m.Im_NS, 0);
    EXPECT_EQ(m.Im, 0);
    EXPECT_EQ(m.Ip, 0);
    EXPECT_EQ(m.km, 0);
    EXPECT_EQ(m.MEm_WO_Urea, 0);
}

} // namespace
} // namespace zorv
