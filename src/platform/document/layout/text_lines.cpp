#include "platform/document/layout/text_lines.h"

#include "core/utf8.h"

#include <algorithm>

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

namespace {

// The first try at a line: a text of up to this many bytes is measured
// whole, which is what a line that fits its room costs; a longer one from
// its start (a line in the smallest type across a landscape page holds
// fewer characters).
constexpr std::size_t kFirstTry = 512;
// The least step of the search from a try that fits or does not.
constexpr std::size_t kLeastStep = 8;

// Where the start of `text` stops fitting `room`: the shortest start, at a
// character boundary, wider than the room; npos where the whole text fits.
// Widths grow with the text, so the search brackets that point from
// `guess` (a boundary from 1 on), going up or down in doubling steps, and
// halves the bracket: however long the text, it measures a few starts, none
// longer than twice the line's or the guess.
std::size_t FirstStartTooWide(const TextMeasurer& measurer, const FontSpec& font, std::string_view text,
                              double room, std::size_t guess)
{
    const auto fits = [&](std::size_t end) { return measurer.candidateLineWidth(font, text.substr(0, end), room) <= room; };
    std::size_t fitting = 0;                          // a start that fits (the empty one does)
    std::size_t tooWide = std::string_view::npos;     // one that does not
    std::size_t step = kLeastStep;
    if (fits(guess)) {
        fitting = guess;
        while (tooWide == std::string_view::npos) {
            if (fitting == text.size())
                return std::string_view::npos;
            const std::size_t next = Utf8PrefixLengthAtLeast(text, fitting + step);
            step *= 2;
            (fits(next) ? fitting : tooWide) = next;
        }
    } else {
        tooWide = guess;
        while (tooWide > step) {
            const std::size_t next = Utf8PrefixLength(text, tooWide - step);
            step *= 2;
            if (next == 0)
                break;
            if (fits(next)) {
                fitting = next;
                break;
            }
            tooWide = next;
        }
    }
    // The bracket halved down to two neighbouring characters.
    while (fitting + CharLength(text, fitting) < tooWide) {
        std::size_t middle = Utf8PrefixLengthAtLeast(text, fitting + (tooWide - fitting) / 2);
        if (middle <= fitting || middle >= tooWide)
            middle = fitting + CharLength(text, fitting);
        (fits(middle) ? fitting : tooWide) = middle;
    }
    return tooWide;
}

} // namespace

std::vector<std::string> WrapLine(const TextMeasurer& measurer, const FontSpec& font, const std::string& line,
                                  double room, LongWords longWords)
{
    if (line.empty())
        return {line};
    std::vector<std::string> out;
    std::string_view rest = line;
    std::size_t guess = std::min(line.size(), kFirstTry);
    while (!rest.empty()) {
        guess = std::max(Utf8PrefixLengthAtLeast(rest, guess), CharLength(rest, 0));
        const std::size_t tooWide = FirstStartTooWide(measurer, font, rest, room, guess);
        if (tooWide == std::string_view::npos) {
            out.emplace_back(rest);
            break;
        }
        // The longest start that fits ends before a blank: the last blank
        // before the start too wide, with a word before it.
        const std::size_t breakAt = rest.rfind(' ', tooWide - 1);
        std::size_t take = 0;
        if (breakAt != std::string_view::npos && breakAt > 0 && rest.find_first_not_of(' ') < breakAt) {
            take = breakAt;
        } else if (longWords == LongWords::KeepWhole) {
            // No blank to break at: the first word stays whole.
            const std::size_t blank = rest.find(' ', rest.find_first_not_of(' '));
            take = blank == std::string_view::npos ? rest.size() : blank;
        } else {
            // No blank to break at: as many characters as fit, at least one.
            take = std::max(Utf8PrefixLength(rest, tooWide - 1), CharLength(rest, 0));
        }
        std::string piece(rest.substr(0, take));
        while (!piece.empty() && piece.back() == ' ')
            piece.pop_back();
        out.push_back(std::move(piece));
        rest.remove_prefix(take);
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        // The next line is likely about as long.
        guess = take;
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
