/*
 * Evaluates the lactation curve for one cow. The lactation number picks a row of
 * kMilkCurveParameters, a metric herd average becomes whole pounds, and a follows from it. The
 * yield is then computed in lb/d and turned back into kg/d when metric.
 */
#include "core/milk_estimate.h"

#include "core/rounding.h"
#include "core/unit_factors.h"

#include <cmath>
#include <limits>

namespace zorv {

const MilkCurveParameters& MilkCurveParametersFor(std::int16_t lactationNumber)
{
    // Only 1 and 2 have rows of their own; 0, negative and higher numbers all take the third.
    if (lactationNumber == 1)
        return kMilkCurveParameters[0];
    if (lactationNumber == 2)
        return kMilkCurveParameters[1];
    return kMilkCurveParameters[2];
}

float ExpMilkProduction(std::int16_t lactationNumber, std::int32_t herdAverage, std::int16_t daysInMilk,
                        std::int16_t daysPregnant, bool metric)
{
    // Herd average in whole pounds per cow per year.
    const double hlb = metric ? RoundHalfEven(static_cast<double>(herdAverage) * kPoundsPerKilogram) : herdAverage;
    const MilkCurveParameters& k = MilkCurveParametersFor(lactationNumber);
    // For example, a first lactation with a 20000 lb herd average gives a = (200 − 20) / 2.96 ≈
    // 60.81.
    const float a = static_cast<float>((hlb * 0.01 + static_cast<double>(k.aOffset)) / 2.96);
    // Zero or negative days return before pow, which has no real result for a fractional power of
    // a negative number.
    if (daysInMilk <= 0)
        return 0.0f;
    const double t = daysInMilk;
    double y = static_cast<double>(a) * std::pow(t, static_cast<double>(k.b)) * std::exp(static_cast<double>(k.c) * t);
    if (daysPregnant != 0)
        y *= std::exp(static_cast<double>(k.d) * static_cast<double>(daysPregnant));
    // Rounded to float before the metric conversion.
    float yield = static_cast<float>(y); // lb/d
    if (metric)
        yield = static_cast<float>(static_cast<double>(yield) * kKilogramsPerPound);
    return yield;
}

std::int16_t CurveLactationNumber(float lactationNumber)
{
    // Half goes to even: 1.5 gives 2, 2.5 gives 2. An out-of-range value becomes 0, which
    // MilkCurveParametersFor maps to the third row.
    const double whole = RoundHalfEven(lactationNumber);
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return 0; // no lactation number the screen accepts; the "other" parameters
    return static_cast<std::int16_t>(whole);
}

} // namespace zorv
