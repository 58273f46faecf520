// Reading back a number that the program has shown. FormatValue writes the
// regional separators, or with the decimal-comma option a comma for the
// decimal point and points between the thousands ("1.500,25"); a grid or box
// that takes such a text back reads it in the same convention, grouping
// marks included, so that 1,500 never comes back as one and a half.
#pragma once

#include "core/regional_settings.h"

#include <optional>
#include <string_view>

namespace zorv {

// The decimal and thousands separators of a number shown under style.
RegionalSettings ShownNumberSeparators(const NumberStyle& style);

// The number a shown (or typed) text stands for. Thousands separators count
// only where they group the whole part by threes ("1,500", "12,345,678");
// "1,5" with a point for decimals is no number, nor is "2.5" under the
// decimal-comma option. No value when the text is not a number.
std::optional<double> ReadShownNumber(std::string_view text, const NumberStyle& style);

} // namespace zorv
