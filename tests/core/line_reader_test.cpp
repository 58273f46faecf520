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

TEST(LineReader, TheUsersDecimalSeparator)
{
    EXPECT_FLOAT_EQ(TextToSingle("0,5", CommaRegional()), 0.5f);
    EXPECT_FLOAT_EQ(TextToSingle("-1,5E-05", CommaRegional()), -1.5e-5f);
    EXPECT_EQ(TextToInteger("2,5", CommaRegional()), 2);
    // Written where the point is the separator: not read as five.
    EXPECT_EQ(ErrorOf([] { TextToSingle("0.5", CommaRegional()); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { TextToSingle("1,234", PointRegional()); }), ErrorNumber::TypeMismatch);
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
