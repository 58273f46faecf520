/*
 * Tests LineWriter, which builds a data file's bytes one line at a time, each line ending in CR
 * LF, under the given regional settings. Text is encoded to Windows-1252. Numbers use the regional
 * decimal separator when Windows-1252 can hold it. LineReader reads the bytes back to show the
 * values survive the round trip. A write that could not be read back throws and adds no bytes.
 */
#include "core/line_writer.h"

#include "core/line_reader.h"

#include "core/program_error.h"
#include "data_file_test_support.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorv {
namespace {

using testing::CommaRegional;
using testing::PointRegional;

TEST(LineWriter, TheSixEncodings)
{
    LineWriter out(PointRegional());
    out.text("Heifers");
    out.singleText(3);
    out.booleanText(true);
    out.printedSingle(3);
    out.printedSingle(-2.5f);
    out.printedInteger(25);
    out.printedBoolean(false);
    out.emptyLine();
    out.singleText(0.4f);
    out.singleText(12345678);
    out.singleText(0.00001f);
    out.integerText(-32768);
    EXPECT_EQ(out.bytes(), "Heifers\r\n3\r\nTrue\r\n 3 \r\n-2.5 \r\n 25 \r\nFalse\r\n\r\n0.4\r\n1.234568E+07\r\n"
                           "1E-05\r\n-32768\r\n");
    EXPECT_EQ(out.lineCount(), 12);
}

TEST(LineWriter, TheUsersDecimalSeparator)
{
    LineWriter out(CommaRegional());
    out.singleText(0.5f);
    out.printedSingle(1.25f);
    EXPECT_EQ(out.bytes(), "0,5\r\n 1,25 \r\n");
}

TEST(LineWriter, NumbersReadBackWhateverTheUsersDecimalSeparator)
{
    // A separator Windows-1252 holds is written as its byte; one it cannot
    // hold (the Arabic decimal separator) leaves the point in the data files.
    struct Case {
        const char* separator;
        std::string bytes;
    };
    const Case cases[] = {
        {",", "0,5\r\n-1,25 \r\n"},
        {"\u00B7", "0\xB7" "5\r\n-1\xB7" "25 \r\n"},
        {"\u066B", "0.5\r\n-1.25 \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        RegionalSettings regional;
        regional.decimalSeparator = c.separator;
        // Clearing the thousands separator leaves the decimal separator as the only setting under
        // test.
        regional.thousandsSeparator.clear();
        LineWriter out(regional);
        out.singleText(0.5f);
        out.printedSingle(-1.25f);
        EXPECT_EQ(out.bytes(), c.bytes);
        // A reader given the same settings must get back the exact floats.
        LineReader in(out.bytes(), regional);
        EXPECT_EQ(in.readSingle(), 0.5f);
        EXPECT_EQ(in.readSingle(), -1.25f);
    }
}

TEST(LineWriter, TextGoesToWindows1252)
{
    LineWriter out(PointRegional());
    out.text("Müller €");
    EXPECT_EQ(out.bytes(), std::string("M\xFCller \x80\r\n"));
}

TEST(LineWriter, RefusesWhatCannotBeReadBack)
{
    LineWriter out(PointRegional());
    // Cyrillic has no Windows-1252 byte, and a CR inside text would split it into two lines when
    // read back.
    EXPECT_THROW(out.text("Корова"), UnwritableText);
    EXPECT_THROW(out.text("two\rlines"), UnwritableText);
    EXPECT_THROW(out.singleText(std::numeric_limits<float>::infinity()), ProgramError);
    EXPECT_THROW(out.printedSingle(std::numeric_limits<float>::quiet_NaN()), ProgramError);
    // Every refused call adds nothing, so the checks come before any bytes are added.
    EXPECT_EQ(out.bytes(), "");
}

} // namespace
} // namespace zorv
