/*
 * Turns numbers into shown text through a small pattern language, and reads typed number text
 * back. A value is first made into significant decimal digits (ToDecimalDigits). ParsePattern
 * splits the pattern into prefix, digit counts and suffix. FormatDigits then rounds on those
 * digits and lays out the integer and fraction with the separators that ShownNumberSeparators
 * picks; FormatCurrency takes the place of a pattern for "Currency". Reading goes the other way:
 * ParseNumberText rewrites the regional separators into a plain ASCII number, which
 * std::from_chars reads.
 */
#include "core/number_format.h"

#include "core/number_text.h"
#include "core/text_trim.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace zorv {
namespace {

bool IsDigitPlaceholder(char c)
{
    return c == '0' || c == '#';
}

// A pattern split into the literal text around one number: "00.0%" has no
// prefix, integer part "00", decimals "0" and the suffix "%".
struct Pattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
    bool grouping = false;
    bool percent = false;
};

// Reads the pattern left to right in four stages. The literal prefix runs up to the first 0, # or
// point. In the integer placeholders each 0 raises the minimum digit count and any comma turns on
// grouping. After a point, zeros count as required decimals until the first #, and every
// placeholder after that is optional. The rest is suffix. A % in prefix or suffix marks a percent.
// For example, "#,##0.0#" gives one minimum integer digit, grouping, one required decimal and one
// optional decimal.
Pattern ParsePattern(std::string_view text)
{
    Pattern p;
    std::size_t pos = 0;
    while (pos < text.size() && !IsDigitPlaceholder(text[pos]) && text[pos] != '.') {
        p.percent = p.percent || text[pos] == '%';
        p.prefix += text[pos++];
    }
    for (; pos < text.size() && (IsDigitPlaceholder(text[pos]) || text[pos] == ','); ++pos) {
        if (text[pos] == '0')
            ++p.minIntegerDigits;
        else if (text[pos] == ',')
            p.grouping = true;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        for (; pos < text.size() && IsDigitPlaceholder(text[pos]); ++pos) {
            if (text[pos] == '0' && p.optionalDecimals == 0)
                ++p.requiredDecimals;
            else
                ++p.optionalDecimals;
        }
    }
    for (; pos < text.size(); ++pos) {
        p.percent = p.percent || text[pos] == '%';
        p.suffix += text[pos];
    }
    return p;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits)
{
    // Carries from the right: "129" becomes "130", and "99" runs off the front and gets a leading
    // 1 to become "100".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits of |value| × 10^decimals rounded to a whole number, a half away
// from zero, working on the decimal digits themselves.
std::string ScaledDigits(const DecimalDigits& number, int decimals)
{
    const int count = static_cast<int>(number.digits.size());
    // shift is how far the digits move left once scaled, counted from their last digit; for digits
    // "1235", exponent 0 and 2 decimals it is 0 - 3 + 2 = -1, so one digit is cut.
    const int shift = number.exponent - (count - 1) + decimals;
    std::string out;
    if (shift >= 0) {
        out = number.digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        // keep digits survive and the first dropped digit decides the rounding. "1235" keeps
        // "123", drops the 5 and rounds up to "124", so 1.235 becomes 1.24. A keep of 0 leaves
        // "0", which may round to "1". Below 0 even the first dropped position lies beyond the
        // digits, so the result is 0.
        const int keep = count + shift;
        if (keep < 0)
            return "0";
        out = number.digits.substr(0, static_cast<std::size_t>(keep));
        if (out.empty())
            out = "0";
        if (number.digits[static_cast<std::size_t>(keep)] >= '5')
            Increment(out);
    }
    // Strips the leading zeros that an empty kept part or the padding leaves, keeping at least
    // "0".
    const auto first = out.find_first_not_of('0');
    return first == std::string::npos ? "0" : out.substr(first);
}

std::string GroupThousands(const std::string& digits, std::string_view separator)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes before each digit that has a multiple of three digits after it:
        // "1234567" gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out.append(separator);
        out += digits[i];
    }
    return out;
}

struct NumberBody {
    std::string text; // digits and separators, no sign
    bool isZero = true;
};

