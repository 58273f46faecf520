/*
 * Builds the table of the Groups screen's numeric boxes. Each row gives a box's tab, the field it
 * stands for, its display pattern, the quantity its units convert, its metric and English units
 * with ranges, and a binding: a getter and a setter on an AnimalGroupClass field. The templates
 * turn a pointer to a float or int16 member into that getter and setter at compile time, so a row
 * names its field once. InputBoxes hands out the whole table, FindInputBox finds a row by control
 * name, and UnitsIn picks a row's units for the unit system in force.
 */
#include "screens/groups/input_boxes.h"

#include "core/program_error.h"
#include "core/rounding.h"

#include <cstdint>
#include <string>

namespace zorv {
namespace {

// Each instantiation reads the one float member named by the template argument, so every Single
// row gets its own plain function pointer.
template <float AnimalGroupClass::*Field> float GetSingle(const AnimalGroupClass& g)
{
    return g.*Field;
}

template <float AnimalGroupClass::*Field> void SetSingle(AnimalGroupClass& g, float value)
{
    g.*Field = value;
}

// A whole-number field is widened to float so that its getter has the same signature as a Single
// field's getter.
template <std::int16_t AnimalGroupClass::*Field> float GetWhole(const AnimalGroupClass& g)
{
    return static_cast<float>(g.*Field);
}

// A whole-number field takes the nearest whole number (a half to the even
// one); a value beyond the field's range leaves it as it was.
template <std::int16_t AnimalGroupClass::*Field> void SetWhole(AnimalGroupClass& g, float value)
{
    // The rounding is done in double, and the range is checked before the cast: converting an
    // out-of-range floating value to int16 would be undefined.
    const double whole = RoundHalfEven(value);
    // Worked case: 40000.4 rounds to 40000, which is above INT16_MAX (32767), so the field keeps
    // its old value; 2.5 would store 2.
    if (whole >= INT16_MIN && whole <= INT16_MAX)
        g.*Field = static_cast<std::int16_t>(whole);
}

// Single carries the row's own display pattern; the suffix defaults to empty, so most rows give
// only a pattern.
template <float AnimalGroupClass::*Field>
constexpr InputBinding Single(const char* pattern, const char* suffix = "")
{
    return {&GetSingle<Field>, &SetSingle<Field>, pattern, suffix};
}

// A whole-number binding always uses the pattern "0", since its field can hold no fraction.
template <std::int16_t AnimalGroupClass::*Field> constexpr InputBinding Whole(const char* suffix = "")
{
    return {&GetWhole<Field>, &SetWhole<Field>, "0", suffix};
}

// The weight box shows the shrunk body weight until its tab offers the full
// one; the full weight follows from it (SBW = 0.96 × FBW).
void SetShrunkWeight(AnimalGroupClass& g, float sbw)
{
    // The body-weight row reads SBW through GetSingle but writes through this setter, so both
    // weights change together.
    g.SBW = sbw;
    // Worked case: a shrunk weight of 576 gives a full weight of 576 / 0.96 = 600, computed in
    // double and narrowed back to float.
    g.FBW = static_cast<float>(static_cast<double>(sbw) / 0.96);
}

// Rows whose values are read and written elsewhere (relative milk production, condition score,
// ration intake) carry null getter and setter, so a user of a binding has to test for null before
// calling it.
constexpr InputBinding kNoBinding{nullptr, nullptr, "", ""};

// Rows built with Fixed set followsUnitSystem to false, so UnitsIn always hands back these units
// and their English member, left as {}, is never picked.
constexpr InputUnits Fixed(const char* units, InputRange range = {})
{
    return {units, range};
}

using Q = InputQuantity;
using T = GroupTab;
using G = AnimalGroupClass;

// clang-format off
const InputBox kInputBoxes[] = {
    // name, tab, field, message name, format, natural, quantity, follows units,
    // metric units and range, English units and range, cleared, binding
    {"txtBodyWeight", T::Description, "SBW or FBW", "Body Weight", "", false, Q::Mass, true,
     {"kg", {1, 1500}}, {"lb", {2.20462f, 3306.93f}}, true, {&GetSingle<&G::SBW>, &SetShrunkWeight, "0", ""}},
    {"txtMW", T::Description, "MW", "Mature Weight", "", false, Q::Mass, true,
     {"kg", {0, 1500}}, {"lb", {0, 3306.93f}}, true, Single<&G::MW>("0")},
    {"txtAge", T::Description, "Age", "Age", "0.00", false, Q::None, false,
     Fixed("months", {0, 150}), {}, true, Single<&G::Age>("0.00")},
    {"txtDaysPregnant", T::Description, "DaysPregnant", "Days Pregnant", "", true, Q::None, false,
     Fixed("days", {0, 300}), {}, true, Whole<&G::DaysPregnant>()},
    {"txtDaysSinceCalving", T::Description, "DaysSinceCalving", "Days Since Calving", "", true, Q::None, false,
     Fixed("days", {0, 800}), {}, true, Whole<&G::DaysSinceCalving>()},
    {"txtLactationNumber", T::Description, "LactationNumber", "Lactation Number", "0.0", false, Q::None, false,
     Fixed("", {0, 10}), {}, true, Single<&G::LactationNumber>("0.0")},
    {"txtCalvingInterval", T::Description, "CalvingInterval", "Calving Interval", "0.00", false, Q::None, false,
     Fixed("months"), {}, true, Single<&G::CalvingInterval>("0.00")},
    {"txtExpectedCBW", T::Description, "CBW", "Expected Calf Birth Weight", "", false, Q::Mass, true,
     {"kg", {0, 100}}, {"lb", {0, 220.46f}}, true, Single<&G::CBW>("0")},
    {"txtAgeAtFirstCalving", T::Description, "AgeAtFirstCalving", "Age At First Calving", "0.00", false, Q::None,
     false, Fixed("months"), {}, true, Single<&G::AgeAtFirstCalving>("0.00")},

    {"txtMilkProduction", T::Production, "MilkProduction", "Milk Production", "0.0", false, Q::Mass, true,
     {"kg/d", {0, 150}}, {"lb/d", {0, 330}}, true, Single<&G::MilkProduction>("0.0")},
    {"txtRelativeMilkProduction", T::Production, "RelativeMilkProduction", "Milk Production", "0.0", false,
     Q::None, true, {"", {1, 9}}, {"", {1, 9}}, false, kNoBinding},
    {"txtMilkFat", T::Production, "MilkFat", "Milk Fat", "0.00", false, Q::None, false,
     Fixed("(%)"), {}, true, Single<&G::MilkFat>("0.00")},
    {"txtMilkProtein", T::Production, "MilkProtein", "Milk Protein", "0.00", false, Q::None, false,
     Fixed("(%)"), {}, true, Single<&G::MilkProtein>("0.00")},
    {"txtMilkPrice", T::Production, "MilkPrice", "Milk Price", "0.0000", false, Q::MilkPrice, true,
     {"$/L", {0, 5}}, {"$/cwt", {0, 226.8f}}, true, Single<&G::MilkPrice>("0.0000")},
    // Whole numbers without grouping: with the decimal comma a grouped
    // "9.979" would read back as nine.
    {"txtRollingHerdAverage", T::Production, "RollingHerdAverage", "Rolling Herd Average", "", false, Q::Mass, true,
     {"kg/yr", {0, 250000}}, {"lb/yr", {0, 551155.7f}}, true, Single<&G::RollingHerdAverage>("0")},
    {"txtCS", T::Production, "CS5 or CS9", "Condition Score", "0.00", false, Q::None, false,
     Fixed("", {1, 9}), {}, false, kNoBinding},

    {"txtWindSpeed", T::Management, "WindSpeed", "Wind Speed", "0.0", false, Q::WindSpeed, true,
     {"kph", {0, 50}}, {"mph", {0, 31.07f}}, true, Single<&G::WindSpeed>("0.0")},
    {"txtPrevTemp", T::Management, "PrevTemp", "Previous Temperature", "0.0", false, Q::Temperature, true,
     {"\u00B0C", {-30, 40}}, {"\u00B0F", {-22, 104}}, true, Single<&G::PrevTemp>("0.0")},
    {"txtPrevRH", T::Management, "PrevRH", "Previous Relative Humidity", "0.0", false, Q::None, false,
     Fixed(""), {}, true, Single<&G::PrevRH>("0.0", " (%)")},
    {"txtTemp", T::Management, "Temp", "Current Temperature", "0.0", false, Q::Temperature, true,
     {"\u00B0C", {-30, 40}}, {"\u00B0F", {-22, 104}}, true, Single<&G::Temp>("0.0")},
    {"txtRH", T::Management, "RH", "Current Relative Humidity", "0.0", false, Q::None, false,
     Fixed(""), {}, true, Single<&G::RH>("0.0", " (%)")},
    {"txtHoursOfSunlight", T::Management, "HoursOfSunlight", "Hours Exposed to Sunlight", "0.0", false, Q::None,
     false, Fixed("", {0, 18}), {}, true, Single<&G::HoursOfSunlight>("0.0", " hours")},
    {"txtHairDepth", T::Management, "HairDepth", "Hair Depth", "0.00", false, Q::Depth, true,
     {"cm", {0, 100}}, {"in", {0, 39.37f}}, true, Single<&G::HairDepth>("0.00")},
    {"txtMudDepth", T::Management, "MudDepth", "Mud Depth", "0.0", false, Q::Depth, true,
     {"cm", {0, 100}}, {"in", {0, 39.37f}}, true, Single<&G::MudDepth>("0.00")},
    {"txtMinNightTemp", T::Management, "MinNightTemp", "Minimum Night Temperature", "0.0", false, Q::Temperature,
     true, {"\u00B0C", {-30, 40}}, {"\u00B0F", {-22, 104}}, true, Single<&G::MinNightTemp>("0.0")},
    {"txtTimeStanding", T::Management, "TimeStanding", "Time Spent Standing", "", true, Q::None, false,
     Fixed("", {0, 24}), {}, true, Single<&G::TimeStanding>("0", " hours")},
    {"txtBodyPositionChanges", T::Management, "BodyPositionChanges", "Number of Body Position Changes", "0.0",
     false, Q::None, false, Fixed(""), {}, true, Whole<&G::BodyPositionChanges>("  per day")},
    {"txtFlatDistance", T::Management, "FlatDistanceWalked", "Flat Distance Walked", "", true, Q::Distance, true,
     {"m", {0, 5000}}, {"ft", {0, 16405}}, true, Single<&G::FlatDistanceWalked>("0")},
    {"txtSlopedDistance", T::Management, "SlopedDistanceWalked", "Sloped Distance Walked", "", true, Q::Distance,
     true, {"m", {0, 5000}}, {"ft", {0, 16405}}, true, Single<&G::SlopedDistanceWalked>("0")},

    // Total Intake: filled and read by the ration grid, on the display basis.
    {"txtPredIntake", T::Ration, "PredIntake", "Observed DMI", "0.000", false, Q::Mass, true,
     {"kg/d", {0, 150}}, {"lb/d", {0, 330.69f}}, true, kNoBinding},
};
// clang-format on

} // namespace

// The span views the static array itself, so it stays valid for the life of the program.
std::span<const InputBox> InputBoxes()
{
    return kInputBoxes;
}

// A linear scan in table order; the first row whose name matches is returned.
const InputBox& FindInputBox(std::string_view name)
{
    for (const InputBox& box : kInputBoxes) {
        // Comparing a string_view with the row's C string compares contents, not pointers.
        if (name == box.name)
            return box;
    }
    // An unknown name is a program error, not an empty result; the message carries the name that
    // was asked for.
    throw ProgramError(ErrorNumber::InvalidProcedureCall, "No numeric box named " + std::string(name));
}

// Only a row that follows the unit system can give English units: with metric false, txtMW gives
// "lb" and range 0 to 3306.93, while txtAge still gives "months".
const InputUnits& UnitsIn(const InputBox& box, bool metric)
{
    return metric || !box.followsUnitSystem ? box.metric : box.english;
}

} // namespace zorv
