// The Description tab without widgets: what it shows for each animal type,
// the corrections a fill writes into the group, the weights on either basis
// in either unit system, and what a store writes.
#include "input_display.h"
#include "screens/groups/description_view.h"
#include "screens/groups/number_boxes_view.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

using Texts = std::vector<std::string>;

// A group read from a file with values that fit no type in particular.
AnimalGroupClass Loaded(const char* animalType, const char* sex, const char* breedType)
{
    // Every Description field gets a value that some type must correct or clear. Age 60 is above
    // the 30- and 48-month maxima of heifers and growing cattle, so the cap to the maximum shows.
    // The calving and pregnancy fields are nonzero, so clearing them shows.
    AnimalGroupClass g;
    g.AnimalType = animalType;
    g.Sex = sex;
    g.BreedType = breedType;
    g.Age = 60;
    g.SBW = 600;
    g.MW = 650;
    g.DaysPregnant = 120;
    g.DaysSinceCalving = 100;
    g.LactationNumber = 2;
    g.CalvingInterval = 12.5f;
    g.CBW = 43;
    g.AgeAtFirstCalving = 24;
    return g;
}

// Each row pairs the sex and breed type read from the file with what the fill shows and writes
// back. age is the age expected after the fill: Loaded's 60, capped at ageMaximum where that is
// lower.
struct DescriptionTypeCase {
    const char* type;
    const char* sex;       // as read
    const char* breedType; // as read
    Texts sexItems;
    const char* sexShown;
    Texts breedTypes;
    const char* breedTypeShown;
    float ageMaximum;
    float age;
    bool calvingCleared; // days since calving and lactation number 0
    bool pregnancyShown;
    bool calvingEnabled; // days since calving and lactation number
};

// For example, a Lactating Dairy Cow read as Heifer/Beef comes out as Cow/Dairy, since neither
// read text is in its lists. A Replacement Heifer has its 60 months cut to 30 and its calving
// fields zeroed. A growing Cow becomes a Heifer, while a growing Bull is kept.
const DescriptionTypeCase kDescriptionTypes[] = {
    {"Lactating Dairy Cow", "Heifer", "Beef", {"Cow"}, "Cow", {"Beef x Dairy", "Dairy"}, "Dairy", 150, 60, false,
     true, true},
    {"Lactating Beef Cow", "Heifer", "Dairy", {"Cow"}, "Cow", {"Beef", "Beef x Dairy"}, "Beef", 150, 60, false, true,
     true},
    {"Dry Cow", "Steer", "Beef", {"Cow"}, "Cow", {"Beef", "Beef x Dairy", "Dairy"}, "Beef", 150, 60, false, true,
     true},
    {"Replacement Heifer", "Cow", "Dairy", {"Heifer"}, "Heifer", {"Beef", "Beef x Dairy", "Dairy"}, "Dairy", 30, 30,
     true, true, false},
    {"Growing/Finishing", "Cow", "Dairy", {"Bull", "Steer", "Heifer"}, "Heifer", {"Beef", "Beef x Dairy", "Dairy"},
     "Dairy", 48, 48, false, false, true},
    {"Growing/Finishing", "Bull", "Beef", {"Bull", "Steer", "Heifer"}, "Bull", {"Beef", "Beef x Dairy", "Dairy"},
     "Beef", 48, 48, false, false, true},
};

// FillDescription writes its corrections into the group it is given, so the checks on g follow the
// view's texts.
TEST(DescriptionInputs, EachAnimalTypeAndTheCorrectionsItsFillWrites)
{
    for (const DescriptionTypeCase& c : kDescriptionTypes) {
        SCOPED_TRACE(std::string(c.type) + " " + c.sex);
        AnimalGroupClass g = Loaded(c.type, c.sex, c.breedType);
        // The basis and unit system do not affect the lists, limits and flags checked here, so one
        // display serves every row.
        const DescriptionView view = FillDescription(g, Metric(), WeightBasis::Shrunk);
        EXPECT_EQ(view.sex.items, c.sexItems);
        EXPECT_EQ(view.sex.text, c.sexShown);
        EXPECT_EQ(g.Sex, c.sexShown);
        EXPECT_EQ(view.breedType.items, c.breedTypes);
        EXPECT_EQ(g.BreedType, c.breedTypeShown);
        EXPECT_EQ(view.ageMaximum, c.ageMaximum);
        EXPECT_EQ(g.Age, c.age);
        EXPECT_EQ(g.DaysSinceCalving, c.calvingCleared ? 0 : 100);
        EXPECT_EQ(g.LactationNumber, c.calvingCleared ? 0 : 2);
        EXPECT_EQ(view.pregnancyShown, c.pregnancyShown);
        EXPECT_EQ(view.daysSinceCalvingEnabled, c.calvingEnabled);
        EXPECT_EQ(view.lactationNumberEnabled, c.calvingEnabled);
        EXPECT_TRUE(view.calvingIntervalEnabled);
        EXPECT_EQ(g.DaysPregnant, 120); // shown or not, the fill keeps it
    }
}

