#include "platform/document/layout/text_lines.h"

#include "core/utf8.h"

#include <algorithm>
#include <optional>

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

constexpr std::size_t kNoEnd = std::string_view::npos;

// A line may end where a word does (before the blank after it, a word
// standing before that blank) or at the end of the text. Widths grow with
// the text, so a line is the longest of these starts that fits its room.

// The first end of a line after `end` (an end before the text's): the end
// of the next word, or the end of the text.
std::size_t NextLineEnd(std::string_view text, std::size_t end)
{
    const std::size_t word = text.find_first_not_of(' ', end);
    const std::size_t blank = word == kNoEnd ? kNoEnd : text.find(' ', word);
    return blank == kNoEnd ? text.size() : blank;
}

// The last end of a word before byte `end` (kNoEnd: none).
std::size_t PreviousLineEnd(std::string_view text, std::size_t end)
{
    const std::size_t blank = end == 0 ? kNoEnd : text.rfind(' ', end - 1);
    const std::size_t word = blank == kNoEnd ? kNoEnd : text.find_last_not_of(' ', blank);
    return word == kNoEnd ? kNoEnd : word + 1;
}

struct LineFit {
    std::size_t end = 0; // bytes
    double width = 0;    // twips
};

// A text up to this many times as long as the guess at a line is tried
// whole first: most texts wrapped are a line at most (a cell, a heading,
// the last line of a paragraph), and a guess from the font's average
// character may fall a few characters short of them.
constexpr double kTriedWholeUpTo = 1.5;

// The longest start of `text` that ends a line and fits `room`: the whole
// text where it fits and is not much longer than `guess` bytes; else tried
// first at the last end at or before the guess (or the first end), then at
// the next ends up or down until the one that fits, and the one past it, are
// found: about two starts about a line long where the guess is near the
// line's length. None where not even the first word fits.
std::optional<LineFit> LongestLineThatFits(const TextMeasurer& measurer, const FontSpec& font,
                                           std::string_view text, double room, std::size_t guess)
{
    std::optional<LineFit> fit;   // the longest end found that fits
    std::size_t tooWide = kNoEnd; // the shortest end found that does not
    const auto tryEnd = [&](std::size_t end) {
        const double width = measurer.width(font, text.substr(0, end));
        if (width > room) {
            tooWide = end;
            return false;
        }
        fit = LineFit{end, width};
        return true;
    };
    const bool triedWhole = static_cast<double>(text.size()) <= kTriedWholeUpTo * static_cast<double>(guess);
    if (triedWhole && tryEnd(text.size()))
        return fit;
    std::size_t end = PreviousLineEnd(text, guess + 1);
    if (end == kNoEnd)
        end = NextLineEnd(text, 0);
    if (end != tooWide && tryEnd(end)) {
        for (std::size_t next = end; next < text.size();) {
            next = NextLineEnd(text, next);
            if (next == tooWide || !tryEnd(next))
                break;
        }
        return fit;
    }
    for (end = PreviousLineEnd(text, end); end != kNoEnd; end = PreviousLineEnd(text, end))
        if (tryEnd(end))
            break;
    return fit;
}

// The least step of the search from a try that fits or does not.
constexpr std::size_t kLeastStep = 8;

// Where the start of `text` stops fitting `room`, for a first word wider
// than the room, broken between its characters: the shortest start, at a
// character boundary, wider than the room; npos where the whole text fits.
// Widths grow with the text, so the search brackets that point from
// `guess` (a boundary from 1 on), going up or down in doubling steps, and
// halves the bracket: however long the text, it measures a few starts, none
// longer than twice the line's or the guess.
std::size_t FirstStartTooWide(const TextMeasurer& measurer, const FontSpec& font, std::string_view text,
                              double room, std::size_t guess)
{
    const auto fits = [&](std::size_t end) { return measurer.width(font, text.substr(0, end)) <= room; };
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
    // The width of a byte of the text, as far as it is known: the font's
    // average character until a line has been measured, then that line's.
    double byteWidth = measurer.averageCharWidth(font);
    while (!rest.empty()) {
        const double size = static_cast<double>(rest.size());
        const double bytes = byteWidth > 0 ? std::clamp(room / byteWidth, 1.0, size) : size;
        const std::size_t guess = Utf8PrefixLengthAtLeast(rest, static_cast<std::size_t>(bytes));
        const std::optional<LineFit> fit = LongestLineThatFits(measurer, font, rest, room, guess);
        if (fit && fit->end == rest.size()) {
            out.emplace_back(rest);
            break;
        }
        std::size_t take = 0;
        if (fit) {
            take = fit->end;
            byteWidth = fit->width / static_cast<double>(fit->end);
        } else if (longWords == LongWords::KeepWhole) {
            // Not even the first word fits: it stays whole.
            take = NextLineEnd(rest, 0);
        } else {
            // Not even the first word fits: as many characters as fit, at least one.
            take = std::max(Utf8PrefixLength(rest, FirstStartTooWide(measurer, font, rest, room, guess) - 1),
                            CharLength(rest, 0));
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
