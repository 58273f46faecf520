/*
 * Decodes, encodes and measures UTF-8 text. The measuring helpers never decode: they tell a
 * character's first byte from its continuation bytes by the top two bits alone, so malformed text
 * still gives a definite answer, with a stray continuation byte counted as part of the character
 * before it.
 */
#include "core/utf8.h"

#include <algorithm>
#include <cstdint>

namespace zorv {

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The lead byte fixes the length and the range of the second byte; the
    // narrower ranges after E0, ED, F0 and F4 shut out overlong forms,
    // surrogates and code points above U+10FFFF.
    int length = 0;
    char32_t value = 0;
    std::uint8_t secondMin = 0x80, secondMax = 0xBF;
    // Leads C0 and C1 can only start overlong forms, and F5 up or a lone continuation byte start
    // nothing, so all of them fall to the last branch. For C3 A9: the lead gives length 2 and
    // value 0x03; A9 adds its low six bits, (0x03 << 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0)
            secondMin = 0xA0;
        else if (lead == 0xED)
            secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0)
            secondMin = 0x90;
        else if (lead == 0xF4)
            secondMax = 0x8F;
    } else {
        return std::nullopt;
    }
    // Checked before any continuation byte is read, so a character cut off by the end of the text
    // fails instead of reading past it.
    if (text.size() - pos < static_cast<std::size_t>(length))
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = byte(pos + static_cast<std::size_t>(i));
        const std::uint8_t min = i == 1 ? secondMin : 0x80;
        const std::uint8_t max = i == 1 ? secondMax : 0xBF;
        if (next < min || next > max)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    // Only a complete, valid character advances pos; every failure above returns with it
    // unchanged.
    pos += static_cast<std::size_t>(length);
    return value;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For 0x20AC: 0xE0 | 2 = E2, then 0x80 | 0x02 = 82, then 0x80 | 0x2C = AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t CountCharacters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if (!IsUtf8ContinuationByte(c))
            ++count;
    return count;
}

std::string_view SkipCharacters(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    for (std::size_t skipped = 0; skipped < characters && at < text.size(); ++skipped) {
        ++at;
        while (at < text.size() && IsUtf8ContinuationByte(text[at]))
            ++at;
    }
    return text.substr(at);
}

void DropLastCharacter(std::string& text)
{
    if (text.empty())
        return;
    std::size_t at = text.size() - 1;
    // The walk stops at index 0, so a text made only of continuation bytes is emptied whole.
    while (at > 0 && IsUtf8ContinuationByte(text[at]))
        --at;
    text.erase(at);
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text.size();
    std::size_t at = bytes;
    // For "aé" (61 C3 A9) and bytes 2: text[2] is a continuation byte, so the cut moves back to 1,
    // leaving "a".
    while (at > 0 && IsUtf8ContinuationByte(text[at]))
        --at;
    return at;
}

std::size_t Utf8PrefixLengthAtLeast(std::string_view text, std::size_t bytes)
{
    std::size_t at = std::min(bytes, text.size());
    // For the same text and bytes 2 this moves forward to 3, taking the whole "é".
    while (at < text.size() && IsUtf8ContinuationByte(text[at]))
        ++at;
    return at;
}

std::string Utf8Prefix(std::string_view text, std::size_t bytes)
{
    return std::string(text.substr(0, Utf8PrefixLength(text, bytes)));
}

} // namespace zorv
