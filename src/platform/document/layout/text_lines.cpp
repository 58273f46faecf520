#include "platform/document/layout/text_lines.h"

#include "core/utf8.h"
#include "platform/document/layout/printed_width.h"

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

// Where a line may break: at a blank or before a tab.
constexpr std::string_view kSpaces = " \t";

// A line may end at the end of the text, or before a blank or a tab that
// follows something other than a blank: blanks at a break are dropped, and
// the line after it begins at the next character that is not a blank. A
// tab goes on with the text after it, as in a word processor: where that
// text does not fit after the tab's stop, or the stop lies past the line's
// room, the line ends before the tab, which begins the next line and takes
// the text to the first stop there. Widths grow with the text, so a line
// is the longest of these starts that fits its room.
bool IsLineEnd(std::string_view text, std::size_t end)
{
    return end == text.size() ||
           (end > 0 && (text[end] == ' ' || text[end] == '\t') && text[end - 1] != ' ');
}

// The first end of a line from byte `from` on and no further than byte
// `limit` (kNoEnd: none). Nothing past `limit` is looked at: a word far
// longer than a line costs what its bound does, not its length, at each
// of its lines.
std::size_t FirstLineEndFrom(std::string_view text, std::size_t from, std::size_t limit)
{
    const std::string_view within = text.substr(0, std::min(limit, text.size()) + 1);
    for (std::size_t at = from; at <= limit; ++at) {
        at = std::min(within.find_first_of(kSpaces, at), text.size());
        if (at > limit)
            return kNoEnd;
        if (IsLineEnd(text, at))
            return at;
    }
    return kNoEnd;
}

// The first end of a line after `end` (an end before the text's): the end
// of the next word, before the next tab, or the end of the text.
std::size_t NextLineEnd(std::string_view text, std::size_t end)
{
    return FirstLineEndFrom(text, end + 1, text.size());
}

// The same, looked for no further than byte `limit`: kNoEnd where none
// ends there or before.
std::size_t NextLineEndWithin(std::string_view text, std::size_t end, std::size_t limit)
{
    return FirstLineEndFrom(text, end + 1, std::min(limit, text.size()));
}

// The last end of a line before byte `end` (kNoEnd: none).
std::size_t PreviousLineEnd(std::string_view text, std::size_t end)
{
    for (std::size_t at = end; at > 0;) {
        at = text.find_last_of(kSpaces, at - 1);
        if (at == kNoEnd || at == 0)
            return kNoEnd;
        if (IsLineEnd(text, at))
            return at;
    }
    return kNoEnd;
}

struct LineFit {
    std::size_t end = 0; // bytes
    double width = 0;    // twips
};

// Ends looked for or measured past twice the guess at a line's length and
// this many bytes are looked at only once the start so long fits.
constexpr std::size_t kBoundBeyondTwiceTheGuess = 8;

// The starts of a text tried as a line in `room`, measured as they print,
// from a guess at the line's length. An end at or past a start found too
// wide is too wide unmeasured; and no start much longer than a line is
// measured: an end more than `bound_` bytes long (at first twice the guess
// and a little) is looked for and measured only once the start of `bound_`
// bytes has been found to fit, `bound_` then doubling. A word far longer
// than a line (a pasted link, a row of "=") thus costs a few measures about
// a line long, however long it is, and no width too large for the font
// engine is asked for.
class LineStarts {
  public:
    LineStarts(const TextMeasurer& measurer, const FontSpec& font, std::string_view text, double room,
               std::size_t guess)
        : measurer_(measurer), font_(font), text_(text), room_(room), guess_(guess),
          bound_(Utf8PrefixLengthAtLeast(text, 2 * guess + kBoundBeyondTwiceTheGuess))
    {
    }

    std::string_view text() const { return text_; }
    std::size_t guess() const { return guess_; }
    std::size_t bound() const { return bound_; }
    // The longest end found that fits.
    const std::optional<LineFit>& fit() const { return fit_; }

    // Whether the start of `end` bytes, an end, fits the room.
    bool fits(std::size_t end)
    {
        if (end >= tooWide_ || !boundFits(end))
            return false;
        const double width = startWidth(end);
        if (!WidthFits(width, room_)) {
            tooWide_ = end;
            return false;
        }
        if (!fit_ || end > fit_->end)
            fit_ = LineFit{end, width};
        return true;
    }

    // The first end after `end` that may fit: kNoEnd where every end after
    // it is too wide.
    std::size_t nextEnd(std::size_t end)
    {
        for (;;) {
            const std::size_t limit = std::min(bound_, tooWide_);
            const std::size_t next = NextLineEndWithin(text_, end, limit);
            if (next != kNoEnd)
                return next;
            if (limit == tooWide_ || !boundFits(limit + 1))
                return kNoEnd;
        }
    }

