#include "core/line_reader.h"

#include "common/named_pipe.h"
#include "core/program_error.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorv {
namespace {

using testing::CommaRegional;
using testing::PointRegional;

int ErrorOf(auto&& f)
{
    try {
        f();
    } catch (const ProgramError& e) {
        return e.number();
    }
    return 0;
}

TEST(LineReader, LinesEndAtCrLfOrALoneCr)
{
    LineReader in("a\r\nb\rc\nd\r\n\r\nlast", PointRegional());
    EXPECT_EQ(in.linesLeft(), 5u);
    EXPECT_EQ(in.readLine(), "a");
    EXPECT_EQ(in.readLine(), "b");
    EXPECT_EQ(in.readLine(), "c\nd"); // a lone LF stays in the text
    EXPECT_EQ(in.readLine(), "");
    EXPECT_EQ(in.readLine(), "last"); // no line end at the end of the file
    EXPECT_EQ(ErrorOf([&] { in.readLine(); }), ErrorNumber::InputPastEndOfFile);
}

TEST(LineReader, LinesEndingInLfAloneAreOneLine)
{
    LineReader in("ZORV Feeds Collection Data File\n1\n", PointRegional());
    EXPECT_EQ(in.linesLeft(), 1u);
}

TEST(LineReader, TextIsWindows1252OnDisk)
{
    LineReader in("M\xFCller\r\n", PointRegional());
    EXPECT_EQ(in.readLine(), "Müller");
}

TEST(LineReader, Conversions)
{
    struct Case {
        const char* line;
        int integerError; // 0 when it converts
        std::int16_t integer;
        int singleError;
        float single;
    };
    const Case cases[] = {
        {" 12 ", 0, 12, 0, 12},         // a printed number
        {"2.5", 0, 2, 0, 2.5f},          // a half goes to the even neighbour
        {"3.5", 0, 4, 0, 3.5f},
        {"-2.5", 0, -2, 0, -2.5f},
        {"1.5E-05", 0, 0, 0, 1.5e-5f},
        {"32767.4", 0, 32767, 0, 32767.4f},
        {"32768", 6, 0, 0, 32768},
        {"1E+39", 6, 0, 6, 0},           // beyond a Single
        {"", 13, 0, 13, 0},
        {"abc", 13, 0, 13, 0},
        {"1.2.3", 13, 0, 13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ErrorOf([&] { TextToInteger(c.line, PointRegional()); }), c.integerError);
        if (c.integerError == 0) {
            EXPECT_EQ(TextToInteger(c.line, PointRegional()), c.integer);
        }
        EXPECT_EQ(ErrorOf([&] { TextToSingle(c.line, PointRegional()); }), c.singleError);
        if (c.singleError == 0) {
            EXPECT_FLOAT_EQ(TextToSingle(c.line, PointRegional()), c.single);
        }
    }
    EXPECT_EQ(TextToLong("2147483647", PointRegional()), 2147483647);
    EXPECT_EQ(ErrorOf([] { TextToLong("2147483648", PointRegional()); }), ErrorNumber::Overflow);
}

TEST(LineReader, Booleans)
{
    for (const char* yes : {"True", "true", " TRUE ", "-1", "1", "2.5"})
        EXPECT_TRUE(TextToBoolean(yes, PointRegional())) << yes;
    for (const char* no : {"False", "false", "0", " 0 "})
        EXPECT_FALSE(TextToBoolean(no, PointRegional())) << no;
    for (const char* bad : {"Yes", "", "T"})
        EXPECT_EQ(ErrorOf([&] { TextToBoolean(bad, PointRegional()); }), ErrorNumber::TypeMismatch) << bad;
}

// A data file holds its numbers with the decimal separator of the system
// that wrote it. Every row is read under the point and under the comma and
// gives the same under both: a file never becomes unreadable, nor reads to
// other values, when the regional settings change.
TEST(LineReader, ANumberReadsAlikeUnderEitherDecimalSeparator)
{
    enum class Field { Text, Single, Integer, Boolean };
    struct Case {
        const char* line;
        Field field;
        int error;    // 0 when it converts
        double value; // what it reads as; a Boolean true as 1
    };
    const Case cases[] = {
        {"1E-05", Field::Single, 0, 1e-5},
        {"1,5E-05", Field::Single, 0, 1.5e-5},
        {"1.5E-05", Field::Single, 0, 1.5e-5},
        {"-2,5", Field::Single, 0, -2.5},
        {"0,5", Field::Single, 0, 0.5},
        {"0.5", Field::Single, 0, 0.5},
        {" 9,2 ", Field::Single, 0, 9.2},   // a printed number
        {"1.234", Field::Single, 0, 1.234}, // never 1234: data files do not group digits
        {"1,234", Field::Single, 0, 1.234},
        {"2,5", Field::Integer, 0, 2}, // a half goes to the even neighbour
        {"3,5", Field::Integer, 0, 4},
        {"-2,5", Field::Integer, 0, -2},
        {"2.5", Field::Integer, 0, 2},
        {"0,5", Field::Boolean, 0, 1},
        {"0,0", Field::Boolean, 0, 0},
        {"1,000.5", Field::Single, ErrorNumber::TypeMismatch, 0},
        {"1.000,5", Field::Single, ErrorNumber::TypeMismatch, 0},
        {"1.5.2", Field::Single, ErrorNumber::TypeMismatch, 0},
        {"1,5,2", Field::Integer, ErrorNumber::TypeMismatch, 0},
        {"1,5E+39", Field::Single, ErrorNumber::Overflow, 0},
        {"32767,5", Field::Integer, ErrorNumber::Overflow, 0}, // rounds to 32768
        {"1,5", Field::Text, 0, 0},
    };
    for (const RegionalSettings& regional : {PointRegional(), CommaRegional()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.line) + " read where the separator is " + regional.decimalSeparator);
            auto read = [&] {
                LineReader in(std::string(c.line) + "\r\n", regional);
                switch (c.field) {
                case Field::Text:
                    EXPECT_EQ(in.readLine(), c.line);
                    return 0.0;
                case Field::Single:
                    return static_cast<double>(in.readSingle());
                case Field::Integer:
                    return static_cast<double>(in.readInteger());
                case Field::Boolean:
                    return in.readBoolean() ? 1.0 : 0.0;
                }
                return 0.0;
            };
            EXPECT_EQ(ErrorOf(read), c.error);
            if (c.error == 0 && c.field == Field::Single) {
                EXPECT_EQ(read(), static_cast<double>(static_cast<float>(c.value)));
            } else if (c.error == 0) {
                EXPECT_EQ(read(), c.value);
            }
        }
    }
}

