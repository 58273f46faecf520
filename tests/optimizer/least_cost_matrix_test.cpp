#include "optimizer/least_cost_matrix.h"

#include "least_cost_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::HandFactors;
using testing::HandRequirements;
using testing::TwoFeeds;

using Row = std::vector<double>;

// Two feeds (N = 2) with no minimum: R = N + 22 = 24 rows, 11 "<=" then 13 ">=".
TEST(LeastCostMatrix, RowsRightSidesAndCounts)
{
    const LeastCostProblem p =
        BuildLeastCostProblem(TwoFeeds(), HandRequirements(), HandFactors(), {0, 0}, {30, 12}, {});
    ASSERT_EQ(p.rows(), 24);
    EXPECT_EQ(p.rowCounts, (std::array<std::int16_t, 3>{11, 0, 13}));
    EXPECT_EQ(p.costs, (Row{40, 250}));

    // The nine maxima: requirement x upper factor (the factors are Singles: 1.1f).
    const double up = 1.1f;
    const struct {
        Row coefficients;
        double rightSide;
    } upper[] = {
        {{2.5, 3.2f}, 50 * up},          // ME
        {{90, 120}, 2000 * up},          // MP
        {{0.4f, 0.05f}, 4 * 10},         // pef x 1000 %
        {{0.5, 0.1f}, double(5.6f) * 99.99f}, // NDF switched off
        {{1, 1}, 20},                    // DMI: 1 for every feed, 100 %
        {{3, 0.5}, 100 * up},            // Ca
        {{2.5, 3.5}, 60 * up},           // P
        {{2, 2.5}, 45 * up},             // MET over the methionine the starting diet supplies
        {{6, 5}, 130 * up},              // LYS
    };
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(p.matrix[r], upper[r].coefficients) << "row " << r + 1;
        EXPECT_DOUBLE_EQ(p.rightSides[r], upper[r].rightSide) << "row " << r + 1;
    }
    // One maximum per feed.
    EXPECT_EQ(p.matrix[9], (Row{1, 0}));
    EXPECT_EQ(p.rightSides[9], 30);
    EXPECT_EQ(p.matrix[10], (Row{0, 1}));
    EXPECT_EQ(p.rightSides[10], 12);
    // The nine minima: the same coefficients, requirement x lower factor.
    const double lower[] = {50, 2000, 4, 0, 20, 100, 60, 45, 130};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(p.matrix[11 + r], upper[r].coefficients) << "row " << 12 + r;
        EXPECT_DOUBLE_EQ(p.rightSides[11 + r], lower[r]) << "row " << 12 + r;
    }
    // Ruminal rows, right side 0:
    //   RDP - 0.8 x bacterial CP: 110 - 80 = 30, 90 - 96 = -6;
    //   1.1 x bacterial CP - RDP: 110 - 110 = 0, 132 - 90 = 42;
    //   peptide supply - 1 x need: 60 - 50 = 10, 40 - 70 = -30;
    //   10 x need - supply: 500 - 60 = 440, 700 - 40 = 660.
    const Row ruminal[] = {{30, -6}, {0, 42}, {10, -30}, {440, 660}};
    for (int k = 0; k < 4; ++k) {
        for (int j = 0; j < 2; ++j)
            EXPECT_NEAR(p.matrix[20 + k][j], ruminal[k][j], 1e-5) << "row " << 21 + k << " feed " << j + 1;
        EXPECT_EQ(p.rightSides[20 + k], 0);
    }
}

TEST(LeastCostMatrix, MinimumListFollowsTheFeedOrder)
{
    EXPECT_EQ(MinimumFeedList({0, 1.5f, 0, 2}), (std::vector<int>{2, 4}));
    EXPECT_EQ(MinimumFeedList({0, 0}), std::vector<int>{});
    EXPECT_EQ(MinimumFeedList({0.01f}), std::vector<int>{1});
}

// Four feeds, minima for feeds 2 and 4: R = 4 + 22 + 2 = 28, counts (13, 0, 15);
// every feed has a maximum row, the two minimum rows close the matrix in feed order.
TEST(LeastCostMatrix, MinimumRowsCloseTheMatrix)
{
    FeedCoefficientTable feeds = TwoFeeds();
    feeds.insert(feeds.end(), feeds.begin(), feeds.end());
    const std::vector<float> minima = {0, 1.5f, 0, 2};
    const LeastCostProblem p =
        BuildLeastCostProblem(feeds, HandRequirements(), HandFactors(), minima, {30, 30, 30, 30}, MinimumFeedList(minima));
    ASSERT_EQ(p.rows(), 28);
    EXPECT_EQ(p.rowCounts, (std::array<std::int16_t, 3>{13, 0, 15}));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p.matrix[9 + k][k], 1) << "maximum of feed " << k + 1;
    EXPECT_EQ(p.matrix[26], (Row{0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(p.rightSides[26], 1.5f);
    EXPECT_EQ(p.matrix[27], (Row{0, 0, 0, 1}));
    EXPECT_EQ(p.rightSides[27], 2);
}

} // namespace
} // namespace zorv
