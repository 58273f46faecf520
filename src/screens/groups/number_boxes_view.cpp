/*
 * Holds the single static table of numeric boxes and the lookups into it. English ranges follow
 * from the metric ones: 1500 kg becomes 3306.93 lb, 100 cm becomes 39.37 in, 5000 m becomes 16405
 * ft, and -30 to 40 °C becomes -22 to 104 °F. Boxes with fixed units carry their units in the
 * metric entry and leave the English entry empty, and UnitsIn picks between the two. FindInputBox
 * searches the table by name, NumberBoxes builds widgets from its lines, and a name outside the
 * table is a ProgramError.
 */
#include "screens/groups/number_boxes_view.h"

#include "core/group_input_limits.h"
#include "core/program_error.h"

#include <string>

namespace zorv {
namespace {

// Builds a units entry for a box whose units do not follow the unit system; without a range it
// gets 0 and no maximum, though each Fixed call in the table supplies a range.
constexpr InputUnits Fixed(const char* units, InputRange range = {})
{
    return {units, range};
}

using Q = InputQuantity;
using T = GroupTab;

// clang-format off
const InputBox kInputBoxes[] = {
    // name, tab, field, message name, format, natural, quantity, follows units,
    // metric units and range, English units and range, cleared
    {"txtBodyWeight", T::Description, "SBW or FBW", "Body Weight", "", false, Q::Mass, true,
     {"kg", {1, 1500}}, {"lb", {2.20462f, 3306.93f}}, true},
    {"txtMW", T::Description, "MW", "Mature Weight", "", false, Q::Mass, true,
     {"kg", {0, 1500}}, {"lb", {0, 3306.93f}}, true},
    {"txtAge", T::Description, "Age", "Age", "0.00", false, Q::None, false,
     Fixed("months", {0, 150}), {}, true},
    {"txtDaysPregnant", T::Description, "DaysPregnant", "Days Pregnant", "", true, Q::None, false,
     Fixed("days", {0, 300}), {}, true},
    {"txtDaysSinceCalving", T::Description, "DaysSinceCalving", "Days Since Calving", "", true, Q::None, false,
     Fixed("days", {0, 800}), {}, true},
    {"txtLactationNumber", T::Description, "LactationNumber", "Lactation Number", "0.0", false, Q::None, false,
     Fixed("", {0, 10}), {}, true},
    {"txtCalvingInterval", T::Description, "CalvingInterval", "Calving Interval", "0.00", false, Q::None, false,
     Fixed("months", {0, kMostCalvingMonths}), {}, true},
    {"txtExpectedCBW", T::Description, "CBW", "Expected Calf Birth Weight", "", false, Q::Mass, true,
     {"kg", {0, 100}}, {"lb", {0, 220.46f}}, true},
    {"txtAgeAtFirstCalving", T::Description, "AgeAtFirstCalving", "Age At First Calving", "0.00", false, Q::None,
     false, Fixed("months", {0, kMostCalvingMonths}), {}, true},

    {"txtMilkProduction", T::Production, "MilkProduction", "Milk Production", "0.0", false, Q::Mass, true,
     {"kg/d", {0, 150}}, {"lb/d", {0, 330}}, true},
    {"txtRelativeMilkProduction", T::Production, "RelativeMilkProduction", "Milk Production", "0.0", false,
     Q::None, true, {"", {1, 9}}, {"", {1, 9}}, false},
    {"txtMilkFat", T::Production, "MilkFat", "Milk Fat", "0.00", false, Q::None, false,
     Fixed("(%)", {0, kMostMilkFatPercent}), {}, true},
    {"txtMilkProtein", T::Production, "MilkProtein", "Milk Protein", "0.00", false, Q::None, false,
     Fixed("(%)", {0, kMostMilkTrueProteinPercent}), {}, true},
    {"txtMilkPrice", T::Production, "MilkPrice", "Milk Price", "0.0000", false, Q::MilkPrice, true,
     {"$/L", {0, 5}}, {"$/cwt", {0, 226.8f}}, true},
    // Whole numbers without grouping: with the decimal comma a grouped
    // "9.979" would read back as nine.
    {"txtRollingHerdAverage", T::Production, "RollingHerdAverage", "Rolling Herd Average", "", false, Q::Mass, true,
     {"kg/yr", {0, 250000}}, {"lb/yr", {0, 551155.7f}}, true},
    {"txtCS", T::Production, "CS5 or CS9", "Condition Score", "0.00", false, Q::None, false,
     Fixed("", {1, 9}), {}, false},

    {"txtWindSpeed", T::Management, "WindSpeed", "Wind Speed", "0.0", false, Q::WindSpeed, true,
     {"kph", {0, 50}}, {"mph", {0, 31.07f}}, true},
    {"txtPrevTemp", T::Management, "PrevTemp", "Previous Temperature", "0.0", false, Q::Temperature, true,
     {"\u00B0C", {-30, 40}}, {"\u00B0F", {-22, 104}}, true},
    {"txtPrevRH", T::Management, "PrevRH", "Previous Relative Humidity", "0.0", false, Q::None, false,
     Fixed("", {0, kMostRelativeHumidity}), {}, true},
    {"txtTemp", T::Management, "Temp", "Current Temperature", "0.0", false, Q::Temperature, true,
     {"\u00B0C", {-30, 40}}, {"\u00B0F", {-22, 104}}, true},
    {"txtRH", T::Management, "RH", "Current Relative Humidity", "0.0", false, Q::None, false,
     Fixed("", {0, kMostRelativeHumidity}), {}, true},
    {"txtHoursOfSunlight", T::Management, "HoursOfSunlight", "Hours Exposed to Sunlight", "0.0", false, Q::None,
     false, Fixed("", {0, 18}), {}, true},
    {"txtHairDepth", T::Management, "HairDepth", "Hair Depth", "0.00", false, Q::Depth, true,
     {"cm", {0, 100}}, {"in", {0, 39.37f}}, true},
    {"txtMudDepth", T::Management, "MudDepth", "Mud Depth", "0.0", false, Q::Depth, true,
     {"cm", {0, 100}}, {"in", {0, 39.37f}}, true},
    {"txtMinNightTemp", T::Management, "MinNightTemp", "Minimum Night Temperature", "0.0", false, Q::Temperature,
     true, {"\u00B0C", {-30, 40}}, {"\u00B0F", {-22, 104}}, true},
    {"txtTimeStanding", T::Management, "TimeStanding", "Time Spent Standing", "", true, Q::None, false,
     Fixed("", {0, 24}), {}, true},
    {"txtBodyPositionChanges", T::Management, "BodyPositionChanges", "Number of Body Position Changes", "0.0",
     false, Q::None, false, Fixed("", {0, kMostBodyPositionChanges}), {}, true},
    {"txtFlatDistance", T::Management, "FlatDistanceWalked", "Flat Distance Walked", "", true, Q::Distance, true,
     {"m", {0, 5000}}, {"ft", {0, 16405}}, true},
    {"txtSlopedDistance", T::Management, "SlopedDistanceWalked", "Sloped Distance Walked", "", true, Q::Distance,
     true, {"m", {0, 5000}}, {"ft", {0, 16405}}, true},

    // Total Intake: filled and read by the ration grid, on the display basis.
    {"txtPredIntake", T::Ration, "PredIntake", "Observed DMI", "0.000", false, Q::Mass, true,
     {"kg/d", {0, 150}}, {"lb/d", {0, 330.69f}}, true},
};
// clang-format on

} // namespace

std::span<const InputBox> InputBoxes()
{
    // The span covers the whole table in table order, so callers see the boxes grouped by tab as
    // written.
    return kInputBoxes;
}

const InputBox& FindInputBox(std::string_view name)
{
    // Linear search by name, comparing as text; the first line whose name matches is returned.
    for (const InputBox& box : kInputBoxes) {
        if (name == box.name)
            return box;
    }
    // Thrown for any name not in the table, so a misspelt box name fails at the call that uses it.
    throw ProgramError(ErrorNumber::InvalidProcedureCall, "No numeric box named " + std::string(name));
}

const InputUnits& UnitsIn(const InputBox& box, bool metric)
{
    // Boxes that do not follow the unit system always get their metric entry, because their
    // English entry is empty with a null units text; a box that follows gets its English entry
    // only when metric is false.
    return metric || !box.followsUnitSystem ? box.metric : box.english;
}

} // namespace zorv
