// The Mgt/Environment tab without widgets: the additive and activity lists,
// the texts in both unit systems, the activity entries' values, and what a
// store writes.
#include "input_display.h"
#include "screens/groups/management_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv::testing {
namespace {

using Texts = std::vector<std::string>;

// Builds a group with fixed weather and activity values for the view tests; by default it is a
// lactating dairy cow of the dairy breed type.
AnimalGroupClass Herd(const char* animalType = "Lactating Dairy Cow", const char* breedType = "Dairy")
{
    AnimalGroupClass g;
    g.AnimalType = animalType;
    g.BreedType = breedType;
    // The additive starts as "Ionophore" so each case shows whether the fill keeps it or resets it
    // to "None".
    g.Additive = "Ionophore";
    g.WindSpeed = 10;
    g.PrevTemp = 15.56f;
    g.Temp = 20;
    g.MinNightTemp = 10;
    g.PrevRH = 62.5f;
    g.RH = 40;
    g.HoursOfSunlight = 6;
    g.HairDepth = 2.54f;
    g.MudDepth = 0;
    g.Hide = "Thin";
    g.HairCoat = "No Mud";
    g.HeatStress = "None";
    g.Activity = "Large Free-Stalls, Close Parlor";
    g.TimeStanding = 15;
    g.BodyPositionChanges = 9;
    g.FlatDistanceWalked = 500;
    g.SlopedDistanceWalked = 1;
    return g;
}

TEST(ManagementInputs, TheAdditiveListByAnimalType)
{
    // Each case gives an animal type, whether the ionophore option is on, the list the fill must
    // offer, and the additive the group holds afterwards.
    const struct {
        const char* type;
        bool ionoForAll;
        Texts additives;
        const char* additive; // the group's afterwards
    } cases[] = {
        {"Growing/Finishing", false, {"None", "Ionophore", "Implant", "Implant + Ionophore"}, "Ionophore"},
        {"Replacement Heifer", false, {"None", "Ionophore"}, "Ionophore"},
        {"Lactating Dairy Cow", true, {"None", "Ionophore"}, "Ionophore"},
        {"Lactating Dairy Cow", false, {"None"}, "None"},
        {"Dry Cow", false, {"None"}, "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.ionoForAll ? " for all" : ""));
        AnimalGroupClass g = Herd(c.type);
        // The group is passed as a modifiable object because the fill can write to it: an additive
        // the list does not offer is replaced there.
        const ManagementView view = FillManagement(g, Metric(), c.ionoForAll);
        EXPECT_EQ(view.additive.items, c.additives);
        EXPECT_EQ(view.additive.text, c.additive);
        // For example, a dry cow is offered only "None", so her "Ionophore" becomes "None" in the
        // group itself, not only in the view.
        EXPECT_EQ(g.Additive, c.additive);
    }
}

TEST(ManagementInputs, TheActivityListAndTheEntryOfTheGroup)
{
    // Among these cases, only "Lactating Dairy Cow" gets the dairy list. An activity from the
    // other list shows by its position: "Large Free-Stalls, Close Parlor" shows as "Dry Lot,
    // 50-100 sq.ft/hd" in the beef list. An unknown text shows the first entry.
    const struct {
        const char* type;
        const char* breedType;
        const char* activity;
        bool dairyList;
        const char* shown;
    } cases[] = {
        {"Lactating Dairy Cow", "Dairy", "Confinement Barn", true, "Tie-Stall Barns"},
        {"Dry Cow", "Beef", "Large Free-Stalls, Close Parlor", false, "Dry Lot, 50-100 sq.ft/hd"},
        {"Growing/Finishing", "Dairy", "Dry Lots", false, "Dry Lot, > 200 sq.ft/hd"},
        {"Lactating Dairy Cow", "Dairy", "On the moon", true, "Tie-Stall Barns"},
        {"Lactating Beef Cow", "Beef x Dairy", "Continuous Grazing", false, "Continuous Grazing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activity);
        AnimalGroupClass g = Herd(c.type, c.breedType);
        g.Activity = c.activity;
        const ManagementView view = FillManagement(g, Metric(), false);
        EXPECT_EQ(view.activity.items.front(), c.dairyList ? "Tie-Stall Barns" : "Confinement Barn");
        EXPECT_EQ(view.activity.text, c.shown);
        // The stored values show, not the entry's typical ones.
        EXPECT_EQ(view.timeStanding, " 15 hours");
        EXPECT_EQ(view.bodyPositionChanges, " 9  per day");
        EXPECT_EQ(view.flatDistance, "500 m");
        EXPECT_EQ(view.slopedDistance, "1 m");
    }
}

TEST(ManagementInputs, TextsInBothUnitSystems)
{
    // 10 kph × 0.62137 = 6.2 mph; 2.54 cm × 0.3937 = 1.00 in; 500 m ×
    // 3.280839 = 1640 ft; 15.56 °C = 60.0 °F, 20 °C = 68.0 °F.
    AnimalGroupClass g = Herd();
    ManagementView view = FillManagement(g, English(), false);
    EXPECT_EQ(view.windSpeed, "6.2 mph");
    EXPECT_EQ(view.hairDepth, "1.00 in");
    EXPECT_EQ(view.mudDepth, "0.00 in");
    EXPECT_EQ(view.flatDistance, "1640 ft");
    EXPECT_EQ(view.prevTemp, "60.0 \u00B0F");
    EXPECT_EQ(view.temp, "68.0 \u00B0F");
    // 10 °C shows as 10 × 9 / 5 + 32 = 50.0 °F.
    EXPECT_EQ(view.minNightTemp, "50.0 \u00B0F");
    // Plain texts keep the point whatever the decimal comma; formatted ones
    // take it.
    g.WindSpeed = 12.5f;
    // Metric units with the decimal comma on.
    view = FillManagement(g, Metric(true), false);
    // The relative humidity and hours of sunlight keep the point even here; only the formatted
    // values use the comma.
    EXPECT_EQ(view.prevRH, " 62.5 (%)");
    EXPECT_EQ(view.rh, " 40 (%)");
    EXPECT_EQ(view.hoursOfSunlight, " 6 hours");
    EXPECT_EQ(view.windSpeed, "12,5 kph");
    EXPECT_EQ(view.hairDepth, "2,54 cm");
}

TEST(ManagementInputs, AnActivityEntryBringsItsTypicalValues)
{
    // The argument is the entry's index in the list, paired with the unit display; the texts are
    // that entry's typical values.
    ActivityTexts texts = ActivityChoiceTexts(2, Metric()); // "Large Free-Stalls, Close Parlor"
    EXPECT_EQ(texts.timeStanding, " 15 hours");
    EXPECT_EQ(texts.bodyPositionChanges, " 9  per day");
    EXPECT_EQ(texts.flatDistance, " 1000 m");
    EXPECT_EQ(texts.slopedDistance, " 1 m");
    // In feet, rounded: 1000 m is 3281 ft, 1 m is 3 ft; 500 m 1640, 1500 m
    // 4921, 2000 m 6562.
    texts = ActivityChoiceTexts(2, English());
    EXPECT_EQ(texts.flatDistance, " 3281 ft");
    EXPECT_EQ(texts.slopedDistance, " 3 ft");
    EXPECT_EQ(ActivityChoiceTexts(1, English()).flatDistance, " 1640 ft");
    EXPECT_EQ(ActivityChoiceTexts(3, English()).flatDistance, " 4921 ft");
    EXPECT_EQ(ActivityChoiceTexts(6, English()).flatDistance, " 6562 ft");
    // An index of −1, with nothing picked, gives zeros for every value.
    texts = ActivityChoiceTexts(-1, Metric());
    EXPECT_EQ(texts.timeStanding, " 0 hours");
    EXPECT_EQ(texts.flatDistance, " 0 m");
}

// Gathers every field the management store can write, so that a single comparison checks all of
// them.
auto ManagementFields(const AnimalGroupClass& g)
{
    return std::make_tuple(g.Additive, g.AddedFat, g.WindSpeed, g.PrevTemp, g.PrevRH, g.Temp, g.RH,
                           g.HoursOfSunlight, g.StormExposure, g.HairDepth, g.Hide, g.HairCoat, g.MudDepth,
                           g.HeatStress, g.MinNightTemp, g.NightCooling, g.Activity, g.TimeStanding,
                           g.BodyPositionChanges, g.FlatDistanceWalked, g.SlopedDistanceWalked);
}

TEST(ManagementInputs, AStoreOfNothingChangedKeepsEveryDigit)
{
    AnimalGroupClass g = Herd();
    g.WindSpeed = 1.61f; // shows 1.6 kph, 1.0 mph
    g.PrevTemp = 15.56f;
    g.FlatDistanceWalked = 1000.4f;
    // Set to agree with 10 °C, so the night cooling derived by the store matches the group's
    // value.
    g.NightCooling = "Yes"; // 10 °C is below 20 °C
    for (bool metric : {true, false}) {
        AnimalGroupClass stored = g;
        // Only the list entries are copied from the group. The numeric entries keep their
        // defaults, and the store leaves those fields as they were, so 1.61 kph is not rounded
        // through the 1.6 or 1.0 shown.
        ManagementEntries untouched;
        untouched.additive = g.Additive;
        untouched.hide = g.Hide;
        untouched.hairCoat = g.HairCoat;
        untouched.cattlePanting = g.HeatStress;
        untouched.activity = g.Activity;
        StoreManagement(stored, untouched, metric);
        EXPECT_EQ(ManagementFields(stored), ManagementFields(g));
    }
}

TEST(ManagementInputs, StoringTypedValuesAndNightCooling)
{
    AnimalGroupClass g = Herd();
    ManagementEntries e;
    // Stored in English units, so each typed number is converted back to metric: 6.2 / 0.62137
    // gives 9.978 kph.
    e.windSpeed = 6.2f;   // mph: 6.2 / 0.62137 = 9.978 kph
    e.hairDepth = 1;      // in: 2.54 cm
    e.flatDistance = 1640; // ft: 499.87 m
    e.minNightTemp = 68;  // °F: 20 °C, no night cooling
    e.bodyPositionChanges = 8.5f;
    e.activity = "Dry Lots";
    e.addedFat = true;
    StoreManagement(g, e, false);
    EXPECT_NEAR(g.WindSpeed, 9.978f, 5e-4f);
    EXPECT_NEAR(g.HairDepth, 2.54f, 5e-4f);
    EXPECT_NEAR(g.FlatDistanceWalked, 499.87f, 5e-3f);
    EXPECT_FLOAT_EQ(g.MinNightTemp, 20);
    EXPECT_EQ(g.NightCooling, "None");
    // 8.5 rounds to 8 and 9.5 to 10, so halves go to the even neighbour.
    EXPECT_EQ(g.BodyPositionChanges, 8); // halves to the even number
    EXPECT_EQ(g.Activity, "Dry Lots");
    EXPECT_TRUE(g.AddedFat);
    // The entries are reset, so only the night temperature and the position changes are typed for
    // the metric store.
    e = {};
    e.minNightTemp = 19.9f;
    e.bodyPositionChanges = 9.5f;
    StoreManagement(g, e, true);
    // 19.9 °C is below 20 °C, so night cooling becomes "Yes".
    EXPECT_EQ(g.NightCooling, "Yes");
    EXPECT_EQ(g.BodyPositionChanges, 10);
    // Exactly 20 °C gives "None": only a temperature strictly below 20 °C counts as night cooling.
    EXPECT_EQ(NightCoolingOf(20), std::string("None"));
}

} // namespace
} // namespace zorv::testing