NumberBody FormatDigits(DecimalDigits number, int minIntegerDigits, int requiredDecimals, int optionalDecimals,
                        bool grouping, const RegionalSettings& regional)
{
    const int decimals = requiredDecimals + optionalDecimals;
    std::string scaled = ScaledDigits(number, decimals);
    NumberBody body;
    // isZero is taken from the rounded digits before any padding, so a value that rounds to zero,
    // such as -0.004 at two decimals, loses its minus sign in the callers.
    body.isZero = scaled == "0";
    // Pads so the integer part keeps at least one digit: scaled "5" with 2 decimals becomes "005",
    // giving integer "0" and fraction "05".
    if (static_cast<int>(scaled.size()) <= decimals)
        scaled.insert(0, static_cast<std::size_t>(decimals + 1) - scaled.size(), '0');
    std::string integer = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
    std::string fraction = scaled.substr(scaled.size() - static_cast<std::size_t>(decimals));
    // Only optional decimals are trimmed: with "0.0#", 1.20 shows "1.2" and 1.00 shows "1.0".
    while (static_cast<int>(fraction.size()) > requiredDecimals && fraction.back() == '0')
        fraction.pop_back();
    // A pattern with no 0 before the point shows no integer digit for values below one: "#.00"
    // gives ".05".
    if (integer == "0" && minIntegerDigits == 0)
        integer.clear();
    if (static_cast<int>(integer.size()) < minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(minIntegerDigits) - integer.size(), '0');
    body.text = grouping ? GroupThousands(integer, regional.thousandsSeparator) : integer;
    if (!fraction.empty()) {
        body.text += regional.decimalSeparator;
        body.text += fraction;
    }
    return body;
}

std::string FormatCurrency(const DecimalDigits& number, const RegionalSettings& regional)
{
    const CurrencyFormat& c = regional.currency;
    // Currency always has at least one integer digit, grouping, and exactly the currency's
    // decimals, none of them optional.
    const NumberBody body = FormatDigits(number, 1, c.decimals, 0, true, regional);
    const std::string gap = c.spaceBetween ? " " : "";
    std::string text = c.symbolBefore ? c.symbol + gap + body.text : body.text + gap + c.symbol;
    // A negative value that rounds to zero gets neither a minus nor parentheses.
    if (number.negative && !body.isZero)
        text = c.negativeInParentheses ? "(" + text + ")" : "-" + text;
    return text;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// With the decimal-comma option the number is written in the swapped
// separators (ShownNumberSeparators): "1.234,50" on a point system.
std::string FormatDecimal(DecimalDigits number, std::string_view patternText, const NumberStyle& style)
{
    const RegionalSettings separators = ShownNumberSeparators(style);
    // The name "Currency" is matched without regard to ASCII letter case and skips pattern
    // parsing.
    if (EqualsAsciiNoCase(patternText, "Currency"))
        return FormatCurrency(number, separators);
    const Pattern p = ParsePattern(patternText);
    // Percent multiplies by 100 by moving the decimal exponent, so the digits stay exact. Zero is
    // left alone so that its exponent stays 0.
    if (p.percent && number.digits != "0")
        number.exponent += 2;
    const NumberBody body =
        FormatDigits(number, p.minIntegerDigits, p.requiredDecimals, p.optionalDecimals, p.grouping, separators);
    // The minus goes in front of the prefix, so any prefix text follows the sign.
    return (number.negative && !body.isZero ? "-" : "") + p.prefix + body.text + p.suffix;
}

} // namespace

std::string FormatValue(float value, std::string_view pattern, const NumberStyle& style)
{
    // The float is widened to double but cut back to 7 significant digits, so 0.1f shows as 0.1
    // rather than its longer double expansion.
    return FormatDecimal(ToDecimalDigits(static_cast<double>(value), 7), pattern, style);
}

std::string FormatValue(double value, std::string_view pattern, const NumberStyle& style)
{
    return FormatDecimal(ToDecimalDigits(value, 15), pattern, style);
}

std::string FormatInteger(std::int64_t value, std::string_view pattern, const NumberStyle& style)
{
    return FormatDecimal(ToDecimalDigits(value), pattern, style);
}

