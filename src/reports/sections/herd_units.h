// The unit conversions of the herd sections: each figure is held in metric
// units and multiplied by its factor (a single-precision number) before it
// is formatted; English units give pounds, hundredweights and short tons.
#pragma once

namespace zorv {

struct UnitFactor {
    float factor;
    const char* unit;
};

inline constexpr float kLitresPerKgMilk = 0.97030854f;

// Milk and gain per day: "kg/d" or "lb/d".
UnitFactor RateUnits(bool metric);
// Body weight: "kg" or "lb".
UnitFactor BodyWeightUnits(bool metric);
// Cost per kg of milk: "$/L" or "$/cwt"; also what is excreted per kg of milk.
UnitFactor MilkCostUnits(bool metric);
// Cost per kg of gain: "$/kg" or "$/lb"; also what is excreted per kg of gain.
UnitFactor GainCostUnits(bool metric);
// Nutrient masses per period: "kg/yr" or "lb/yr".
UnitFactor NutrientMassUnits(bool metric);
// Kilograms per period as tons: "Metric Tons/yr" or "Short Tons/yr".
UnitFactor TonsUnits(bool metric);
// Metric tons of feed as tons: "Metric Tons, As-Fed/yr" or "Short Tons, As-Fed/yr".
UnitFactor FeedTonsUnits(bool metric);
// Energy per head and day: " Mcal/cow/d" or " MJ/cow/d" (with its blank).
UnitFactor HerdEnergyUnits(bool calorieUnits);

} // namespace zorv
