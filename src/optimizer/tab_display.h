// What both tabs of the Optimizer screen show alike: the text of a cell
// without a value, and pounds for kilograms in English units
// (kPoundsPerKilogram).
#pragma once

#include "core/unit_factors.h"

namespace zorv {

inline constexpr const char* kNotAvailableText = "N/A";

} // namespace zorv
