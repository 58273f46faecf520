#include "model/model_procedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zorv {
namespace {

class DryMatterIntake : public ::testing::Test {
  protected:
    void SetUp() override
    {
        group.Breed = "Angus";
        group.BreedingSystem = "Straightbred";
        environment.Temp = 15;
        m.CETI = 30;
    }
    void Run(bool computeOnly = true)
    {
        m.ModelResults.clear();
        PredictDryMatterIntake(m, group, environment, computeOnly);
    }

    ModelState m;
    AnimalGroupClass group;
    ModelEnvironment environment;
};

// At 15 deg C: TEMP1 = 1.0433 - 0.066 + 0.0225 = 0.9998.
constexpr float kTemp1At15 = 0.9998f;

// An implanted Angus steer of 400 kg, 15 months, EQSBW 380 (BFAF 0.97), diet NEm 1.8:
// 400^0.75 x (0.2435 x 1.8 - 0.0466 x 3.24 - 0.0869) / 1.8 x 0.97 x 0.9998 = 9.658057 kg;
// an ionophore takes 4 % off: 9.271735.
TEST_F(DryMatterIntake, GrowingAndFinishingSteer)
{
    group.AnimalType = "Growing/Finishing";
    group.SBW = 400;
    group.Age = 15;
    group.Additive = "Implant";
    m.EQSBW = 380;
    m.TotalNEmConc = 1.8f;
    Run();
    EXPECT_FLOAT_EQ(m.BFAF, 0.97f);
    EXPECT_EQ(m.BI, 1);
    EXPECT_EQ(m.ADTV, 1);
    EXPECT_EQ(m.MUD, 1);
    EXPECT_FLOAT_EQ(m.TEMP1, kTemp1At15);
    EXPECT_FLOAT_EQ(m.PredDMI, 9.6580572f);

    group.Additive = "Implant + Ionophore";
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, 9.2717352f);

    // Not implanted: 0.94; a straightbred Holstein steer eats 8 % more.
    group.Additive = "None";
    group.Breed = "Holstein";
    Run();
    EXPECT_FLOAT_EQ(m.ADTV, 0.94f);
    EXPECT_FLOAT_EQ(m.BI, 1.08f);
    EXPECT_FLOAT_EQ(m.PredDMI, 9.6580572f * 0.94f * 1.08f);
}

TEST_F(DryMatterIntake, BodyFatFactorByEquivalentWeight)
{
    group.AnimalType = "Growing/Finishing";
    const struct {
        float eqsbw, bfaf;
    } cases[] = {{350, 1.0f},  {351, 0.97f}, {399, 0.97f},    {400, 0.90f}, {449, 0.90f},
                 {450, 0.82f}, {499, 0.82f}, {499.5f, 0.73f}, {600, 0.73f}};
    for (const auto& c : cases) {
        m.EQSBW = c.eqsbw;
        Run();
        EXPECT_FLOAT_EQ(m.BFAF, c.bfaf) << c.eqsbw;
    }
    group.AnimalType = "Replacement Heifer"; // the factor is for growing and finishing cattle only
    m.EQSBW = 600;
    Run();
    EXPECT_EQ(m.BFAF, 1);
}

TEST_F(DryMatterIntake, TemperatureFactor)
{
    const struct {
        float temp;
        bool storm;
        const char* nightCooling;
        float temp1;
    } cases[] = {
        {20, false, "None", 0.9953f},
        {-20, false, "None", 1.1713f},
        {-20.5f, false, "None", 1.16f},
        {12.9f, true, "None", 1.0f},
        {13, true, "None", 1.003f},
        {12.9f, false, "None", float(1.0433 - 0.0044 * 12.9f + 0.0001 * 12.9f * 12.9f)},
        // Above 20 deg C with CETI 30: (119.62 - 29.124) / 100 = 0.90496; night cooling
        // recovers three quarters of the depression: 0.90496 + 0.75 x 0.09504 = 0.97624.
        {25, false, "None", 0.90496f},
        {25, false, "Natural", 0.97624f},
    };
    for (const auto& c : cases) {
        environment.Temp = c.temp;
        group.StormExposure = c.storm;
        group.NightCooling = c.nightCooling;
        Run();
        EXPECT_FLOAT_EQ(m.TEMP1, c.temp1) << c.temp << " " << c.nightCooling;
    }
}

