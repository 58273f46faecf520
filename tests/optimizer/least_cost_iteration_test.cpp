/*
 * Checks the least-cost iteration helpers: the heading text for each iteration index, the
 * single-amount convergence rule, and the rule that a whole solution settles only when each feed
 * does.
 */
#include "optimizer/least_cost_iteration.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

TEST(LeastCostIteration, RecordHeadings)
{
    // Index c is zero-based, so c = 3 gives "4th"; from the fourth heading on there are two spaces
    // after "Running".
    const char* expected[] = {"Running 1st Iteration",   "Running 2nd Iteration",   "Running 3rd Iteration",
                              "Running  4th Iteration",  "Running  5th Iteration",  "Running  6th Iteration",
                              "Running  7th Iteration",  "Running  8th Iteration",  "Running  9th Iteration",
                              "Running  10th Iteration", "Running  11th Iteration"};
    // c runs 0 to 10, one step for each of the eleven expected headings.
    for (int c = 0; c <= 10; ++c)
        EXPECT_EQ(IterationHeading(c), expected[c]) << c;
}

// The change over the new amount, or over the old one when the new is 0,
// against sensitivity / 100.
TEST(LeastCostIteration, ConvergenceRule)
{
    const struct {
        double previous;
        double current;
        // A percentage: 5 means the ratio may be at most 0.05.
        std::int16_t sensitivity;
        bool settled;
    } cases[] = {
        {1.00, 1.04, 5, true},   // 0.04 / 1.04 = 0.0385
        {1.00, 1.06, 5, false},  // 0.06 / 1.06 = 0.0566
        {1.06, 1.00, 5, false},  // 0.06 / 1.00
        {1.00, 0.00, 99, false}, // dropped to 0: ratio 1
        {1.00, 0.00, 100, true}, // 1 is not above 1
        {0.00, 2.00, 100, true},
        {0.00, 2.00, 99, false}, // risen from 0: ratio 1
        {0.00, 0.00, 1, true},   // never fed
        {3.00, 3.00, 0, true},
        {3.00, 3.03, 1, true},   // 0.03 / 3.03 = 0.0099
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountSettled(c.previous, c.current, c.sensitivity), c.settled)
            << c.previous << " -> " << c.current << " at " << c.sensitivity << "%";
}

TEST(LeastCostIteration, EveryFeedMustSettle)
{
    // The first feed changes by 0.01 / 1.01 = 0.0099, under 0.05, and the second stays at 0.
    EXPECT_TRUE(SolutionSettled({1, 0, 2}, {1.01, 0, 2}, 5));
    // The second feed rises from 0 to 0.5, a ratio of 1, so the whole solution fails.
    EXPECT_FALSE(SolutionSettled({1, 0, 2}, {1.01, 0.5, 2}, 5));
    // With no feeds there is nothing to fail.
    EXPECT_TRUE(SolutionSettled({}, {}, 5));
}

} // namespace
} // namespace zorv
