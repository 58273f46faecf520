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
        {"2.5", true, 2.5}, // a point that groups nothing is the decimal point too
        {"1,500.5", true, std::nullopt},
        {"1.5.0", true, std::nullopt},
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

RegionalSettings PointSystem()
{
    return RegionalSettings{};
}

RegionalSettings CommaSystem()
{
    RegionalSettings comma;
    comma.decimalSeparator = ",";
    comma.thousandsSeparator = ".";
    return comma;
}

// The four set-ups of system and option: the program's own text of 12.5 and
// of 1234.5 reads back, and so does 12.5 typed with either mark wherever the
// set-up takes that mark as the decimal point; elsewhere the typed text is
// refused, never read as 125.
TEST(ReadShownNumber, EverySetUpReadsItsOwnTextAndRefusesWhatItCannotRead)
{
    struct SetUp {
        const char* name;
        NumberStyle style;
        const char* shown;        // 12.5 with "0.00"
        const char* grouped;      // 1234.5 with "#,##0.00"
        std::optional<double> point; // typed "12.5"
        std::optional<double> comma; // typed "12,5"
    };
    const SetUp setUps[] = {
        {"point system, option off", {PointSystem(), false}, "12.50", "1,234.50", 12.5, std::nullopt},
        {"point system, option on", {PointSystem(), true}, "12,50", "1.234,50", 12.5, 12.5},
        {"comma system, option off", {CommaSystem(), false}, "12,50", "1.234,50", std::nullopt, 12.5},
        {"comma system, option on", {CommaSystem(), true}, "12.50", "1,234.50", 12.5, 12.5},
    };
    for (const SetUp& s : setUps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(FormatValue(12.5, "0.00", s.style), s.shown);
        EXPECT_EQ(ReadShownNumber(s.shown, s.style), 12.5);
        EXPECT_EQ(ReadShownNumber("12.5", s.style), s.point);
        EXPECT_EQ(ReadShownNumber("12,5", s.style), s.comma);
        EXPECT_EQ(FormatValue(1234.5, "#,##0.00", s.style), s.grouped);
        EXPECT_EQ(ReadShownNumber(s.grouped, s.style), 1234.5);
        // Longer groupings and a whole number grouped once read back too.
        for (const double value : {1234567.25, 1500.0, -98765.5}) {
            const std::string text = FormatValue(value, "#,##0.00", s.style);
            EXPECT_EQ(ReadShownNumber(text, s.style), value) << text;
        }
        EXPECT_EQ(ReadShownNumber(FormatValue(1500.0, "#,##0", s.style), s.style), 1500.0);
    }
}

// A thousands separator after the decimal position, or one that does not
// stand before three digits, is no grouping: the text is refused (the option
// may still read a lone mark as the decimal point).
TEST(ReadShownNumber, MisplacedThousandsSeparatorsAreRefused)
{
    struct Case {
        const char* text;
        NumberStyle style;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1.234,5", {PointSystem(), false}, std::nullopt}, // a comma after the point
        {"1,23", {PointSystem(), false}, std::nullopt},
        {"1,2345", {PointSystem(), false}, std::nullopt},
        {"12,5.0", {PointSystem(), false}, std::nullopt},
        {"1,234,5", {PointSystem(), true}, std::nullopt},
        {"1.23", {PointSystem(), true}, 1.23},              // no grouping: the point is decimal
        {"1.234", {PointSystem(), true}, 1234},             // the program's grouping wins
        {"1.234.5", {PointSystem(), true}, std::nullopt},
        {"1,234.5", {CommaSystem(), false}, std::nullopt},  // a point after the comma
        {"1.23", {CommaSystem(), false}, std::nullopt},
        {"1.234", {CommaSystem(), false}, 1234},
        {"1,23", {CommaSystem(), true}, 1.23},
        {"1,234", {CommaSystem(), true}, 1234},
        {"1.234,5", {CommaSystem(), true}, std::nullopt},
        {"1,234,5", {CommaSystem(), true}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadShownNumber(c.text, c.style), c.expected) << c.text << " option " << c.style.decimalComma
                                                               << " system " << c.style.regional.decimalSeparator;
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
    // The option swaps point and comma on a comma system too.
    EXPECT_EQ(ShownNumberSeparators(NumberStyle{german, true}).decimalSeparator, ".");
    EXPECT_EQ(ShownNumberSeparators(NumberStyle{german, true}).thousandsSeparator, ",");
}

} // namespace
} // namespace zorv
