// What the Ration tab decides beside its grid: when a fill, a store and "Run
// Computations" run the model, whether "Run Computations" is offered, and
// the quick-report list of each solution level.
#include "screens/groups/ration_view.h"

#include "ration_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

// Level 1 lists 15 group components, Level 2 all 24; the Summary Report is
// fourth in both, the Diet Evaluation on Level 2 only.
TEST(RationView, TheQuickReportsOfEachLevel)
{
    const std::vector<std::string> one = QuickReportEntries(true);
    const std::vector<std::string> two = QuickReportEntries(false);
    ASSERT_EQ(one.size(), 15u);
    ASSERT_EQ(two.size(), 24u);
    for (const auto* entries : {&one, &two}) {
        EXPECT_EQ((*entries)[0], "One Page Summary");
        EXPECT_EQ((*entries)[3], kSummaryReportText);
        EXPECT_EQ(entries->back(), "Biological Values");
    }
    EXPECT_EQ(two[4], "Diet Evaluation");
    EXPECT_EQ(std::count(one.begin(), one.end(), "Diet Evaluation"), 0);
    EXPECT_STREQ(kSummaryReportText, "Summary Report");
}

TEST(RationView, RunComputationsIsOfferedOnlyWithoutRunsOnChange)
{
    Simulation sim;
    sim.RunCompOnChange = true;
    EXPECT_FALSE(ComputeButtonShown(sim));
    sim.RunCompOnChange = false;
    EXPECT_TRUE(ComputeButtonShown(sim));
}

struct RunCase {
    bool runOnChange;
    float stored; // the group's TotalDMFed before
    bool runs;
};

// A store runs the model on a fed group while RunCompOnChange is on.
TEST(RationView, AStoreRunsTheModelOnAFedGroupWhileRunsOnChange)
{
    const RunCase cases[] = {{true, 15, true}, {true, 0, false}, {false, 15, false}, {false, 0, false}};
    for (const RunCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.runOnChange) + " " + std::to_string(c.stored));
        RationFixture f;
        f.sim.RunCompOnChange = c.runOnChange;
        f.group->TotalDMFed = c.stored;
        EXPECT_EQ(RunsOnChange(f.sim, *f.group), c.runs);
    }
}

struct FillCase {
    bool startingUp;
    bool runOnChange;
    bool fed; // the fixture's ration (5 + 6 + 4 = 15 kg DM) or none
    bool runs;
    float totalDMFed; // afterwards; -1 where the fill leaves it
};

// While the screen is set up a fill always runs the model and writes no
// total; afterwards it totals the stored ration into TotalDMFed and runs
// the model as a store does.
TEST(RationView, WhatAFillRunsAndTheTotalItWrites)
{
    const FillCase cases[] = {
        {true, false, false, true, -1}, {true, true, true, true, -1},    {false, true, true, true, 15},
        {false, true, false, false, 0}, {false, false, true, false, 15}, {false, false, false, false, 0},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.startingUp) + " " + std::to_string(c.runOnChange) + " " +
                     std::to_string(c.fed));
        RationFixture f;
        f.sim.RunCompOnChange = c.runOnChange;
        if (!c.fed) {
            for (const FeedPtr& feed : f.sim.FeedsCollection)
                f.group->QtyFed.at(feed->FeedName) = 0;
        }
        f.group->TotalDMFed = 99;
        EXPECT_EQ(FillRunsModel(f.sim, f.group.get(), c.startingUp), c.runs);
        EXPECT_EQ(f.group->TotalDMFed, c.totalDMFed < 0 ? 99 : c.totalDMFed);
    }
}

TEST(RationView, AFillWithoutAGroupRunsOnlyDuringTheSetUp)
{
    RationFixture f;
    f.sim.RunCompOnChange = true;
    EXPECT_FALSE(FillRunsModel(f.sim, nullptr, false));
    EXPECT_TRUE(FillRunsModel(f.sim, nullptr, true));
}

// "Run Computations" totals the stored ration whatever TotalDMFed said, and
// runs on any ration, RunCompOnChange or not.
TEST(RationView, RunComputationsTotalsTheRationAndRunsOnAnyRation)
{
    RationFixture f;
    f.sim.RunCompOnChange = false;
    f.group->TotalDMFed = 0;
    EXPECT_TRUE(ComputationsRun(f.sim, *f.group));
    EXPECT_EQ(f.group->TotalDMFed, 15);
    f.group->QtyFed.at("Hay") = 0;
    f.group->QtyFed.at("Corn (M)") = 0;
    f.group->QtyFed.at("Barley (M)") = 0;
    EXPECT_FALSE(ComputationsRun(f.sim, *f.group));
    EXPECT_EQ(f.group->TotalDMFed, 0);
}

} // namespace
} // namespace zorv::testing
