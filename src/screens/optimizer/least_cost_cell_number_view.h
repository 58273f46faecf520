// The number in a cell of the least-cost tab, read as the tab reads every
// cell: the leading number of the text (cut before "%" or a unit), the
// decimal-comma option undone, then the system's number reading.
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
