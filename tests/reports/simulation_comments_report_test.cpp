#include "reports/sections/simulation_comments_report.h"

#include "common/rtf_checks.h"
#include "platform/document/layout/rtf_writer.h"
#include "report_fixture.h"
#include "reports/report_setup.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

struct CommentsFixture : testing::ReportFixture {
    explicit CommentsFixture(std::string comments)
    {
        sim.SimulationComments = std::move(comments);
        startReport();
        SimulationCommentsReport(report);
    }
};

// The title at 14 points (lines of 336 twips) with its two breaks, then the
// comment text at 10 points (lines of 240), as typed.
TEST(SimulationCommentsReport, EmptyCommentPrintsTheTitleAndAnEmptyParagraph)
{
    CommentsFixture f("");
    EXPECT_EQ(f.dump(), "Page 1 portrait 12240x15840\n"
                        "  @720 \"Simulation Comments\"\n"
                        "  @1056 \"\"\n"
                        "  @1392 \"\"\n"
                        "  @1728 \"\"\n");
    EXPECT_EQ(f.doc.currentY(), 1968);
}

TEST(SimulationCommentsReport, OneLine)
{
    CommentsFixture f("Rations for the winter of 1999.");
    EXPECT_EQ(f.dump(), "Page 1 portrait 12240x15840\n"
                        "  @720 \"Simulation Comments\"\n"
                        "  @1056 \"\"\n"
                        "  @1392 \"\"\n"
                        "  @1728 \"Rations for the winter of 1999.\"\n");
}

TEST(SimulationCommentsReport, SeveralLinesKeepTheirBreaksAndBlankLines)
{
    CommentsFixture f(
        "Pen 4 moved to the new barn.\r\n\r\nHay analysis: 12 March.\r\nCorn silage from bunker 2.");
    EXPECT_EQ(f.dump(), "Page 1 portrait 12240x15840\n"
                        "  @720 \"Simulation Comments\"\n"
                        "  @1056 \"\"\n"
                        "  @1392 \"\"\n"
                        "  @1728 \"Pen 4 moved to the new barn.\"\n"
                        "  @1968 \"\"\n"
                        "  @2208 \"Hay analysis: 12 March.\"\n"
                        "  @2448 \"Corn silage from bunker 2.\"\n");
    // The title is bold at 14 points; the comments are plain at the body size.
    const auto& laidOut = f.doc.laidOut();
    const auto& title = std::get<PlacedLine>(laidOut.pages[0].items[0]);
    const auto& text = std::get<PlacedLine>(laidOut.pages[0].items[3]);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 14);
    EXPECT_FALSE(text.font.bold);
    EXPECT_EQ(text.font.size, 10);
}

// A long comment runs on over further pages: lines of 240 twips from 1728
// down to the bottom margin at 15840 − 720 = 15120 give room for
// (15120 − 1728) / 240 = 55.8, so 55 lines; line 56 opens page 2.
TEST(SimulationCommentsReport, LongCommentRunsOverPages)
{
    std::string comments;
    for (int i = 1; i <= 100; ++i)
        comments += (i > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    CommentsFixture f(comments);
    EXPECT_EQ(f.doc.pageCount(), 2);
    const auto& page2 = f.doc.laidOut().pages[1];
    EXPECT_EQ(std::get<PlacedLine>(page2.items.front()).text, "line 56");
}

// Each comment line as typed is a paragraph for the page rules. Below the
// title, 53 one-line comments take lines 1 to 53 of the 55 the page holds
// (line n at 1728 + 240 (n − 1), line 55 at 14688, ending at 14928 above the
// bottom margin at 15120), an empty line takes line 54, and the next comment
// wraps into three lines of up to 108 characters (10800 twips of 100), of
// which only the first would fit. A paragraph of up to eight lines is never
// split: the three go whole to page 2 (720, 960, 1200), the empty line, a
// paragraph with no rule of its own, stays at the foot of page 1, and the
// five one-line comments after them follow at 1440 to 2400. (Written as one
// paragraph of 61 lines, the comments broke after 54 of them, the wrapped
// comment's first line.)
TEST(SimulationCommentsReport, EachCommentLineIsAParagraphForThePageRules)
{
    std::string comments;
    for (int i = 1; i <= 53; ++i)
        comments += "comment " + std::to_string(i) + "\r\n";
    const std::string word = "wrapped";
    std::string wrapped;
    while (wrapped.size() < 250)
        wrapped += (wrapped.empty() ? "" : " ") + word;
    comments += "\r\n" + wrapped;
    for (int i = 1; i <= 5; ++i)
        comments += "\r\nafter " + std::to_string(i);
    CommentsFixture f(comments);
    f.doc.endDoc();

    const auto& pages = f.doc.laidOut().pages;
    ASSERT_EQ(pages.size(), 2u);
    const auto& foot = std::get<PlacedLine>(pages[0].items.back());
    EXPECT_EQ(foot.text, "");
    EXPECT_EQ(foot.y, 1728 + 53 * 240);
    const auto& beforeFoot = std::get<PlacedLine>(pages[0].items[pages[0].items.size() - 2]);
    EXPECT_EQ(beforeFoot.text, "comment 53");
    ASSERT_EQ(pages[1].items.size(), 8u);
    for (std::size_t k = 0; k < pages[1].items.size(); ++k) {
        const auto& line = std::get<PlacedLine>(pages[1].items[k]);
        EXPECT_EQ(line.y, 720 + 240 * static_cast<int>(k)) << k;
        EXPECT_EQ(line.text.starts_with(word), k < 3) << k;
    }
}

// The RTF writes a paragraph mark where the comments had a line break, an
// empty line as room above the paragraph after it, each with the layout's
// line height of 240 twips and no line break inside.
TEST(SimulationCommentsReport, RtfWritesEachCommentLineAsAParagraph)
{
    CommentsFixture f("Pen 4 moved to the new barn.\r\n\r\nHay analysis: 12 March.");
    f.doc.endDoc();
    using testing::rtf_keeps::RtfPart;
    const std::vector<RtfPart> parts = testing::rtf_keeps::ReadParts(RtfWriter::toRtf(f.doc.laidOut()));
    // The title with its two breaks comes first; empty lines are room above
    // the paragraph after them: the title's two of 336 twips (14 points)
    // above the first comment, the empty comment line's 240 above the next.
    std::vector<std::string> texts;
    for (const RtfPart& part : parts)
        texts.push_back(part.paragraph.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Simulation Comments", "Pen 4 moved to the new barn.",
                                               "Hay analysis: 12 March."}));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(parts[1].paragraph.words.contains("sb672"));
    EXPECT_TRUE(parts[2].paragraph.words.contains("sb240"));
    for (std::size_t k = 1; k < parts.size(); ++k)
        EXPECT_TRUE(parts[k].paragraph.words.contains("sl-240")) << k;
}

} // namespace
} // namespace zorv
