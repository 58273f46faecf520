#include "platform/lp/lp_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorv::lp {
namespace {

struct Result {
    bool success = false;
    std::string message;
    std::string status;
    std::vector<double> amounts;
    double cost = 0;
};

Result SolveDiet(const std::vector<std::vector<double>>& matrix, const std::vector<double>& costs,
           const std::vector<double>& rightSides, std::array<std::int16_t, 3> rowCounts)
{
    Result result;
    result.cost = -1;
    Solve(matrix, costs, rightSides, rowCounts, 0, result.message, result.status, result.amounts, result.cost,
          result.success);
    return result;
}

// Hay (cost 0.10 per kg DM, 2.0 Mcal ME/kg) and grain (0.25, 3.0 Mcal/kg);
// intake at most 25 kg, ME at least 60 Mcal. All hay would need 30 kg, so
// the intake row binds: x1 + x2 = 25 and 2 x1 + 3 x2 = 60 give x2 = 10,
// x1 = 15, cost 15 x 0.10 + 10 x 0.25 = 4.00. The other vertices (0, 20)
// and (0, 25) cost 5.00 and 6.25.
TEST(LPSolve, OptimalDiet)
{
    const auto r = SolveDiet({{1, 1}, {2, 3}}, {0.10, 0.25}, {25, 60}, {1, 0, 1});
    ASSERT_TRUE(r.success) << r.message;
    ASSERT_EQ(r.amounts.size(), 2u);
    EXPECT_NEAR(r.amounts[0], 15, 1e-9);
    EXPECT_NEAR(r.amounts[1], 10, 1e-9);
    EXPECT_NEAR(r.cost, 4.0, 1e-9);
    EXPECT_TRUE(r.message.empty());
}

// The counts say which rows are "<=", "=" and ">=", in that order.
TEST(LPSolve, RowCountsGiveEachRowItsSense)
{
    // Both rows ">=": x1 + x2 >= 25 no longer caps intake, so all hay:
    // x1 = 30 for the ME, cost 3.00.
    auto r = SolveDiet({{1, 1}, {2, 3}}, {0.10, 0.25}, {25, 60}, {0, 0, 2});
    ASSERT_TRUE(r.success) << r.message;
    EXPECT_NEAR(r.amounts[0], 30, 1e-9);
    EXPECT_NEAR(r.cost, 3.0, 1e-9);

    // An "=" row between them fixes hay at 5 kg: grain (60 - 10) / 3 = 16.667,
    // cost 0.5 + 16.667 x 0.25 = 4.6667.
    r = SolveDiet({{1, 1}, {1, 0}, {2, 3}}, {0.10, 0.25}, {25, 5, 60}, {1, 1, 1});
    ASSERT_TRUE(r.success) << r.message;
    EXPECT_NEAR(r.amounts[0], 5, 1e-9);
    EXPECT_NEAR(r.amounts[1], 50.0 / 3.0, 1e-9);
    EXPECT_NEAR(r.cost, 0.5 + 50.0 / 3.0 * 0.25, 1e-9);
}

// At most 10 kg can supply at most 30 Mcal, below the 60 required.
TEST(LPSolve, InfeasibleDiet)
{
    const auto r = SolveDiet({{1, 1}, {2, 3}}, {0.10, 0.25}, {10, 60}, {1, 0, 1});
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.message, kNoFeasibleSolution);
    EXPECT_TRUE(r.amounts.empty());
}

// A feed that earns money (negative cost) with nothing to cap it.
TEST(LPSolve, UnboundedDiet)
{
    const auto r = SolveDiet({{2, 3}}, {-0.10, 0.25}, {60}, {0, 0, 1});
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.message, kUnlimitedSolution);
    EXPECT_TRUE(r.amounts.empty());
}

// Two identical feeds tie, and the ME and intake rows meet the optimum on the
// same plane (2 x = 40 and x = 20): many optimal splits, one least cost.
// A and B cost 0.10, C 0.30, all 2 Mcal/kg: 20 kg of A and B, cost 2.00.
TEST(LPSolve, DegenerateDietWithTies)
{
    // A "<=" row A - B <= 20 that the split (20, 0) meets exactly, then the
    // two ">=" rows.
    const auto r = SolveDiet({{1, -1, 0}, {2, 2, 2}, {1, 1, 1}}, {0.10, 0.10, 0.30}, {20, 40, 20}, {1, 0, 2});
    ASSERT_TRUE(r.success) << r.message;
    ASSERT_EQ(r.amounts.size(), 3u);
    EXPECT_NEAR(r.cost, 2.0, 1e-9);
    EXPECT_NEAR(r.amounts[0] + r.amounts[1], 20, 1e-9);
    EXPECT_NEAR(r.amounts[2], 0, 1e-9);
    for (double amount : r.amounts)
        EXPECT_GE(amount, 0);
}

