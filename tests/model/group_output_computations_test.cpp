/*
 * Runs GroupOutputComputations, which evaluates the model for one named animal group of a
 * Simulation with a ModelState, copies the published results onto that group, returns "OK" or
 * "Error", and passes each error to a callback with its number and the group's name. The fixture
 * feeds a lactating Holstein group 12 kg of hay and 8 kg of corn. The tests check that the copied
 * fields match what the run published. They also check that a ration totalling 0 is not run and
 * that a failed run leaves the group as it was. The caller name and the Metric option change
 * nothing, and errors reach an ErrorTrap without ending the program.
 */
#include "model/group_output_computations.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::AddGroup;
using testing::MakeLactatingHolstein;
using testing::SetRation;

// One call of the error callback: the error number and the group name the run passed.
struct Reported {
    int number;
    std::string groupName;
};

class ModelCall : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeedPtr hay = AddFeed(sim.FeedsCollection, "Hay");
        hay->DM = 88;
        hay->NDF = 60;
        hay->CP = 12;
        hay->Cost = 150;
        FeedPtr corn = AddFeed(sim.FeedsCollection, "Corn");
        corn->DM = 86;
        corn->NDF = 9;
        corn->CP = 9;
        corn->Starch = 85;
        corn->Cost = 220;
        cow = AddGroup(sim, "Cows");
        MakeLactatingHolstein(*cow);
        SetRation(*cow, sim.FeedsCollection, {12, 8});
    }

    // The callback records every reported error in `reported`, so tests can count errors and check
    // their numbers. The default caller is a form command, and CallerNameHasNoEffect shows its
    // value does not matter.
    std::string Evaluate(const std::string& name = "Cows", const std::string& caller = "frmGroups.cmdCompute")
    {
        return GroupOutputComputations(sim, state, name, caller, [this](const ProgramError& e, const std::string& g) {
            reported.push_back({e.number(), g});
        });
    }

    Simulation sim;
    ModelState state;
    std::shared_ptr<AnimalGroupClass> cow;
    std::vector<Reported> reported;
};

TEST_F(ModelCall, StoresTheResultsOnTheGroup)
{
    EXPECT_EQ(Evaluate(), "OK");
    EXPECT_FLOAT_EQ(cow->TotalDMFed, 20);
    EXPECT_FLOAT_EQ(cow->TotalNDF, 7.92f); // 0.6 x 12 + 0.09 x 8
    // The per-feed arrays copied to the group are indexed from 1 to the number of feeds, here 2.
    EXPECT_EQ(cow->NDF_x.lowerBound(), 1);
    EXPECT_EQ(cow->NDF_x.upperBound(), 2);
    EXPECT_FLOAT_EQ(cow->NDF_x(2), 0.72f);
    EXPECT_FLOAT_EQ(cow->PKYD, 43);
    EXPECT_FLOAT_EQ(cow->PKYDAdj, 43); // from the key published as "PKYDAdj"
    EXPECT_FLOAT_EQ(cow->Gain1CS, state.Gain1CS);
    EXPECT_FLOAT_EQ(cow->TW4thCalf, 650);
    // CS_F_x has nine values, whatever the number of feeds.
    EXPECT_EQ(cow->CS_F_x.upperBound(), 9);
    EXPECT_TRUE(reported.empty());
}

