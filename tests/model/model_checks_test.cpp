// The checked build (ZORV_MODEL_CHECKS): a run fails when a value the model
// kept is not what computing it again gives, or when a published value
// changed without being kept first. Each case breaks one rule from a stage of
// the run; the other builds hold no checks and skip these tests.
#include "model/group_output_computations.h"
#include "model/model_checks.h"
#include "model/model_procedures.h"
#include "model/nutrition_model.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::MakeLactatingHolstein;
using R = ResultId;

class ModelChecks : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!kModelChecks)
            GTEST_SKIP() << "the model's checks are in the checked build only";
        FeedPtr hay = AddFeed(feeds, "Hay");
        hay->P = 1;
        hay->Forage = 100;
        hay->NDF = 50;
        AddFeed(feeds, "Corn")->P = 0.5f;
        MakeLactatingHolstein(group);
        group.QtyFed.add("Hay", 12);
        group.QtyFed.add("Corn", 8);
        group.TotalDMFed = 20;
    }

    // The description of the error that ends the run and the copy of its
    // results, or "" when both end well.
    std::string RunError(const ModelProcedures& p)
    {
        try {
            RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{}, p);
            CopyResultsIntoGroup(m.ModelResults, group, /*levelOne=*/false);
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::InvalidProcedureCall);
            return e.description();
        }
        return "";
    }

    FeedCollection feeds;
    AnimalGroupClass group;
    ModelState m;
};

TEST_F(ModelChecks, AHealthyRunPassesThemAll)
{
    EXPECT_EQ(RunError(ModelProcedures{}), "");
    EXPECT_EQ(RunError(ModelProcedures{}), ""); // the second run reads what the first kept
}

// A kept value read again after a stage broke the rule it rests on.
struct BrokenRule {
    const char* rule;
    ModelProcedures procedures;
    const char* error; // the start of the error's description
};

// The standard procedures, but `change` right after the pregnancy stage.
template <auto change> ModelProcedures ChangedAfterPregnancy()
{
    ModelProcedures p;
    p.PregnancyRequirements = [](ModelState& state, AnimalGroupClass& g, const FeedCollection& f) {
        ComputePregnancyRequirements(state, g, f);
        change(state, g, f);
    };
    return p;
}

// The standard procedures, but `change` after the last growth stage: between
// the run's two computations of the minerals and of the summary.
template <auto change> ModelProcedures ChangedAfterGrowth()
{
    ModelProcedures p;
    p.GrowthRequirements = [](ModelState& state, AnimalGroupClass& g, bool computeOnly) {
        ComputeGrowthRequirements(state, g, computeOnly);
        if (!computeOnly)
            change(state);
    };
    return p;
}

TEST_F(ModelChecks, AKeptValueThatIsNotWhatComputingItAgainGivesFailsTheRun)
{
    const BrokenRule cases[] = {
        {"the ration changed during the run",
         ChangedAfterPregnancy<[](ModelState&, AnimalGroupClass& g, const FeedCollection&) {
             g.QtyFed.at("Hay") = 100;
         }>(),
         "Model check failed: the kept value of the ration index"},
        {"a feed's analysis changed during the run",
         ChangedAfterPregnancy<[](ModelState&, AnimalGroupClass&, const FeedCollection& f) {
             f.at("Hay")->NDF = 60;
         }>(),
         "Model check failed: the kept value of the feed constants"},
        {"the breed changed during the run",
         ChangedAfterPregnancy<[](ModelState&, AnimalGroupClass& g, const FeedCollection&) {
             g.Breed = "Jersey";
         }>(),
         "Model check failed: the kept value of the animal kind"},
        {"the kept mineral supply changed",
         ChangedAfterGrowth<[](ModelState& state) { state.MinIntake_x(1) += 1; }>(),
         "Model check failed: the kept value of the minerals' supply"},
        {"the kept forage summary changed",
         ChangedAfterGrowth<[](ModelState& state) { state.ForageSummaryOfRun.ForageSum += 1; }>(),
         "Model check failed: the kept value of the forage summary"},
    };
    for (const BrokenRule& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::string error = RunError(c.procedures);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_NE(error.find(" differs from the one computed again"), std::string::npos) << error;
    }
}

TEST_F(ModelChecks, APublishedValueChangedWithoutBeingKeptFailsTheCopy)
{
    // The diet composition publishes TotalNDF; a later stage changes it.
    const ModelProcedures unkept =
        ChangedAfterPregnancy<[](ModelState& state, AnimalGroupClass&, const FeedCollection&) {
            state.TotalNDF += 1;
        }>();
    EXPECT_EQ(RunError(unkept),
              "Model check failed: TotalNDF changed after it was published, without KeepPublished");

    // Kept first, the change is the stage's own: the group gets the value
    // as published.
    const ModelProcedures kept =
        ChangedAfterPregnancy<[](ModelState& state, AnimalGroupClass&, const FeedCollection&) {
            state.KeepPublished(R::TotalNDF);
            state.TotalNDF += 1;
        }>();
    EXPECT_EQ(RunError(kept), "");
    EXPECT_EQ(group.TotalNDF + 1, m.TotalNDF);
}

TEST_F(ModelChecks, MineralsChangedAfterTheyWerePublishedFailTheCopy)
{
    // The minerals publish after the last growth stage; the summary comes
    // after them.
    ModelProcedures p;
    p.BalancesAndAllowables = [](ModelState& state, AnimalGroupClass& g, const FeedCollection& f,
                                 bool computeOnly) {
        ComputeBalancesAndAllowables(state, g, f, computeOnly);
        if (!computeOnly)
            state.MinExcess_x(0) += 1;
    };
    EXPECT_EQ(RunError(p), "Model check failed: MinExcess_x changed after the minerals were published");
}

} // namespace
} // namespace zorv