TEST_F(DryMatterIntake, LactationLag)
{
    group.DaysSinceCalving = 0;
    Run();
    EXPECT_NEAR(m.lag, 0.5256, 0.0001);
    group.DaysSinceCalving = 70;
    Run();
    EXPECT_NEAR(m.lag, 0.9799, 0.0001);
}

// A lactating dairy cow of 680 kg full weight, 35 kg of 3.5 % milk, 100 days in milk:
// lag = 1 - e^(-0.316 x (14.2857 + 2.36)) = 0.994805;
// (0.305 x 0.925 x 35 + 0.0185 x 680) x 0.9998 x 0.994805 = 22.33326.
// Traxler, diet NEm 1.6: 9.874375 + 680^0.75 x (0.23392 - 0.132352 - 0.0074) + 1.7 = 24.11401,
// without temperature, mud or lag.
TEST_F(DryMatterIntake, LactatingDairyCow)
{
    group.AnimalType = "Lactating Dairy Cow";
    group.FBW = 680;
    group.MilkProduction = 35;
    group.MilkFat = 3.5f;
    group.DaysSinceCalving = 100;
    group.MudDepth = 20; // the Traxler equation ignores it
    m.MilkYield = 35;
    m.TotalNEmConc = 1.6f;
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, 22.333256f * 0.8f);

    m.Settings.UseTraxler = true;
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, 24.114014f);

    // A Bos indicus group takes it from its second run on, with the setting off.
    m.Settings.UseTraxler = false;
    group.BosIndicus = true;
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, 24.114014f);
    // No milk addition at 15 kg of milk or less.
    group.MilkProduction = 15;
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, 24.114014f - 1.7f);
}

// A beef cow of 500 kg on day 259 of pregnancy, diet NEm 1.0 (divided by 0.95), 8 kg of milk:
// 500^0.75 x (0.04997 + 0.04631) / 0.95 x 0.9998 + 1.6 = 12.31404.
TEST_F(DryMatterIntake, LactatingBeefCow)
{
    group.AnimalType = "Lactating Beef Cow";
    group.SBW = 500;
    group.DaysPregnant = 259;
    m.MilkYield = 8;
    m.TotalNEmConc = 1.0f;
    Run();
    EXPECT_FLOAT_EQ(m.NEm_F, 1.0f);
    EXPECT_FLOAT_EQ(m.NEm_F_D, 0.95f);
    EXPECT_FLOAT_EQ(m.PredDMI, 12.314036f);
    group.DaysPregnant = 258; // c = 0.0384
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, float(std::pow(500.0, 0.75) * (0.04997 + 0.0384) / 0.95 * kTemp1At15 + 1.6));
}

// A dry cow of 650 kg on day 260: 650 x 0.02 x 0.9998 x 0.8 = 10.39792; on day 259 no cut.
// A heifer of 400 kg that stored a conceptus of 30 kg, 14 months, diet NEm 1.5, day 260:
// 370^0.75 x (0.36525 - 0.10485 - 0.0869) / 1.5 x 0.9998 x 0.8 = 7.804816.
TEST_F(DryMatterIntake, DryCowsAndHeifersLateInPregnancy)
{
    group.AnimalType = "Dry Cow";
    group.SBW = 650;
    group.DaysPregnant = 260;
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, 10.397921f);
    group.DaysPregnant = 259;
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, 650 * 0.02f * kTemp1At15);

    group.AnimalType = "Replacement Heifer";
    group.SBW = 400;
    group.CW = 30;
    group.Age = 14;
    group.DaysPregnant = 260;
    m.TotalNEmConc = 1.5f;
    Run();
    EXPECT_FLOAT_EQ(m.PredDMI, 7.8048158f);
}

TEST_F(DryMatterIntake, MudCutsIntake)
{
    group.AnimalType = "Dry Cow";
    group.SBW = 650;
    group.MudDepth = 30;
    Run();
    EXPECT_FLOAT_EQ(m.MUD, 0.7f);
    EXPECT_FLOAT_EQ(m.PredDMI, 650 * 0.02f * kTemp1At15 * 0.7f);
    group.MudDepth = 120; // not bounded
    Run();
    EXPECT_LT(m.PredDMI, 0);
}

TEST_F(DryMatterIntake, PublishesTheNineFactorsOnTheSecondPass)
{
    group.AnimalType = "Dry Cow";
    Run(true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    Run(false);
    EXPECT_EQ(m.ModelResults.size(), 9);
    EXPECT_TRUE(m.ModelResults.contains("PredDMI"));
    EXPECT_TRUE(m.ModelResults.contains("lag"));
}

} // namespace
} // namespace zorv
