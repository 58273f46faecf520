// Once a model call has run, the next one for the same group and feeds must
// not touch the heap: the model state, the results and the group's arrays
// keep their storage from run to run.
#include "model/group_output_computations.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {
bool gCounting = false;
int gAllocations = 0;
} // namespace

void* operator new(std::size_t size)
{
    if (gCounting)
        ++gAllocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace zorv {
namespace {

using testing::AddFeed;
using testing::AddGroup;
using testing::MakeLactatingHolstein;
using testing::SetRation;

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

        gAllocations = 0;
        gCounting = true;
        const std::string status = GroupOutputComputations(sim, state, cow->Name, "", nullptr);
        gCounting = false;
        EXPECT_EQ(status, "OK");
        EXPECT_EQ(gAllocations, 0);
    }
}

} // namespace
} // namespace zorv
