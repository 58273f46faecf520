/*
 * Converts between the Windows-1252 bytes of data files and the program's UTF-8 one code point at
 * a time, pairing CodePointOfByte and ByteOfCodePoint with DecodeUtf8 and AppendUtf8. The strict
 * conversion gives up at the first misfit, the lossy one writes "?" there, and the fit check rests
 * on the strict one.
 */
#include "core/text_encoding.h"

#include "core/utf8.h"

#include <array>
#include <cstdint>

namespace zorv {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the undefined bytes map to
// the control character of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes below 0x80 and from 0xA0 up are the code point of the same number; only the 32 bytes
// between go through the table.
char32_t CodePointOfByte(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHighControls[b - 0x80];
    return b;
}

// The inverse of CodePointOfByte: the same ranges pass straight through, and any other code point
// is looked for among the table's 32 entries, its index giving the byte.
std::optional<unsigned char> ByteOfCodePoint(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        AppendUtf8(out, CodePointOfByte(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = DecodeUtf8(text, pos);
        if (!c)
            return std::nullopt;
        const auto b = ByteOfCodePoint(*c);
        if (!b)
            return std::nullopt;
        out += static_cast<char>(*b);
    }
    return out;
}

std::string Utf8ToWindows1252Lossy(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = DecodeUtf8(text, pos);
        const auto b = c ? ByteOfCodePoint(*c) : std::nullopt;
        // A failed decode leaves pos where it was, so the bad byte is stepped over here to keep
        // the loop moving; a valid but unfitting character was already stepped over by DecodeUtf8.
        if (!c)
            ++pos;
        out += b ? static_cast<char>(*b) : '?';
    }
    return out;
}

bool FitsWindows1252(std::string_view text)
{
    return Utf8ToWindows1252(text).has_value();
}

std::string DataFileDecimalSeparator(std::string_view userSeparator)
{
    // An empty separator, or one Windows-1252 cannot hold, falls back to the point.
    if (userSeparator.empty() || !FitsWindows1252(userSeparator))
        return ".";
    return std::string(userSeparator);
}

} // namespace zorv