TEST(LineReader, CountsAreCheckedAgainstTheLinesLeft)
{
    LineReader in("1\r\n2\r\n3\r\n", PointRegional());
    in.readLine();
    EXPECT_EQ(ErrorOf([&] { in.requireLines(2); }), 0);
    EXPECT_EQ(ErrorOf([&] { in.requireLines(3); }), ErrorNumber::InputPastEndOfFile);
    EXPECT_EQ(ErrorOf([&] { in.requireLines(std::int64_t{32767} * 94); }), ErrorNumber::InputPastEndOfFile);
}

TEST(LineReader, OpeningTellsWhatIsMissing)
{
    testing::ScratchFolder folder;
    EXPECT_EQ(ErrorOf([&] { LineReader::open(folder / "none.zsim", PointRegional()); }), ErrorNumber::FileNotFound);
    EXPECT_EQ(ErrorOf([&] { LineReader::open(folder / "no folder" / "x.zsim", PointRegional()); }),
              ErrorNumber::PathNotFound);
    EXPECT_EQ(ErrorOf([&] { LineReader::open(folder.path(), PointRegional()); }), ErrorNumber::PathFileAccessError);
}

#ifndef _WIN32
// A named pipe given as a data file is refused as not being a file: reading
// it would wait, with the program frozen, for something to write into it.
TEST(LineReader, APipeIsRefusedWithoutWaiting)
{
    testing::ScratchFolder folder;
    const std::filesystem::path pipe = folder / "pipe.zsim";
    ASSERT_TRUE(testing::MakeNamedPipe(pipe));
    const auto error = testing::OpenedWithoutWaiting(
        pipe, [&] { return ErrorOf([&] { LineReader::open(pipe, PointRegional()); }); });
    ASSERT_TRUE(error.has_value()) << "opening the pipe waited for a writer";
    EXPECT_EQ(*error, ErrorNumber::PathFileAccessError);
}
#endif

TEST(RoundHalfEven, Halves)
{
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(10.5), 10);
    EXPECT_EQ(RoundHalfEven(11.5), 12);
}

} // namespace
} // namespace zorv
