/*
 * Produces the standard number texts with std::to_chars. The general form comes at 7 or 15
 * significant digits, with the point and the exponent letter rewritten. The plain forms add a
 * leading blank. The significant-digit breakdown is what formatting rounds from.
 */
#include "core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zorv {
namespace {

std::string GeneralText(double value, int precision, std::string_view decimalSeparator)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, precision);
    std::string text(buffer.data(), result.ptr);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Each point is replaced by the whole separator text, which may be longer than one
        // character; the exponent letter is raised to "E".
        if (c == '.')
            out.append(decimalSeparator);
        else if (c == 'e')
            out += 'E';
        else
            out += c;
    }
    // A negative zero would otherwise keep its sign.
    if (out == "-0")
        out = "0";
    return out;
}

} // namespace

std::string SingleText(float value, std::string_view decimalSeparator)
{
    return GeneralText(static_cast<double>(value), 7, decimalSeparator);
}

std::string DoubleText(double value, std::string_view decimalSeparator)
{
    return GeneralText(value, 15, decimalSeparator);
}

std::string IntegerText(std::int64_t value)
{
    return std::to_string(value);
}

std::string PlainNumberText(float value)
{
    const std::string text = SingleText(value);
    return text.starts_with('-') ? text : " " + text;
}

std::string PlainIntegerText(std::int64_t value)
{
    return (value < 0 ? "" : " ") + IntegerText(value);
}

DecimalDigits ToDecimalDigits(double value, int significantDigits)
{
    DecimalDigits out;
    // Zero, NaN and both infinities all become digits "0" with exponent 0.
    if (value == 0 || !std::isfinite(value)) {
        out.digits = "0";
        return out;
    }
    out.negative = value < 0;
    std::array<char, 64> buffer{};
    // Scientific form with significantDigits - 1 decimals fixes the significant digit count:
    // 1234.5 at 7 digits gives "1.234500e+03", whose digits "1234500" are trimmed to "12345" with
    // exponent 3.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer.data(), result.ptr);
    const auto ePos = text.find('e');
    for (char c : text.substr(0, ePos)) {
        if (c != '.')
            out.digits += c;
    }
    // The exponent is read from just after the 'e' and any '+', since std::from_chars does not
    // accept a plus sign.
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    out.exponent);
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    return out;
}

DecimalDigits ToDecimalDigits(std::int64_t value)
{
    DecimalDigits out;
    if (value == 0) {
        out.digits = "0";
        return out;
    }
    out.negative = value < 0;
    std::string text = std::to_string(value);
    if (out.negative)
        text.erase(0, 1);
    // The exponent is the digit count less one, taken before trailing zeros go: 1200 gives
    // exponent 3 and digits "12".
    out.exponent = static_cast<int>(text.size()) - 1;
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    out.digits = text;
    return out;
}

} // namespace zorv
