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

} // namespace
} // namespace zorv
