// Factors from the metric quantities the program stores to the English units
// it shows them in. Kept as single-precision numbers, as the screens and
// reports multiply them.
#pragma once

namespace zorv {

// Mass: kg → lb (weights, milk, quantities fed).
inline constexpr float kLbPerKg = 2.20462f;
// The same in double precision, for formulas worked in doubles, and lb → kg.
inline constexpr double kPoundsPerKilogram = 2.20462;
inline constexpr double kKilogramsPerPound = 1.0 / kPoundsPerKilogram; // 0.45359290943563974
// Milk price: $ per litre → $ per hundredweight.
inline constexpr float kCwtPricePerLitrePrice = static_cast<float>(1.0 / 0.022046244201837775);
// Wind speed: kph → mph.
inline constexpr float kMphPerKph = 0.62137f;
// Hair and mud depth: cm → in.
inline constexpr float kInchPerCm = 0.3937f;
// Distance walked: m → ft.
inline constexpr float kFeetPerMetre = 3.280839f;
// Feed cost: $ per metric ton → $ per short (English) ton, and back (the
// program's own two factors, not exact reciprocals).
inline constexpr double kShortTonPerMetricTon = 0.90718;
inline constexpr double kMetricTonPerShortTon = 1.1023;

} // namespace zorv
