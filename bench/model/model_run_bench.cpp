// One model call for a lactating cow on a ration of 20 feeds, on each level.
#include "core/default_simulation.h"
#include "core/simulation.h"
#include "model/group_output_computations.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace zorv {
namespace {

void AddLactatingCowOnTwentyFeeds(Simulation& sim)
{
    for (int i = 1; i <= 20; ++i) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = "Feed " + std::to_string(i);
        feed->DM = 30.0f + i * 3;
        feed->NDF = 10.0f + i * 2;
        feed->Lignin = 5;
        feed->eNDF = 50;
        feed->Forage = i <= 8 ? 100.0f : 0.0f;
        feed->CP = 8.0f + i;
        feed->Fat = 3;
        feed->Ash = 6;
        feed->Starch = 40;
        feed->SolP = 30;
        feed->NPN = 40;
        feed->NDFIP = 12;
        feed->ADFIP = 5;
        feed->Cost = 100.0f + 10 * i;
        sim.FeedsCollection.add(feed->FeedName, feed);
    }
    // The default group: a lactating Holstein cow.
    AnimalGroupPtr cow = DefaultAnimalGroup(sim.FeedsCollection);
    cow->Name = "Cows";
    cow->QtyFed.clear();
    for (const auto& entry : sim.FeedsCollection.entries())
        cow->QtyFed.add(entry.key, 1.1f);
    sim.AnimalGroupsCollection.add("Cows", cow);
}

void ModelRun(benchmark::State& st, bool levelOne)
{
    Simulation sim;
    sim.LevelOne = levelOne;
    AddLactatingCowOnTwentyFeeds(sim);
    ModelState state;
    if (GroupOutputComputations(sim, state, "Cows", "", nullptr) != kModelRunOK) {
        st.SkipWithError("the model run failed");
        return;
    }
    for (auto _ : st) {
        const std::string status = GroupOutputComputations(sim, state, "Cows", "", nullptr);
        benchmark::DoNotOptimize(status);
    }
}

void LevelTwoLactatingCowTwentyFeeds(benchmark::State& st)
{
    ModelRun(st, false);
}
void LevelOneLactatingCowTwentyFeeds(benchmark::State& st)
{
    ModelRun(st, true);
}
BENCHMARK(LevelTwoLactatingCowTwentyFeeds);
BENCHMARK(LevelOneLactatingCowTwentyFeeds);

} // namespace
} // namespace zorv
