// What both tabs of the Optimizer screen show alike: the text of a cell
// without a value, and pounds for kilograms in English units.
#pragma once

namespace zorv {

inline constexpr const char* kNotAvailableText = "N/A";

inline constexpr double kPoundsPerKilogram = 2.20462;

} // namespace zorv