// Every field the copy fills holds the run's published value, whatever size
// the group's arrays had before: empty (a group never run), larger, smaller,
// or the run's own size (a group run again).
TEST_F(ModelCall, EveryFieldHoldsThePublishedValueWhateverItsArraysHeldBefore)
{
    const int sizesBefore[] = {0, 7, 1, 2};
    for (int sizeBefore : sizesBefore) {
        SCOPED_TRACE("arrays of " + std::to_string(sizeBefore) + " values before");
        for (const ResultField& f : ResultFields()) {
            if (f.kind == ResultKind::SingleArray) {
                // The pointer to member reaches the group's own array. It is given a lower bound
                // of 0 and sizeBefore values, each -1, so any value the copy failed to overwrite
                // would show up.
                SingleArray& before = cow.get()->*f.singles;
                before.reset(0, sizeBefore);
                for (int i = 0; i < sizeBefore; ++i)
                    before(i) = -1;
            }
        }
        ASSERT_EQ(Evaluate(), "OK");
        int compared = 0;
        for (const ResultField& f : ResultFields()) {
            // Keyed fields are compared only when the run published their key. Mineral fields are
            // compared with the model state itself.
            if (f.fill == ResultFill::Keyed && state.ModelResults.contains(f.id)) {
                EXPECT_TRUE(SameResultField(f, *cow, state.ModelResults.valuesOf(f.id))) << f.name;
                ++compared;
            } else if (f.fill == ResultFill::Mineral) {
                EXPECT_TRUE(SameResultField(f, *cow, state)) << f.name;
                ++compared;
            }
        }
        // Requiring more than 500 comparisons stops this test from passing with loops that compare
        // nothing.
        EXPECT_GT(compared, 500);
        // Whatever bounds the arrays had, the copy leaves them at the run's bounds, 1 to 2 for the
        // per-feed arrays. AAA_x holds 10 values.
        EXPECT_EQ(cow->NDF_x.lowerBound(), 1);
        EXPECT_EQ(cow->NDF_x.size(), 2);
        EXPECT_EQ(cow->AAA_x.size(), 10);
    }
}

TEST_F(ModelCall, ARationOfNothingIsNotRun)
{
    ASSERT_EQ(Evaluate(), "OK");
    const float ndf = cow->TotalNDF;
    SetRation(*cow, sim.FeedsCollection, {0, 0});
    // Presetting TotalDMFed shows that a zero total resets it to 0, while every other result keeps
    // the earlier run's value.
    cow->TotalDMFed = 5;
    EXPECT_EQ(Evaluate(), "Error");
    EXPECT_EQ(cow->TotalDMFed, 0);
    EXPECT_EQ(cow->TotalNDF, ndf); // results as they were
    EXPECT_TRUE(reported.empty()); // no message

    // A total that is not 0, even a negative one, runs the model.
    SetRation(*cow, sim.FeedsCollection, {-1, 0});
    EXPECT_EQ(Evaluate(), "OK");
    // -1 kg of hay at 60 % NDF gives -0.6 kg.
    EXPECT_FLOAT_EQ(cow->TotalNDF, -0.6f);

    // No feeds at all.
    sim.FeedsCollection.clear();
    EXPECT_EQ(Evaluate(), "Error");
    EXPECT_TRUE(reported.empty());
}

TEST_F(ModelCall, TheRationIsTotalledInSinglePrecisionInFeedOrder)
{
    AddFeed(sim.FeedsCollection, "Straw");
    // Stored against the feeds' order; in single precision 1e8 + 1 is 1e8, so
    // 1e8 + 1 - 1e8 sums to exactly 0.
    cow->QtyFed.clear();
    cow->QtyFed.add("Straw", -1e8f);
    cow->QtyFed.add("Hay", 1e8f);
    cow->QtyFed.add("Corn", 1);
    EXPECT_EQ(Evaluate(), "Error");
    // A total that rounds to 0 is handled like an empty ration.
    EXPECT_EQ(cow->TotalDMFed, 0);
}

TEST_F(ModelCall, CallerNameHasNoEffect)
{
    ASSERT_EQ(Evaluate("Cows", "frmGroups.cmdCompute"), "OK");
    // Snapshot of the first run's results, for comparing field by field after the second run.
    AnimalGroupResults first = *cow;
    ASSERT_EQ(Evaluate("Cows", ""), "OK");
    for (const ResultField& f : ResultFields())
        EXPECT_TRUE(SameResultField(f, first, *cow)) << f.name;
}

TEST_F(ModelCall, TheMetricOptionChangesNothing)
{
    // A second group with the same animal and ration. It runs with Metric on and its own
    // ModelState, so nothing is shared with the Cows run made with Metric off.
    auto twin = AddGroup(sim, "Twin");
    MakeLactatingHolstein(*twin);
    SetRation(*twin, sim.FeedsCollection, {12, 8});
    sim.Metric = false;
    ASSERT_EQ(Evaluate("Cows"), "OK");
    sim.Metric = true;
    ModelState other;
    ASSERT_EQ(GroupOutputComputations(sim, other, "Twin", "", nullptr), "OK");
    for (const ResultField& f : ResultFields())
        EXPECT_TRUE(SameResultField(f, *cow, *twin)) << f.name;
}

