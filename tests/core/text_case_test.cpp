#include "core/text_case.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(TextCase, ComparesLettersOfWindows1252WithoutCase)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Corn Silage", "corn silage", true},
        {"Corn", "Corn ", false},
        {"", "", true},
        {"Ä", "ä", true},
        {"Þ", "þ", true},
        {"×", "÷", false}, // multiplication sign is not a capital
        {"Š", "š", true},
        {"Ÿ", "ÿ", true},
        {"Ω", "ω", false}, // outside Windows-1252: compared as written
        {"Soy 48%", "SOY 48%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal);
        EXPECT_EQ(FoldCase(c.a) == FoldCase(c.b), c.equal);
    }
}

TEST(TextCase, MalformedBytesCompareAsThemselves)
{
    const std::string broken = "Corn\xC3";
    EXPECT_TRUE(EqualsNoCase(broken, "CORN\xC3"));
    EXPECT_FALSE(EqualsNoCase(broken, "Corn"));
}

TEST(TextCase, EndingsCompareWithoutCase)
{
    struct Case {
        const char* text;
        const char* ending;
        bool ends;
    };
    const Case cases[] = {
        {"LIB.MDB", ".mdb", true},   {"Lib.Mdb", ".mdb", true},     {"lib.mdb", ".mdb", true},
        {"lib.mdbx", ".mdb", false}, {"mdb", ".mdb", false},        {".mdb", ".mdb", true},
        {"Herd.ZSIM", ".zsim", true}, {"Été.MIX", ".mix", true},    {"", ".mdb", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EndsWithNoCase(c.text, c.ending), c.ends) << c.text << " / " << c.ending;
}

} // namespace
} // namespace zorv
