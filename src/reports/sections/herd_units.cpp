/*
 * Maps the metric-or-English choice (or Mcal-or-MJ for energy) to a factor and a unit text for
 * each kind of figure. Metric mostly keeps factor 1, so the figure is shown as held.
 */
#include "reports/sections/herd_units.h"

#include "core/unit_factors.h"
#include "reports/section_frame.h"

namespace zorv {

// Factors are worked out in double precision (kPoundsPerKilogram) before
// they are held as Singles.

UnitFactor RateUnits(bool metric)
{
    return metric ? UnitFactor{1.0f, "kg/d"} : UnitFactor{kLbPerKg, "lb/d"};
}

UnitFactor BodyWeightUnits(bool metric)
{
    return metric ? UnitFactor{1.0f, "kg"} : UnitFactor{kLbPerKg, "lb"};
}

UnitFactor MilkCostUnits(bool metric)
{
    // 100 / kPoundsPerKilogram is the kilograms in a 100 lb hundredweight, about 45.36, so a price
    // per kg times it gives a price per cwt.
    return metric ? UnitFactor{kLitresPerKgMilk, "$/L"}
                  : UnitFactor{static_cast<float>(100 / kPoundsPerKilogram), "$/cwt"};
}

UnitFactor GainCostUnits(bool metric)
{
    return metric ? UnitFactor{1.0f, "$/kg"} : UnitFactor{static_cast<float>(1 / kPoundsPerKilogram), "$/lb"};
}

UnitFactor NutrientMassUnits(bool metric)
{
    return metric ? UnitFactor{1.0f, "kg/yr"} : UnitFactor{kLbPerKg, "lb/yr"};
}

UnitFactor TonsUnits(bool metric)
{
    // Kilograms become tons. Metric divides by 1000. English multiplies by pounds per kg and
    // divides by the 2000 lb of a short ton, about 0.0011 per kg.
    return metric ? UnitFactor{static_cast<float>(1 / 1000.0), "Metric Tons/yr"}
                  : UnitFactor{static_cast<float>(kPoundsPerKilogram / 2000), "Short Tons/yr"};
}

UnitFactor FeedTonsUnits(bool metric)
{
    // The figure is already in metric tons, so English uses 1000 kg × about 2.2046 lb/kg ÷ 2000,
    // about 1.102 short tons per metric ton.
    return metric ? UnitFactor{1.0f, "Metric Tons, As-Fed/yr"}
                  : UnitFactor{static_cast<float>(1000 * kPoundsPerKilogram / 2000), "Short Tons, As-Fed/yr"};
}

UnitFactor HerdEnergyUnits(bool calorieUnits)
{
    return calorieUnits ? UnitFactor{1.0f, " Mcal/cow/d"} : UnitFactor{kMJPerMcal, " MJ/cow/d"};
}

} // namespace zorv