// The Holstein-sized weights make each unit system and basis give a different rounded text, and
// the fractional calf weight shows the lb rounding.
TEST(DescriptionInputs, TextsInBothUnitSystemsOnBothBases)
{
    AnimalGroupClass g = Loaded("Lactating Dairy Cow", "Cow", "Dairy");
    g.SBW = 589;
    g.MW = 601;
    g.Age = 47;
    // 589 × 2.20462 = 1298.52 lb; full: 589 / 0.96 = 613.54 kg, × 2.20462 =
    // 1352.63 lb; 601 / 0.96 = 626.04 kg; 43 kg of calf × 2.20462 = 94.80 lb.
    const struct {
        InputDisplay display;
        WeightBasis basis;
        const char* body;
        const char* mature;
        const char* cbw;
        const char* age;
    } cases[] = {
        {Metric(), WeightBasis::Shrunk, "589 kg", "601 kg", "43 kg", "47.00 months"},
        {Metric(), WeightBasis::Full, "614 kg", "626 kg", "43 kg", "47.00 months"},
        {English(), WeightBasis::Shrunk, "1299 lb", "1325 lb", "95 lb", "47.00 months"},
        {English(), WeightBasis::Full, "1353 lb", "1380 lb", "95 lb", "47.00 months"},
        {Metric(true), WeightBasis::Shrunk, "589 kg", "601 kg", "43 kg", "47,00 months"},
    };
    // The mature weight follows the body weight. In English units, 601 × 2.20462 = 1324.98 → 1325
    // lb, and on the full basis 626.04 × 2.20462 = 1380.2 → 1380 lb. The Metric(true) row keeps
    // the Metric numbers, but its age shows a comma as the decimal separator.
    for (const auto& c : cases) {
        const DescriptionView view = FillDescription(g, c.display, c.basis);
        EXPECT_EQ(view.bodyWeight, c.body);
        EXPECT_EQ(view.matureWeight, c.mature);
        EXPECT_EQ(view.expectedCBW, c.cbw);
        EXPECT_EQ(view.age, c.age);
    }
    // These texts do not depend on basis or units. Days show no decimals, the lactation number
    // shows one, and months show two.
    const DescriptionView view = FillDescription(g, Metric(), WeightBasis::Shrunk);
    EXPECT_EQ(view.daysPregnant, "120 days");
    EXPECT_EQ(view.daysSinceCalving, "100 days");
    EXPECT_EQ(view.lactationNumber, "2.0");
    EXPECT_EQ(view.calvingInterval, "12.50 months");
    EXPECT_EQ(view.ageAtFirstCalving, "24.00 months");
}

// For growing cattle, the caption is "Expected at " followed by the part of Grade ending in "%
// Body Fat", taken even from after a marbling score. A grade without one leaves the caption ending
// after "Expected at ". Other types show "Mature" and are not tall.
TEST(DescriptionInputs, TheMatureCaptionOfGrowingCattleNamesTheirGrade)
{
    const struct {
        const char* type;
        const char* grade;
        const char* caption;
        bool tall;
    } cases[] = {
        {"Growing/Finishing", "27% Body Fat", "Expected at 27% Body Fat", true},
        {"Growing/Finishing", "Small Marbling, 28% Body Fat", "Expected at 28% Body Fat", true},
        {"Growing/Finishing", "Replacement Heifer", "Expected at ", true},
        {"Dry Cow", "27% Body Fat", "Mature", false},
    };
    for (const auto& c : cases) {
        AnimalGroupClass g = Loaded(c.type, "Steer", "Beef");
        g.Grade = c.grade;
        const DescriptionView view = FillDescription(g, Metric(), WeightBasis::Shrunk);
        EXPECT_EQ(view.matureCaption, c.caption) << c.grade;
        EXPECT_EQ(view.matureCaptionTall, c.tall);
    }
}

