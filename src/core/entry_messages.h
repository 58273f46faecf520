// The messages that refuse a number typed into a grid cell, for every grid
// that takes amounts (the Groups screen's ration, the Mix Feeds screen's
// quantities). They are shown in a box titled "Error" with the critical
// icon.
#pragma once

namespace zorv {

inline constexpr const char* kEntryErrorTitle = "Error";
inline constexpr const char* kNotANumberText = "You can only enter numbers and a decimal point.";
inline constexpr const char* kNegativeValueText = "This value cannot be negative.";

} // namespace zorv
