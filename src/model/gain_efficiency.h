// The efficiency of use of MP for gain, shared by the growth stage and the N
// that gain retains.
#pragma once

namespace zorv {

// Standard reference weight (kg): the equivalent weight from which the
// efficiency of MP use for gain is fixed.
inline constexpr float kStandardReferenceWeight = 478;
// Efficiency of MP use for gain at and above the standard reference weight.
inline constexpr double kHeavyGainEfficiency = 0.28908;

} // namespace zorv