// The switch reads the shown text and converts it to the other basis. The result is rounded to
// whole units, so a round trip can return the typed number: 601 → 626 → 601. English works the
// same way: 1299 / 0.96 = 1353.1 → 1353. Text that is not a number gives nullopt. Both weight
// boxes convert by the same rule.
TEST(DescriptionInputs, TheWeightSwitchConvertsATypedWeight)
{
    // 600 / 0.96 = 625; 601 / 0.96 = 626.04 → 626, and 626 × 0.96 = 600.96
    // → 601 again.
    EXPECT_EQ(SwitchedWeightText("600 kg", "txtBodyWeight", Metric(), WeightBasis::Full), "625 kg");
    EXPECT_EQ(SwitchedWeightText("625 kg", "txtBodyWeight", Metric(), WeightBasis::Shrunk), "600 kg");
    EXPECT_EQ(SwitchedWeightText("601 kg", "txtMW", Metric(), WeightBasis::Full), "626 kg");
    EXPECT_EQ(SwitchedWeightText("626 kg", "txtMW", Metric(), WeightBasis::Shrunk), "601 kg");
    EXPECT_EQ(SwitchedWeightText("1299 lb", "txtBodyWeight", English(), WeightBasis::Full), "1353 lb");
    EXPECT_EQ(SwitchedWeightText("heavy", "txtBodyWeight", Metric(), WeightBasis::Full), std::nullopt);
}

// Every input field of the Description tab, for comparing groups.
auto DescriptionFields(const AnimalGroupClass& g)
{
    // Tuples compare field by field, so one EXPECT_EQ covers all thirteen fields, and any
    // difference prints both whole tuples.
    return std::make_tuple(g.AnimalType, g.Sex, g.BreedType, g.Age, g.SBW, g.FBW, g.MW, g.DaysPregnant,
                           g.DaysSinceCalving, g.LactationNumber, g.CalvingInterval, g.CBW, g.AgeAtFirstCalving);
}

// A store with no typed entries must not round a stored value through its displayed text. In
// English units, 589.37 kg shows as 1299 lb, and reading that back would give 589.2172 kg.
TEST(DescriptionInputs, AStoreOfNothingChangedKeepsEveryDigit)
{
    AnimalGroupClass g = Loaded("Lactating Dairy Cow", "Cow", "Dairy");
    g.SBW = 589.37f; // shows 1299 lb; read back it would be 589.2172 kg
    g.FBW = 613.1f;  // not SBW / 0.96: the full weight follows SBW
    g.Age = 47.125f;
    AnimalGroupClass expected = g;
    // The store derives the full weight from SBW. 0.96 is a double literal, so the division
    // happens in double and is then narrowed to float, and the expectation does the same so the
    // floats match exactly.
    expected.FBW = static_cast<float>(589.37f / 0.96);
    // All four unit and basis combinations must leave the group the same.
    for (bool metric : {true, false}) {
        for (WeightBasis basis : {WeightBasis::Shrunk, WeightBasis::Full}) {
            AnimalGroupClass stored = g;
            DescriptionEntries untouched;
            untouched.sex = g.Sex; // the lists show the group's own texts
            untouched.breedType = g.BreedType;
            StoreDescription(stored, untouched, metric, basis);
            EXPECT_EQ(DescriptionFields(stored), DescriptionFields(expected));
        }
    }
}

// Entries hold numbers in the displayed units and on the displayed basis. Each block resets the
// group and the entries, so only its own fields are set.
TEST(DescriptionInputs, StoringTypedValues)
{
    const AnimalGroupClass cow = Loaded("Lactating Dairy Cow", "Cow", "Dairy");
    // English units, shrunk basis: 1299 lb × (1 / 2.20462) = 589.2172 kg.
    AnimalGroupClass g = cow;
    DescriptionEntries e;
    e.bodyWeight = 1299;
    StoreDescription(g, e, false, WeightBasis::Shrunk);
    EXPECT_FLOAT_EQ(g.SBW, 589.2172f);
    EXPECT_FLOAT_EQ(g.FBW, 589.2172f / 0.96f);
    EXPECT_EQ(g.MW, 650); // not typed
    // Full basis: 625 kg full is 600 kg shrunk; the mature weight too.
    g = cow;
    e = {};
    e.bodyWeight = 625;
    e.matureWeight = 625;
    // On the full basis, metric, both typed weights are multiplied by 0.96: 625 × 0.96 = 600 kg
    // shrunk for SBW and for MW. FBW keeps the typed 625.
    StoreDescription(g, e, true, WeightBasis::Full);
    EXPECT_EQ(g.FBW, 625);
    EXPECT_EQ(g.SBW, 600);
    EXPECT_EQ(g.MW, 600);
    // Days to the nearest whole, halves to the even one.
    g = cow;
    e = {};
    // Rounding half to even sends 12.5 to 12 and 13.5 to 14.
    e.daysPregnant = 12.5f;
    e.daysSinceCalving = 13.5f;
    e.expectedCBW = 95;
    e.sex = "Cow";
    e.breedType = "Beef x Dairy";
    StoreDescription(g, e, false, WeightBasis::Shrunk);
    EXPECT_EQ(g.DaysPregnant, 12);
    EXPECT_EQ(g.DaysSinceCalving, 14);
    // The calf weight typed in lb is stored in kg as 95 × (1 / 2.20462) ≈ 43.09.
    EXPECT_FLOAT_EQ(g.CBW, 95 * (1 / 2.20462f));
    EXPECT_EQ(g.BreedType, "Beef x Dairy");
}

