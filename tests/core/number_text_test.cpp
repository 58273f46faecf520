/*
 * Checks the text forms of numbers. SingleText gives seven significant digits and switches to E
 * notation when the decimal exponent is above 6 or below -4. DoubleText gives fifteen digits.
 * PlainNumberText and PlainIntegerText put a blank where the minus would stand. ToDecimalDigits
 * splits a value into its sign, digit string and exponent.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorv {
namespace {

TEST(SingleText, SevenSignificantDigitsAndTheExponentRule)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {3.0f, "3"},
        {-2.5f, "-2.5"},
        {0.4f, "0.4"},        // 0.4000000059... rounds to 0.4000000
        {0.1f + 0.2f, "0.3"}, // 0.30000001192... to 7 digits
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"}, // exponent 7 is beyond 6
        {1000000.0f, "1000000"},
        {10000000.0f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"}, // exponent -5 is below -4
        {0.000015f, "1.5E-05"},
        {-0.0f, "0"},
        {0.0f, "0"},
        {3.4e38f, "3.4E+38"},
        {123.4567f, "123.4567"},
        {45.666668f, "45.66667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SingleText(c.value), c.text);
    }
    // The optional separator argument replaces the decimal point, in E notation as well.
    EXPECT_EQ(SingleText(-2.5f, ","), "-2,5");
    EXPECT_EQ(SingleText(1.5e-5f, ","), "1,5E-05");
}

TEST(SingleText, ReadsBackToTheSameSingleForSevenDigitValues)
{
    for (float v : {0.4f, 12.34567f, 0.001234567f, 98765.43f, 1.0f / 3.0f}) {
        const std::string text = SingleText(v);
        const float back = std::stof(text);
        // Seven digits are not always enough to tell every Single apart, but
        // they stay within half a unit of the seventh digit.
        EXPECT_NEAR(back, v, std::fabs(v) * 5e-7) << text;
    }
}

TEST(DoubleText, FifteenSignificantDigits)
{
    EXPECT_EQ(DoubleText(0.1 + 0.2), "0.3");
    EXPECT_EQ(DoubleText(123456789012345.0), "123456789012345");
    EXPECT_EQ(DoubleText(1e15), "1E+15");
    EXPECT_EQ(DoubleText(2.0 / 3.0), "0.666666666666667");
}

TEST(PlainNumberText, ABlankWhereTheMinusWouldStand)
{
    EXPECT_EQ(PlainNumberText(14.5f), " 14.5");
    EXPECT_EQ(PlainNumberText(0), " 0");
    EXPECT_EQ(PlainNumberText(-0.0f), " 0");
    EXPECT_EQ(PlainNumberText(-3.25f), "-3.25");
    EXPECT_EQ(PlainNumberText(1.5e-5f), " 1.5E-05");
    EXPECT_EQ(PlainIntegerText(53), " 53");
    EXPECT_EQ(PlainIntegerText(0), " 0");
    // A negative integer near the int limit keeps all its digits, with the minus in the blank's
    // place.
    EXPECT_EQ(PlainIntegerText(-2147221503), "-2147221503");
}

TEST(DecimalDigits, SplitsIntoDigitsAndExponent)
{
    // Trailing zeros are dropped and the exponent belongs to the first digit: 1234.5 is 1.2345 ×
    // 10^3, and 0.00012 is 1.2 × 10^-4.
    const DecimalDigits a = ToDecimalDigits(1234.5, 7);
    EXPECT_FALSE(a.negative);
    EXPECT_EQ(a.digits, "12345");
    EXPECT_EQ(a.exponent, 3);
    const DecimalDigits b = ToDecimalDigits(-0.00012, 7);
    EXPECT_TRUE(b.negative);
    EXPECT_EQ(b.digits, "12");
    EXPECT_EQ(b.exponent, -4);
    // The integer overload takes no digit count; -1200 gives the digits 12 with exponent 3.
    const DecimalDigits c = ToDecimalDigits(std::int64_t{-1200});
    EXPECT_TRUE(c.negative);
    EXPECT_EQ(c.digits, "12");
    EXPECT_EQ(c.exponent, 3);
    // NaN gives the single digit 0.
    EXPECT_EQ(ToDecimalDigits(std::numeric_limits<double>::quiet_NaN(), 7).digits, "0");
}

} // namespace
} // namespace zorv
