#include "core/text_case.h"

#include "core/utf8.h"

#include <cstdint>

namespace zorv {
namespace {

// Decodes one UTF-8 code point at text[pos] and advances pos. Malformed bytes
// are taken one at a time as themselves, so any byte string compares sanely.
char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    if (const auto c = DecodeUtf8(text, pos))
        return *c;
    return static_cast<std::uint8_t>(text[pos++]);
}

char32_t FoldCodePoint(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    switch (c) {
    case 0x160: return 0x161; // S caron
    case 0x152: return 0x153; // OE
    case 0x17D: return 0x17E; // Z caron
    case 0x178: return 0xFF;  // Y diaeresis
    default: return c;
    }
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Plain ASCII needs no decoding: the common case for names.
        const unsigned char ca = a[i], cb = b[j];
        if (ca < 0x80 && cb < 0x80) {
            if (FoldCodePoint(ca) != FoldCodePoint(cb))
                return false;
            ++i;
            ++j;
            continue;
        }
        if (FoldCodePoint(NextCodePoint(a, i)) != FoldCodePoint(NextCodePoint(b, j)))
            return false;
    }
    return i == a.size() && j == b.size();
}

std::size_t NoCaseHash(std::string_view text)
{
    // FNV-1a over the folded code points.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char c = text[pos];
        const char32_t code = c < 0x80 ? (++pos, c) : NextCodePoint(text, pos);
        hash = (hash ^ FoldCodePoint(code)) * 1099511628211ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

std::string FoldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(text, pos);
        const char32_t folded = FoldCodePoint(c);
        if (folded == c)
            out.append(text.substr(start, pos - start));
        else
            AppendUtf8(out, folded);
    }
    return out;
}

bool EndsWithNoCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size() && EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}

} // namespace zorv
