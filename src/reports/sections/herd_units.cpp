#include "reports/sections/herd_units.h"

#include "reports/section_frame.h"

namespace zorv {

namespace {

// Factors worked out in double precision before they are held as Singles.
constexpr double kLbPerKgDouble = 2.20462;

} // namespace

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
    return metric ? UnitFactor{kLitresPerKgMilk, "$/L"}
                  : UnitFactor{static_cast<float>(100 / kLbPerKgDouble), "$/cwt"};
}

UnitFactor GainCostUnits(bool metric)
{
    return metric ? UnitFactor{1.0f, "$/kg"} : UnitFactor{static_cast<float>(1 / kLbPerKgDouble), "$/lb"};
}

UnitFactor NutrientMassUnits(bool metric)
{
    return metric ? UnitFactor{1.0f, "kg/yr"} : UnitFactor{kLbPerKg, "lb/yr"};
}

UnitFactor TonsUnits(bool metric)
{
    return metric ? UnitFactor{static_cast<float>(1 / 1000.0), "Metric Tons/yr"}
                  : UnitFactor{static_cast<float>(kLbPerKgDouble / 2000), "Short Tons/yr"};
}

UnitFactor FeedTonsUnits(bool metric)
{
    return metric ? UnitFactor{1.0f, "Metric Tons, As-Fed/yr"}
                  : UnitFactor{static_cast<float>(1000 * kLbPerKgDouble / 2000), "Short Tons, As-Fed/yr"};
}

UnitFactor HerdEnergyUnits(bool calorieUnits)
{
    return calorieUnits ? UnitFactor{1.0f, " Mcal/cow/d"} : UnitFactor{kMJPerMcal, " MJ/cow/d"};
}

} // namespace zorv
