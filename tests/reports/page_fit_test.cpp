// The page-fit guard on a fixed-pitch Letter page: 10-point lines of 240
// twips, 100-twip characters, 10800 twips between the side margins, the
// page's bottom edge at 15840.
#include "reports/page_fit.h"

#include "report_fixture.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ReportFixture;

struct GuardFixture : ReportFixture {
    GuardFixture() { doc.startDoc(); }
    void writeLines(int n)
    {
        for (int i = 0; i < n; ++i)
            doc.paragraph("line");
    }
};

TEST(CheckSpace, ARowThatFitsKeepsTheFontSize)
{
    GuardFixture f;
    // 100 characters at 10 points: 10000 twips, within 10800.
    CheckSpace(f.doc, 0, SampleRow{std::string(60, 'x'), std::string(40, ' ')}, false);
    EXPECT_EQ(f.doc.fontSize(), 10);
}

TEST(CheckSpace, AWideRowLowersTheSizeOnePointAtATime)
{
    GuardFixture f;
    // 130 characters: 13000 at 10 pt, 11700 at 9 pt, 10400 at 8 pt (fits).
    CheckSpace(f.doc, 0, SampleRow{std::string(100, 'x'), std::string(30, ' ')}, false);
    EXPECT_EQ(f.doc.fontSize(), 8);
    // Never fits: stops at the smallest size the document accepts.
    CheckSpace(f.doc, 0, SampleRow{std::string(1000, 'x')}, false);
    EXPECT_EQ(f.doc.fontSize(), ReportDocument::kMinimumFontSize);
}

TEST(CheckSpace, NoLinesAndNoSamplesDoesNothing)
{
    GuardFixture f;
    f.writeLines(2);
    CheckSpace(f.doc, 0, true);
    EXPECT_EQ(f.doc.currentY(), 720 + 480);
    EXPECT_EQ(f.doc.pageCount(), 1);
    EXPECT_EQ(f.doc.eventPumps, 0);
}

TEST(CheckSpace, TopOfPageFlagHasThreeOutcomes)
{
    {
        // At the top margin: nothing happens.
        GuardFixture f;
        CheckSpace(f.doc, 10, true);
        EXPECT_EQ(f.doc.pageCount(), 1);
        EXPECT_EQ(f.doc.currentY(), 720);
    }
    {
        // Two empty lines below the margin: back to the top, no new page.
        GuardFixture f;
        f.doc.paragraph("\r\n");
        CheckSpace(f.doc, 10, true);
        EXPECT_EQ(f.doc.pageCount(), 1);
        EXPECT_EQ(f.doc.currentY(), 720);
        EXPECT_TRUE(f.doc.laidOut().pages[0].items.empty());
    }
    {
        // Two written lines below the margin: a new page, never over the text.
        GuardFixture f;
        f.writeLines(2);
        CheckSpace(f.doc, 10, true);
        EXPECT_EQ(f.doc.pageCount(), 2);
        EXPECT_EQ(f.doc.currentY(), 720);
        EXPECT_EQ(f.dump(), "Page 1 portrait 12240x15840\n"
                            "  @720 \"line\"\n"
                            "  @960 \"line\"\n"
                            "Page 2 portrait 12240x15840\n");
    }
    {
        // Five written lines below: a new page.
        GuardFixture f;
        f.writeLines(5);
        CheckSpace(f.doc, 10, true);
        EXPECT_EQ(f.doc.pageCount(), 2);
    }
    {
        // Without the flag a written page is kept.
        GuardFixture f;
        f.writeLines(5);
        CheckSpace(f.doc, 10, false);
        EXPECT_EQ(f.doc.pageCount(), 1);
        EXPECT_EQ(f.doc.eventPumps, 10);
    }
}

TEST(CheckSpace, RoomTestStartsANewPageExactlyWhenTheBlockDoesNotFit)
{
    // 10 lines + 5 allowance = 15 × 240 = 3600 twips; the bottom margin is not
    // subtracted: a new page when y > 15840 − 3600 = 12240.
    GuardFixture f;
    f.writeLines(48); // y = 720 + 48 × 240 = 12240
    CheckSpace(f.doc, 10, false);
    EXPECT_EQ(f.doc.pageCount(), 1);
    f.writeLines(1); // y = 12480
    CheckSpace(f.doc, 10, false);
    EXPECT_EQ(f.doc.pageCount(), 2);
    EXPECT_EQ(f.doc.currentY(), 720);
}

// An empty page holds what the room test asks for up to 15840 − 720 =
// 15120 twips: 58 lines + 5 = 63 × 240 = 15120. A block that asks for more
// fits on no page by that measure: it begins where it stands (and splits by
// the page rules) instead of leaving the page it would begin on half empty.
TEST(CheckSpace, ABlockTallerThanAnEmptyPageStartsNoFreshPage)
{
    struct Case {
        int lines;
        int pages;
    };
    for (const Case c : {Case{58, 2}, Case{59, 1}, Case{200, 1}}) {
        // Three lines written: y = 1440 > 15840 − 15120 = 720, so any block
        // of 58 lines or more does not fit below them.
        GuardFixture f;
        f.writeLines(3);
        CheckSpace(f.doc, c.lines, false);
        EXPECT_EQ(f.doc.pageCount(), c.pages) << c.lines << " lines";
        EXPECT_EQ(f.doc.currentY(), c.pages == 1 ? 1440 : 720) << c.lines << " lines";
    }
    // A section that must begin on a page of its own still gets one.
    GuardFixture f;
    f.writeLines(3);
    CheckSpace(f.doc, 200, true);
    EXPECT_EQ(f.doc.pageCount(), 2);
}

// A section's title alone at the top of its page (bold 14 points: three
// lines of 336 twips with its two line breaks, y = 720 + 1008 = 1728), then
// a block of 57 lines: 62 × 240 = 14880 twips, which an empty page holds but
// not the room below the title (15840 − 14880 = 960 < 1728). A fresh page
// would leave the title alone: the block begins under it.
TEST(CheckSpace, UnderHeadingsAloneOnTheirPageStartsNoFreshPage)
{
    GuardFixture f;
    f.doc.setBold(true);
    f.doc.setFontSize(14);
    f.doc.paragraph("Nitrogen Excretion\r\n\r\n");
    f.doc.setFontSize(10);
    f.doc.setBold(false);
    CheckSpace(f.doc, 57, false);
    EXPECT_EQ(f.doc.pageCount(), 1);
    EXPECT_EQ(f.doc.currentY(), 1728);
    // With a line of text above the title, the title goes with the block.
    GuardFixture g;
    g.writeLines(1);
    g.doc.setBold(true);
    g.doc.paragraph("Feed Nitrogen Influx");
    g.doc.setBold(false);
    CheckSpace(g.doc, 57, false);
    EXPECT_EQ(g.doc.pageCount(), 2);
    EXPECT_EQ(g.dump(), "Page 1 portrait 12240x15840\n"
                        "  @720 \"line\"\n"
                        "Page 2 portrait 12240x15840\n"
                        "  @720 \"Feed Nitrogen Influx\"\n");
    EXPECT_EQ(g.doc.currentY(), 960);
}

TEST(CheckSpace, MeasuresTheRoomInTheNarrowedFont)
{
    // The width test runs first: at 8 points a line is 192 twips.
    GuardFixture f;
    CheckSpace(f.doc, 1, SampleRow{std::string(130, 'x')}, false);
    EXPECT_EQ(f.doc.fontSize(), 8);
    EXPECT_DOUBLE_EQ(f.doc.textHeight("A"), 192);
}

} // namespace
} // namespace zorv
