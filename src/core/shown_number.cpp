#include "core/shown_number.h"

#include "core/number_format.h"
#include "core/text_trim.h"

#include <string>

namespace zorv {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The whole part (before the decimal separator or the exponent) groups its
// digits by threes wherever it holds a thousands separator.
bool GroupedByThrees(std::string_view text, const RegionalSettings& separators)
{
    std::string_view s = TrimBlanks(text);
    if (!s.empty() && (s.front() == '-' || s.front() == '+'))
        s.remove_prefix(1);
    std::size_t end = s.find(separators.decimalSeparator);
    const std::size_t exponent = s.find_first_of("eE");
    if (exponent < end)
        end = exponent;
    const std::string_view whole = s.substr(0, end);
    const std::string_view mark = separators.thousandsSeparator;
    if (mark.empty() || whole.find(mark) == std::string_view::npos)
        return true;
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const std::size_t next = whole.find(mark, start);
        const std::string_view group = whole.substr(start, next == std::string_view::npos ? next : next - start);
        for (const char c : group) {
            if (!IsDigit(c))
                return false;
        }
        if (first ? (group.empty() || group.size() > 3) : group.size() != 3)
            return false;
        if (next == std::string_view::npos)
            return true;
        first = false;
        start = next + mark.size();
    }
}

std::optional<double> ReadGrouped(std::string_view text, const RegionalSettings& separators)
{
    if (separators.decimalSeparator.empty() || !GroupedByThrees(text, separators))
        return std::nullopt;
    return ParseNumber(text, separators);
}

// The option's swap: a point becomes a comma and a comma a point; other
// characters stay.
std::string SwapPointAndComma(std::string text)
{
    for (char& c : text) {
        if (c == '.')
            c = ',';
        else if (c == ',')
            c = '.';
    }
    return text;
}

} // namespace

RegionalSettings ShownNumberSeparators(const NumberStyle& style)
{
    RegionalSettings separators = style.regional;
    if (style.decimalComma) {
        separators.decimalSeparator = SwapPointAndComma(separators.decimalSeparator);
        separators.thousandsSeparator = SwapPointAndComma(separators.thousandsSeparator);
    }
    return separators;
}

std::optional<double> ReadShownNumber(std::string_view text, const NumberStyle& style)
{
    const RegionalSettings shown = ShownNumberSeparators(style);
    if (const auto number = ReadGrouped(text, shown))
        return number;
    if (!style.decimalComma)
        return std::nullopt;
    // The option takes a point and a comma alike for the decimal point; the
    // one the program does not show as such is read only without grouping.
    RegionalSettings other;
    other.decimalSeparator.assign(1, shown.decimalSeparator == "," ? '.' : ',');
    other.thousandsSeparator.clear();
    return ReadGrouped(text, other);
}

} // namespace zorv
