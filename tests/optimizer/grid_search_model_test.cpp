// The grid search with the real model on the fixture herd: the benchmark's
// estimate against the time a search of 300 000 amounts takes, and the
// group's results after a found ration and after a cancelled search. Times
// are read on the thread's own clock, for the benchmark and the search
// alike, so other programs sharing the machine (other tests running at
// once) do not distort them.
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "optimizer/grid_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

namespace zorv {
namespace {

constexpr const char* kCows = "Holstein Cows";

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

class ModelHost : public GridSearchHost {
public:
    explicit ModelHost(Simulation& sim) : sim_(sim) {}
    bool Evaluate(const std::string& groupName) override
    {
        ++evaluations_;
        return GroupOutputComputations(sim_, state_, groupName, "", nullptr) == kModelRunOK;
    }
    bool ConfirmSearch(double) override { return true; }
    void ShowProgress(std::int32_t, std::int32_t) override {}
    void ProcessEvents() override {}
    bool CancelRequested() override { return cancelAfter > 0 && evaluations_ >= cancelAfter; }
    double Milliseconds() override { return ThreadMilliseconds(); }

    std::int64_t cancelAfter = 0;

private:
    Simulation& sim_;
    ModelState state_;
    std::int64_t evaluations_ = 0;
};

class GridSearchModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        const SimulationLoadResult loaded =
            LoadSimulationFile(sim, std::string(ZORV_TEST_DATA_DIR) + "/golden_herd.zsim");
        ASSERT_TRUE(loaded.loaded) << loaded.message;
        ASSERT_EQ(sim.FeedsCollection.size(), 2);
        sim.CurrentGroupName = kCows;
        ASSERT_TRUE(host.Evaluate(kCows));
    }

    AnimalGroupClass& cows() { return *sim.AnimalGroupsCollection.at(kCows); }

    Simulation sim;
    ModelHost host{sim};
};

TEST_F(GridSearchModel, ASearchTakesWhatItsEstimateSays)
{
    // 300 000 amounts in ten searches of 30 000, each estimated from a
    // benchmark made just before it: 10 amounts of the first feed, each
    // starting a pass over 2999 amounts of the second, 10 + 10 x 2999. Each
    // evaluation is tested against three constraints that every ration
    // meets, so every one is costed too. A machine shared with other work
    // changes speed from one second to the next; a benchmark followed at
    // once by its search sees the same speed the search does.
    const std::vector<ConstraintBounds> constraints = {
        {"ADG", -100, 100}, {"Milk Yield", -1000, 1000}, {"Total NDF", -100, 100}};
    double estimate = 0;
    double took = 0;
    std::int64_t evaluations = 0;
    for (int i = 0; i < 10; ++i) {
        const float first = 8 + 0.1f * static_cast<float>(i);
        const std::vector<FeedRangeEntry> ranges = {{"", first, first + 0.09f, 0.01f},
                                                    {"", 1, 3.998f, 0.001f}};
        ASSERT_EQ(EvaluationCount(ranges), 30000);
        const SearchCosts costs = BenchMark(sim, kCows, host);
        ASSERT_GT(costs.modelRun, 0);
        const double began = ThreadMilliseconds();
        const GridSearchResult r = RunIterativeOptimizer(sim, {kCows, ranges, constraints, costs}, host);
        took += ThreadMilliseconds() - began;
        estimate += r.estimate;
        evaluations += r.evaluations;
        ASSERT_EQ(r.outcome, GridSearchOutcome::Found);
    }
    RecordProperty("estimate_ms", std::to_string(estimate));
    RecordProperty("took_ms", std::to_string(took));
    EXPECT_EQ(evaluations, 300000);
    EXPECT_GE(took / estimate, 0.67) << "took " << took << " ms, estimate " << estimate << " ms";
    EXPECT_LE(took / estimate, 1.5) << "took " << took << " ms, estimate " << estimate << " ms";
}

TEST_F(GridSearchModel, AFoundRationHoldsItsOwnResults)
{
    // The cheapest ration within 5 % of the current milk yield; afterwards
    // the group's results are those a fresh run of that ration gives.
    const float milk = cows().MilkYield;
    const std::vector<FeedRangeEntry> ranges = {{"", 4, 12, 2}, {"", 0, 6, 1.5f}};
    const std::vector<ConstraintBounds> constraints = {{"Milk Yield", milk * 0.95f, milk * 1.05f}};
    const GridSearchResult r =
        RunIterativeOptimizer(sim, {kCows, ranges, constraints, SearchCosts{0.01}}, host);
    ASSERT_EQ(r.outcome, GridSearchOutcome::Found);
    EXPECT_EQ(cows().QtyFed.at(1), r.ration[0]);
    EXPECT_EQ(cows().QtyFed.at(2), r.ration[1]);
    const float found = cows().MilkYield;
    const float ndf = cows().TotalNDF;
    ASSERT_TRUE(host.Evaluate(kCows));
    EXPECT_EQ(cows().MilkYield, found);
    EXPECT_EQ(cows().TotalNDF, ndf);
    EXPECT_GE(found, milk * 0.95f);
    EXPECT_LE(found, milk * 1.05f);
}

TEST_F(GridSearchModel, ACancelledSearchLeavesTheRationAndResultsOfTheStart)
{
    const std::vector<float> ration = {cows().QtyFed.at(1), cows().QtyFed.at(2)};
    const float milk = cows().MilkYield;
    const float dmi = cows().PredDMI;
    const SingleArray ndf = cows().NDF_x;
    host.cancelAfter = 30;
    const std::vector<FeedRangeEntry> ranges = {{"", 1, 20, 1}, {"", 1, 20, 1}};
    const GridSearchResult r = RunIterativeOptimizer(sim, {kCows, ranges, {}, SearchCosts{0.01}}, host);
    EXPECT_EQ(r.outcome, GridSearchOutcome::Cancelled);
    EXPECT_LT(r.evaluations, 400);
    EXPECT_EQ(cows().QtyFed.at(1), ration[0]);
    EXPECT_EQ(cows().QtyFed.at(2), ration[1]);
    EXPECT_EQ(cows().MilkYield, milk);
    EXPECT_EQ(cows().PredDMI, dmi);
    EXPECT_EQ(cows().NDF_x, ndf);
}

} // namespace
} // namespace zorv
