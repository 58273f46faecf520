// The ration of a run by feed position: looked up once when the run starts,
// and by a stage called on its own each time it is called.
#include "model/model_checks.h"
#include "model/nutrition_model.h"
#include "model/ration.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::MakeLactatingHolstein;

class RationOfARun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Hay 1 % P, corn 0.5 % P; the ration lists corn first.
        AddFeed(feeds, "Hay")->P = 1;
        AddFeed(feeds, "Corn")->P = 0.5f;
        MakeLactatingHolstein(group);
        group.QtyFed.add("corn", 8);
        group.QtyFed.add("Hay", 12);
        group.TotalDMFed = 20;
        m.NumFeeds = 2;
    }

    FeedCollection feeds;
    AnimalGroupClass group;
    ModelState m;
};

TEST_F(RationOfARun, QuantitiesByNameAndByPositionOnTheirOwnAndInARun)
{
    // By name feed 1 (Hay) eats 12 and feed 2 (Corn) 8; by position the
    // ration's first item is 8 and its second 12.
    const auto check = [&] {
        const auto byName = QuantitiesFedByName(m, group, feeds);
        const auto atPosition = QuantitiesFedAt(m, group);
        EXPECT_EQ(byName(1), 12);
        EXPECT_EQ(byName(2), 8);
        EXPECT_EQ(atPosition(1), 8);
        EXPECT_EQ(atPosition(2), 12);
    };
    check(); // looked up now
    const RationIndex index = RationIndex::Of(m, group, feeds);
    check(); // from the index
}

TEST_F(RationOfARun, ARunReadsTheRationOnceAtItsStart)
{
    if (kModelChecks)
        GTEST_SKIP() << "the checked build fails a run that changes its ration (model_checks_test)";
    // Pregnancy runs after the diet and before phosphorus: the ration it
    // changes is not the one the run goes on with.
    ModelProcedures p;
    p.PregnancyRequirements = [](ModelState& state, AnimalGroupClass& g, const FeedCollection& f) {
        ComputePregnancyRequirements(state, g, f);
        g.QtyFed.at("Hay") = 100;
    };
    RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{}, p);
    EXPECT_FLOAT_EQ(m.P_Feed_x(1), 0.12f); // 12 kg of hay at 1 % P
    EXPECT_FLOAT_EQ(m.P_Feed_Total, 0.16f);

    // After the run a stage reads the ration as it is now: 100 kg of hay.
    m.ModelResults.clear();
    ComputePhosphorusPotassium(m, group, feeds);
    EXPECT_FLOAT_EQ(m.P_Feed_x(1), 1);
}

TEST_F(RationOfARun, TheMineralSupplyIsComputedOnceARunAndEachTimeOnItsOwn)
{
    if (kModelChecks)
        GTEST_SKIP() << "the checked build fails a run that changes a feed (model_checks_test)";
    // P eaten: 12 kg hay x 1 % + 8 kg corn x 0.5 % = 120 + 40 = 160 g/d. The
    // minerals run twice in a run (with the rumen and after growth); a feed
    // changed between the two does not reach the second, which keeps the
    // supply of the first.
    static FeedClass* hay = nullptr;
    hay = feeds.at("Hay").get();
    ModelProcedures p;
    p.GrowthRequirements = [](ModelState& state, AnimalGroupClass& g, bool computeOnly) {
        ComputeGrowthRequirements(state, g, computeOnly);
        if (!computeOnly)
            hay->P = 2;
    };
    RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{}, p);
    EXPECT_FLOAT_EQ(m.MinIntake_x(1), 160);
    EXPECT_FALSE(m.MineralSupplyOfRun);

    // On its own the stage computes the supply every time: 12 x 2 % + 40 = 280.
    m.ModelResults.clear();
    ComputeMineralsAndVitamins(m, group, feeds, /*computeOnly=*/true);
    EXPECT_FLOAT_EQ(m.MinIntake_x(1), 280);
}

TEST_F(RationOfARun, TheSecondForageSummaryFollowsABodyWeightChangedBetweenTheTwo)
{
    // Hay is all forage at 50 % NDF: 12 kg of forage, which could reach the
    // forage NDF limit of 1 % of SBW at SBW x 0.01 / 0.5 kg. The weight
    // doubles between the run's two summaries; the second follows it.
    FeedClass& hay = *feeds.at("Hay");
    hay.Forage = 100;
    hay.NDF = 50;
    ModelProcedures p;
    p.GrowthRequirements = [](ModelState& state, AnimalGroupClass& g, bool computeOnly) {
        ComputeGrowthRequirements(state, g, computeOnly);
        if (!computeOnly)
            g.SBW *= 2;
    };
    const float firstSBW = group.SBW;
    RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{}, p);
    ASSERT_EQ(group.SBW, 2 * firstSBW);
    EXPECT_FLOAT_EQ(m.ForageSum, 12);
    EXPECT_FLOAT_EQ(m.MaxForageSum, static_cast<float>(0.01 * group.SBW / 0.5));
}

TEST_F(RationOfARun, ARunThatFailsLeavesNoIndexBehind)
{
    ModelProcedures p;
    p.TargetWeights = [](ModelState&, AnimalGroupClass&, const FeedCollection&) {
        throw std::runtime_error("stopped");
    };
    EXPECT_THROW(RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{}, p),
                 std::runtime_error);
    group.QtyFed.at("Hay") = 4;
    m.ModelResults.clear();
    ComputePhosphorusPotassium(m, group, feeds);
    EXPECT_FLOAT_EQ(m.P_Feed_x(1), 0.04f);
}

TEST_F(RationOfARun, AFeedMissingFromTheRationIsErrorFiveWhenTheRunStarts)
{
    AddFeed(feeds, "Straw");
    m.NumFeeds = 3;
    try {
        const RationIndex index = RationIndex::Of(m, group, feeds);
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::InvalidProcedureCall);
    }
    EXPECT_FALSE(m.RationIndexed);
}

} // namespace
} // namespace zorv
