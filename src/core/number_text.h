// The standard text of a number: what the data files hold and what FormatValue
// starts from. A Single keeps 7 significant digits, a Double 15; trailing
// zeros are dropped, and a decimal exponent below -4 or beyond the digits
// shown gives the exponent form (1.5E-05, 1E+07).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorv {

std::string SingleText(float value, std::string_view decimalSeparator = ".");
std::string DoubleText(double value, std::string_view decimalSeparator = ".");
std::string IntegerText(std::int64_t value);

// The plain text of a number, as the platform's Str writes it: the standard
// text with a point whatever the regional settings, after a blank where a
// negative number has its minus (" 62.5", "-3", " 0", " 53").
std::string PlainNumberText(float value);
std::string PlainIntegerText(std::int64_t value);

// A finite number as significant decimal digits: value = ±0.d1d2... is not
// used; rather value = ±d1.d2d3... × 10^exponent. Zero is digits "0",
// exponent 0. Trailing zeros are removed.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
DecimalDigits ToDecimalDigits(double value, int significantDigits);
DecimalDigits ToDecimalDigits(std::int64_t value);

} // namespace zorv
