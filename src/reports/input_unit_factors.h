// Factors from the stored metric inputs to the English units the reports show
// them in. Kept as single-precision numbers, as the reports multiply them.
#pragma once

namespace zorv {

// Wind speed: kph → mph.
inline constexpr float kMphPerKph = 0.62137f;
// Hair and mud depth: cm → in.
inline constexpr float kInchPerCm = 0.3937f;
// Distance walked: m → ft.
inline constexpr float kFeetPerMetre = 3.280839f;
// Milk price: $ per litre → $ per hundredweight.
inline constexpr float kCwtPricePerLitrePrice = static_cast<float>(1.0 / 0.022046244201837775);
// Feed cost: $ per metric ton → $ per short (English) ton.
inline constexpr double kShortTonPerMetricTon = 0.90718;

} // namespace zorv
