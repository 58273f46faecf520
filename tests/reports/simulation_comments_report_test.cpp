#include "reports/sections/simulation_comments_report.h"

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

} // namespace
} // namespace zorv
