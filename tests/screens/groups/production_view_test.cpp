// The Production tab without widgets: what it shows for each animal type,
// the corrections a fill writes, the score scales and protein bases, the
// breed lists of each breeding system, the grade, what a store writes, and
// the milk estimate's text.
#include "input_display.h"
#include "screens/groups/production_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zorv::testing {
namespace {

AnimalGroupClass Cows(const char* animalType = "Lactating Dairy Cow", const char* breedType = "Dairy")
{
    AnimalGroupClass g;
    g.AnimalType = animalType;
    g.BreedType = breedType;
    g.MilkProduction = 37.65f;
    g.RollingHerdAverage = 9979;
    g.MilkFat = 3.9f;
    g.MilkProtein = 3;
    g.MilkPrice = 0.31f;
    g.RelativeMilkProduction = 5;
    g.CS5 = 3.25f;
    g.CS9 = 5.5f;
    g.BreedingSystem = "Straightbred";
    g.Breed = "Holstein";
    g.Grade = "28% Body Fat";
    g.LactationNumber = 4;
    g.DaysSinceCalving = 94;
    return g;
}

struct ProductionTypeCase {
    const char* type;
    bool herdAverage;        // shown; enabled for dairy cows only
    const char* milkCaption; // "" hidden
    bool milk;               // milk production shown
    bool relative;           // relative milk production shown
    bool estimateShown;
    bool milkInputsEnabled;  // herd average, milk, fat, protein, price, Estimate
    bool fatProteinPrice;    // shown
    bool grade;
};

const ProductionTypeCase kProductionTypes[] = {
    {"Lactating Dairy Cow", true, "Milk Production", true, false, true, true, true, false},
    {"Replacement Heifer", true, "Milk Production", true, false, true, false, true, false},
    {"Lactating Beef Cow", false, "Relative Milk Production\n(1 = Low, 9 = High)", false, true, false, false, false,
     false},
    {"Dry Cow", false, "", false, false, false, false, false, false},
    {"Growing/Finishing", false, "", false, false, false, false, false, true},
};

TEST(ProductionInputs, WhatEachAnimalTypeShows)
{
    for (const ProductionTypeCase& c : kProductionTypes) {
        SCOPED_TRACE(c.type);
        AnimalGroupClass g = Cows(c.type);
        const ProductionView view = FillProduction(g, Metric(), ProteinBasis::True);
        EXPECT_EQ(view.rollingHerdAverage.visible, c.herdAverage);
        EXPECT_EQ(view.rollingHerdAverage.enabled, c.milkInputsEnabled);
        EXPECT_EQ(view.milkCaptionShown, std::string(c.milkCaption) != "");
        if (view.milkCaptionShown) {
            EXPECT_EQ(view.milkCaption, c.milkCaption);
        }
        EXPECT_EQ(view.milkProduction.visible, c.milk);
        EXPECT_EQ(view.milkProduction.enabled, c.milkInputsEnabled);
        EXPECT_EQ(view.relativeMilkProduction.visible, c.relative);
        EXPECT_EQ(view.relativeMilkProduction.enabled, c.relative);
        EXPECT_EQ(view.estimateShown, c.estimateShown);
        EXPECT_EQ(view.estimateEnabled, c.milkInputsEnabled);
        for (const BoxView* box : {&view.milkFat, &view.milkProtein, &view.milkPrice}) {
            EXPECT_EQ(box->visible, c.fatProteinPrice);
            EXPECT_EQ(box->enabled, c.milkInputsEnabled);
        }
        EXPECT_EQ(view.gradeShown, c.grade);
    }
}

TEST(ProductionInputs, TheCorrectionsAFillWrites)
{
    // A heifer has no milk: the five milk fields become 0 and show 0.
    AnimalGroupClass heifer = Cows("Replacement Heifer");
    const ProductionView view = FillProduction(heifer, Metric(), ProteinBasis::True);
    EXPECT_EQ(heifer.MilkProduction, 0);
    EXPECT_EQ(heifer.RollingHerdAverage, 0);
    EXPECT_EQ(heifer.MilkFat, 0);
    EXPECT_EQ(heifer.MilkProtein, 0);
    EXPECT_EQ(heifer.MilkPrice, 0);
    EXPECT_EQ(view.milkProduction.text, "0.0 kg/d");
    EXPECT_EQ(view.milkFat.text, "0.00 (%)");
    // A relative milk production outside 1 to 9 becomes 5.
    for (float relative : {0.0f, 10.0f}) {
        AnimalGroupClass beef = Cows("Lactating Beef Cow", "Beef");
        beef.RelativeMilkProduction = relative;
        EXPECT_EQ(FillProduction(beef, Metric(), ProteinBasis::True).relativeMilkProduction.text, "5");
        EXPECT_EQ(beef.RelativeMilkProduction, 5);
    }
    // A growing group graded "Replacement Heifer" is graded at 28 % fat.
    AnimalGroupClass growing = Cows("Growing/Finishing", "Beef");
    growing.Grade = "Replacement Heifer";
    EXPECT_EQ(FillProduction(growing, Metric(), ProteinBasis::True).gradeIndex, 3);
    EXPECT_EQ(growing.Grade, "28% Body Fat");
}

TEST(ProductionInputs, TextsInBothUnitSystems)
{
    // 37.65 kg/d × 2.20462 = 83.0 lb/d; 9979 kg/yr × 2.20462 = 22,000 lb/yr;
    // 0.31 $/kg × 45.3592 = 14.0614 $/cwt.
    AnimalGroupClass g = Cows();
    ProductionView view = FillProduction(g, English(), ProteinBasis::True);
    EXPECT_EQ(view.milkProduction.text, "83.0 lb/d");
    EXPECT_EQ(view.rollingHerdAverage.text, "22000 lb/yr");
    EXPECT_EQ(view.milkPrice.text, "14.0614 $/cwt");
    EXPECT_EQ(view.milkFat.text, "3.90 (%)");
    EXPECT_EQ(view.milkProtein.text, "3.00 (%)");
    view = FillProduction(g, Metric(true), ProteinBasis::Crude);
    EXPECT_EQ(view.milkProduction.text, "37,7 kg/d");
    EXPECT_EQ(view.rollingHerdAverage.text, "9979 kg/yr");
    EXPECT_EQ(view.milkPrice.text, "0,3100 $/L");
    EXPECT_EQ(view.milkProtein.text, "3,23 (%)"); // 3 / 0.93 = 3.226
}

TEST(ProductionInputs, TheScoreScaleFollowsBreedAndType)
{
    const struct {
        const char* type;
        const char* breedType;
        ScoreScale scale;
        const char* shown;
    } cases[] = {
        {"Dry Cow", "Dairy", ScoreScale::Dairy, "3.25"},
        {"Lactating Dairy Cow", "Beef x Dairy", ScoreScale::Beef, "5.50"},
        {"Growing/Finishing", "Dairy", ScoreScale::Beef, "5.50"},
    };
    for (const auto& c : cases) {
        AnimalGroupClass g = Cows(c.type, c.breedType);
        const ProductionView view = FillProduction(g, Metric(), ProteinBasis::True);
        EXPECT_EQ(view.scale, c.scale) << c.type;
        EXPECT_EQ(view.score, c.shown) << c.type;
    }
}

TEST(ProductionInputs, ScaleAndProteinConversionsOnScreen)
{
    const NumberStyle style;
    // Dairy 3.25 → beef (3.25 - 1) × 2 + 1 = 5.5; beef 6 → dairy (6 - 1) / 2
    // + 1 = 3.5; true protein 3.00 → crude 3 / 0.93 = 3.226; crude 3.23 →
    // true 3.23 × 0.93 = 3.0039.
    EXPECT_EQ(SwitchedScoreText("3.25", ScoreScale::Beef, style), "5.5");
    EXPECT_EQ(SwitchedScoreText("6.00", ScoreScale::Dairy, style), "3.5");
    EXPECT_EQ(SwitchedProteinText("3.00 (%)", ProteinBasis::Crude, style), "3.23 (%)");
    EXPECT_EQ(SwitchedProteinText("3.23 (%)", ProteinBasis::True, style), "3.00 (%)");
    EXPECT_EQ(SwitchedScoreText("none", ScoreScale::Beef, style), std::nullopt);
    // A score left alone shows the group's own on either scale.
    EXPECT_EQ(ScoreText(3.25f, ScoreScale::Dairy, ScoreScale::Beef, style), "5.5");
    EXPECT_EQ(ScoreText(3.25f, ScoreScale::Dairy, ScoreScale::Dairy, style), "3.25");
    EXPECT_EQ(MilkProteinText(3, ProteinBasis::Crude, style), "3.23 (%)");
}

TEST(ProductionInputs, BreedListsOfEachBreedingSystem)
{
    AnimalGroupClass g = Cows();
    g.Breed = "Jersey";
    g.DamBreed = "";
    g.SireBreed = "Angus";
    BreedListsView view = SetUpBreedLists(g, "Straightbred");
    ASSERT_TRUE(view.known);
    EXPECT_EQ(view.lists[0].caption, "Breed");
    EXPECT_EQ(view.lists[0].breed, "Jersey");
    EXPECT_FALSE(view.lists[1].shown);
    EXPECT_FALSE(view.lists[2].shown);
    // An empty cross breed takes the group's breed, in the group at once.
    view = SetUpBreedLists(g, "2-Way Cross");
    EXPECT_EQ(view.lists[0].caption, "Dam Breed");
    EXPECT_EQ(view.lists[0].breed, "Jersey");
    EXPECT_EQ(g.DamBreed, "Jersey");
    EXPECT_EQ(view.lists[1].caption, "Sire Breed");
    EXPECT_EQ(view.lists[1].breed, "Angus");
    EXPECT_FALSE(view.lists[2].shown);
    view = SetUpBreedLists(g, "3-Way Cross");
    EXPECT_EQ(view.lists[0].caption, "Sire Breed");
    EXPECT_EQ(view.lists[1].caption, "Grandsire Breed");
    EXPECT_EQ(view.lists[2].caption, "Granddam Breed");
    EXPECT_EQ(g.GrandsireBreed, "Jersey");
    EXPECT_EQ(g.GranddamBreed, "Jersey");
    EXPECT_FALSE(SetUpBreedLists(g, "Rotational").known);
    EXPECT_EQ(kBreeds.size(), 29u);
    EXPECT_STREQ(kBreeds[22], "S. Gertudis");
}

// The row of the first list stays under every breeding system, the others
// only where the system has a breed for them; a system none of the three
// keeps the rows as they are.
TEST(ProductionInputs, WhichBreedListRowsStay)
{
    struct RowsCase {
        const char* system;
        std::array<bool, 3> rows;
    };
    const RowsCase cases[] = {
        {"Straightbred", {true, false, false}},
        {"2-Way Cross", {true, true, false}},
        {"3-Way Cross", {true, true, true}},
        {"Rotational", {false, false, false}},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.system);
        AnimalGroupClass g = Cows();
        const BreedListsView view = SetUpBreedLists(g, c.system);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(view.lists[i].rowShown, c.rows[i]) << i;
            EXPECT_EQ(view.lists[i].shown, c.rows[i]) << i;
        }
    }
}

