// The units of the Groups screen: the display and storing factors, the
// temperature conversion, and the two in-place conversions of a group.
#include "screens/groups/input_units.h"

#include "ration_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

// Each case pairs a quantity with the factor it is shown by in English units; in metric units
// every quantity is shown and stored by a factor of 1.
struct FactorCase {
    InputQuantity quantity;
    float english;
};

// Temperature is not in this table because its conversion adds an offset besides a factor; the
// next test covers it.
const FactorCase kFactors[] = {
    {InputQuantity::None, 1.0f},         {InputQuantity::Mass, 2.20462f},  {InputQuantity::MilkPrice, 45.3592f},
    {InputQuantity::WindSpeed, 0.62137f}, {InputQuantity::Depth, 0.3937f}, {InputQuantity::Distance, 3.280839f},
};

TEST(InputUnits, DisplayAndStoringFactors)
{
    // Each quantity is checked in both unit systems, so a factor changed for one system alone
    // fails here.
    for (const FactorCase& c : kFactors) {
        EXPECT_EQ(DisplayFactor(c.quantity, true), 1.0f);
        EXPECT_EQ(StoringFactor(c.quantity, true), 1.0f);
        // For Mass, 1 kg shows as 2.20462 lb, so the display factor is 2.20462.
        EXPECT_EQ(DisplayFactor(c.quantity, false), c.english);
        // The storing factor is the reciprocal taken in single precision.
        EXPECT_EQ(StoringFactor(c.quantity, false), 1.0f / c.english);
    }
}

TEST(InputUnits, ShownAndStoredValues)
{
    // 589 kg shows 589 × 2.20462 = 1298.521 lb; the 1299 lb shown, stored
    // unchanged, is 1299 × 0.4535929 = 589.2172 kg.
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::Mass, false, 589), 1298.5212f);
    // Storing divides by the display factor: 1299 / 2.20462 gives 589.2172 kg.
    EXPECT_FLOAT_EQ(StoredValue(InputQuantity::Mass, false, 1299), 589.2172f);
    // In metric units the typed value is stored as it stands.
    EXPECT_EQ(StoredValue(InputQuantity::Mass, true, 1299), 1299);
    // 15.56 °C = 9 / 5 × 15.56 + 32 = 60.008 °F, and back.
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::Temperature, false, 15.56f), 60.008f);
    // The inverse of the Fahrenheit formula, (60.008 − 32) × 5 / 9, gives back 15.56 °C.
    EXPECT_FLOAT_EQ(StoredValue(InputQuantity::Temperature, false, 60.008f), 15.56f);
    EXPECT_EQ(ShownValue(InputQuantity::Temperature, true, -12.5f), -12.5f);
    // 1000 m = 3280.839 ft; 10 kph = 6.2137 mph; 0.31 $/L = 14.06135 $/cwt.
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::Distance, false, 1000), 3280.839f);
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::WindSpeed, false, 10), 6.2137f);
    EXPECT_FLOAT_EQ(ShownValue(InputQuantity::MilkPrice, false, 0.31f), 14.061352f);
}

