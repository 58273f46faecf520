// The estimate the Iterative Optimization tab shows before a search begins,
// and the question that asks the user to begin it.
#include "screens/optimizer/grid_search_estimate_view.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorv {
namespace {

struct EstimateCase {
    double milliseconds;
    const char* text;
};

// Below a second in whole milliseconds, below a minute in whole seconds,
// then minutes, hours and days with one decimal; halves round away from 0.
// Above a year, no number: 10^15 ms would be 11574074.1 days, and the
// largest estimates hundreds of digits of days.
const EstimateCase kEstimateCases[] = {
    {0, "0 milliseconds"},
    {0.4, "0 milliseconds"},
    {18, "18 milliseconds"},
    {999.4, "999 milliseconds"},
    {1000, "1 seconds"},
    {1499, "1 seconds"},
    {1500, "2 seconds"},
    {59999, "60 seconds"},
    {60000, "1.0 minutes"},
    {3599999, "60.0 minutes"},
    {3600000, "1.0 hours"},
    {90 * 60000.0, "1.5 hours"},
    {86399999, "24.0 hours"},
    {86400000, "1.0 days"},
    {86400000.0 * 365, "365.0 days"},
    {86400000.0 * 365 + 1, "more than a year"},
    {1e15, "more than a year"},
    {4.6e29, "more than a year"},
    {std::numeric_limits<double>::infinity(), "more than a year"},
};

TEST(GridSearchEstimate, EachBoundaryOfTheUnits)
{
    for (const EstimateCase& c : kEstimateCases)
        EXPECT_EQ(EstimateText(c.milliseconds, NumberStyle{}), c.text) << c.milliseconds;
}

TEST(GridSearchEstimate, DecimalCommaOption)
{
    const NumberStyle comma{RegionalSettings{}, true};
    EXPECT_EQ(EstimateText(90000, comma), "1,5 minutes");
    EXPECT_EQ(EstimateText(1500, comma), "2 seconds");
}

TEST(GridSearchEstimate, TheQuestionBeforeASearch)
{
    // 9 evaluations of 2 ms each.
    const MessageRequest q = BeginSearchQuestion(18, NumberStyle{});
    EXPECT_EQ(q.text, "This Optimizer will take 18 milliseconds.\r\n\r\nContinue?");
    EXPECT_EQ(q.title, "Begin Optimizer?");
    EXPECT_EQ(q.buttons, MessageButtons::OKCancel);
    EXPECT_EQ(q.icon, MessageIcon::None);
}

} // namespace
} // namespace zorv