TEST(ProductionInputs, TheScoreHeldOnEachScaleAndItsTop)
{
    const AnimalGroupClass g = Cows();
    EXPECT_EQ(ScoreOn(g, ScoreScale::Dairy), 3.25f);
    EXPECT_EQ(ScoreOn(g, ScoreScale::Beef), 5.5f);
    EXPECT_EQ(ScoreMaximum(ScoreScale::Dairy), 5);
    EXPECT_EQ(ScoreMaximum(ScoreScale::Beef), 9);
}

TEST(ProductionInputs, GradesShortOrAsTheListShowsThem)
{
    EXPECT_EQ(GradeIndex("22% Body Fat"), 0);
    EXPECT_EQ(GradeIndex("Slight Marbling, 27% Body Fat"), 2);
    EXPECT_EQ(GradeIndex("Small Marbling, 28% Body Fat"), 3);
    EXPECT_EQ(GradeIndex("Replacement Heifer"), std::nullopt);
    // A text outside the list shows its first entry.
    AnimalGroupClass g = Cows("Growing/Finishing", "Beef");
    g.Grade = "Prime";
    EXPECT_EQ(FillProduction(g, Metric(), ProteinBasis::True).gradeIndex, 0);
}

auto ProductionFields(const AnimalGroupClass& g)
{
    return std::make_tuple(g.MilkProduction, g.RelativeMilkProduction, g.MilkFat, g.MilkProtein, g.MilkPrice,
                           g.RollingHerdAverage, g.CS5, g.CS9, g.BreedingSystem, g.Breed, g.DamBreed, g.SireBreed,
                           g.GranddamBreed, g.GrandsireBreed, g.Grade);
}

