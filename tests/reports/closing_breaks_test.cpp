#include "reports/closing_breaks.h"

#include "report_fixture.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// Portrait Letter page: the bottom margin lies at 15840 − 720 = 15120;
// lines are 240 twips at 10 points. (start, breaks, lines written, end)
TEST(ClosingBreaks, ShortenedToWhatThePageHolds)
{
    struct Case {
        int startY;
        int breaks;
        int lines;
        int endY;
    };
    const Case cases[] = {
        {720, 3, 4, 720 + 4 * 240}, // room enough: three breaks are four blank lines
        {14400, 3, 3, 15120},       // (15120 − 14400) / 240 = 3 lines: two breaks
        {14880, 3, 1, 15120},       // one line: an empty paragraph
        {15000, 3, 0, 15000},       // not one line: nothing, and no new page
        {15120, 5, 0, 15120},
    };
    for (const Case& c : cases) {
        testing::ReportFixture f;
        f.doc.startDoc();
        f.doc.setCurrentY(c.startY);
        WriteClosingBreaks(f.doc, c.breaks);
        EXPECT_EQ(f.doc.pageCount(), 1) << c.startY;
        EXPECT_EQ(f.doc.laidOut().pages[0].items.size(), static_cast<std::size_t>(c.lines)) << c.startY;
        EXPECT_EQ(f.doc.currentY(), c.endY) << c.startY;
    }
}

} // namespace
} // namespace zorv
