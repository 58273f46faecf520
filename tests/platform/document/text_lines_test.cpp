// Wrapping a line into its room: after the last blank that fits, a word
// wider than the room broken (paragraphs) or kept whole (cells), and never
// a measure of more than a line can hold, however long the text. Fixed-pitch
// widths at 10 points: 100 twips a character.
#include "platform/document/layout/text_lines.h"

#include "core/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace zorv {
namespace {

struct WrapCase {
    const char* name;
    std::string text;
    double room; // twips
    LongWords longWords;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class WrapLineCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLineCases, BreaksAfterTheLastBlankThatFits)
{
    const WrapCase& c = GetParam();
    const FixedPitchMeasurer measurer;
    EXPECT_EQ(WrapLine(measurer, FontSpec{}, c.text, c.room, c.longWords), c.lines);
}

const std::string kE = "\xC3\xA9"; // "é": two bytes, one character
const std::string kEuro = "\xE2\x82\xAC"; // three bytes
const std::string kFace = "\xF0\x9F\x98\x80"; // four bytes

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// In a room of ten characters, the second line begins with a word of ten
// characters of four, three and two bytes: a guess of ten bytes falls
// inside the third face, and a try at the word broken, a few bytes longer
// or shorter, inside the others.
const std::string kTriesInsideCharactersGoingUp =
    "aaaaaaaaa " + Repeated(kFace, 3) + Repeated(kEuro, 3) + Repeated(kE, 3) + "b c" + kE + kFace;
// A word of 200 three-byte characters broken into lines of ten: the tries,
// up or down from a guess in steps of 8 bytes and halved, fall inside
// characters.
const std::string kTriesInsideCharactersGoingDown = Repeated(kEuro, 200);

INSTANTIATE_TEST_SUITE_P(
    Texts, WrapLineCases,
    ::testing::Values(
        // 4 characters in 400: whole, its trailing blanks kept.
        WrapCase{"FitsWholeWithItsTrailingBlanks", "ab  ", 400, LongWords::Break, {"ab  "}},
        // "aaa bbb" is 700 twips, "aaa bbb ccc" 1100.
        WrapCase{"BreaksAtTheLastBlankThatFits", "aaa bbb ccc", 700, LongWords::Break, {"aaa bbb", "ccc"}},
        // The blanks at a break are dropped on both sides.
        WrapCase{"DropsTheBlanksAtABreak", "aaa   bbb", 400, LongWords::Break, {"aaa", "bbb"}},
        // Leading blanks stay with the first word: "  aaa" is 500.
        WrapCase{"KeepsLeadingBlanksWithTheFirstWord", "  aaa bbb", 500, LongWords::Break, {"  aaa", "bbb"}},
        // Three characters a line, the last one alone.
        WrapCase{"BreaksALongWordBetweenItsCharacters", "abcdefghij", 300, LongWords::Break,
                 {"abc", "def", "ghi", "j"}},
        WrapCase{"KeepsALongWordWholeInACell", "abcdefghij kl", 300, LongWords::KeepWhole, {"abcdefghij", "kl"}},
        // A room narrower than a character still takes one a line.
        WrapCase{"TakesACharacterALineInARoomTooNarrow", "abc", 50, LongWords::Break, {"a", "b", "c"}},
        // Characters of two bytes are never split: two a line.
        WrapCase{"NeverSplitsACharacter", kE + kE + kE + kE + kE, 200, LongWords::Break,
                 {kE + kE, kE + kE, kE}},
        // Lines of 9, 9 and 9 characters in rooms of 10, each as long as it
        // can be whatever the line before it held.
        WrapCase{"LinesShorterAndLongerThanTheOneBefore", "aaaaaaaaa b c d e f g h i j k", 1000, LongWords::Break,
                 {"aaaaaaaaa", "b c d e f", "g h i j k"}},
        WrapCase{"ALongWordAfterAShortLine", "a " + std::string(18, 'b'), 1000, LongWords::Break,
                 {"a", std::string(10, 'b'), std::string(8, 'b')}},
        WrapCase{"TriesEndBetweenCharactersOfTwoThreeAndFourBytes", kTriesInsideCharactersGoingUp, 1000,
                 LongWords::Break,
                 {"aaaaaaaaa", Repeated(kFace, 3) + Repeated(kEuro, 3) + Repeated(kE, 3) + "b",
                  "c" + kE + kFace}},
        WrapCase{"ALongWordOfThreeByteCharacters", kTriesInsideCharactersGoingDown, 1000, LongWords::Break,
                 std::vector<std::string>(20, Repeated(kEuro, 10))}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Fixed-pitch widths that record what they were asked to measure: how many
// texts and characters, the longest text, and the texts that are not whole
// characters. Their average character is `guessFactor` times as wide as
// their characters: the first guess at a line's length is right at 1, far
// too long below it and far too short above it.
class RecordingMeasurer final : public TextMeasurer {
  public:
    explicit RecordingMeasurer(double guessFactor = 1) : guessFactor_(guessFactor) {}

    double width(const FontSpec& font, std::string_view text) const override
    {
        ++widths;
        characters += CountCharacters(text);
        longest = std::max(longest, text.size());
        std::size_t at = 0;
        while (at < text.size())
            if (!DecodeUtf8(text, at)) {
                cut.emplace_back(text);
                break;
            }
        return fixed.width(font, text);
    }
    double lineHeight(const FontSpec& font) const override { return fixed.lineHeight(font); }
    double averageCharWidth(const FontSpec& font) const override
    {
        return guessFactor_ * fixed.averageCharWidth(font);
    }

    FixedPitchMeasurer fixed;
    mutable std::size_t widths = 0;
    mutable std::size_t characters = 0;
    mutable std::size_t longest = 0;
    mutable std::vector<std::string> cut;

  private:
    double guessFactor_;
};

// How far the first guess at a line's length is off: a twentieth, half,
// twice and twenty times the characters a line holds.
constexpr double kGuessesOff[] = {20, 2, 0.5, 0.05};

TEST_P(WrapLineCases, TheSameLinesWhateverTheFirstGuess)
{
    const WrapCase& c = GetParam();
    for (const double off : kGuessesOff) {
        const RecordingMeasurer measurer(off);
        EXPECT_EQ(WrapLine(measurer, FontSpec{}, c.text, c.room, c.longWords), c.lines)
            << "average character " << off << " times the characters' width";
    }
}

// A paragraph of 2,000 words of nine characters (20,000 characters with
// their blanks) in a room of ten characters: a word a line. Wrapping it
// measures starts of its lines, never the rest of the paragraph (which made
// a long paragraph cost the square of its length): the longest text it
// measures is far shorter than the paragraph, whatever its length.
TEST(WrapLine, MeasuresNoMoreThanALineCanHold)
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "wwwwwwwww ";
    const RecordingMeasurer measurer;
    const std::vector<std::string> lines = WrapLine(measurer, FontSpec{}, text, 1000);
    ASSERT_EQ(lines.size(), 2000u);
    EXPECT_EQ(lines.front(), "wwwwwwwww");
    EXPECT_EQ(lines.back(), "wwwwwwwww ");
    EXPECT_LT(measurer.longest, 1000u);
}

// The first try at a line is as long as the room holds characters of the
// font's average width, and a line then costs two widths: itself, and the
// start a word longer, which is too wide (the last line, which fits whole,
// one). 200 words of nine characters in a room of 50 characters: 40 lines
// of five words, about twice the paragraph's characters measured.
TEST(WrapLine, MeasuresTwoStartsOfEachLineFromAGuessFromTheRoom)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "wwwwwwwww ";
    const RecordingMeasurer measurer;
    const std::vector<std::string> lines = WrapLine(measurer, FontSpec{}, text, 5000);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(measurer.widths, 2 * lines.size() - 1);
    EXPECT_LE(measurer.characters, 2.2 * static_cast<double>(text.size()));
}

// Where a try at a line falls inside a character, the start measured ends
// before or after it, never inside it, whether the first guess is right,
// far too long or far too short.
TEST(WrapLine, MeasuresOnlyWholeCharacters)
{
    for (const std::string& text : {kTriesInsideCharactersGoingUp, kTriesInsideCharactersGoingDown})
        for (const double off : {1.0, kGuessesOff[0], kGuessesOff[3]}) {
            const RecordingMeasurer measurer(off);
            WrapLine(measurer, FontSpec{}, text, 1000);
            EXPECT_TRUE(measurer.cut.empty()) << measurer.cut.size() << " starts cut, the first of "
                                              << measurer.cut.front().size() << " bytes, guess " << off;
        }
}

} // namespace
} // namespace zorv