TEST(LPSolve, NoRowsFeedsNothing)
{
    const auto r = SolveDiet({}, {0.1, 0.2}, {}, {0, 0, 0});
    ASSERT_TRUE(r.success) << r.message;
    EXPECT_EQ(r.amounts, (std::vector<double>{0, 0}));
    EXPECT_EQ(r.cost, 0);
}

TEST(LPSolve, InputsThatDoNotFitAreRefusedBeforeSolving)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<std::vector<double>> matrix;
        std::vector<double> costs;
        std::vector<double> rightSides;
        std::array<std::int16_t, 3> counts;
    };
    const Case cases[] = {
        {"no feeds", {{}}, {}, {1}, {1, 0, 0}},
        {"counts above the rows", {{1, 1}}, {1, 1}, {1}, {1, 0, 1}},
        {"counts below the rows", {{1, 1}, {1, 1}}, {1, 1}, {1, 1}, {1, 0, 0}},
        {"negative count", {{1, 1}}, {1, 1}, {1}, {2, -1, 0}},
        {"right sides short", {{1, 1}, {1, 1}}, {1, 1}, {1}, {2, 0, 0}},
        {"short row", {{1, 1}, {1}}, {1, 1}, {1, 1}, {2, 0, 0}},
        {"NaN coefficient", {{1, nan}}, {1, 1}, {1}, {0, 0, 1}},
        {"infinite right side", {{1, 1}}, {1, 1}, {inf}, {0, 0, 1}},
        {"infinite cost", {{1, 1}}, {1, -inf}, {1}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const auto r = SolveDiet(c.matrix, c.costs, c.rightSides, c.counts);
        EXPECT_FALSE(r.success) << c.what;
        EXPECT_FALSE(r.message.empty()) << c.what;
        EXPECT_NE(r.message, kNoFeasibleSolution) << c.what;
        EXPECT_NE(r.message, kUnlimitedSolution) << c.what;
        EXPECT_TRUE(r.amounts.empty()) << c.what;
    }
    // The solver is still fine afterwards.
    EXPECT_TRUE(SolveDiet({{1, 1}, {2, 3}}, {0.10, 0.25}, {25, 60}, {1, 0, 1}).success);
}

// A ration problem of the optimizer's shape: N feeds, N + 9 "<=" rows (one
// maximum per feed and nine upper limits) and 13 ">=" rows, solved twice in
// a row with the same instance as the optimizer iterates.
TEST(LPSolve, OptimizerSizedProblemSolvesRepeatedly)
{
    const int n = 12;
    std::vector<std::vector<double>> matrix;
    std::vector<double> rightSides;
    for (int i = 0; i < n; ++i) { // feed maxima
        std::vector<double> row(n, 0.0);
        row[static_cast<std::size_t>(i)] = 1;
        matrix.push_back(row);
        rightSides.push_back(8);
    }
    for (int k = 0; k < 9; ++k) { // upper limits, loose
        std::vector<double> row;
        for (int j = 0; j < n; ++j)
            row.push_back(1.0 + 0.1 * ((j + k) % 5));
        matrix.push_back(row);
        rightSides.push_back(200);
    }
    for (int k = 0; k < 13; ++k) { // requirements
        std::vector<double> row;
        for (int j = 0; j < n; ++j)
            row.push_back(0.5 + 0.05 * ((j * 7 + k * 3) % 11));
        matrix.push_back(row);
        rightSides.push_back(15);
    }
    std::vector<double> costs;
    for (int j = 0; j < n; ++j)
        costs.push_back(0.1 + 0.02 * j);
    const std::array<std::int16_t, 3> counts = {static_cast<std::int16_t>(n + 9), 0, 13};
    const auto first = SolveDiet(matrix, costs, rightSides, counts);
    const auto second = SolveDiet(matrix, costs, rightSides, counts);
    ASSERT_TRUE(first.success) << first.message;
    ASSERT_TRUE(second.success);
    EXPECT_DOUBLE_EQ(first.cost, second.cost);
    // The amounts meet every row.
    for (std::size_t r = 0; r < matrix.size(); ++r) {
        double lhs = 0;
        for (std::size_t j = 0; j < costs.size(); ++j)
            lhs += matrix[r][j] * first.amounts[j];
        if (r < static_cast<std::size_t>(n + 9)) {
            EXPECT_LE(lhs, rightSides[r] + 1e-7) << r;
        } else {
            EXPECT_GE(lhs, rightSides[r] - 1e-7) << r;
        }
    }
}

