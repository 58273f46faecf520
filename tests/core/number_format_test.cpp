/*
 * Checks number formatting and reading against fixed expected texts. FormatValue is driven by
 * patterns such as 0.00, #,##0, percentages and Currency, for floats, doubles, integers and
 * number-like text. Each case runs under the point style, with the decimal-comma option, and with
 * comma regional separators. Further tests cover turning the option's comma into a point, reading
 * typed numbers and the leading number of a cell, temperature conversion, and ParseNumber with
 * regional settings. PointStyle and GermanStyle build the NumberStyle that each call passes,
 * pairing regional settings with the decimal-comma flag.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv {
namespace {

// Default regional settings, which the expectations show use a decimal point and thousands commas,
// with the decimal-comma option set by the argument.
NumberStyle PointStyle(bool decimalComma)
{
    return NumberStyle{RegionalSettings{}, decimalComma};
}

// Comma decimal and point thousands come from the regional settings, with the option off.
NumberStyle GermanStyle()
{
    RegionalSettings r;
    r.decimalSeparator = ",";
    r.thousandsSeparator = ".";
    return NumberStyle{r, false};
}

// One value and its pattern, with the texts expected with the option off and on; every row is
// checked both ways.
struct FloatCase {
    float value;
    const char* pattern;
    const char* off; // decimal-comma option off
    const char* on;  // option on
};

TEST(FormatValue, SinglesByPatternWithAndWithoutDecimalComma)
{
    // With the option on both separators swap, giving thousands points and a decimal comma, as the
    // #,##0 rows show. A % pattern scales the value by 100 before rounding, so 0.1234 gives 12.3.
    const FloatCase cases[] = {
        {7.0f, "0.0", "7.0", "7,0"},
        {0.25f, "0.0000", "0.2500", "0,2500"},
        {1234.5f, "#,##0.00", "1,234.50", "1.234,50"},
        {1234567.0f, "#,##0", "1,234,567", "1.234.567"},
        {0.1234f, "00.0%", "12.3%", "12,3%"},
        {0.05f, "00.0%", "05.0%", "05,0%"},
        {0.5f, "0%", "50%", "50%"},
        {12.0f, "0", "12", "12"},
        {-2.5f, "0.00", "-2.50", "-2,50"},
        {999.5f, "#,##0", "1,000", "1.000"},
        {0.5f, "##0.00", "0.50", "0,50"},
        {1e10f, "#,##0", "10,000,000,000", "10.000.000.000"},
        // Rounding works on the 7-digit text, a half away from zero:
        // 2.675f is 2.67499995... in binary but "2.675" as text.
        {2.675f, "0.00", "2.68", "2,68"},
        {-2.675f, "0.00", "-2.68", "-2,68"},
        {0.125f, "0.00", "0.13", "0,13"},
        {9.95f, "0.0", "10.0", "10,0"},   // 9.9499998... reads 9.95
        {0.00005f, "0.0000", "0.0001", "0,0001"},
        {0.000049f, "0.0000", "0.0000", "0,0000"},
        {0.5f, "0", "1", "1"},
        {1.5f, "0", "2", "2"},
        {2.5f, "0", "3", "3"}, // not to even: away from zero
        {-0.004f, "0.00", "0.00", "0,00"}, // no minus before a zero
        {0.0f, "0.000", "0.000", "0,000"},
        {123456789.0f, "0", "123456800", "123456800"}, // a Single holds 7 digits
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + c.pattern);
        EXPECT_EQ(FormatValue(c.value, c.pattern, PointStyle(false)), c.off);
        EXPECT_EQ(FormatValue(c.value, c.pattern, PointStyle(true)), c.on);
    }
}

TEST(FormatValue, DoublesKeepFifteenDigits)
{
    // As a double, 2.675 still rounds up, and 123456789 keeps all nine digits where the float case
    // gave 123456800.
    EXPECT_EQ(FormatValue(2.675, "0.00", PointStyle(false)), "2.68");
    EXPECT_EQ(FormatValue(123456789.0, "0", PointStyle(false)), "123456789");
    // At sixteen places, 0.1 + 0.2 shows the 15-digit text 0.3 padded with zeros rather than its
    // binary tail.
    EXPECT_EQ(FormatValue(0.1 + 0.2, "0.0000000000000000", PointStyle(false)), "0.3000000000000000");
}

TEST(FormatValue, IntegersAndCurrency)
{
    // A 16-bit integer takes the pattern's decimals just as a float does.
    EXPECT_EQ(FormatValue(std::int16_t{42}, "0.00", PointStyle(false)), "42.00");
    EXPECT_EQ(FormatValue(123456, "#,##0", PointStyle(true)), "123.456");
    // With the default settings, Currency puts $ before the number and a minus before the $, and
    // rounds to two decimals, so 1234.567 gives 1,234.57.
    EXPECT_EQ(FormatValue(1234.567f, "Currency", PointStyle(false)), "$1,234.57");
    EXPECT_EQ(FormatValue(-5.0f, "Currency", PointStyle(false)), "-$5.00");
    EXPECT_EQ(FormatValue(12.5f, "Currency", PointStyle(true)), "$12,50");

    RegionalSettings euro;
    euro.decimalSeparator = ",";
    euro.thousandsSeparator = ".";
    // The expected text shows that this format puts the symbol after the number, separated by a
    // space.
    euro.currency = CurrencyFormat{"€", false, true, 2, false};
    EXPECT_EQ(FormatValue(1234.5, "Currency", NumberStyle{euro, false}), "1.234,50 €");
    // Switching this on wraps a negative amount in parentheses instead of giving it a minus.
    euro.currency.negativeInParentheses = true;
    EXPECT_EQ(FormatValue(-1.0, "Currency", NumberStyle{euro, false}), "(1,00 €)");
}

TEST(FormatValue, TextsThatReadAsNumbersAreFormatted)
{
    // Text that reads as a number, with blanks around it allowed, is formatted; with the option
    // on, a comma in it is read as the decimal point.
    EXPECT_EQ(FormatValue(std::string_view("12.5"), "0.00", PointStyle(false)), "12.50");
    EXPECT_EQ(FormatValue(std::string_view(" 3 "), "0.0", PointStyle(false)), "3.0");
    EXPECT_EQ(FormatValue(std::string_view("1,5"), "0.00", PointStyle(true)), "1,50");
    // Text that does not read as a number comes back unchanged.
    EXPECT_EQ(FormatValue(std::string_view("N/A"), "0.00", PointStyle(false)), "N/A");
    // A text that is not a number keeps its commas and points.
    EXPECT_EQ(FormatValue(std::string_view("Corn, ground."), "0.00", PointStyle(true)), "Corn, ground.");
    EXPECT_EQ(FormatValue(std::string_view(""), "0.00", PointStyle(false)), "");
}

TEST(FormatValue, UsesTheSystemSeparators)
{
    // The same texts as with the option on, produced here by the regional separators alone.
    EXPECT_EQ(FormatValue(1234.5f, "#,##0.00", GermanStyle()), "1.234,50");
    EXPECT_EQ(FormatValue(std::string_view("1,5"), "0.00", GermanStyle()), "1,50");
}

TEST(NormalizeDecimalPoint, OnlyTheFirstCommaWithTheOptionOn)
{
    EXPECT_EQ(NormalizeDecimalPoint("1,5", true), "1.5");
    EXPECT_EQ(NormalizeDecimalPoint("1,234,5", true), "1.234,5");
    // With the option off, the text is returned as it is.
    EXPECT_EQ(NormalizeDecimalPoint("1,5", false), "1,5");
    EXPECT_EQ(NormalizeDecimalPoint("1,234,5", false), "1,234,5");
    EXPECT_EQ(NormalizeDecimalPoint("2.5", true), "2.5");
}

// A typed number: the option's comma is the decimal point; the regional
// separators read as they always do.
TEST(ReadShownNumber, ReadsTheOptionsCommaAsTheDecimalPoint)
{
    struct Case {
        const char* text;
        NumberStyle style;
        std::optional<double> expected;
    };
    // With GermanStyle the comma reads as the decimal point from the regional settings, with the
    // option off. A unit with no number and empty text both give nullopt.
    const Case cases[] = {
        {"2,5", PointStyle(true), 2.5},    {"2.5", PointStyle(false), 2.5}, {" 12,75 ", PointStyle(true), 12.75},
        {"2,5", GermanStyle(), 2.5},       {"kg", PointStyle(true), std::nullopt},
        {"", PointStyle(false), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadShownNumber(c.text, c.style), c.expected);
    }
}

TEST(ExtractNumberText, TakesTheLeadingNumberOfACell)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Blanks are trimmed and the leading number with at most one point or comma is taken, so 1.2.3
    // gives 1.2 and .5. gives .5. A cell with no leading number gives empty text.
    const Case cases[] = {
        {"", ""},         {"   ", ""},        {"12.5%", "12.5"},     {"12.5 %", "12.5"},
        {"1.2.3", "1.2"}, {"3 kg DM", "3"},   {"45", "45"},          {"  450 kg  ", "450"},
        {"12,5 %", "12,5"}, {"7.5  %", "7.5"}, {"%", ""},            {".5.", ".5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExtractNumberText(c.text), c.expected);
    }
}

TEST(Temperatures, ConvertBothWays)
{
    EXPECT_FLOAT_EQ(FahrenheitToCelsius(212.0f), 100.0f);
    EXPECT_FLOAT_EQ(FahrenheitToCelsius(32.0f), 0.0f);
    EXPECT_FLOAT_EQ(CelsiusToFahrenheit(-40.0f), -40.0f);
    EXPECT_FLOAT_EQ(FahrenheitToCelsius(68.0f), 20.0f);
    // (50 - 32) × 5/9 = 10 exactly; back again 9/5 × 10 + 32 = 50.
    EXPECT_EQ(CelsiusToFahrenheit(FahrenheitToCelsius(50.0f)), 50.0f);
}

TEST(ParseNumber, ReadsTheRegionalForms)
{
    const RegionalSettings point;
    RegionalSettings comma;
    comma.decimalSeparator = ",";
    comma.thousandsSeparator = ".";
    // Blanks around the number and a leading plus are accepted, thousands separators are skipped
    // so that 1,234.5 reads as 1234.5, and exponents are read.
    EXPECT_EQ(ParseNumber(" 12 ", point), 12.0);
    EXPECT_EQ(ParseNumber("-2.5", point), -2.5);
    EXPECT_EQ(ParseNumber("1,234.5", point), 1234.5);
    EXPECT_EQ(ParseNumber("1.5E-05", point), 1.5e-5);
    EXPECT_EQ(ParseNumber("0,5", comma), 0.5);
    EXPECT_EQ(ParseNumber("+3", point), 3.0);
    // Half-formed numbers, trailing letters, a second decimal point and an exponent that overflows
    // a double all give no value.
    for (const char* bad : {"", " ", "abc", "1.2.3", "1e", "12a", "-", ".", "1e999"})
        EXPECT_FALSE(ParseNumber(bad, point).has_value()) << bad;
}

} // namespace
} // namespace zorv