// MetricToEnglish and EnglishToMetric rewrite the group's own fields, so a round trip must land
// back on the values it started from.
TEST(InputUnits, MetricToEnglishAndBack)
{
    RationFixture f;
    AnimalGroupClass& g = *f.group;
    g.SBW = 600;
    g.FBW = 625;
    g.CBW = 43;
    g.MW = 650;
    g.MilkProduction = 37.65f;
    g.RollingHerdAverage = 9979;
    g.TotalDMFed = 15;
    g.MilkPrice = 0.31f;
    g.WindSpeed = 1.61f;
    g.HairDepth = 0.64f;
    g.MudDepth = 2;
    g.FlatDistanceWalked = 1000;
    g.SlopedDistanceWalked = 1;
    g.PrevTemp = 15.56f;
    g.Temp = -10;
    g.MinNightTemp = 10;
    g.Age = 47;
    // A copy taken before the conversion; the round trip at the end compares against it.
    const AnimalGroupClass before = g;

    // The feeds collection is passed so that each feed's ration entry in QtyFed is converted too;
    // for example, 6 kg of "Corn (M)" becomes 13.22772 lb.
    MetricToEnglish(g, f.sim.FeedsCollection);
    // 600 × 2.20462 = 1322.772; 15 × 2.20462 = 33.0693; 5 kg of hay =
    // 11.0231 lb; 0.31 × 45.3592 = 14.06135; 1.61 × 0.62137 = 1.000406;
    // 0.64 × 0.3937 = 0.251968; 1000 × 3.280839; −10 °C = 14 °F.
    EXPECT_FLOAT_EQ(g.SBW, 1322.772f);
    EXPECT_FLOAT_EQ(g.FBW, 625 * 2.20462f);
    EXPECT_FLOAT_EQ(g.TotalDMFed, 33.0693f);
    EXPECT_FLOAT_EQ(g.QtyFed.at("Hay"), 11.0231f);
    EXPECT_FLOAT_EQ(g.QtyFed.at("Corn (M)"), 13.22772f);
    EXPECT_FLOAT_EQ(g.MilkPrice, 14.061352f);
    EXPECT_FLOAT_EQ(g.WindSpeed, 1.0004057f);
    EXPECT_FLOAT_EQ(g.HairDepth, 0.251968f);
    // 2 cm of mud × 0.3937 gives 0.7874 in.
    EXPECT_FLOAT_EQ(g.MudDepth, 0.7874f);
    EXPECT_FLOAT_EQ(g.FlatDistanceWalked, 3280.839f);
    EXPECT_FLOAT_EQ(g.PrevTemp, 60.008f);
    // −10 × 9 / 5 + 32 gives 14 °F.
    EXPECT_FLOAT_EQ(g.Temp, 14);
    EXPECT_EQ(g.MinNightTemp, 10); // not among the conversions
    EXPECT_EQ(g.Age, 47);

    EnglishToMetric(g, f.sim.FeedsCollection);
    // Going there and back multiplies by a float factor and then by its float reciprocal, so the
    // tolerance is relative, plus a small absolute part for values near zero.
    for (auto [after, original] : {std::pair{g.SBW, before.SBW}, {g.FBW, before.FBW}, {g.CBW, before.CBW},
                                   {g.MW, before.MW}, {g.MilkProduction, before.MilkProduction},
                                   {g.RollingHerdAverage, before.RollingHerdAverage},
                                   {g.TotalDMFed, before.TotalDMFed}, {g.MilkPrice, before.MilkPrice},
                                   {g.WindSpeed, before.WindSpeed}, {g.HairDepth, before.HairDepth},
                                   {g.MudDepth, before.MudDepth}, {g.FlatDistanceWalked, before.FlatDistanceWalked},
                                   {g.SlopedDistanceWalked, before.SlopedDistanceWalked},
                                   {g.PrevTemp, before.PrevTemp}, {g.Temp, before.Temp},
                                   {g.QtyFed.at("Barley (M)"), before.QtyFed.at("Barley (M)")}})
        EXPECT_NEAR(after, original, std::abs(original) * 1e-6 + 1e-5);
}

TEST(InputUnits, AFeedWithoutARationEntryIsPassedOver)
{
    RationFixture f;
    // With the hay's ration entry removed, the conversion must neither add it back nor fail, and
    // the other feeds must still be converted (4 kg of barley becomes 8.81848 lb).
    f.group->QtyFed.remove("Hay");
    MetricToEnglish(*f.group, f.sim.FeedsCollection);
    EXPECT_FALSE(f.group->QtyFed.contains("Hay"));
    EXPECT_FLOAT_EQ(f.group->QtyFed.at("Barley (M)"), 4 * 2.20462f);
}

} // namespace
} // namespace zorv::testing
