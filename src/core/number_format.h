// Number text for every grid, box and report: FormatValue with the patterns
// the program uses ("0", "0.00", "#,##0", "00.0%", "Currency", ...), the
// decimal-comma option, and the small text helpers around it. A shown number
// is read back with ReadShownNumber (core/shown_number.h).
#pragma once

#include "core/regional_settings.h"
#include "core/shown_number.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// What a grid or a report shows for a value it cannot give: a quotient
// without a divisor, a result the group's last run did not store, a cell
// that does not apply.
inline constexpr const char* kNotApplicable = "N/A";

// A Single is shown from its 7-significant-digit text, a Double from its
// 15-digit text; the pattern then rounds that decimal text, a half away from
// zero. A text that reads as a number (ReadShownNumber) is formatted as that
// number; any other text comes back unchanged. With the decimal-comma option
// point and comma change places ("1.234,50").
std::string FormatValue(float value, std::string_view pattern, const NumberStyle& style);
std::string FormatValue(double value, std::string_view pattern, const NumberStyle& style);
std::string FormatValue(std::string_view text, std::string_view pattern, const NumberStyle& style);
std::string FormatInteger(std::int64_t value, std::string_view pattern, const NumberStyle& style);
template <std::integral I>
    requires(!std::same_as<I, bool>)
std::string FormatValue(I value, std::string_view pattern, const NumberStyle& style)
{
    return FormatInteger(static_cast<std::int64_t>(value), pattern, style);
}

// With the decimal-comma option on, the first "," becomes "."; otherwise the
// text comes back unchanged.
std::string NormalizeDecimalPoint(std::string_view text, bool decimalComma);

// The leading number of a cell text such as "12.5 %" or "450 kg".
std::string ExtractNumberText(std::string_view text);

float FahrenheitToCelsius(float temperature);
float CelsiusToFahrenheit(float temperature);

// Reads a number written with the given decimal and thousands separators
// (blanks around it allowed, exponent form accepted). No value when the text
// is not a number.
std::optional<double> ParseNumber(std::string_view text, const RegionalSettings& regional);

// The same reading, telling a text that is no number from one whose value is
// beyond the range of a double.
struct NumberParse {
    enum class Status { Ok, NotANumber, OutOfRange } status = Status::NotANumber;
    double value = 0;
};
NumberParse ParseNumberText(std::string_view text, const RegionalSettings& regional);

} // namespace zorv
