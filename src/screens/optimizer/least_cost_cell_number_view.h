// The number in a cell of the Optimizer tabs, read as the least-cost tab
// reads its factors and limits: the leading number of the text (cut before
// "%" or a unit), the decimal-comma option undone, then the system's number
// reading; or, as the amounts and the iterative tab's cells are read, the
// whole text as a number.
#pragma once

#include "core/regional_settings.h"

#include <optional>
#include <string_view>

namespace zorv {

// No value when the text holds no number.
std::optional<float> CellNumber(std::string_view text, const NumberStyle& style);

// The same without cutting the text first: the ration grid reads its amount
// cells this way.
std::optional<float> PlainCellNumber(std::string_view text, const NumberStyle& style);

} // namespace zorv
