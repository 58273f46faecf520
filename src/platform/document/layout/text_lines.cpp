#include "platform/document/layout/text_lines.h"

#include "core/utf8.h"

namespace zorv {

namespace {

// Length in bytes of the UTF-8 character starting at s[i].
std::size_t CharLength(std::string_view s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(n, s.size() - i);
}

} // namespace

double FixedPitchMeasurer::width(const FontSpec& font, std::string_view text) const
{
    return charWidth_ * font.size * static_cast<double>(CountCharacters(text));
}

bool IsBlankText(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool IsFigureText(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = text.find_first_not_of(' ');
    while (i < text.size() && (text[i] == '-' || text[i] == '$'))
        ++i;
    if (i >= text.size() || !isDigit(text[i]))
        return false;
    while (i < text.size() && (isDigit(text[i]) || text[i] == '.' || text[i] == ','))
        ++i;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && text[i] == '%')
        ++i;
    return text.find_first_not_of(' ', i) == std::string_view::npos;
}

std::vector<std::string> WrapLine(const TextMeasurer& measurer, const FontSpec& font, const std::string& line,
                                  double room, LongWords longWords)
{
    if (measurer.width(font, line) <= room || line.empty())
        return {line};
    std::vector<std::string> out;
    std::string_view rest = line;
    while (!rest.empty()) {
        if (measurer.width(font, rest) <= room) {
            out.emplace_back(rest);
            break;
        }
        // Longest prefix ending before a blank that fits.
        std::size_t breakAt = std::string_view::npos;
        for (std::size_t i = 0; i < rest.size(); i += CharLength(rest, i)) {
            if (rest[i] != ' ')
                continue;
            if (measurer.width(font, rest.substr(0, i)) > room)
                break;
            breakAt = i;
        }
        std::size_t take = 0;
        if (breakAt != std::string_view::npos && breakAt > 0 && rest.find_first_not_of(' ') < breakAt) {
            take = breakAt;
        } else if (longWords == LongWords::KeepWhole) {
            // No blank to break at: the first word stays whole.
            const std::size_t blank = rest.find(' ', rest.find_first_not_of(' '));
            take = blank == std::string_view::npos ? rest.size() : blank;
        } else {
            // No blank to break at: as many characters as fit, at least one.
            std::size_t i = CharLength(rest, 0);
            take = i;
            while (i < rest.size()) {
                const std::size_t next = i + CharLength(rest, i);
                if (measurer.width(font, rest.substr(0, next)) > room)
                    break;
                take = next;
                i = next;
            }
        }
        std::string piece(rest.substr(0, take));
        while (!piece.empty() && piece.back() == ' ')
            piece.pop_back();
        out.push_back(std::move(piece));
        rest.remove_prefix(take);
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
    }
    if (out.empty())
        out.emplace_back();
    return out;
}

std::vector<std::string> WrapText(const TextMeasurer& measurer, const FontSpec& font, std::string_view text,
                                  double room, LongWords longWords)
{
    std::vector<std::string> out;
    for (const std::string& line : SplitLines(text)) {
        auto wrapped = WrapLine(measurer, font, line, room, longWords);
        out.insert(out.end(), std::make_move_iterator(wrapped.begin()), std::make_move_iterator(wrapped.end()));
    }
    return out;
}

} // namespace zorv
