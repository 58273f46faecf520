// Reading and writing single UTF-8 code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// Whether a byte of UTF-8 continues a character rather than starts one.
constexpr bool IsUtf8ContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Decodes the code point at text[pos] and advances pos past it; no value
// (and pos unchanged) for anything but the shortest form of a code point up
// to U+10FFFF that is not a surrogate, complete within text.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t c);

// The number of characters (code points) of a UTF-8 text.
std::size_t CountCharacters(std::string_view text);

// The text after its first `characters` characters (empty when it has no
// more).
std::string_view SkipCharacters(std::string_view text, std::size_t characters);

// Removes the last character (code point, with all its bytes) of a text.
void DropLastCharacter(std::string& text);

// The length of the text's longest beginning of at most `bytes` bytes that
// ends between two characters: `bytes` itself where a character starts
// there, the whole text's length from its end on.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t bytes);

// The length of the text's shortest beginning of at least `bytes` bytes that
// ends between two characters (the whole text's length at most). Where the
// text is not UTF-8, a stray run of continuation bytes counts as part of the
// character before it, as it does for Utf8PrefixLength.
std::size_t Utf8PrefixLengthAtLeast(std::string_view text, std::size_t bytes);

// The text's longest beginning of at most `bytes` bytes that ends between
// two characters.
std::string Utf8Prefix(std::string_view text, std::size_t bytes);

} // namespace zorv