TEST_F(ModelCall, AFailedRunIsReportedAndChangesNothing)
{
    ASSERT_EQ(Evaluate(), "OK");
    // Results of a good run, which the failed run below must leave unchanged.
    const AnimalGroupResults before = *cow;

    // A beef cow's milk is predicted and written back before the division by
    // the milk-utilisation setting fails.
    cow->AnimalType = "Lactating Beef Cow";
    cow->Breed = "Angus";
    cow->MilkProduction = 30;
    cow->MilkFat = 3.6f;
    cow->MilkProtein = 3.1f;
    sim.MPUtilMilkFactor = 0;
    EXPECT_EQ(Evaluate(), "Error");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, ErrorNumber::DivisionByZero);
    EXPECT_EQ(reported[0].groupName, "Cows");
    for (const ResultField& f : ResultFields())
        EXPECT_TRUE(SameResultField(f, before, *cow)) << f.name;
    // The milk values the run wrote back before failing are restored as well: the group's inputs
    // read as they were set above.
    EXPECT_EQ(cow->MilkProduction, 30);
    EXPECT_FLOAT_EQ(cow->MilkFat, 3.6f);
    EXPECT_FLOAT_EQ(cow->MilkProtein, 3.1f);

    // The next good run works as usual.
    sim.MPUtilMilkFactor = 0.65f;
    EXPECT_EQ(Evaluate(), "OK");
    // On a good run the predicted milk fat of 4 is written back to the group.
    EXPECT_FLOAT_EQ(cow->MilkFat, 4);
}

TEST_F(ModelCall, UnknownGroupsAndMissingRationItemsAreErrorsOfTheRun)
{
    // A name not in the group collection is reported as InvalidProcedureCall, with the requested
    // name as the group.
    EXPECT_EQ(Evaluate("Heifers"), "Error");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(reported[0].groupName, "Heifers");

    // Every feed in the collection must have an entry in the ration, so a feed the cows lack fails
    // the run.
    AddFeed(sim.FeedsCollection, "Minerals"); // not in the cows' ration
    EXPECT_EQ(Evaluate(), "Error");
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].number, ErrorNumber::InvalidProcedureCall);
}

TEST_F(ModelCall, ErrorsGoToTheErrorRoutineWithoutEndingTheProgram)
{
    namespace fs = std::filesystem;
    // The process id keeps the log file of concurrent test runs apart. Any log left by an earlier
    // run is removed first.
    const fs::path log = fs::temp_directory_path() / ("zorv-model-call-" + std::to_string(::getpid()) + ".LOG");
    fs::remove(log);
    std::vector<std::pair<std::string, std::string>> shown;
    int exits = 0;
    // The trap writes to the trace log, records each message shown with its title, and counts
    // calls to its exit routine. The test requires that exit routine is never called.
    ErrorTrap trap(
        TraceLog(log, RegionalSettings{}),
        [&](const std::string& text, const std::string& title) { shown.emplace_back(text, title); },
        [&] { ++exits; });
    cow->CS9 = 12; // no condition-score factor
    EXPECT_EQ(GroupOutputComputations(sim, state, "Cows", "", ReportModelErrorsTo(trap)), "Error");
    EXPECT_EQ(exits, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, "Un-Recoverable Error");
    EXPECT_NE(shown[0].first.find("ReportsCode.GroupOutputComputations"), std::string::npos);
    EXPECT_NE(shown[0].first.find("Error Number :   9"), std::string::npos);
    std::ifstream in(log, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Un-Recoverable Error in ReportsCode.GroupOutputComputations (group \"Cows\")"),
              std::string::npos);
    fs::remove(log);
}

TEST_F(ModelCall, AMissingKeyOfABuiltStageCopiesNothing)
{
    // Only TotalNDF is published, so the keys of a built stage are missing. Copying throws
    // InvalidProcedureCall, and the group's TotalNDF stays 0.
    ModelState partial;
    partial.TotalNDF = 3;
    partial.Publish(ResultId::TotalNDF);
    AnimalGroupResults group;
    try {
        CopyResultsIntoGroup(partial.ModelResults, group, false);
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::InvalidProcedureCall);
    }
    EXPECT_EQ(group.TotalNDF, 0);
}

} // namespace
} // namespace zorv
