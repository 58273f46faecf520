// Once a model call has run, the next one for the same group and feeds must
// not touch the heap: the model state, the results and the group's arrays
// keep their storage from run to run.
#include "model/group_output_computations.h"

#include "core/simulation_file.h"

#include "allocation_counter.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::AddGroup;
using testing::MakeLactatingHolstein;
using testing::SetRation;

// Every form of operator new is counted, and each block goes back through
// its own form of delete (a sanitizer build stops on any other pairing).
// std::stable_sort takes its buffer with the nothrow form.
TEST(ModelAllocation, TheCounterCountsEveryFormOfNew)
{
    struct alignas(64) Wide {
        double values[8];
    };
    std::vector<int> sorted = {5, 3, 4, 1, 2};
    testing::AllocationCounter allocations;
    // Each block passes through a volatile pointer, so that the compiler
    // keeps every allocation.
    int* volatile block = new int(1);
    delete block;
    block = new int[3];
    delete[] block;
    block = new (std::nothrow) int(2);
    delete block;
    block = new (std::nothrow) int[2];
    delete[] block;
    Wide* volatile wide = new Wide;
    delete wide;
    wide = new Wide[2];
    delete[] wide;
    wide = new (std::nothrow) Wide;
    delete wide;
    std::stable_sort(sorted.begin(), sorted.end());
    EXPECT_EQ(allocations.stop(), 8);
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ModelAllocation, ARepeatedRunAllocatesNothing)
{
    Simulation sim;
    for (int i = 1; i <= 20; ++i) {
        FeedPtr feed = AddFeed(sim.FeedsCollection, "Feed number " + std::to_string(i));
        feed->DM = 30.0f + i;
        feed->NDF = 10.0f + i;
        feed->CP = 5.0f + i / 2.0f;
        feed->Cost = 100.0f + i;
        feed->Forage = i % 2 ? 100.0f : 0.0f;
    }
    for (bool levelOne : {false, true}) {
        SCOPED_TRACE(levelOne ? "Level 1" : "Level 2");
        sim.LevelOne = levelOne;
        auto cow = AddGroup(sim, levelOne ? "Level 1 cows" : "Level 2 cows");
        MakeLactatingHolstein(*cow);
        SetRation(*cow, sim.FeedsCollection,
                  {1, 2, 1, 0.5f, 3, 0, 1, 1, 2, 1, 0.25f, 1, 1, 2, 0, 1, 1, 0.5f, 1, 1});
        ModelState state;
        ASSERT_EQ(GroupOutputComputations(sim, state, cow->Name, "", nullptr), "OK");

        testing::AllocationCounter allocations;
        const std::string status = GroupOutputComputations(sim, state, cow->Name, "", nullptr);
        EXPECT_EQ(allocations.stop(), 0);
        EXPECT_EQ(status, "OK");
    }
}

TEST(ModelAllocation, RepeatedRunsOfTheFiveAnimalTypesAllocateNothing)
{
    for (const char* fixture : {"five_types_level2.zsim", "five_types_level1.zsim"}) {
        SCOPED_TRACE(fixture);
        Simulation sim;
        SetStandardSettings(sim);
        ASSERT_TRUE(LoadSimulationFile(sim, std::filesystem::path(ZORV_TEST_DATA_DIR) / fixture).loaded);
        ModelState state;
        for (const auto& entry : sim.AnimalGroupsCollection.entries())
            ASSERT_EQ(GroupOutputComputations(sim, state, entry.key, "", nullptr), "OK");

        testing::AllocationCounter allocations;
        int failed = 0;
        for (const auto& entry : sim.AnimalGroupsCollection.entries())
            failed += GroupOutputComputations(sim, state, entry.key, "", nullptr) != kModelRunOK;
        EXPECT_EQ(allocations.stop(), 0);
        EXPECT_EQ(failed, 0);
    }
}

} // namespace
} // namespace zorv