// The first program of a least-cost run on the steers of the Feedlot sample
// with soybean meal's NDF at 1000 % and its Lys at 1E+30
// (MakeSoybeanMealExtreme in tests/common): 17 "<=" rows and 15 ">=" rows
// over 8 feeds, the Lys rows near 4E+29. Scaling cannot even out a range of
// 30 orders of magnitude, and the simplex method turns without end on it.
// The solve ends at the iteration limit and says so, with no solution.
TEST(LPSolve, AProgramTheSolverCannotFinishEndsAtALimit)
{
    // The nine nutrient rows (ME, MP, pef, NDF, DMI, Ca, P, MET, Lys), each
    // under an upper and a lower limit.
    const std::vector<std::vector<double>> nutrients = {
        {3.1301248073577881, 2.8569860458374023, 2.2375302314758301, -13.638864517211914, 0,
         -0.2859179675579071, -0.2859179675579071, 1.9245153665542603},
        {98.153396606445312, 118.65464019775391, 80.823860168457031, 491.68325805664062, 0, 0, 0, 145},
        {0.0043204999528825283, 0.015839999541640282, 0.56846857070922852, 2.2999999523162842, 0, 0, 0, 0},
        {0.086409993469715118, 0.31679999828338623, 0.58007001876831055, 10, 0, 0, 0, 0.25999999046325684},
        {1, 1, 1, 1, 1, 1, 1, 1},
        {0.59999996423721313, 1.25, 4.8199996948242188, 4, 0, 350, 0, 8},
        {2.4200000762939453, 7.5799999237060547, 2.809999942779541, 7.3900003433227539, 0, 0, 0, 8},
        {2.4648532867431641, 2.6008777618408203, 1.8218506574630737, 12.677778244018555, 0, 0, 0, 0},
        {6.7817845344543457, 5.2931890487670898, 5.5169377326965332, 3.8321837781186974e+29, 0, 0, 0, 0},
    };
    const auto feed = [](std::size_t j) {
        std::vector<double> row(8, 0.0);
        row[j] = 1;
        return row;
    };
    std::vector<std::vector<double>> matrix = nutrients; // "<="
    for (std::size_t j = 0; j < 8; ++j)
        matrix.push_back(feed(j)); // the feeds' maxima
    matrix.insert(matrix.end(), nutrients.begin(), nutrients.end()); // ">="
    const std::vector<std::vector<double>> ruminal = {
        {-88.26153564453125, 129.65268707275391, -15.018440246582031, -409.43948364257812, 2810, 0, 0, 0},
        {156.51222991943359, -95.232845306396484, 62.035163879394531, 855.86846923828125, -2810, 0, 0, 0},
        {-21.410668660656029, 136.24924968769119, 19.17413308458265, 416.48507690429688, 0, 0, 0, 0},
        {838.68272399902344, 191.49798583984375, 258.56057357788086, -416.48507690429688, 0, 0, 0, 0},
    };
    matrix.insert(matrix.end(), ruminal.begin(), ruminal.end());
    matrix.push_back(feed(6)); // the two mix feeds' minima
    matrix.push_back(feed(7));
    const std::vector<double> rightSides = {
        // "<=": the upper limits, then the feeds' maxima
        29.033395442819483, 987.23924099991564, 9.7200000286102295, 37.438209021437387, 10.205999816894519,
        109.06229400634766, 41.011375427246094, 235.55335998535156, 3.8321836364477029e+29, //
        50, 50, 50, 50, 50, 50, 0.029999999329447746, 0.029999999329447746,
        // ">=": the lower limits, the ruminal rows, then the mix feeds' minima
        26.39399528503418, 705.1708984375, 0.68039999041557309, 0, 9.2340001378059355, 54.531147003173828,
        20.505687713623047, 18.844269079629612, 3.0657469548413512e+28, //
        0, 0, 0, 0, 0.029999999329447746, 0.029999999329447746};
    const std::vector<double> costs = {250.75811767578125, 210.7354736328125, 192.45791625976562,
                                       470.49862670898438, 606.06060791015625, 80, 150, 1630.434814453125};
    const auto r = SolveDiet(matrix, costs, rightSides, {17, 0, 15});
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.message, kIterationLimitReached);
    EXPECT_TRUE(r.amounts.empty());
    // The solver is still fine afterwards.
    EXPECT_TRUE(SolveDiet({{1, 1}, {2, 3}}, {0.10, 0.25}, {25, 60}, {1, 0, 1}).success);
}

} // namespace
} // namespace zorv::lp
