// Wrapping a line into its room: after the last blank that fits, a word
// wider than the room broken (paragraphs) or kept whole (cells), and never
// a measure of more than a line can hold, however long the text. Fixed-pitch
// widths at 10 points: 100 twips a character.
#include "platform/document/layout/text_lines.h"

#include "common/recording_measurer.h"
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::RecordingMeasurer;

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
                 std::vector<std::string>(20, Repeated(kEuro, 10))},
        // A tab takes the text after it to the next stop, every 720 twips
        // from the line's start: "a" ends at 100, "b" stands at 720 and ends
        // at 820.
        WrapCase{"ATabTakesTheTextToTheNextStop", "a\tb", 1000, LongWords::Break, {"a\tb"}},
        // "aaaa\tbb" ends at 920; " cc" would end at 1220.
        WrapCase{"ALineWithATabBreaksAtTheLastBlankThatFits", "aaaa\tbb cc", 1000, LongWords::Break,
                 {"aaaa\tbb", "cc"}},
        // "aaaaaaaa" ends at 800: its tab's stop is 1440, past the room of
        // 1100 (measured as a character, the line was 1100 wide and fitted).
        // The tab goes on with the text after it, as in a word processor: it
        // begins the next line and takes "bb" to the first stop there.
        WrapCase{"BreaksBeforeATabWhoseStopLeavesNoRoom", "aaaaaaaa\tbb", 1100, LongWords::Break,
                 {"aaaaaaaa", "\tbb"}},
        // "aaaaaaaa" ends at 800 and its tab's stop is 1440, within the room
        // of 1600, but "bbb" would end at 1740: the line breaks before the
        // tab, and "bbb" ends at 1020 on the next.
        WrapCase{"BreaksBeforeATabWhoseTextDoesNotFitAfterIt", "aaaaaaaa\tbbb", 1600, LongWords::Break,
                 {"aaaaaaaa", "\tbbb"}},
        // From 720, "aaa" ends at 1020: the line breaks before the blank.
        WrapCase{"ALeadingTabIndentsTheFirstLine", "\taaa bb", 1100, LongWords::Break, {"\taaa", "bb"}},
        // Of two tabs, the first reaches 720 within the room of 1500, the
        // second's 1440 leaves no room for "bbbbb": the line ends between
        // them, and the second begins the next line.
        WrapCase{"BreaksBetweenTwoTabs", "aaa\t\tbbbbb", 1500, LongWords::Break, {"aaa\t", "\tbbbbb"}},
        // Blanks before a tab at a break are dropped, the tab goes on.
        WrapCase{"DropsTheBlanksBeforeATabAtABreak", "aaaaaaaa \tbb", 1100, LongWords::Break,
                 {"aaaaaaaa", "\tbb"}},
        WrapCase{"ACellBreaksBeforeATab", "aaaaaaaa\tbb", 1000, LongWords::KeepWhole, {"aaaaaaaa", "\tbb"}},
        // A word of twelve after a tab: the first line takes the tab's stop
        // and two characters (a third would end at 1020), the rest go on.
        WrapCase{"BreaksAWordAfterATabBetweenItsCharacters", "\tabcdefghijkl", 1000, LongWords::Break,
                 {"\tab", "cdefghijkl"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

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

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

// One word of 20,000 characters (a pasted link, encoded data, a row of
// "=") in a room of ten characters: 2,000 lines of ten, every character
// once and in order. Wrapping it measures a few starts about a line long
// for each line, never the rest of the word (which made such a word cost
// the square of its length): once the first line has shown how wide its
// characters are, two starts a line, the line and the one a character
// longer. However wrong the first guess, the longest text measured is that
// guess or a few lines, and the characters measured about twice the word's.
TEST(WrapLine, AWordLongerThanALineCostsWhatItsLinesCost)
{
    const std::string word(20000, 'w');
    for (const double off : {1.0, kGuessesOff[0], kGuessesOff[1], kGuessesOff[2], kGuessesOff[3]}) {
        const RecordingMeasurer measurer(off);
        const std::vector<std::string> lines = WrapLine(measurer, FontSpec{}, word, 1000);
        EXPECT_EQ(lines, std::vector<std::string>(2000, std::string(10, 'w'))) << "guess " << off;
        EXPECT_LE(measurer.longest, 200u) << "guess " << off;
        EXPECT_LE(measurer.characters, 2.2 * static_cast<double>(word.size())) << "guess " << off;
    }
}

// Qt's font engine sums widths in 26.6 fixed point: past its range a width
// wraps round to a negative one, which fitted any room, and a word wider
// than the range (55,500 characters at 72 points) was printed on one line
// far past the margin. Widths here wrap round past 20,000 twips (200
// characters): a word of 1,000 characters is broken into lines of ten all
// the same, and no negative width is taken for one that fits.
class WrappingRoundMeasurer final : public TextMeasurer {
  public:
    double width(const FontSpec& font, std::string_view text) const override
    {
        const double w = fixed.width(font, text);
        return std::fmod(w + kRange, 2 * kRange) - kRange;
    }
    double lineHeight(const FontSpec& font) const override { return fixed.lineHeight(font); }
    double averageCharWidth(const FontSpec& font) const override { return fixed.averageCharWidth(font); }

    static constexpr double kRange = 20000;
    FixedPitchMeasurer fixed;
};

TEST(WrapLine, AWordWiderThanTheFontEngineSumsIsStillBroken)
{
    const WrappingRoundMeasurer measurer;
    const std::string word(1000, 'w');
    for (const LongWords longWords : {LongWords::Break, LongWords::KeepWhole}) {
        const std::vector<std::string> lines = WrapLine(measurer, FontSpec{}, "a " + word + " b", 1000, longWords);
        ASSERT_EQ(lines.size(), longWords == LongWords::Break ? 102u : 3u);
        EXPECT_EQ(lines.front(), "a");
        EXPECT_EQ(lines.back(), "b");
        EXPECT_EQ(Joined(std::vector<std::string>(lines.begin() + 1, lines.end() - 1)), word);
    }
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
