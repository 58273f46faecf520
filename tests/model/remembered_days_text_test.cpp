// The days of the condition-score message: the text FormatValue gives each
// number, formatted again whenever the number changes.
#include "model/remembered_days_text.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(RememberedDaysText, GivesWhatFormatValueGivesForEveryNumber)
{
    // Repeats, rounding a half away from 0, -0 after 0, a large number.
    const float days[] = {18.4f, 18.4f, 18.5f, 0, -0.0f, 0, 555555.5f, 555555.5f, -7.5f, 18.4f};
    RememberedDaysText text;
    for (const float d : days)
        EXPECT_EQ(text(d), FormatValue(d, "0", NumberStyle{})) << d;
    EXPECT_EQ(text(18.5f), "19");
    EXPECT_EQ(text(-7.5f), "-8");
}

} // namespace
} // namespace zorv
