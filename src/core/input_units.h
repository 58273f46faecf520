// The units a group's inputs are shown in wherever they are edited. Every
// input is stored metric; with English units each quantity is shown times its
// display factor and what the user typed is stored times the storing factor,
// the reciprocal of the display factor taken once in single precision. Both
// factors are 1 with metric units. Temperatures go through degrees F.
#pragma once

namespace zorv {

enum class InputQuantity {
    None,        // no unit conversion (ages, percentages, counts)
    Mass,        // kg, kg/d, kg/yr ↔ lb, lb/d, lb/yr; quantities fed and Total Intake
    MilkPrice,   // $/L ↔ $/cwt
    WindSpeed,   // kph ↔ mph
    Depth,       // cm ↔ in (hair and mud)
    Distance,    // m ↔ ft (walking)
    Temperature, // °C ↔ °F
};

// The single-precision factor a stored value is multiplied by to be shown
// (1 with metric units). Temperatures have none: see ShownValue.
float DisplayFactor(InputQuantity quantity, bool metric);
// 1 / DisplayFactor, in single precision.
float StoringFactor(InputQuantity quantity, bool metric);

// A stored value as shown, and a shown value as stored.
float ShownValue(InputQuantity quantity, bool metric, float stored);
float StoredValue(InputQuantity quantity, bool metric, float shown);

} // namespace zorv
