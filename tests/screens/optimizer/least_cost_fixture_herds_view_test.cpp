// Why the herds of five_types_level2.zsim get no least-cost ration with the
// factors their tab shows them (never set: DMI, ME, MP, Ca and P 100-110 %;
// pef, RNR, RPR, MET and LYS 100-1000 %; NDF off). The first program is
// worked through by hand: its rows hold what the model says, and the solver
// is right to find no ration. Switching the phosphorus row off, as a user
// does with its "Use?" box, lets the engine find one.
#include "optimizer/linear_optimizer.h"

#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "screens/optimizer/least_cost_request_view.h"
#include "optimizer/least_cost_matrix.h"
#include "platform/lp/lp_solver.h"
#include "common/test_herds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>

namespace zorv {
namespace {

// The feeds: corn silage, alfalfa hay, ground corn, soybean meal, wheat
// middlings and a mineral premix, with P 0.27, 0.28, 0.30, 0.70, 1.0 and 10 %
// of DM and Ca 0.31, 1.4, 0.04, 0.40, 0.13 and 20 %.
constexpr int kFeeds = 6;
constexpr int kPremix = 6;

class FixtureHerdProgram : public ::testing::Test {
protected:
    void Open(const std::string& name)
    {
        ASSERT_TRUE(testing::LoadTestHerd(sim, "five_types_level2.zsim"));
        ASSERT_EQ(sim.FeedsCollection.size(), kFeeds);
        sim.CurrentGroupName = name;
        group = sim.AnimalGroupsCollection.at(name).get();
        ASSERT_EQ(GroupOutputComputations(sim, state, name, "tests", nullptr), kModelRunOK);
    }

    std::vector<float> Ration() const
    {
        std::vector<float> r;
        for (float q : group->QtyFed)
            r.push_back(q);
        return r;
    }

    // The engine as the tab runs it; the first program the solver is given is kept.
    LeastCostOutcome Run(const LeastCostRequest& request)
    {
        LeastCostServices services;
        services.solve = [this](const auto& m, const auto& c, const auto& r, const auto& k, auto u,
                                std::string& first, std::string& second, std::vector<double>& x, double& objective,
                                bool& success) {
            if (!program)
                program = LeastCostProblem{m, r, c, k};
            lp::Solve(m, c, r, k, u, first, second, x, objective, success);
        };
        program.reset();
        return LinearOptimizer(sim, state, request, services);
    }

    // Row positions (from 0) of a nutrient's upper and lower row.
    static int Nutrient(const char* label)
    {
        const auto& rows = NutrientRows();
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (std::strcmp(rows[k].label, label) == 0)
                return static_cast<int>(k);
        ADD_FAILURE() << label;
        return 0;
    }
    static std::size_t Upper(const char* label) { return static_cast<std::size_t>(Nutrient(label)); }
    static std::size_t Lower(const char* label)
    {
        return static_cast<std::size_t>(kFeeds + kNutrientRowCount + Nutrient(label));
    }
    double Activity(std::size_t row, const std::vector<double>& x) const
    {
        const std::vector<double>& a = program->matrix[row];
        return std::inner_product(a.begin(), a.end(), x.begin(), 0.0);
    }
    bool Holds(std::size_t row, const std::vector<double>& x) const
    {
        const double slack = 1e-6 * std::max(1.0, std::abs(program->rightSides[row]));
        const bool upper = row < static_cast<std::size_t>(program->rowCounts[0]);
        return upper ? Activity(row, x) <= program->rightSides[row] + slack
                     : Activity(row, x) >= program->rightSides[row] - slack;
    }

