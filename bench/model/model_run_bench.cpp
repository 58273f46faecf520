// Model calls: one lactating cow on a ration of 20 feeds, on each level, and
// a herd of 100 groups of the five animal types run one after another.
//
// --zorv_limit_us=N makes the program fail ("ERROR OCCURRED") when a run of the
// cow on 20 feeds at Level 2 takes more than N microseconds of processor time
// even in the fastest of the repetitions it then makes: the smoke test of the
// build.
#include "core/animal_type_defaults.h"
#include "core/default_simulation.h"
#include "core/simulation.h"
#include "model/group_output_computations.h"
#include "smoke_limit.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace zorv {
namespace {

constexpr int kFeeds = 20;
constexpr int kHerdGroups = 100;

// Twenty feeds with a full analysis: eight forages, then concentrates.
void AddTwentyFeeds(Simulation& sim)
{
    for (int i = 1; i <= kFeeds; ++i) {
        FeedPtr feed = DefaultFeed(); // corn silage, a complete analysis
        feed->FeedName = "Feed " + std::to_string(i);
        feed->DM = 30.0f + i * 3;
        feed->NDF = 10.0f + i * 2;
        feed->Forage = i <= 8 ? 100.0f : 0.0f;
        feed->Category = i <= 8 ? "Forage" : i == 20 ? "By-Product Feed" : "Concentrate";
        feed->CP = 8.0f + i;
        feed->UIP1X = 20.0f + i;
        feed->Cost = 100.0f + 10 * i;
        feed->Ca = 0.1f * i;
        feed->P = 0.05f * i;
        sim.FeedsCollection.add(feed->FeedName, feed);
    }
}

void FeedGroup(Simulation& sim, const AnimalGroupPtr& group, float quantity)
{
    group->QtyFed.clear();
    for (const auto& entry : sim.FeedsCollection.entries())
        group->QtyFed.add(entry.key, quantity);
    sim.AnimalGroupsCollection.add(group->Name, group);
}

// The default group: a lactating Holstein cow, 1.1 kg DM of each feed.
void AddLactatingCow(Simulation& sim)
{
    AnimalGroupPtr cow = DefaultAnimalGroup(sim.FeedsCollection);
    cow->Name = "Cows";
    FeedGroup(sim, cow, 1.1f);
}

void AddHerd(Simulation& sim)
{
    const std::array<const char*, 5> types = {kLactatingDairyCow, kDryCow, kReplacementHeifer,
                                              kGrowingFinishing, kLactatingBeefCow};
    for (int i = 0; i < kHerdGroups; ++i) {
        auto group = std::make_shared<AnimalGroupClass>();
        group->Name = "Group " + std::to_string(i + 1);
        group->NumberInGroup = 50;
        SetDefaultsByAnimalType(*group, types[static_cast<std::size_t>(i % 5)]);
        group->CS9 = 5;
        group->SBW += static_cast<float>(i);
        group->FBW = group->SBW / 0.96f;
        FeedGroup(sim, group, 0.4f + 0.01f * static_cast<float>(i % 7));
    }
}

void LactatingCowTwentyFeeds(benchmark::State& st, bool levelOne)
{
    Simulation sim;
    sim.LevelOne = levelOne;
    AddTwentyFeeds(sim);
    AddLactatingCow(sim);
    ModelState state;
    // The first run sizes the model's arrays; the runs measured allocate nothing.
    if (GroupOutputComputations(sim, state, "Cows", "", nullptr) != kModelRunOK) {
        st.SkipWithError("the model run failed");
        return;
    }
    for (auto _ : st) {
        const std::string status = GroupOutputComputations(sim, state, "Cows", "", nullptr);
        benchmark::DoNotOptimize(status);
    }
}

void HundredGroupsInARow(benchmark::State& st, bool levelOne)
{
    Simulation sim;
    sim.LevelOne = levelOne;
    AddTwentyFeeds(sim);
    AddHerd(sim);
    ModelState state;
    for (auto _ : st) {
        for (const auto& entry : sim.AnimalGroupsCollection.entries()) {
            if (GroupOutputComputations(sim, state, entry.key, "", nullptr) != kModelRunOK) {
                st.SkipWithError("the model run failed");
                return;
            }
        }
    }
    st.counters["groups"] =
        benchmark::Counter(kHerdGroups * static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}

void LevelTwoLactatingCowTwentyFeeds(benchmark::State& st)
{
    LactatingCowTwentyFeeds(st, false);
}
void LevelOneLactatingCowTwentyFeeds(benchmark::State& st)
{
    LactatingCowTwentyFeeds(st, true);
}
void LevelTwoHundredGroups(benchmark::State& st)
{
    HundredGroupsInARow(st, false);
}
void LevelOneHundredGroups(benchmark::State& st)
{
    HundredGroupsInARow(st, true);
}
BENCHMARK(LevelTwoLactatingCowTwentyFeeds)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelOneLactatingCowTwentyFeeds)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelTwoHundredGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelOneHundredGroups)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorv

int main(int argc, char** argv)
{
    auto limit = zorv::bench::SmokeLimit::Time("--zorv_limit_us=", zorv::bench::Limited::CpuTime,
                                               benchmark::kMicrosecond, "LevelTwoLactatingCowTwentyFeeds");
    limit.takeFrom(argc, argv);
    return zorv::bench::RunWithinLimit(argc, argv, limit);
}
