// The user's regional settings, handed to the core by the application at
// start-up (tests use fixed values). Number text never goes through the C
// locale.
#pragma once

#include <string>

namespace zorv {

struct CurrencyFormat {
    std::string symbol = "$";
    bool symbolBefore = true;       // "$1.00" rather than "1.00 $"
    bool spaceBetween = false;      // "$ 1.00"
    int decimals = 2;
    bool negativeInParentheses = false; // "($1.00)" rather than "-$1.00"
};

struct RegionalSettings {
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    CurrencyFormat currency;
};

// How numbers are shown: the regional settings and the program's
// decimal-comma option (EuropeSettings 1).
struct NumberStyle {
    RegionalSettings regional;
    bool decimalComma = false;
};

} // namespace zorv
