#include "core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv {
namespace {

// Each case: bytes, and the code point of the shortest form they are, or
// none. The ranges follow the UTF-8 definition: after E0 the second byte is
// A0 to BF (lower is overlong), after ED 80 to 9F (higher is a surrogate),
// after F0 90 to BF (lower is overlong), after F4 80 to 8F (higher is above
// U+10FFFF).
TEST(Utf8, DecodesOnlyTheShortestFormOfACodePoint)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<char32_t> code;
    };
    const Case cases[] = {
        {"ASCII", "A", U'A'},
        {"two bytes, lowest", "\xC2\x80", 0x80},
        {"two bytes, highest", "\xDF\xBF", 0x7FF},
        {"three bytes, lowest", "\xE0\xA0\x80", 0x800},
        {"below a surrogate", "\xED\x9F\xBF", 0xD7FF},
        {"above the surrogates", "\xEE\x80\x80", 0xE000},
        {"three bytes, highest", "\xEF\xBF\xBF", 0xFFFF},
        {"four bytes, lowest", "\xF0\x90\x80\x80", 0x10000},
        {"highest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF},
        {"overlong CR in three bytes", "\xE0\x80\x8D", std::nullopt},
        {"overlong CR in two bytes", "\xC0\x8D", std::nullopt},
        {"overlong slash in two bytes", "\xC1\xAF", std::nullopt},
        {"overlong in four bytes", "\xF0\x8F\xBF\xBF", std::nullopt},
        {"first surrogate", "\xED\xA0\x80", std::nullopt},
        {"last surrogate", "\xED\xBF\xBF", std::nullopt},
        {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"lead byte F5", "\xF5\x80\x80\x80", std::nullopt},
        {"lone continuation byte", "\x80", std::nullopt},
        {"truncated two bytes", "\xC3", std::nullopt},
        {"truncated three bytes", "\xE2\x82", std::nullopt},
        {"truncated four bytes", "\xF0\x9F\x90", std::nullopt},
        {"ASCII where a continuation belongs", "\xC3(", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t pos = 0;
        const auto code = DecodeUtf8(c.bytes, pos);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(pos, c.code ? c.bytes.size() : 0u);
    }
}

TEST(Utf8, EveryCodePointEncodesAndDecodesBack)
{
    for (char32_t c = 0; c <= 0x10FFFF; c += (c < 0x1000 ? 1 : 97)) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string bytes;
        AppendUtf8(bytes, c);
        std::size_t pos = 0;
        ASSERT_EQ(DecodeUtf8(bytes, pos), std::optional<char32_t>(c)) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(pos, bytes.size());
    }
}

// Each case: a text, a number of bytes, and the longest and the shortest
// beginnings that end between two characters, of at most and at least that
// many bytes. "a", "\xC3\xA9" (e acute), "\xE2\x82\xAC" (euro sign),
// "\xF0\x9F\x98\x80" (a face): 1, 2, 3 and 4 bytes.
TEST(Utf8, PrefixLengthsEndBetweenCharacters)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t bytes;
        std::size_t atMost;
        std::size_t atLeast;
    };
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" "b"; // starts at 0, 1, 3, 6, 10
    const Case cases[] = {
        {"nothing", text, 0, 0, 0},
        {"after one byte", text, 1, 1, 1},
        {"inside two bytes", text, 2, 1, 3},
        {"after two bytes", text, 3, 3, 3},
        {"one byte into three", text, 4, 3, 6},
        {"two bytes into three", text, 5, 3, 6},
        {"one byte into four", text, 7, 6, 10},
        {"two bytes into four", text, 8, 6, 10},
        {"three bytes into four", text, 9, 6, 10},
        {"after four bytes", text, 10, 10, 10},
        {"the whole text", text, 11, 11, 11},
        {"past the end", text, 50, 11, 11},
        {"empty text", "", 3, 0, 0},
        {"cut inside the last character", "a\xE2\x82\xAC", 3, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8PrefixLength(c.text, c.bytes), c.atMost);
        EXPECT_EQ(Utf8PrefixLengthAtLeast(c.text, c.bytes), c.atLeast);
        EXPECT_EQ(Utf8Prefix(c.text, c.bytes), c.text.substr(0, c.atMost));
    }
}

} // namespace
} // namespace zorv