    Simulation sim;
    ModelState state;
    AnimalGroupClass* group = nullptr;
    std::optional<LeastCostProblem> program;
};

// The Holstein cows' own ration, as the engine starts from it (10, 5, 6, 3,
// 0.01 and 0.3 kg DM: the middlings raised from 0), meets every row of the
// first program but two:
//   P, at most 110 % of MinRequired_x(1) = 24.31 (1 g/kg DM) + 650 x 0.002
//     (urine) + 40 kg milk x 1 g = 65.61 g: 1.1 x 65.61 = 72.171 g, while the
//     ration has 2.7 x 10 + 2.8 x 5 + 3 x 6 + 7 x 3 + 10 x 0.01 + 100 x 0.3
//     = 110.1 g (168 %);
//   Ca, at least the engine's own requirement ((24.31 + 5) x 650 / 1000
//     + 2 x 0.65 + 0.031 / 0.93 x 40 / 0.033 x 1.2) / 0.325
//     = (19.0515 + 1.3 + 48.4848) / 0.325 = 211.80 g, while the ration has
//     31 + 70 + 2.4 + 12 + 0.013 + 60 = 175.41 g.
// The solver finds no ration, and the group keeps its own.
TEST_F(FixtureHerdProgram, HolsteinCowsOwnRationBreaksThePhosphorusCapAndTheCalciumFloor)
{
    Open("Holstein Cows");
    const std::vector<float> own = Ration();
    LeastCostRequest request = UneditedLeastCostRequest(sim, *group);
    const LeastCostOutcome out = Run(request);
    EXPECT_EQ(out.status, LeastCostStatus::NoSolution);
    EXPECT_EQ(out.message, lp::kNoFeasibleSolution);
    EXPECT_EQ(Ration(), own);
    ASSERT_TRUE(program);

    const std::vector<double> start = {10, 5, 6, 3, 0.01, 0.3};
    EXPECT_NEAR(program->rightSides[Upper("[P]     ")], 72.171, 1e-3);
    EXPECT_NEAR(Activity(Upper("[P]     "), start), 110.1, 1e-3);
    EXPECT_NEAR(program->rightSides[Lower("[Ca]    ")], 211.80, 1e-2);
    EXPECT_NEAR(Activity(Lower("[Ca]    "), start), 175.41, 1e-2);
    for (std::size_t r = 0; r < program->matrix.size(); ++r) {
        const bool broken = r == Upper("[P]     ") || r == Lower("[Ca]    ");
        EXPECT_EQ(Holds(r, start), !broken) << "row " << r + 1;
    }
}

// Not the premix: a ration meeting every other row of the cows' program
// needs more phosphorus than the cap. Lysine at least what the own ration
// supplies and peptides at least their need ask for soybean meal and
// alfalfa (7 and 2.8 g P/kg) where corn silage and corn fall short; the
// least-phosphorus ration of those rows holds no premix and still more than
// 72.171 g P. Above that amount the program has a ration.
TEST_F(FixtureHerdProgram, HolsteinCowsNeedMorePhosphorusThanTheCapWithoutAnyPremix)
{
    Open("Holstein Cows");
    Run(UneditedLeastCostRequest(sim, *group));
    ASSERT_TRUE(program);

    const std::size_t pCap = Upper("[P]     ");
    std::vector<double> rightSides = program->rightSides;
    rightSides[pCap] = 1e9;
    const std::vector<double>& pRow = program->matrix[pCap];
    std::string first, second;
    std::vector<double> leastP;
    double phosphorus = 0;
    bool solved = false;
    lp::Solve(program->matrix, pRow, rightSides, program->rowCounts, 0, first, second, leastP, phosphorus, solved);
    ASSERT_TRUE(solved) << first;
    EXPECT_GT(phosphorus, program->rightSides[pCap] * 1.05);
    EXPECT_EQ(leastP[kPremix - 1], 0);

    rightSides[pCap] = phosphorus * 1.001;
    std::vector<double> x;
    double cost = 0;
    lp::Solve(program->matrix, program->costs, rightSides, program->rowCounts, 0, first, second, x, cost, solved);
    EXPECT_TRUE(solved) << first;
}

// The dry cows cannot eat their intake within their phosphorus cap, whatever
// the feeds: at most 1.1 x MinRequired_x(1) = 1.1 x (11.72 (1 g/kg DM) + 700
// x 0.002 (urine) + 5.03 (pregnancy, day 265)) = 1.1 x 18.148 = 19.96 g P,
// while the intake row asks for at least 11.72 kg DM (6 + 5 + 0.01 + 0.5 +
// 0.01 + 0.2) and the leanest feed, corn silage, holds 2.7 g P/kg: at least
// 2.7 x 11.72 = 31.64 g. With the P row switched off (0 % and 9999 %) the
// engine finds a ration within the intake row.
TEST_F(FixtureHerdProgram, DryCowsCannotEatTheirIntakeWithinThePhosphorusCap)
{
    Open("Dry Cows");
    LeastCostRequest request = UneditedLeastCostRequest(sim, *group);
    EXPECT_EQ(Run(request).status, LeastCostStatus::NoSolution);
    ASSERT_TRUE(program);

    const double cap = program->rightSides[Upper("[P]     ")];
    EXPECT_NEAR(cap, 19.96, 1e-2);
    const std::vector<double>& p = program->matrix[Upper("[P]     ")];
    EXPECT_FLOAT_EQ(static_cast<float>(*std::min_element(p.begin(), p.end())), 2.7f);
    const double intake = program->rightSides[Lower("[DMI]   ")];
    EXPECT_NEAR(intake, 11.72, 1e-5);
    EXPECT_GT(2.7 * intake, cap);

    request.factors[static_cast<std::size_t>(Factor::LowP)] = 0;
    request.factors[static_cast<std::size_t>(Factor::UpP)] = 99.99f;
    const LeastCostOutcome out = Run(request);
    ASSERT_EQ(out.status, LeastCostStatus::Solved) << out.message;
    const double total = std::accumulate(out.amounts.begin(), out.amounts.end(), 0.0);
    EXPECT_GE(total, 11.72 - 1e-4);
    EXPECT_LE(total, 11.72 * 1.1 + 1e-4);
    EXPECT_GT(out.objective, 0);
}

} // namespace
} // namespace zorv
