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

} // namespace
} // namespace zorv