std::string FormatValue(std::string_view text, std::string_view pattern, const NumberStyle& style)
{
    const auto number = ReadShownNumber(text, style);
    if (!number)
        return std::string(text);
    return FormatDecimal(ToDecimalDigits(*number, 15), pattern, style);
}

std::string NormalizeDecimalPoint(std::string_view text, bool decimalComma)
{
    std::string out(text);
    if (decimalComma) {
        const auto comma = out.find(',');
        if (comma != std::string::npos)
            out[comma] = '.';
    }
    return out;
}

std::string ExtractNumberText(std::string_view text)
{
    // Scans the trimmed text and stops at the first blank, at a percent sign or at a second point.
    // "12.5 %" gives "12.5" and "1.2.3" gives "1.2". A text with none of these comes back whole,
    // letters and all.
    const std::string_view s = TrimBlanks(text);
    bool pointSeen = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ' ')
            return std::string(TrimBlanks(s.substr(0, i)));
        if (c == '%')
            return std::string(s.substr(0, i));
        if (c == '.') {
            if (pointSeen)
                return std::string(TrimBlanks(s.substr(0, i)));
            pointSeen = true;
        }
    }
    return std::string(s);
}

float FahrenheitToCelsius(float temperature)
{
    // Worked in double and narrowed once: 212 gives (212 - 32) × 5/9 = 100.
    return static_cast<float>((static_cast<double>(temperature) - 32.0) * (5.0 / 9.0));
}

float CelsiusToFahrenheit(float temperature)
{
    return static_cast<float>(9.0 / 5.0 * static_cast<double>(temperature) + 32.0);
}

std::optional<double> ParseNumber(std::string_view text, const RegionalSettings& regional)
{
    // Both failure kinds become no value, so an overflowing number looks the same as a text that
    // is no number.
    const NumberParse parse = ParseNumberText(text, regional);
    if (parse.status != NumberParse::Status::Ok)
        return std::nullopt;
    return parse.value;
}

NumberParse ParseNumberText(std::string_view text, const RegionalSettings& regional)
{
    constexpr NumberParse kNotANumber{NumberParse::Status::NotANumber, 0};
    std::string_view s = TrimBlanks(text);
    std::string ascii;
    std::size_t pos = 0;
    // Only one leading sign is taken; a plus adds nothing to the ASCII copy.
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) {
        if (s[pos] == '-')
            ascii += '-';
        ++pos;
    }
    bool digits = false;
    bool inFraction = false;
    while (pos < s.size()) {
        const char c = s[pos];
        if (c >= '0' && c <= '9') {
            ascii += c;
            digits = true;
            ++pos;
        } else if (!inFraction && s.substr(pos).starts_with(regional.decimalSeparator)) {
            ascii += '.';
            inFraction = true;
            pos += regional.decimalSeparator.size();
        } else if (!inFraction && digits && !regional.thousandsSeparator.empty() &&
                   s.substr(pos).starts_with(regional.thousandsSeparator)) {
            pos += regional.thousandsSeparator.size();
        } else {
            break;
        }
    }
    if (!digits)
        return kNotANumber;
    // An exponent marker must be followed by at least one digit after its optional sign; "1e" and
    // "1e+" are no number.
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ascii += 'e';
        ++pos;
        if (pos < s.size() && (s[pos] == '-' || s[pos] == '+'))
            ascii += s[pos++];
        const std::size_t start = pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
            ascii += s[pos++];
        if (pos == start)
            return kNotANumber;
    }
    // Anything left after the number, such as a unit or a second decimal separator, makes the
    // whole text no number.
    if (pos != s.size())
        return kNotANumber;
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // So "1e-400" reads as 0, while "1e400" reports OutOfRange.
    if (result.ec == std::errc::result_out_of_range) {
        // A tiny magnitude reads as zero; a huge one is an overflow.
        if (ascii.find("e-") != std::string::npos)
            return {NumberParse::Status::Ok, 0};
        return {NumberParse::Status::OutOfRange, 0};
    }
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size() || !std::isfinite(value))
        return kNotANumber;
    return {NumberParse::Status::Ok, value};
}

} // namespace zorv
