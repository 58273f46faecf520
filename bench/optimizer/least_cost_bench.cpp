// The least-cost optimizer from the starting diet to the final ration, model
// runs included: a lactating Holstein cow choosing among 20 feeds, iterating
// at the standard sensitivity, with and without its matrix record. Target:
// 20 ms a run.
//
// --zorv_limit_ms=N makes the program fail ("ERROR OCCURRED") when a run takes
// more than N milliseconds even in the fastest of the repetitions it then
// makes: the smoke test of the build.
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "optimizer/linear_optimizer.h"
#include "screens/optimizer/least_cost_request_view.h"
#include "smoke_limit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace zorv {
namespace {

constexpr int kFeeds = 20;

// five_types_level2.zsim's six feeds (corn silage, alfalfa hay, ground corn,
// soybean meal, wheat middlings, a mineral premix) and 14 variants of them
// with other protein, fibre, minerals and prices, none of them fed yet. The
// cows' upper P factor is 200 %: at 110 % no ration meets the other rows,
// premix or not.
bool LoadTwentyFeeds(Simulation& sim)
{
    SetStandardSettings(sim);
    if (!LoadSimulationFile(sim, std::string(ZORV_TEST_DATA_DIR) + "/five_types_level2.zsim").loaded)
        return false;
    const int base = sim.FeedsCollection.size();
    for (int v = 0; sim.FeedsCollection.size() < kFeeds; ++v) {
        const FeedClass& source = *sim.FeedsCollection.at(1 + v % base);
        auto feed = std::make_shared<FeedClass>(source);
        const float scale = 0.9f + 0.05f * static_cast<float>(v % 5);
        feed->FeedName = source.FeedName + " #" + std::to_string(v + 2);
        feed->CP *= scale;
        feed->NDF *= 2 - scale;
        feed->P *= scale;
        feed->Ca *= 2 - scale;
        feed->Cost *= 0.8f + 0.1f * static_cast<float>((v * 7) % 5);
        sim.FeedsCollection.add(feed->FeedName, feed);
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            group->QtyFed.add(feed->FeedName, 0.0f);
    }
    sim.CurrentGroupName = "Holstein Cows";
    sim.AnimalGroupsCollection.at("Holstein Cows")->Up_P = 2;
    return true;
}

void IterativeLeastCostTwentyFeeds(benchmark::State& st)
{
    Simulation sim;
    if (!LoadTwentyFeeds(sim)) {
        st.SkipWithError("the fixture cannot be read");
        return;
    }
    AnimalGroupClass& cow = *sim.AnimalGroupsCollection.at("Holstein Cows");
    ModelState state;
    if (GroupOutputComputations(sim, state, cow.Name, "", nullptr) != kModelRunOK) {
        st.SkipWithError("the model run failed");
        return;
    }
    const QuantityCollection startingRation = cow.QtyFed;
    LeastCostRequest request = UneditedLeastCostRequest(sim, cow);
    // record:1 writes the run's matrix record, as for the clipboard option
    // or --lp-record; a plain run does not.
    request.keepRecord = st.range(0) != 0;
    LeastCostOutcome outcome;
    for (auto _ : st) {
        cow.QtyFed = startingRation;
        outcome = LinearOptimizer(sim, state, request);
        benchmark::DoNotOptimize(outcome.amounts.data());
    }
    if (outcome.status != LeastCostStatus::Solved || outcome.solves < 2) {
        st.SkipWithError("no iterated ration was found");
        return;
    }
    st.counters["solves"] = outcome.solves;
    st.counters["model_runs"] = outcome.modelRuns;
}
BENCHMARK(IterativeLeastCostTwentyFeeds)->ArgName("record")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorv

int main(int argc, char** argv)
{
    auto limit = zorv::bench::SmokeLimit::Time("--zorv_limit_ms=", zorv::bench::Limited::CpuTime,
                                               benchmark::kMillisecond);
    limit.takeFrom(argc, argv);
    return zorv::bench::RunWithinLimit(argc, argv, limit);
}