TEST(ProductionInputs, AStoreOfNothingChangedKeepsEveryDigit)
{
    AnimalGroupClass g = Cows();
    g.MilkFat = 3.456f; // shows 3.46
    g.MilkPrice = 0.3133f;
    g.CS9 = 7; // not (CS5 - 1) × 2 + 1: it follows the CS5 shown
    g.Grade = kNoGrade;
    AnimalGroupClass expected = g;
    expected.CS9 = 5.5f; // (3.25 - 1) × 2 + 1
    for (bool metric : {true, false}) {
        for (ProteinBasis protein : {ProteinBasis::True, ProteinBasis::Crude}) {
            // The beef scale chosen without typing: the score shown is still
            // the group's CS5.
            for (ScoreScale chosen : {ScoreScale::Dairy, ScoreScale::Beef}) {
                AnimalGroupClass stored = g;
                ProductionEntries untouched;
                untouched.breedingSystem = g.BreedingSystem;
                untouched.breeds[0] = g.Breed;
                StoreProduction(stored, untouched, metric, chosen, protein);
                EXPECT_EQ(ProductionFields(stored), ProductionFields(expected));
            }
        }
    }
    // A beef group shows CS9: CS5 follows it.
    AnimalGroupClass beef = Cows("Lactating Beef Cow", "Beef");
    beef.CS5 = 1;
    StoreProduction(beef, ProductionEntries{}, true, ScoreScale::Beef, ProteinBasis::True);
    EXPECT_EQ(beef.CS9, 5.5f);
    EXPECT_EQ(beef.CS5, 3.25f); // (5.5 - 1) / 2 + 1
}

