#include "core/shown_number.h"

#include "core/number_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorv {
namespace {

struct ShownCase {
    const char* text;
    bool decimalComma;
    std::optional<double> number;
};

TEST(ReadShownNumber, ReadsTheSeparatorsTheProgramShows)
{
    const ShownCase cases[] = {
        // Decimal-comma option off: a point for decimals, commas between thousands.
        {"2.50", false, 2.5},
        {"1,500", false, 1500},
        {"12,345,678.25", false, 12345678.25},
        {"-1,500.5", false, -1500.5},
        {" 7 ", false, 7},
        {"1E+07", false, 1e7},
        {"1,5", false, std::nullopt},    // a comma groups threes, nothing else
        {"1,5000", false, std::nullopt},
        {",500", false, std::nullopt},
        {"1.500,5", false, std::nullopt},
        {"abc", false, std::nullopt},
        {"", false, std::nullopt},
        {"N/A", false, std::nullopt},
        // Option on: a comma for decimals, points between thousands.
        {"2,50", true, 2.5},
        {"1.500", true, 1500},
        {"1.234.567,5", true, 1234567.5},
        {"-30,5", true, -30.5},
        {"2.5", true, std::nullopt}, // a point groups threes
        {"1,500.5", true, std::nullopt},
        {"1e400", true, std::nullopt}, // beyond a double
    };
    for (const ShownCase& c : cases) {
        const NumberStyle style{RegionalSettings{}, c.decimalComma};
        EXPECT_EQ(ReadShownNumber(c.text, style), c.number) << c.text << " comma " << c.decimalComma;
    }
}

TEST(ReadShownNumber, TakesBackWhatFormatValueWrote)
{
    for (const bool comma : {false, true}) {
        const NumberStyle style{RegionalSettings{}, comma};
        for (const double value : {0.0, 1.0, 1500.0, 4921.0, 16405.0, -22.5, 1234567.0}) {
            for (const char* pattern : {"0", "0.0", "0.00", "#,##0", "#,##0.00"}) {
                const std::string shown = FormatValue(value, pattern, style);
                const auto back = ReadShownNumber(shown, style);
                ASSERT_TRUE(back.has_value()) << shown;
                EXPECT_NEAR(*back, value, 0.5) << shown;
            }
        }
    }
}

TEST(ReadShownNumber, FollowsTheRegionalSeparatorsWithTheOptionOff)
{
    RegionalSettings german;
    german.decimalSeparator = ",";
    german.thousandsSeparator = ".";
    const NumberStyle style{german, false};
    EXPECT_EQ(ReadShownNumber("1.500,25", style), 1500.25);
    EXPECT_EQ(ShownNumberSeparators(style).decimalSeparator, ",");
    EXPECT_EQ(ShownNumberSeparators(NumberStyle{RegionalSettings{}, true}).thousandsSeparator, ".");
}

} // namespace
} // namespace zorv
