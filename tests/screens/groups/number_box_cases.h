// The numeric boxes of the Groups screen, one case per box in the table's
// order: units in each unit system, a value outside the range and the
// range message the box gives for it.
#pragma once

namespace zorv::testing {

// One row of expectations shared by the widget test and the table test. Both walk kBoxes in order
// and compare row i with InputBoxes()[i], so a row's position matters as much as its contents.
struct BoxCase {
    // Must equal the object name InputBoxes() gives at the same index. It is also the key passed
    // to FindInputBox and NumberBoxes::box, so a misspelt name fails the lookup rather than the
    // comparison.
    const char* name;
    // Checked against both the widget's units() and UnitsIn(box, true).units. An empty string
    // marks a box shown with no units, such as txtCS or txtLactationNumber.
    const char* metricUnits;
    // Matches metricUnits wherever the box keeps its units in both systems. For those boxes the
    // table test also requires the same minimum and maximum in both systems.
    const char* englishUnits;
    // Typed key by key into an emptied box, after which check() must refuse it and bring back the
    // empty text. Most rows go above the maximum, but txtRelativeMilkProduction's 0 falls below
    // its minimum of 1.
    const char* typed;          // a value outside the range
    // Compared whole with the last message shown. The figures in it are the box's range in that
    // unit system, so a changed range needs a changed message here.
    const char* metricMessage;  // what the box says of it
    // Its figures are the metric range converted. For example, 1 to 1500 kg × 2.20462 gives
    // 2.20462 to 3306.93 lb, and -30 to 40 °C gives -22 to 104 °F.
    const char* englishMessage;
};

// One row per box, in the table's order.
const BoxCase kBoxes[] = {
    {"txtBodyWeight", "kg", "lb", "5000", "Body Weight must be between 1 and 1500 kg.",
     "Body Weight must be between 2.20462 and 3306.93 lb."},
    {"txtMW", "kg", "lb", "5000", "Mature Weight must be between 0 and 1500 kg.",
     "Mature Weight must be between 0 and 3306.93 lb."},
    {"txtAge", "months", "months", "151", "Age must be between 0 and 150 months.",
     "Age must be between 0 and 150 months."},
    {"txtDaysPregnant", "days", "days", "301", "Days Pregnant must be between 0 and 300 days.",
     "Days Pregnant must be between 0 and 300 days."},
    {"txtDaysSinceCalving", "days", "days", "801", "Days Since Calving must be between 0 and 800 days.",
     "Days Since Calving must be between 0 and 800 days."},
    {"txtLactationNumber", "", "", "11", "Lactation Number must be between 0 and 10.",
     "Lactation Number must be between 0 and 10."},
    {"txtCalvingInterval", "months", "months", "101", "Calving Interval must be between 0 and 100 months.",
     "Calving Interval must be between 0 and 100 months."},
    {"txtExpectedCBW", "kg", "lb", "300", "Expected Calf Birth Weight must be between 0 and 100 kg.",
     "Expected Calf Birth Weight must be between 0 and 220.46 lb."},
    {"txtAgeAtFirstCalving", "months", "months", "101",
     "Age At First Calving must be between 0 and 100 months.",
     "Age At First Calving must be between 0 and 100 months."},
    {"txtMilkProduction", "kg/d", "lb/d", "331", "Milk Production must be between 0 and 150 kg/d.",
     "Milk Production must be between 0 and 330 lb/d."},
    {"txtRelativeMilkProduction", "", "", "0", "Milk Production must be between 1 and 9.",
     "Milk Production must be between 1 and 9."},
    {"txtMilkFat", "(%)", "(%)", "200", "Milk Fat must be between 0 and 15 (%).",
     "Milk Fat must be between 0 and 15 (%)."},
    {"txtMilkProtein", "(%)", "(%)", "150", "Milk Protein must be between 0 and 15 (%).",
     "Milk Protein must be between 0 and 15 (%)."},
    {"txtMilkPrice", "$/L", "$/cwt", "300", "Milk Price must be between 0 and 5 $/L.",
     "Milk Price must be between 0 and 226.8 $/cwt."},
    {"txtRollingHerdAverage", "kg/yr", "lb/yr", "600000", "Rolling Herd Average must be between 0 and 250000 kg/yr.",
     "Rolling Herd Average must be between 0 and 551155.7 lb/yr."},
    {"txtCS", "", "", "10", "Condition Score must be between 1 and 9.", "Condition Score must be between 1 and 9."},
    {"txtWindSpeed", "kph", "mph", "51", "Wind Speed must be between 0 and 50 kph.",
     "Wind Speed must be between 0 and 31.07 mph."},
    {"txtPrevTemp", "\u00B0C", "\u00B0F", "105", "Previous Temperature must be between -30 and 40 \u00B0C.",
     "Previous Temperature must be between -22 and 104 \u00B0F."},
    {"txtPrevRH", "", "", "100.1", "Previous Relative Humidity must be between 0 and 100.",
     "Previous Relative Humidity must be between 0 and 100."},
    {"txtTemp", "\u00B0C", "\u00B0F", "105", "Current Temperature must be between -30 and 40 \u00B0C.",
     "Current Temperature must be between -22 and 104 \u00B0F."},
    {"txtRH", "", "", "150", "Current Relative Humidity must be between 0 and 100.",
     "Current Relative Humidity must be between 0 and 100."},
    {"txtHoursOfSunlight", "", "", "19", "Hours Exposed to Sunlight must be between 0 and 18.",
     "Hours Exposed to Sunlight must be between 0 and 18."},
    {"txtHairDepth", "cm", "in", "101", "Hair Depth must be between 0 and 100 cm.",
     "Hair Depth must be between 0 and 39.37 in."},
    {"txtMudDepth", "cm", "in", "101", "Mud Depth must be between 0 and 100 cm.",
     "Mud Depth must be between 0 and 39.37 in."},
    {"txtMinNightTemp", "\u00B0C", "\u00B0F", "105", "Minimum Night Temperature must be between -30 and 40 \u00B0C.",
     "Minimum Night Temperature must be between -22 and 104 \u00B0F."},
    {"txtTimeStanding", "", "", "25", "Time Spent Standing must be between 0 and 24.",
     "Time Spent Standing must be between 0 and 24."},
    {"txtBodyPositionChanges", "", "", "101", "Number of Body Position Changes must be between 0 and 100.",
     "Number of Body Position Changes must be between 0 and 100."},
    {"txtFlatDistance", "m", "ft", "20000", "Flat Distance Walked must be between 0 and 5000 m.",
     "Flat Distance Walked must be between 0 and 16405 ft."},
    {"txtSlopedDistance", "m", "ft", "20000", "Sloped Distance Walked must be between 0 and 5000 m.",
     "Sloped Distance Walked must be between 0 and 16405 ft."},
    {"txtPredIntake", "kg/d", "lb/d", "331", "Observed DMI must be between 0 and 150 kg/d.",
     "Observed DMI must be between 0 and 330.69 lb/d."},
};

} // namespace zorv::testing
