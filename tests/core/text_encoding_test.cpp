#include "core/text_encoding.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(TextEncoding, EveryByteReadsAndWritesBack)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Windows1252ToUtf8(all);
    const auto back = Utf8ToWindows1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(TextEncoding, LettersOfTheCodePage)
{
    EXPECT_EQ(Windows1252ToUtf8("Caf\xE9"), "Café");
    EXPECT_EQ(Windows1252ToUtf8("\x80"), "€");
    EXPECT_EQ(Windows1252ToUtf8("\x9A"), "š");
    EXPECT_EQ(Utf8ToWindows1252("Müller €5"), std::string("M\xFCller \x80" "5"));
}

TEST(TextEncoding, TextOutsideTheCodePageDoesNotFit)
{
    EXPECT_TRUE(FitsWindows1252("Holstein – Jersey ×2"));
    EXPECT_FALSE(FitsWindows1252("Корова"));
    EXPECT_FALSE(FitsWindows1252("牛"));
    EXPECT_FALSE(FitsWindows1252("\xC3")); // broken UTF-8
    EXPECT_FALSE(Utf8ToWindows1252("Hay 🐄").has_value());
}

} // namespace
} // namespace zorv
