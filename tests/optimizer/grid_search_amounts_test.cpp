// The amounts a grid search tries of each feed and the number of evaluations
// it counts.
#include "optimizer/grid_search_amounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

struct AmountsCase {
    const char* what;
    float min, max, step;
    std::vector<float> amounts;
};

// Amount k is Min + k Step worked out afresh in double precision from the
// Single fields; one that passes Max by less than a ten-thousandth of a step
// is Max itself.
// - 0 to 1 by 0.4: 0.4f = 0.4000000060, 2 steps reach 0.8000000119 and the
//   third 1.2 > 1: three amounts (the estimate counts three too).
// - 0 to 1 by 0.35: 0.35f = 0.3499999940; 0.7 then 1.05 > 1: three.
// - 0 to 1 by 0.1: 0.1f = 0.1000000015, ten steps give 1.000000015, above 1
//   by 1.5e-8, far inside the tolerance: the tenth step is Max, eleven
//   amounts (a running Single total would stop at 0.9).
// - 0 to 0.3 by 0.1: 0.3f = 0.3000000119, three steps 0.3000000045: Max
//   reached exactly as 0.3f.
// - 0 to 10 by 3: 9 is the last amount, 12 is past Max by far.
// - an English range, 0 to 10 x 2.20462 lb by 10 x 2.20462 lb, turned into
//   kg by 0.45359290943563974 in single precision: 0 and the converted Max.
const float kLbToKg = 0.45359290943563974f;
const float kTenKgInLb = 10 * 2.20462f;
const AmountsCase kAmountsCases[] = {
    {"0 to 1 by 0.4", 0, 1, 0.4f, {0, 0.4f, 0.8f}},
    {"0 to 1 by 0.35", 0, 1, 0.35f, {0, 0.35f, 0.7f}},
    {"0 to 1 by 0.1 reaches 1", 0, 1, 0.1f, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}},
    {"0 to 0.3 by 0.1 reaches 0.3", 0, 0.3f, 0.1f, {0, 0.1f, 0.2f, 0.3f}},
    {"0.5 to 2 by 0.5", 0.5f, 2, 0.5f, {0.5f, 1, 1.5f, 2}},
    {"0 to 10 by 3 stops below Max", 0, 10, 3, {0, 3, 6, 9}},
    {"Min equal to Max", 2.5f, 2.5f, 1, {2.5f}},
    {"step equal to the range", 1, 4, 3, {1, 4}},
    {"English units", 0, kTenKgInLb * kLbToKg, kTenKgInLb * kLbToKg, {0, kTenKgInLb * kLbToKg}},
    {"Max below Min", 3, 2, 1, {}},
    {"step 0", 1, 5, 0, {}},
    {"negative step", 1, 5, -1, {}},
};

TEST(GridSearchAmounts, EachRangeGivesItsAmounts)
{
    for (const AmountsCase& c : kAmountsCases) {
        SCOPED_TRACE(c.what);
        const FeedRangeEntry range{"", c.min, c.max, c.step};
        ASSERT_EQ(AmountCount(range), static_cast<std::int64_t>(c.amounts.size()));
        for (std::size_t k = 0; k < c.amounts.size(); ++k)
            EXPECT_FLOAT_EQ(AmountAt(range, static_cast<std::int64_t>(k)), c.amounts[k]) << "amount " << k;
        if (!c.amounts.empty()) {
            EXPECT_LE(AmountAt(range, AmountCount(range) - 1), c.max);
        }
    }
}

TEST(GridSearchAmounts, AStepThatDividesTheRangeEndsExactlyOnMax)
{
    // The last amount is the very Single typed as Max, not a near neighbour.
    for (float step : {0.1f, 0.2f, 0.25f, 0.05f, 0.01f}) {
        const FeedRangeEntry range{"", 0, 1, step};
        EXPECT_EQ(AmountAt(range, AmountCount(range) - 1), 1.0f) << step;
    }
    // 0 to 10 000 by 0.1: 0.1f is above 0.1 by 1.5e-9, so the ratio falls
    // short of 100 000 by 1.5e-3 steps; the last amount is still Max.
    const FeedRangeEntry longRange{"", 0, 10000, 0.1f};
    EXPECT_EQ(AmountCount(longRange), 100001);
    EXPECT_EQ(AmountAt(longRange, 100000), 10000.0f);
    EXPECT_FLOAT_EQ(AmountAt(longRange, 99999), 9999.9f);
    const FeedRangeEntry third{"", 0.2f, 1.1f, 0.3f};
    EXPECT_EQ(AmountCount(third), 4);
    EXPECT_EQ(AmountAt(third, 3), 1.1f);
}

TEST(GridSearchAmounts, EvaluationsFollowTheSteppedFeedsInOrder)
{
    // Two stepped feeds of 3 and 2 amounts: 3 + 3 x 2 = 9 model runs, whatever
    // stands between them unstepped.
    const std::vector<FeedRangeEntry> twoStepped = {{"A", 0, 2, 1}, {"B", 0, 1, 1}};
    EXPECT_EQ(EvaluationCount(twoStepped), 9);
    const std::vector<FeedRangeEntry> withFixed = {{"X", 4, 4, 0}, {"A", 0, 2, 1}, {"Y", 1, 3, 0}, {"B", 0, 1, 1}};
    EXPECT_EQ(EvaluationCount(withFixed), 9);
    // Three stepped feeds of 2, 3 and 4 amounts: 2 + 6 + 24.
    const std::vector<FeedRangeEntry> three = {{"A", 0, 1, 1}, {"B", 0, 2, 1}, {"C", 0, 3, 1}};
    EXPECT_EQ(EvaluationCount(three), 32);
    const std::vector<FeedRangeEntry> none = {{"A", 0, 1, 0}, {"B", 2, 3, 0}};
    EXPECT_EQ(EvaluationCount(none), 0);
    EXPECT_EQ(EvaluationCount({}), 0);
}

TEST(GridSearchAmounts, WideRangesAreCountedInFull)
{
    // 0 to 40000 by 1 is 40001 amounts, past a 16-bit count; two such feeds
    // make 40001 + 40001^2 = 40001 + 1 600 080 001 = 1 600 120 002
    // evaluations.
    const FeedRangeEntry wide{"", 0, 40000, 1};
    EXPECT_EQ(AmountCount(wide), 40001);
    EXPECT_EQ(AmountAt(wide, 40000), 40000.0f);
    const std::vector<FeedRangeEntry> two = {wide, wide};
    EXPECT_EQ(EvaluationCount(two), 1600120002.0);
    // A step of a millionth over 100 kg: 100 000 001 amounts (the tolerance
    // of a long range stays below half a step).
    EXPECT_EQ(AmountCount(FeedRangeEntry{"", 0, 100, 1e-6f}), 100000001);
}

} // namespace
} // namespace zorv
