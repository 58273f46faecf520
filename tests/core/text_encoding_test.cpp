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

// An overlong form decodes to no character: before, E0 80 8D passed as a CR
// and went into a file as a real line end.
TEST(TextEncoding, MalformedUtf8DoesNotFit)
{
    for (const char* text : {"Herd\xE0\x80\x8D", "\xC0\x8D", "\xED\xA0\x80", "\xF4\x90\x80\x80", "Hay\xE2\x82"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FitsWindows1252(text));
        EXPECT_FALSE(Utf8ToWindows1252(text).has_value());
    }
}

TEST(TextEncoding, LossyFormPutsAQuestionMarkForWhatTheCodePageCannotHold)
{
    struct Case {
        const char* text;
        std::string bytes;
    };
    const Case cases[] = {
        {"Herd.zsim", "Herd.zsim"},
        {"Müller €5", "M\xFCller \x80" "5"},
        {"Стадо.zsim", "?????.zsim"},
        {"牛群.zsim", "??.zsim"},
        {"Cows 🐄", "Cows ?"},
        {"a\xE0\x80\x8D" "b", "a???b"}, // each byte of a malformed sequence
        {"\xFF\xFE", "??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8ToWindows1252Lossy(c.text), c.bytes);
    }
}

} // namespace
} // namespace zorv
