// The Mgt/Environment tab through the main window: the additive list by
// animal type and option, the activity entries, the weather in both unit
// systems, and what the store derives.
#include "input_tabs_fixture.h"

namespace zorv::testing {
namespace {

using ManagementTabTest = InputTabsTest;

TEST_F(ManagementTabTest, TheAdditiveListFollowsTheTypeAndTheOption)
{
    startWith("five_types_level2.zsim");
    group("Dry Cows").Additive = "Ionophore";
    sim.CurrentGroupName = "Angus Steers";
    openGroups(2);
    EXPECT_EQ(items("cboAdditive"), (QStringList{"None", "Ionophore", "Implant", "Implant + Ionophore"}));
    screen().showItem("Holstein Heifers");
    EXPECT_EQ(items("cboAdditive"), (QStringList{"None", "Ionophore"}));
    // Without the option a cow is offered no ionophore, and her group's
    // additive becomes "None" as soon as she is shown.
    sim.IonoForAll = false;
    screen().showItem("Dry Cows");
    EXPECT_EQ(items("cboAdditive"), QStringList{"None"});
    EXPECT_EQ(group("Dry Cows").Additive, "None");
    sim.IonoForAll = true;
    screen().showItem("Holstein Cows");
    EXPECT_EQ(items("cboAdditive"), (QStringList{"None", "Ionophore"}));
    choose("cboAdditive", QStringLiteral("Ionophore"));
    control<QCheckBox>("chkAddedFat").click();
    storeTab();
    EXPECT_EQ(group("Holstein Cows").Additive, "Ionophore");
    EXPECT_TRUE(group("Holstein Cows").AddedFat);
}

TEST_F(ManagementTabTest, AnActivityPickedBringsItsValuesAFillShowsTheStoredOnes)
{
    openFiveTypes(2); // Holstein Cows: a dairy list, 15 h, 9, 1000 m, 1 m
    AnimalGroupClass& g = group("Holstein Cows");
    g.TimeStanding = 14.5f;
    screen().showItem("Dry Cows");
    screen().showItem("Holstein Cows");
    EXPECT_EQ(items("cboActivity").first(), QStringLiteral("Tie-Stall Barns"));
    EXPECT_EQ(list("cboActivity").currentText(), QStringLiteral("Large Free-Stalls, Close Parlor"));
    EXPECT_EQ(text("txtTimeStanding"), QStringLiteral(" 14.5 hours"));
    choose("cboActivity", QStringLiteral("Small Free-Stalls (< 200 Cows)"));
    EXPECT_EQ(text("txtTimeStanding"), QStringLiteral(" 12 hours"));
    EXPECT_EQ(text("txtBodyPositionChanges"), QStringLiteral(" 9  per day"));
    EXPECT_EQ(text("txtFlatDistance"), QStringLiteral(" 500 m"));
    EXPECT_EQ(text("txtSlopedDistance"), QStringLiteral(" 1 m"));
    storeTab();
    EXPECT_EQ(g.Activity, "Small Free-Stalls (< 200 Cows)");
    EXPECT_EQ(g.TimeStanding, 12);
    EXPECT_EQ(g.FlatDistanceWalked, 500);
    // In English units the distances come in feet: 1500 m is 4921 ft,
    // stored back as 4921 / 3.280839 = 1499.9 m.
    window->MoveTo("Units");
    choose("cboActivity", QStringLiteral("Dry Lots"));
    EXPECT_EQ(text("txtFlatDistance"), QStringLiteral(" 4921 ft"));
    EXPECT_EQ(text("txtSlopedDistance"), QStringLiteral(" 3 ft"));
    EXPECT_EQ(text("txtTimeStanding"), QStringLiteral(" 18 hours"));
    storeTab();
    EXPECT_NEAR(g.FlatDistanceWalked, 1499.9f, 0.1f);
    EXPECT_EQ(g.TimeStanding, 18);
    // A beef group gets the beef list; its activity shows by position, a
    // text in neither list ("Drylot") as the first entry.
    screen().showItem("Angus Steers");
    EXPECT_EQ(items("cboActivity").first(), QStringLiteral("Confinement Barn"));
    EXPECT_EQ(list("cboActivity").currentText(), QStringLiteral("Confinement Barn"));
    EXPECT_EQ(group("Angus Steers").Activity, "Drylot"); // not stored yet
    screen().showItem("Holstein Cows");
    EXPECT_EQ(group("Angus Steers").Activity, "Confinement Barn"); // stored as shown
    group("Angus Steers").Activity = "Large Free-Stalls, Close Parlor";
    screen().showItem("Angus Steers");
    EXPECT_EQ(list("cboActivity").currentText(), QStringLiteral("Dry Lot, 50-100 sq.ft/hd"));
}

TEST_F(ManagementTabTest, WeatherInBothUnitSystemsAndTheNightCooling)
{
    openFiveTypes(2);
    AnimalGroupClass& g = group("Holstein Cows"); // wind 1.61 kph, 15.56 °C, RH 40
    EXPECT_EQ(text("txtWindSpeed"), QStringLiteral("1.6 kph"));
    EXPECT_EQ(text("txtPrevTemp"), QStringLiteral("15.6 \u00B0C"));
    EXPECT_EQ(text("txtPrevRH"), QStringLiteral(" 40 (%)"));
    EXPECT_EQ(text("txtHairDepth"), QStringLiteral("0.64 cm"));
    window->MoveTo("Units");
    EXPECT_EQ(text("txtWindSpeed"), QStringLiteral("1.0 mph"));
    EXPECT_EQ(text("txtPrevTemp"), QStringLiteral("60.0 \u00B0F"));
    EXPECT_EQ(text("txtHairDepth"), QStringLiteral("0.25 in"));
    // 68 °F is 20 °C: no night cooling; 67 °F is below.
    typeInto(box("txtMinNightTemp"), QStringLiteral("68"));
    typeInto(box("txtWindSpeed"), QStringLiteral("6.2"));
    storeTab();
    EXPECT_FLOAT_EQ(g.MinNightTemp, 20);
    EXPECT_EQ(g.NightCooling, "None");
    EXPECT_NEAR(g.WindSpeed, 9.978f, 5e-4f);
    EXPECT_EQ(g.PrevTemp, 15.56f); // left alone: every digit kept
    typeInto(box("txtMinNightTemp"), QStringLiteral("67"));
    storeTab();
    EXPECT_EQ(g.NightCooling, "Yes");
    control<QCheckBox>("chkStormExposure").click();
    choose("cboHairCoat", QStringLiteral("Heavily Covered with Mud"));
    storeTab();
    EXPECT_TRUE(g.StormExposure);
    EXPECT_EQ(g.HairCoat, "Heavily Covered with Mud");
}

TEST_F(ManagementTabTest, ScreenshotOfTheManagementTab)
{
    openFiveTypes(2);
    window->resize(1150, 720);
    saveScreenshot("groups_management_tab.png");
    EXPECT_TRUE(shown("cboActivity"));
}

} // namespace
} // namespace zorv::testing
