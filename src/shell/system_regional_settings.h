// The user's regional settings as the program hands them to the core at
// start-up: separators of numbers, dates and times, and the currency format.
#pragma once

#include "core/regional_settings.h"

namespace zorv {

// Read from the default locale, which is the system's unless a test sets
// another (QLocale::setDefault).
RegionalSettings SystemRegionalSettings();

} // namespace zorv
