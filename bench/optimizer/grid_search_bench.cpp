// The grid search with the real model, without a window: a lactating Holstein
// cow on ten feeds of the built-in library's table, four of them stepped
// (5 x 5 x 5 x 3 amounts: 5 + 25 + 125 + 375 = 530 evaluations a search),
// three constraints. Reports model evaluations per second of processor time
// and how the benchmark's estimate compares with the processor time a search
// takes; GridSearchLasting/N compares the estimate with the time on the
// clock and the processor time of one search estimated at N seconds.
//
// --zorv_min_evaluations_per_second=N makes the program fail ("ERROR
// OCCURRED") when even the best of the repetitions it then makes evaluates
// fewer than N a second of processor time, which the machine's other work
// does not add to: the smoke test of the build.
#include "core/default_simulation.h"
#include "core/simulation.h"
#include "feedlib-generator/library_feeds.h"
#include "feedlib-generator/source_table.h"
#include "model/group_output_computations.h"
#include "optimizer/grid_search.h"
#include "smoke_limit.h"
#include "work_rate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace zorv {
namespace {

struct RationFeed {
    const char* name; // as the table names it
    float fed;        // kg DM per head per day
    float cost;       // $ per ton as fed
    float min, max, step;
};

const RationFeed kRation[] = {
    {"Corn silage, typical", 9, 45, 7, 11, 1},
    {"Legume silage, mid-maturity", 5, 55, 5, 5, 0},
    {"Cool season grass hay, mid-mtr", 2, 160, 2, 2, 0},
    {"Corn grain dry, fine grind", 6, 190, 4, 8, 1},
    {"Soybean meal, extruded", 2.5f, 420, 1.5f, 3.5f, 0.5f},
    {"Canola meal", 1, 330, 1, 1, 0},
    {"Cottonseed, whole", 1.5f, 300, 0.5f, 2.5f, 1},
    {"Beet pulp, dry", 1.5f, 230, 1.5f, 1.5f, 0},
    {"Calcium carbonate", 0.15f, 150, 0.15f, 0.15f, 0},
    {"Calcium phosphate (di)", 0.1f, 700, 0.1f, 0.1f, 0},
};
constexpr const char* kGroup = "Lactating Cows";

class ModelHost : public GridSearchHost {
public:
    explicit ModelHost(Simulation& sim) : sim_(sim) {}
    bool Evaluate(const std::string& groupName) override
    {
        return GroupOutputComputations(sim_, state_, groupName, "", nullptr) == kModelRunOK;
    }
    bool ConfirmSearch(double) override { return true; }
    void ShowProgress(std::int32_t, std::int32_t) override {}
    void ProcessEvents() override {}
    bool CancelRequested() override { return false; }

private:
    Simulation& sim_;
    ModelState state_;
};

struct SearchSetUp {
    std::vector<FeedRangeEntry> ranges;
    std::vector<ConstraintBounds> constraints;
};

// The feeds from the published table, the default lactating cow fed them,
// and the constraints around its current results.
SearchSetUp MakeSimulation(Simulation& sim, ModelHost& host)
{
    const auto table = feedlibgen::SourceTable::Read(std::string(ZORV_SOURCE_DIR) + "/data/nasem2021_feed_library.csv");
    SearchSetUp setUp;
    for (const RationFeed& wanted : kRation) {
        for (const auto& row : table.rows()) {
            if (row.text("Fd_Name") != wanted.name)
                continue;
            auto feed = std::make_shared<FeedClass>(feedlibgen::LibraryFeed(row));
            feed->Cost = wanted.cost;
            sim.FeedsCollection.add(feed->FeedName, feed);
            setUp.ranges.push_back({feed->FeedName, wanted.min, wanted.max, wanted.step});
            break;
        }
    }
    AnimalGroupPtr cow = DefaultAnimalGroup(sim.FeedsCollection);
    cow->Name = kGroup;
    for (std::size_t i = 0; i < setUp.ranges.size(); ++i)
        cow->QtyFed.at(static_cast<int>(i) + 1) = kRation[i].fed;
    sim.AnimalGroupsCollection.add(kGroup, cow);
    sim.CurrentGroupName = kGroup;
    if (!host.Evaluate(kGroup))
        return setUp;
    // Keep milk within 3 % below the current yield (or above it), NDF within
    // 10 % and phosphorus in manure at most 5 % above the current figure.
    auto bounded = [&](const char* name, double low, double high) {
        const float value = ReadConstraint(*cow, name).value;
        setUp.constraints.push_back({name, static_cast<float>(value * low), static_cast<float>(value * high)});
    };
    bounded("Milk Yield", 0.97, 2);
    bounded("Total NDF", 0.9, 1.1);
    bounded("Excreted Phosphorus", 0, 1.05);
    return setUp;
}

void GridSearchTenFeeds(benchmark::State& st)
{
    Simulation sim;
    ModelHost host(sim);
    const SearchSetUp setUp = MakeSimulation(sim, host);
    if (setUp.ranges.size() != std::size(kRation) || setUp.constraints.size() != 3) {
        st.SkipWithError("the ration could not be set up");
        return;
    }
    AnimalGroupClass& cow = *sim.AnimalGroupsCollection.at(kGroup);
    const AnimalGroupClass start = cow;
    const SearchCosts costs = BenchMark(sim, kGroup, host);
    const double estimate = SearchEstimate(costs, EvaluationCount(setUp.ranges), setUp.constraints.size());

    bench::WorkRate evaluations;
    std::int64_t found = 0;
    for (auto _ : st) {
        cow.QtyFed = start.QtyFed;
        const GridSearchResult r =
            RunIterativeOptimizer(sim, {kGroup, setUp.ranges, setUp.constraints, costs}, host);
        evaluations.add(static_cast<double>(r.evaluations));
        found += r.outcome == GridSearchOutcome::Found ? 1 : 0;
    }
    const double searches = static_cast<double>(st.iterations());

    st.counters["evaluations/s"] = evaluations.perSecond();
    st.counters["evaluations"] = evaluations.done() / searches;
    st.counters["found"] = static_cast<double>(found) / searches;
    // The benchmark's estimate of one search against its processor time.
    st.counters["estimate_ms"] = estimate;
    st.counters["processor/estimate"] = evaluations.seconds() * 1000 / searches / estimate;
}
BENCHMARK(GridSearchTenFeeds)->Unit(benchmark::kMillisecond);

// One search the estimate says lasts the seconds asked for (the argument),
// on the same cow, feeds and constraints: the corn silage is stepped finely
// enough, from 7 to 11 kg, for the evaluations to fill the time. The
// benchmark is made just before the search, as the tab makes it at its
// set-up. Reports the estimate and the time the search took on the clock
// and on the thread's own processor time.
void GridSearchLasting(benchmark::State& st)
{
    Simulation sim;
    ModelHost host(sim);
    SearchSetUp setUp = MakeSimulation(sim, host);
    if (setUp.ranges.size() != std::size(kRation) || setUp.constraints.size() != 3) {
        st.SkipWithError("the ration could not be set up");
        return;
    }
    AnimalGroupClass& cow = *sim.AnimalGroupsCollection.at(kGroup);
    const AnimalGroupClass start = cow;
    const double wanted = 1000 * static_cast<double>(st.range(0)); // milliseconds
    const SearchCosts costs = BenchMark(sim, kGroup, host);
    // The search makes n x (evaluations per corn silage amount) runs.
    FeedRangeEntry& silage = setUp.ranges.front();
    const double perAmount = EvaluationCount(setUp.ranges) / static_cast<double>(AmountCount(silage));
    const double perEvaluation = SearchEstimate(costs, perAmount, setUp.constraints.size()) / perAmount;
    const double amounts = std::max(2.0, std::round(wanted / perEvaluation / perAmount));
    silage.Step = (silage.Max - silage.Min) / static_cast<float>(amounts - 1);

    GridSearchResult r;
    double seconds = 0;
    double processorSeconds = 0;
    for (auto _ : st) {
        cow.QtyFed = start.QtyFed;
        const auto began = std::chrono::steady_clock::now();
        const std::clock_t processorBegan = std::clock();
        r = RunIterativeOptimizer(sim, {kGroup, setUp.ranges, setUp.constraints, costs}, host);
        processorSeconds += bench::ProcessorSecondsSince(processorBegan);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    const double searches = static_cast<double>(st.iterations());
    st.counters["evaluations"] = static_cast<double>(r.evaluations);
    st.counters["estimate_s"] = r.estimate / 1000;
    st.counters["actual_s"] = seconds / searches;
    st.counters["actual/estimate"] = seconds * 1000 / searches / r.estimate;
    st.counters["processor/estimate"] = processorSeconds * 1000 / searches / r.estimate;
}
BENCHMARK(GridSearchLasting)->Arg(1)->Arg(10)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace zorv

int main(int argc, char** argv)
{
    auto floor = zorv::bench::SmokeLimit::Floor("--zorv_min_evaluations_per_second=", "evaluations/s",
                                                "GridSearchTenFeeds");
    floor.takeFrom(argc, argv);
    return zorv::bench::RunWithinLimit(argc, argv, floor);
}
