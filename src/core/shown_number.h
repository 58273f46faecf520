// Reading back a number that the program has shown or the user has typed:
// the one reading every grid, box and cell uses.
//
// FormatValue writes the system's separators or, with the decimal-comma
// option, the system's with point and comma swapped: 12.5 with "0.00" is
// "12.50" on a point system and "12,50" on a comma system, and the other way
// round with the option on. A number reads back in the separators the
// program shows, grouping marks included, so that 1,500 never comes back as
// one and a half. With the option on, a text without grouping may also take
// the other of point and comma as its decimal point, so that "12.5" and
// "12,5" both read 12.5 whatever the system.
#pragma once

#include "core/regional_settings.h"

#include <optional>
#include <string_view>

namespace zorv {

// The decimal and thousands separators of a number shown under style.
RegionalSettings ShownNumberSeparators(const NumberStyle& style);

// The number a shown or typed text stands for; no value when the text is not
// a number. Thousands separators count only where they group the whole part
// by threes ("1,500", "12,345,678"): a separator after the decimal position,
// or a lone one followed by other than three digits, is never read as
// thousands, and the text is refused unless the option lets that separator
// be the decimal point.
std::optional<double> ReadShownNumber(std::string_view text, const NumberStyle& style);

} // namespace zorv
