// Limits of a group's inputs that the Groups screen's boxes and the Edit
// Inputs grid share. They hold what is typed only: a value read from a file
// is kept as it is.
#pragma once

namespace zorv {

// Milk fat and true milk protein, % of the milk.
inline constexpr float kMostMilkFatPercent = 15;
inline constexpr float kMostMilkTrueProteinPercent = 15;

// Relative humidity, %.
inline constexpr float kMostRelativeHumidity = 100;

// Calving interval and age at first calving, months; body position changes
// a day.
inline constexpr float kMostCalvingMonths = 100;
inline constexpr float kMostBodyPositionChanges = 100;

} // namespace zorv