// A Dry Cow group of steers or bulls, and a growing heifer, has all six pregnancy and calving
// fields zeroed by the store. The cow and the replacement heifer keep the values Loaded gave them,
// including a typed DaysPregnant of 200.
TEST(DescriptionInputs, BullsSteersAndGrowingCattleKeepNoPregnancyOrCalving)
{
    const struct {
        const char* type;
        const char* sex;
        bool cleared;
    } cases[] = {{"Dry Cow", "Steer", true},
                 {"Dry Cow", "Bull", true},
                 {"Growing/Finishing", "Heifer", true},
                 {"Dry Cow", "Cow", false},
                 {"Replacement Heifer", "Heifer", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.sex);
        AnimalGroupClass g = Loaded(c.type, c.sex, "Beef");
        DescriptionEntries e;
        e.daysPregnant = 200; // typed, or held by a hidden box
        StoreDescription(g, e, true, WeightBasis::Shrunk);
        EXPECT_EQ(g.DaysPregnant, c.cleared ? 0 : 200);
        EXPECT_EQ(g.DaysSinceCalving, c.cleared ? 0 : 100);
        EXPECT_EQ(g.LactationNumber, c.cleared ? 0 : 2);
        EXPECT_EQ(g.CalvingInterval, c.cleared ? 0 : 12.5f);
        EXPECT_EQ(g.CBW, c.cleared ? 0 : 43);
        EXPECT_EQ(g.AgeAtFirstCalving, c.cleared ? 0 : 24);
    }
}

TEST(DescriptionInputs, TheQuestionBeforeANewAnimalType)
{
    const MessageRequest question = ReplaceSettingsQuestion();
    EXPECT_EQ(question.text, "Selecting a new Animal Type will replace your current settings with defaults based on "
                             "the type you select.\rDo you wish to continue?");
    EXPECT_EQ(question.title, "Replace Current Settings?");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::OKCancel);
    // The checks cover every field the dialog is shown with, including which button is the
    // default.
    EXPECT_EQ(question.defaultButton, 1);
}

// The six fields that pregnancyShown shows or hides are boxes of this tab,
// each once.
TEST(DescriptionInputs, ThePregnancyBoxesAreTheTabsOwn)
{
    // A set drops duplicates, so a size of 6 means every name in kPregnancyBoxes is different.
    std::set<std::string> names;
    for (const char* name : kPregnancyBoxes) {
        EXPECT_EQ(FindInputBox(name).tab, GroupTab::Description) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 6u);
}

TEST(DescriptionInputs, ANewAnimalTypeBringsItsDefaults)
{
    // The values set on g here fall into two kinds. Name, the hay ration and the intake scalar are
    // outside the Description defaults and must survive. FBW 700 and CS9 7 must be replaced by
    // values derived from the heifer's defaults.
    AnimalGroupClass g = Loaded("Lactating Dairy Cow", "Cow", "Dairy");
    g.Name = "Cows";
    g.QtyFed.add("Hay", 5);
    g.IntakeScalar = 1.2f;
    g.FBW = 700;
    g.CS9 = 7;
    // ApplyAnimalType only sets the group; the view is filled afterwards to show what the new type
    // brought.
    ApplyAnimalType(g, "Replacement Heifer");
    EXPECT_EQ(g.AnimalType, "Replacement Heifer");
    const DescriptionView view = FillDescription(g, Metric(), WeightBasis::Shrunk);
    EXPECT_EQ(view.sex.items, Texts{"Heifer"});
    EXPECT_EQ(view.age, "17.00 months");
    EXPECT_EQ(view.ageMaximum, 30);
    EXPECT_EQ(view.bodyWeight, "500 kg");
    EXPECT_EQ(view.daysSinceCalving, "0 days");
    EXPECT_EQ(view.lactationNumber, "0.0");
    EXPECT_FALSE(view.daysSinceCalvingEnabled);
    EXPECT_TRUE(view.pregnancyShown);
    // What the defaults do not set stays.
    EXPECT_EQ(g.Name, "Cows");
    EXPECT_EQ(g.QtyFed.at("Hay"), 5);
    EXPECT_EQ(g.IntakeScalar, 1.2f);
    // The full weight and the beef-scale score are the heifer's, not the
    // cow's: 500 / 0.96 and (3 - 1) x 2 + 1.
    EXPECT_FLOAT_EQ(g.FBW, 500 / 0.96f);
    EXPECT_EQ(g.CS5, 3);
    EXPECT_EQ(g.CS9, 5);
}

} // namespace
} // namespace zorv::testing
