#include "least_cost_eval.h"

#include "eval_output.h"
#include "eval_test_support.h"
#include "zorv_eval.h"

#include "common/extreme_feedlot.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "screens/optimizer/least_cost_request_view.h"
#include "optimizer/linear_optimizer.h"
#include "platform/lp/lp_solver.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorv {
namespace {

namespace fs = std::filesystem;
using testing::Values;

class LeastCostEval : public testing::ZorvEvalTest {
protected:
    static std::string Fixture() { return std::string(ZORV_TEST_DATA_DIR) + "/five_types_level2.zsim"; }

    void Load(Simulation& sim, const std::string& file) const
    {
        SetStandardSettings(sim);
        ASSERT_TRUE(LoadSimulationFile(sim, file).loaded);
    }

    // The fixture with the Holstein cows' upper P factor at 200 %.
    std::string FeasibleFile() const
    {
        Simulation sim;
        Load(sim, Fixture());
        sim.AnimalGroupsCollection.at("Holstein Cows")->Up_P = 2;
        const fs::path file = folder_ / "feasible.zsim";
        EXPECT_TRUE(SaveSimulationFile(sim, file.string()).written());
        return file.string();
    }
};

// The fixture's cows with their factors as the tab shows them (never set):
// no ration keeps P within 110 % of the requirement (72.17 g) while it meets
// the other rows, even without premix, so theirs stays as it was (10, 5, 6, 3,
// 0, 0.3 kg).
TEST_F(LeastCostEval, NoRationFound)
{
    ASSERT_EQ(Eval({"--least-cost", "Holstein Cows", Fixture()}), kEvalExitOK) << err_.str();
    const auto v = Values(out_.str());
    EXPECT_EQ(v.at("Holstein Cows\t#least-cost"), "No feasible solution");
    EXPECT_EQ(v.at("Holstein Cows\t#solves"), "1");
    EXPECT_EQ(v.at("Holstein Cows\tQtyFed(1)"), "10");
    EXPECT_EQ(v.at("Holstein Cows\tQtyFed(5)"), "0");
    EXPECT_FALSE(v.contains("Holstein Cows\t#objective"));
    EXPECT_FALSE(v.contains("Holstein Cows\tTotalNDF")); // no model results printed
}

// With room for phosphorus (200 %) a ration is found: the amounts are the engine's
// for the request the tab makes, and the model ran on them.
TEST_F(LeastCostEval, RationFound)
{
    const std::string file = FeasibleFile();
    ASSERT_EQ(Eval({"--least-cost", "Holstein Cows", file}), kEvalExitOK) << err_.str();
    const auto v = Values(out_.str());
    EXPECT_EQ(v.at("Holstein Cows\t#least-cost"), "Ration Found");

    Simulation sim;
    Load(sim, file);
    ModelState state;
    sim.CurrentGroupName = "Holstein Cows";
    AnimalGroupClass& cow = *sim.AnimalGroupsCollection.at("Holstein Cows");
    ASSERT_EQ(GroupOutputComputations(sim, state, "Holstein Cows", "tests", nullptr), kModelRunOK);
    const LeastCostOutcome outcome = LinearOptimizer(sim, state, UneditedLeastCostRequest(sim, cow));
    ASSERT_EQ(outcome.status, LeastCostStatus::Solved);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(v.at("Holstein Cows\tQtyFed(" + std::to_string(i) + ")"),
                  EvalNumberText(static_cast<float>(outcome.amounts[static_cast<std::size_t>(i - 1)])))
            << i;
    EXPECT_EQ(v.at("Holstein Cows\t#solves"), std::to_string(outcome.solves));
    EXPECT_EQ(v.at("Holstein Cows\t#model-runs"), std::to_string(1 + (outcome.solves - 1) * 6));
    EXPECT_GT(std::stof(v.at("Holstein Cows\t#TotalRationCost")), 0);
}

// --lp-record writes the run's record, the text the tab copies to the
// clipboard. The dry cows' first matrix has no solution, so the record ends
// with its objective. Its P cap reads 1.1 x 18.148 = 19.96 g against the
// feeds' 0.27, 0.28, 0.30, 0.70, 1 and 10 % P, that is 2.7 to 100 g/kg DM.
// The objective prices a ton of each feed's dry matter: $45, 200, 250, 420,
// 180 and 900 per ton as fed at 33, 89, 88, 89, 89 and 99 % DM give 136.36,
// 224.72, 284.09, 471.91, 202.25 and 909.09.
TEST_F(LeastCostEval, MatrixRecord)
{
    const fs::path file = folder_ / "dry-cows.txt";
    ASSERT_EQ(Eval({"--least-cost", "Dry Cows", "--lp-record", file.string(), Fixture()}), kEvalExitOK) << err_.str();
    EXPECT_EQ(Values(out_.str()).at("Dry Cows\t#least-cost"), "No feasible solution");
    const std::string record = testing::ReadFile(file);
    EXPECT_EQ(record.rfind("First Optimizer\r\n\r\n[ME]    ", 0), 0u);
    EXPECT_NE(record.find("\r\n[P]     2.70, 2.80, 3.00, 7.00, 10.00, 100.00 <= 19.96\r\n"), std::string::npos);
    const std::size_t objective = record.find("\r\n\r\nObjFunc:  136.36, 224.72, 284.09, 471.91, 202.25, 909.09");
    ASSERT_NE(objective, std::string::npos);
    EXPECT_EQ(record.find("Feed 1 :  "), std::string::npos);
    EXPECT_EQ(record.size(), objective + std::string("\r\n\r\nObjFunc:  136.36, 224.72, 284.09, 471.91, 202.25, 909.09").size());

    // Only with --least-cost; a file that cannot be written is told.
    EXPECT_EQ(Eval({"--lp-record", file.string(), Fixture()}), kEvalExitUsage);
    EXPECT_EQ(Eval({"--least-cost", "Dry Cows", "--lp-record", (folder_ / "no such folder" / "x.txt").string(),
                    Fixture()}),
              kEvalExitUsage);
    EXPECT_NE(err_.str().find("x.txt: "), std::string::npos);
    EXPECT_FALSE(Values(out_.str()).empty()); // the outcome was printed all the same
}

// The Feedlot sample with soybean meal's NDF at 1000 % and its Lys at 1E+30:
// the solver cannot finish the steers' first program and stops at its
// limit. The line says so and the steers keep the ration they had.
TEST_F(LeastCostEval, ASolveThatCannotEndStopsAtTheSolversLimit)
{
    Simulation sim;
    Load(sim, testing::kFeedlotSample);
    testing::MakeSoybeanMealExtreme(sim);
    const fs::path file = folder_ / "extreme.zsim";
    ASSERT_TRUE(SaveSimulationFile(sim, file).written());
    ASSERT_EQ(Eval({"--least-cost", "Steers", file.string()}), kEvalExitOK) << err_.str();
    const auto v = Values(out_.str());
    const std::string outcome = v.at("Steers\t#least-cost");
    EXPECT_EQ(outcome, lp::kIterationLimitReached);
    EXPECT_EQ(v.at("Steers\t#solves"), "1");
    EXPECT_FALSE(v.contains("Steers\t#objective"));
    const AnimalGroupClass& steers = *sim.AnimalGroupsCollection.at("Steers");
    ASSERT_EQ(steers.QtyFed.size(), 8);
    for (int i = 1; i <= steers.QtyFed.size(); ++i)
        EXPECT_EQ(v.at("Steers\tQtyFed(" + std::to_string(i) + ")"), EvalNumberText(steers.QtyFed.at(i))) << i;
}

TEST_F(LeastCostEval, GroupsThatCannotBeRun)
{
    EXPECT_EQ(Eval({"--least-cost", "Nobody", Fixture()}), kEvalExitUsage);
    EXPECT_NE(err_.str().find("no group \"Nobody\""), std::string::npos);

    // golden_herd.zsim's "Not Fed Yet" has nothing in its ration.
    ASSERT_EQ(Eval({"--least-cost", "Not Fed Yet", std::string(ZORV_TEST_DATA_DIR) + "/golden_herd.zsim"}),
              kEvalExitOK);
    EXPECT_EQ(Values(out_.str()).at("Not Fed Yet\t#least-cost"),
              "Refused: The optimizer requires the group to have a starting ration.");
    EXPECT_EQ(Eval({"--least-cost"}), kEvalExitUsage);
}

} // namespace
} // namespace zorv
