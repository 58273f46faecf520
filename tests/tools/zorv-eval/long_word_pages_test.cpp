// A word longer than a line in the simulation comments (a pasted link,
// encoded data, a row of "="): the Dairy Herd sample with the comment lines
// "First line of the comment.", one word of N characters ("abcdefghij"
// repeated, cut to N) and "Last line.", its whole report laid out as
// zorv-eval --report prints it on A4 in Times New Roman. At 12, 36 and 72
// points and from 1,000 to 64,000 characters the word prints broken between
// its characters: every character once and in order, each line within the
// margins and as long as its room holds (the next character would not fit
// it). Wrapping the word once measured the rest of it for each of its
// lines, and at 72 points the font engine's sum of a rest past 55,500
// characters wrapped round to a negative width that fitted: the whole word
// printed on one line, off the paper, and the comment's last line with it.
#include "herd_report_layout.h"

#include "common/page_checks.h"
#include "platform/document/layout/page_texts.h"
#include "platform/document/qt/qt_report_document.h"
#include "reports/sections/simulation_comments_report.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zorv {
namespace {

constexpr const char* kLastLine = "Last line.";

std::string Word(int characters)
{
    std::string word;
    while (static_cast<int>(word.size()) < characters)
        word += "abcdefghij";
    word.resize(static_cast<std::size_t>(characters));
    return word;
}

// The Dairy Herd's whole report with the word in its comments.
std::optional<LaidOutDocument> ReportWithWord(const std::string& word, float size)
{
    return testing::LayOutHerdReportWithComments("docs/samples/Dairy Herd.zsim",
                                                 {"First line of the comment.", word, kLastLine},
                                                 "Times New Roman", size, ReportPaper::A4);
}

// The lines the word prints on, in order; the comment's last line must
// follow them.
std::vector<const PlacedLine*> WordLines(const LaidOutDocument& doc, const std::string& word)
{
    std::vector<const PlacedLine*> lines;
    for (const LaidOutPage& page : doc.pages)
        for (const PageItem& item : page.items) {
            const auto* line = std::get_if<PlacedLine>(&item);
            if (line == nullptr)
                continue;
            if (doc.paragraphs[static_cast<std::size_t>(line->paragraph)].text == word)
                lines.push_back(line);
            else if (line->text == kLastLine && !lines.empty())
                return lines;
        }
    ADD_FAILURE() << "the comment's last line is not printed after the word";
    return lines;
}

struct WordCase {
    int characters;
    float size;
};

void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.characters << " characters at " << c.size << " points";
}

class LongWordInTheComments : public ::testing::TestWithParam<WordCase> {};

TEST_P(LongWordInTheComments, IsBrokenBetweenItsCharactersWithinTheMargins)
{
    if (!testing::HasFace("Times New Roman"))
        GTEST_SKIP() << "no face for Times New Roman";
    const WordCase& c = GetParam();
    const std::string word = Word(c.characters);
    const std::optional<LaidOutDocument> doc = ReportWithWord(word, c.size);
    ASSERT_TRUE(doc.has_value());
    const std::vector<const PlacedLine*> lines = WordLines(*doc, word);
    ASSERT_FALSE(lines.empty());

    const QtTextMeasurer& measurer = *QtReportDocument::sharedMeasurer();
    const LaidOutPage& page = doc->pages.front();
    const double room = page.width - page.marginLeft - page.marginRight;
    std::string printed;
    for (const PlacedLine* line : lines) {
        printed += line->text;
        EXPECT_EQ(line->x, page.marginLeft);
        // Within the room as the font engine measures it (a negative width
        // would end left of the margin, not past it).
        const double width = measurer.width(line->font, line->text);
        EXPECT_TRUE(width > 0 && width <= room) << width << " twips: " << line->text.substr(0, 40);
        // As long as the room holds: a character more would not fit.
        if (printed.size() < word.size()) {
            EXPECT_GT(measurer.width(line->font, line->text + word[printed.size()]), room) << line->text;
        }
    }
    EXPECT_EQ(printed, word);
    // Nothing of the pages stands past a margin.
    for (int p = 0; p < static_cast<int>(doc->pages.size()); ++p)
        for (const std::string& fault : testing::PageMarginFaults(*doc, p, PageTexts(*doc, p, measurer)))
            ADD_FAILURE() << fault;
}

std::vector<WordCase> WordCases()
{
    std::vector<WordCase> cases;
    for (const float size : {12.0f, 36.0f, 72.0f})
        for (const int characters : {1000, 8000, 55500, 64000})
            cases.push_back({characters, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(DairyHerd, LongWordInTheComments, ::testing::ValuesIn(WordCases()),
                         [](const ::testing::TestParamInfo<WordCase>& info) {
                             return std::to_string(info.param.characters) + "_characters_at_" +
                                    std::to_string(static_cast<int>(info.param.size)) + "_points";
                         });

// At 72 points on A4 the word of 64,000 characters makes the report of 903
// pages that 6df8290 made before the width of the rest of the word was
// taken to fit: the word on 3,840 lines (16 or 17 characters each), the
// comment's last line after it.
TEST(LongWordInTheComments, At72PointsTheReportHasThePagesItHadBefore)
{
    if (!testing::HasFace("Times New Roman"))
        GTEST_SKIP() << "no face for Times New Roman";
    const std::string word = Word(64000);
    const std::optional<LaidOutDocument> doc = ReportWithWord(word, 72);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->pages.size(), 903u);
    EXPECT_EQ(WordLines(*doc, word).size(), 3840u);
}

} // namespace
} // namespace zorv
