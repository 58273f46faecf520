// The two in-place conversions of a group between the unit systems.
#include "screens/groups/group_unit_conversion_view.h"

#include "ration_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

// Every converted field gets a value whose conversion can be checked by hand. MinNightTemp and Age
// show which fields the conversion leaves alone.
TEST(GroupUnitConversion, MetricToEnglishAndBack)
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
    // This copy is the reference for the round trip back to metric.
    const AnimalGroupClass before = g;

    // The conversion happens in place. Ration quantities in QtyFed are converted through the feeds
    // collection. From the fixture's entries, Corn (M) at 6 kg gives 13.22772 lb, and PrevTemp
    // gives 15.56 × 1.8 + 32 = 60.008 °F. Mud depth uses the same 0.3937 factor as hair depth: 2 →
    // 0.7874.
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
    EXPECT_FLOAT_EQ(g.MudDepth, 0.7874f);
    EXPECT_FLOAT_EQ(g.FlatDistanceWalked, 3280.839f);
    EXPECT_FLOAT_EQ(g.PrevTemp, 60.008f);
    EXPECT_FLOAT_EQ(g.Temp, 14);
    EXPECT_EQ(g.MinNightTemp, 10); // not among the conversions
    EXPECT_EQ(g.Age, 47);

    EnglishToMetric(g, f.sim.FeedsCollection);
    // Converting there and back leaves float rounding. The tolerance is relative (1e-6) plus a
    // small absolute term, so it still has room where an original value is small, such as 1 or
    // −10.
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

// When a feed has no QtyFed entry, the conversion skips it instead of adding one. The other
// entries are still converted: Barley at 4 kg gives 4 × 2.20462 lb.
TEST(GroupUnitConversion, AFeedWithoutARationEntryIsPassedOver)
{
    RationFixture f;
    f.group->QtyFed.remove("Hay");
    MetricToEnglish(*f.group, f.sim.FeedsCollection);
    EXPECT_FALSE(f.group->QtyFed.contains("Hay"));
    EXPECT_FLOAT_EQ(f.group->QtyFed.at("Barley (M)"), 4 * 2.20462f);
}

} // namespace
} // namespace zorv::testing