TEST(ProductionInputs, StoringTypedValues)
{
    AnimalGroupClass g = Cows();
    ProductionEntries e;
    e.milkProduction = 83;
    e.milkProtein = 3.23f;
    e.milkPrice = 14.0614f;
    e.rollingHerdAverage = 22000;
    e.score = 3.5f;
    e.breedingSystem = "2-Way Cross";
    e.breeds = {std::string("Jersey"), std::string("Holstein"), std::nullopt};
    StoreProduction(g, e, false, ScoreScale::Dairy, ProteinBasis::Crude);
    EXPECT_FLOAT_EQ(g.MilkProduction, 83 * (1 / 2.20462f));
    EXPECT_FLOAT_EQ(g.MilkProtein, 3.0039f); // crude 3.23 × 0.93
    EXPECT_FLOAT_EQ(g.MilkPrice, 14.0614f * (1 / 45.3592f));
    EXPECT_FLOAT_EQ(g.RollingHerdAverage, 22000 * (1 / 2.20462f));
    EXPECT_EQ(g.CS5, 3.5f);
    EXPECT_EQ(g.CS9, 6); // (3.5 - 1) × 2 + 1
    EXPECT_EQ(g.BreedingSystem, "2-Way Cross");
    EXPECT_EQ(g.DamBreed, "Jersey");
    EXPECT_EQ(g.SireBreed, "Holstein");
    EXPECT_EQ(g.Breed, "Holstein"); // a 2-way cross stores no straight breed
    EXPECT_EQ(g.Grade, kNoGrade);   // no grading offered
    // The beef scale stores CS9 and derives CS5; milk only for dairy cows,
    // relative milk only for beef cows; a growing group's grade by entry.
    AnimalGroupClass beef = Cows("Lactating Beef Cow", "Beef");
    e = {};
    e.score = 6;
    e.milkProduction = 20;
    e.relativeMilkProduction = 7;
    StoreProduction(beef, e, true, ScoreScale::Beef, ProteinBasis::True);
    EXPECT_EQ(beef.CS9, 6);
    EXPECT_EQ(beef.CS5, 3.5f);
    EXPECT_EQ(beef.MilkProduction, 37.65f);
    EXPECT_EQ(beef.RelativeMilkProduction, 7);
    AnimalGroupClass growing = Cows("Growing/Finishing", "Beef");
    e = {};
    e.gradeShown = true;
    e.grade = 2;
    e.relativeMilkProduction = 7;
    StoreProduction(growing, e, true, ScoreScale::Beef, ProteinBasis::True);
    EXPECT_EQ(growing.Grade, "27% Body Fat");
    EXPECT_EQ(growing.RelativeMilkProduction, 5);
}

// The estimate starts from the herd average: without a number in its box it
// is refused with a message; any number, 0 included, lets it run.
TEST(ProductionInputs, AnEstimateWithoutAHerdAverageIsRefused)
{
    const auto refusal = MilkEstimateRefusal(std::nullopt);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "Enter the Rolling Herd Average first: the estimate starts from it.");
    EXPECT_EQ(refusal->title, "Milk Production Estimate");
    EXPECT_EQ(refusal->icon, MessageIcon::Exclamation);
    EXPECT_EQ(refusal->buttons, MessageButtons::OK);
    for (double herdAverage : {0.0, 9979.0})
        EXPECT_FALSE(MilkEstimateRefusal(herdAverage)) << herdAverage;
}

TEST(ProductionInputs, TheMilkEstimateText)
{
    // The curve's worked cases (core/milk_estimate.h) in the box's units: a
    // fourth lactation at 22,000 lb/yr, 100 days in milk → 100.2 lb/d, or
    // 45.4 kg/d from 9979 kg/yr (Hlb 22,000).
    AnimalGroupClass g = Cows();
    g.LactationNumber = 4;
    g.DaysSinceCalving = 100;
    g.DaysPregnant = 0;
    EXPECT_EQ(MilkEstimateText(g, 22000, English()), "100.2 lb/d");
    EXPECT_EQ(MilkEstimateText(g, 9979, Metric()), "45.4 kg/d");
    EXPECT_EQ(MilkEstimateText(g, 9979, Metric(true)), "45,4 kg/d");
    // A first lactation of 1,000 lb/yr at 50 days gives -4.2 lb/d: shown 0.
    g.LactationNumber = 1.4f; // the curve takes 1
    g.DaysSinceCalving = 50;
    EXPECT_EQ(MilkEstimateText(g, 1000, English()), "0.0 lb/d");
}

} // namespace
} // namespace zorv::testing