    // Where the start of the text stops fitting the room, for a first word
    // wider than the room, broken between its characters: the shortest
    // start, at a character boundary, wider than the room; npos where the
    // whole text fits. Widths grow with the text, so the search brackets
    // that point from the guess (a boundary from 1 on), a character up or
    // down and then in doubling steps, and halves the bracket: however long
    // the text, it measures a few starts, none longer than twice the line's
    // or the guess, and two where the guess is the line's length.
    std::size_t firstStartTooWide()
    {
        if (firstTooWide_)
            return *firstTooWide_;
        LineFit fitting;              // a start that fits (the empty one does)
        std::size_t tooWide = kNoEnd; // one that does not
        const auto fits = [&](std::size_t end) {
            const double width = startWidth(end);
            if (!WidthFits(width, room_))
                return false;
            fitting = LineFit{end, width};
            return true;
        };
        std::size_t step = 1;
        if (fits(guess_)) {
            while (tooWide == kNoEnd && fitting.end < text_.size()) {
                const std::size_t next = Utf8PrefixLengthAtLeast(text_, fitting.end + step);
                step *= 2;
                if (!fits(next))
                    tooWide = next;
            }
        } else {
            tooWide = guess_;
            while (tooWide > step) {
                const std::size_t next = Utf8PrefixLength(text_, tooWide - step);
                step *= 2;
                if (next == 0 || fits(next))
                    break;
                tooWide = next;
            }
        }
        // The bracket halved down to two neighbouring characters.
        while (tooWide != kNoEnd && fitting.end + CharLength(text_, fitting.end) < tooWide) {
            std::size_t middle = Utf8PrefixLengthAtLeast(text_, fitting.end + (tooWide - fitting.end) / 2);
            if (middle <= fitting.end || middle >= tooWide)
                middle = fitting.end + CharLength(text_, fitting.end);
            if (!fits(middle))
                tooWide = middle;
        }
        tooWide_ = std::min(tooWide_, tooWide);
        firstTooWide_ = tooWide;
        longestPiece_ = fitting;
        return tooWide;
    }

    // The longest start found to fit by firstStartTooWide.
    const LineFit& longestPiece() const { return longestPiece_; }

  private:
    // Whether an end of `end` bytes may fit as far as the bound tells:
    // while it is past the bound, the start of `bound_` bytes is measured,
    // and the bound doubled where that fits.
    bool boundFits(std::size_t end)
    {
        while (end > bound_ && bound_ < text_.size()) {
            if (bound_ >= tooWide_)
                return false;
            if (!WidthFits(startWidth(bound_), room_)) {
                tooWide_ = bound_;
                return false;
            }
            bound_ = Utf8PrefixLengthAtLeast(text_, 2 * bound_);
        }
        return true;
    }

    // The width of the start of `end` bytes as it prints.
    double startWidth(std::size_t end) const { return PrintedWidth(measurer_, font_, text_.substr(0, end)); }

    const TextMeasurer& measurer_;
    const FontSpec& font_;
    std::string_view text_;
    double room_;
    std::size_t guess_;
    std::size_t bound_;
    std::size_t tooWide_ = kNoEnd; // the shortest start found too wide
    std::optional<LineFit> fit_;
    std::optional<std::size_t> firstTooWide_;
    LineFit longestPiece_;
};

// A text up to this many times as long as the guess at a line is tried
// whole first: most texts wrapped are a line at most (a cell, a heading,
// the last line of a paragraph), and a guess from the font's average
// character may fall a few characters short of them.
constexpr double kTriedWholeUpTo = 1.5;

// The longest start of the text that ends a line and fits the room: the
// whole text where it fits and is not much longer than the guess; else
// tried first at the last end at or before the guess (or the first end),
// then at the next ends up or down until the one that fits, and the one
// past it, are found: about two starts about a line long where the guess is
// near the line's length. A first word that runs past the bound is looked
// at only as far as the text fits (the first start too wide found). None
// where not even the first word fits.
std::optional<LineFit> LongestLineThatFits(LineStarts& starts)
{
    const std::string_view text = starts.text();
    const bool triedWhole =
        static_cast<double>(text.size()) <= kTriedWholeUpTo * static_cast<double>(starts.guess());
    if (triedWhole && starts.fits(text.size()))
        return starts.fit();
    std::size_t end = PreviousLineEnd(text, starts.guess() + 1);
    if (end == kNoEnd)
        end = NextLineEndWithin(text, 0, starts.bound());
    if (end == kNoEnd) {
        const std::size_t tooWide = starts.firstStartTooWide();
        end = NextLineEndWithin(text, 0, tooWide);
        if (end == kNoEnd || end >= tooWide)
            return std::nullopt;
    }
    if (starts.fits(end)) {
        for (std::size_t next = end; next < text.size();) {
            next = starts.nextEnd(next);
            if (next == kNoEnd || !starts.fits(next))
                break;
        }
        return starts.fit();
    }
    for (end = PreviousLineEnd(text, end); end != kNoEnd; end = PreviousLineEnd(text, end))
        if (starts.fits(end))
            break;
    return starts.fit();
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
        LineStarts starts(measurer, font, rest, room, guess);
        const std::optional<LineFit> fit = LongestLineThatFits(starts);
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
            const std::size_t tooWide = starts.firstStartTooWide();
            take = tooWide == kNoEnd ? rest.size()
                                     : std::max(Utf8PrefixLength(rest, tooWide - 1), CharLength(rest, 0));
            if (starts.longestPiece().end > 0)
                byteWidth = starts.longestPiece().width / static_cast<double>(starts.longestPiece().end);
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
