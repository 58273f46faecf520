// The daily milk yield a lactation curve expects of a dairy cow from her
// herd's rolling average, her lactation number and her stage of lactation
// and pregnancy. The curve works in pounds: Y = a × t^b × e^(c × t) ×
// e^(d × p), t the days in milk and p the days pregnant, with a from the
// herd average and b, c, d by lactation.
#pragma once

#include <array>
#include <cstdint>

namespace zorv {

// The curve's parameters for one lactation number: a = (Hlb × 0.01 +
// aOffset) / 2.96, Hlb the herd average in lb per cow per year.
struct MilkCurveParameters {
    float aOffset;
    float b;
    float c; // per day in milk
    float d; // per day pregnant
};

// First lactation, second lactation, and every other lactation number (0
// included).
inline constexpr std::array<MilkCurveParameters, 3> kMilkCurveParameters = {{
    {-20.0f, 0.08f, -0.002f, -0.001f},
    {14.0f, 0.12f, -0.004f, -0.002f},
    {14.0f, 0.16f, -0.005f, -0.002f},
}};

const MilkCurveParameters& MilkCurveParametersFor(std::int16_t lactationNumber);

// The expected yield: herdAverage in kg/yr with metric units (turned into
// whole pounds) and lb/yr otherwise; the result in kg/d or lb/d likewise.
// No days in milk gives 0. The curve is not bounded: a first lactation of a
// very low herd average gives a negative yield.
float ExpMilkProduction(std::int16_t lactationNumber, std::int32_t herdAverage, std::int16_t daysInMilk,
                        std::int16_t daysPregnant, bool metric);

// The lactation number the curve takes for a stored one: the nearest whole
// number, a half going to the even one (2.5 gives 2, 3.5 gives 4).
std::int16_t CurveLactationNumber(float lactationNumber);

} // namespace zorv
