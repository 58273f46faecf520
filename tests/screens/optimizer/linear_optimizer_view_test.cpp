#include "optimizer/linear_optimizer.h"

#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "screens/optimizer/least_cost_request_view.h"
#include "optimizer/least_cost_iteration.h"
#include "optimizer/least_cost_requirements.h"
#include "optimizer/matrix_record.h"
#include "optimizer/standard_diet.h"
#include "platform/lp/lp_solver.h"
#include "common/test_herds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace zorv {
namespace {

// five_types_level2.zsim: six feeds (corn silage, alfalfa hay, ground corn,
// soybean meal, wheat middlings, a mineral premix). The Holstein cows eat
// 10, 5, 6, 3, 0 and 0.3 kg DM. With their factors as the tab shows them no
// ration keeps P within 110 % of the requirement while meeting the other
// rows, premix or not (least_cost_fixture_herds_view_test.cpp); with an upper P
// factor of 200 % the program is feasible.
class LeastCostEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing::LoadTestHerd(sim, "five_types_level2.zsim"));
        sim.CurrentGroupName = "Holstein Cows";
        cow = sim.AnimalGroupsCollection.at("Holstein Cows").get();
        cow->Up_P = 2;
        ASSERT_EQ(GroupOutputComputations(sim, state, "Holstein Cows", "tests", nullptr), kModelRunOK);
        services.progress = [this](const LeastCostProgress& p) { stages.push_back(p); };
        services.yield = [this] { ++yields; };
        services.modelErrors = [this](const ProgramError& e, const std::string&) { modelErrors.push_back(e.number()); };
    }

    LeastCostRequest Request() const { return UneditedLeastCostRequest(sim, *cow); }
    LeastCostOutcome Run(const LeastCostRequest& request) { return LinearOptimizer(sim, state, request, services); }

    std::vector<float> Ration() const
    {
        std::vector<float> r;
        for (float q : cow->QtyFed)
            r.push_back(q);
        return r;
    }
    int Feeds() const { return sim.FeedsCollection.size(); }

    // lp::Solve, made to fail with `message` at solve number `failAt` (from 1).
    void FailSolve(int failAt, const std::string& message)
    {
        services.solve = [this, failAt, message](const auto& m, const auto& c, const auto& r, const auto& k, auto u,
                                                 std::string& first, std::string& second, std::vector<double>& x,
                                                 double& objective, bool& success) {
            lp::Solve(m, c, r, k, u, first, second, x, objective, success);
            if (++solves == failAt) {
                success = false;
                x.clear();
                first = message;
            }
        };
    }

    Simulation sim;
    ModelState state;
    AnimalGroupClass* cow = nullptr;
    LeastCostServices services;
    std::vector<LeastCostProgress> stages;
    std::vector<int> modelErrors;
    int yields = 0;
    int solves = 0;
};

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The iterative run: one model run for the starting diet, then each iteration
// evaluates the six feeds one by one and solves again.
TEST_F(LeastCostEngine, IterativeRunFindsARation)
{
    LeastCostRequest request = Request();
    request.keepRecord = true;
    const LeastCostOutcome out = Run(request);
    ASSERT_EQ(out.status, LeastCostStatus::Solved) << out.message;
    ASSERT_EQ(out.amounts.size(), 6u);
    const int iterations = out.solves - 1;
    EXPECT_GE(iterations, 1);
    EXPECT_LE(out.solves, 12);
    EXPECT_EQ(out.modelRuns, 1 + iterations * 6);
    EXPECT_EQ(yields, iterations);

    std::vector<LeastCostProgress> expected = {{LeastCostStage::AnalyzingCurrentDiet},
                                               {LeastCostStage::ComputingBiologicalValues},
                                               {LeastCostStage::RunningInitialOptimizer}};
    for (int c = 0; c < iterations; ++c)
        expected.push_back({LeastCostStage::Iterating, c});
    EXPECT_EQ(stages, expected);

    // The intake row holds it between 100 and 110 % of the starting diet's total:
    // 10 + 5 + 6 + 3 + 0.01 (the middlings raised from 0) + 0.3 = 24.31 kg.
    const double total = std::accumulate(out.amounts.begin(), out.amounts.end(), 0.0);
    EXPECT_GE(total, 24.31 - 1e-4);
    EXPECT_LE(total, 24.31 * 1.1 + 1e-4);
    EXPECT_TRUE(std::all_of(out.amounts.begin(), out.amounts.end(), [](double a) { return a >= 0; }));
    EXPECT_GT(out.objective, 0);
    // The record: the first matrix and one per iteration, a solution after each.
    EXPECT_EQ(Count(out.record, "ObjFunc:  "), static_cast<std::size_t>(out.solves));
    EXPECT_EQ(Count(out.record, "Feed 6 :  "), static_cast<std::size_t>(out.solves));
    EXPECT_EQ(out.record.rfind(kRecordStart, 0), 0u);
}

// The record is written for the caller that keeps it and for the clipboard
// option, and for no one else; with it or without, the run is the same.
TEST_F(LeastCostEngine, TheRecordIsWrittenOnlyForSomeoneWhoReadsIt)
{
    struct RecordCase {
        const char* what;
        bool keepRecord;
        bool copyOption;
        bool written;
    };
    const RecordCase cases[] = {
        {"no one reads it", false, false, false},
        {"the caller keeps it", true, false, true},
        {"the clipboard option", false, true, true},
    };
    std::vector<LeastCostOutcome> outcomes;
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::string copied;
        services.copyRecord = [&copied](const std::string& text) { copied = text; };
        sim.CopyLPMatrix = c.copyOption;
        LeastCostRequest request = Request();
        request.keepRecord = c.keepRecord;
        outcomes.push_back(Run(request));
        const LeastCostOutcome& out = outcomes.back();
        ASSERT_EQ(out.status, LeastCostStatus::Solved) << out.message;
        EXPECT_GE(out.solves, 2);
        EXPECT_EQ(out.record.empty(), !c.written);
        EXPECT_EQ(Count(out.record, "ObjFunc:  "), c.written ? static_cast<std::size_t>(out.solves) : 0u);
        EXPECT_EQ(copied, c.copyOption ? out.record : "");
        EXPECT_EQ(out.amounts, outcomes.front().amounts);
        EXPECT_EQ(out.objective, outcomes.front().objective);
        EXPECT_EQ(out.modelRuns, outcomes.front().modelRuns);
    }
}

// One solve, one model run, no iteration; the ration keeps the starting diet.
TEST_F(LeastCostEngine, SingleRun)
{
    LeastCostRequest request = Request();
    request.singleRun = true;
    const LeastCostOutcome out = Run(request);
    ASSERT_EQ(out.status, LeastCostStatus::Solved) << out.message;
    EXPECT_EQ(out.solves, 1);
    EXPECT_EQ(out.modelRuns, 1);
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(stages, (std::vector<LeastCostProgress>{{LeastCostStage::AnalyzingCurrentDiet},
                                                      {LeastCostStage::ComputingBiologicalValues},
                                                      {LeastCostStage::RunningOptimizer}}));
    EXPECT_EQ(Ration(), (std::vector<float>{10, 5, 6, 3, 0.01f, 0.3f}));
}

// The standard diet: the first model run sees the six feeds at 0.01 kg and
// the two standard feeds at 10 kg each, after them; then they are gone. The
// current intake is then 20 + 6 x 0.01 = 20.06 kg, the DMI row's right side.
TEST_F(LeastCostEngine, StandardDietFeedsInForTheFirstRunOnly)
{
    std::vector<std::string> namesDuringRun;
    std::vector<float> rationDuringRun;
    services.progress = [&](const LeastCostProgress& p) {
        stages.push_back(p);
        if (p.stage == LeastCostStage::ComputingBiologicalValues) {
            for (const FeedPtr& f : sim.FeedsCollection)
                namesDuringRun.push_back(f->FeedName);
            rationDuringRun = Ration();
        }
    };
    LeastCostRequest request = Request();
    request.currentDiet = false;
    request.singleRun = true;
    sim.CopyLPMatrix = true;
    const LeastCostOutcome out = Run(request);
    // 20 kg of forage is no base for this cow's milk: found or not, the
    // standard feeds are out again.
    EXPECT_NE(out.status, LeastCostStatus::Failed) << out.message;

    EXPECT_EQ(stages.front().stage, LeastCostStage::InitializingStandardDiet);
    ASSERT_EQ(namesDuringRun.size(), 8u);
    EXPECT_EQ(namesDuringRun[6], kStandardAlfalfaSilage);
    EXPECT_EQ(namesDuringRun[7], kStandardOrchardgrassHay);
    EXPECT_EQ(rationDuringRun, (std::vector<float>{0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 10, 10}));
    EXPECT_FLOAT_EQ(cow->TotalDMFed, 20.06f); // of that run: nothing has run since

    EXPECT_EQ(Feeds(), 6);
    EXPECT_EQ(cow->QtyFed.size(), 6);
    EXPECT_FALSE(sim.FeedsCollection.contains(kStandardAlfalfaSilage));
    EXPECT_FALSE(cow->QtyFed.contains(kStandardOrchardgrassHay));
    EXPECT_NE(out.record.find("[DMI]   1.00, 1.00, 1.00, 1.00, 1.00, 1.00 >= 20.06"), std::string::npos);
    // Their costs, 30 and 0, never reach the objective: six costs, the own feeds'.
    const std::string objective = out.record.substr(out.record.find("ObjFunc:  "));
    EXPECT_EQ(Count(objective.substr(0, objective.find('\r')), ", "), 5u);
}

// A user's feed named like a standard feed (in other capitals) stays apart.
TEST_F(LeastCostEngine, StandardFeedsNeverMeetAUserFeedOfTheirName)
{
    const FeedPtr hay = sim.FeedsCollection.at(2);
    const std::string oldName = hay->FeedName;
    // Rename the hay everywhere, keeping the order.
    FeedCollection feeds;
    for (const FeedPtr& f : sim.FeedsCollection) {
        if (f == hay)
            f->FeedName = "standard alfalfa SILAGE";
        feeds.add(f->FeedName, f);
    }
    sim.FeedsCollection = feeds;
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        QuantityCollection ration;
        for (int i = 1; i <= g->QtyFed.size(); ++i)
            ration.add(i == 2 ? hay->FeedName : g->QtyFed.keyAt(i), g->QtyFed.at(i));
        g->QtyFed = ration;
    }
    std::vector<std::string> namesDuringRun;
    services.progress = [&](const LeastCostProgress& p) {
        if (p.stage == LeastCostStage::ComputingBiologicalValues)
            for (const FeedPtr& f : sim.FeedsCollection)
                namesDuringRun.push_back(f->FeedName);
    };
    LeastCostRequest request = Request();
    request.currentDiet = false;
    request.singleRun = true;
    const LeastCostOutcome out = Run(request);
    EXPECT_NE(out.status, LeastCostStatus::Failed) << out.message;
    ASSERT_EQ(namesDuringRun.size(), 8u);
    EXPECT_EQ(namesDuringRun[6], std::string(kStandardAlfalfaSilage) + " #2");
    EXPECT_EQ(Feeds(), 6);
    EXPECT_EQ(sim.FeedsCollection.at(2), hay);
    EXPECT_EQ(cow->QtyFed.keyAt(2), "standard alfalfa SILAGE");
}

// Every kind of solver failure, on the first solve and on a re-solve: the
// solver's first message comes back and the last ration is put back.
TEST_F(LeastCostEngine, SolverFailuresPutTheLastRationBack)
{
    const std::vector<float> last = {9, 4, 5, 3, 1, 0.2f};
    for (const std::string message : {lp::kNoFeasibleSolution, lp::kUnlimitedSolution, "The solver gave up."}) {
        for (int failAt : {1, 2}) {
            SCOPED_TRACE(message + " at solve " + std::to_string(failAt));
            SetUp();
            solves = 0;
            FailSolve(failAt, message);
            std::string copied;
            services.copyRecord = [&copied](const std::string& text) { copied = text; };
            sim.CopyLPMatrix = true;
            LeastCostRequest request = Request();
            request.lastRation = last;
            const LeastCostOutcome out = Run(request);
            EXPECT_EQ(out.status, LeastCostStatus::NoSolution);
            EXPECT_EQ(out.message, message);
            EXPECT_EQ(Ration(), last);
            EXPECT_TRUE(out.amounts.empty());
            // The record ends with the matrix that failed; the clipboard holds it.
            EXPECT_EQ(Count(out.record, "ObjFunc:  "), static_cast<std::size_t>(failAt));
            EXPECT_EQ(Count(out.record, "Feed 1 :  "), static_cast<std::size_t>(failAt - 1));
            EXPECT_EQ(out.record.substr(out.record.rfind("\r\n") + 2).rfind("ObjFunc:  ", 0), 0u);
            EXPECT_EQ(copied, out.record);
        }
    }
}

// The real solver on an intake of at least five times the starting diet.
TEST_F(LeastCostEngine, InfeasibleProgram)
{
    cow->Low_DMI = 5;
    cow->Up_DMI = 5.5f;
    LeastCostRequest request = Request();
    request.lastRation = {1, 2, 3, 4, 5, 6};
    const LeastCostOutcome out = Run(request);
    EXPECT_EQ(out.status, LeastCostStatus::NoSolution);
    EXPECT_EQ(out.message, lp::kNoFeasibleSolution);
    EXPECT_EQ(Ration(), request.lastRation);
}

// A feed without dry matter that the cows are not fed: the starting diet
// raises it to 0.01 kg and the model divides by its dry matter. The run ends
// as a failed solve does, with the error told through the model call.
TEST_F(LeastCostEngine, AModelRunThatFailsEndsTheRun)
{
    auto water = std::make_shared<FeedClass>(*sim.FeedsCollection.at(1));
    water->FeedName = "Wet Feed";
    water->DM = 0;
    sim.FeedsCollection.add(water->FeedName, water);
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
        g->QtyFed.add(water->FeedName, 0.0f);
    for (bool currentDiet : {true, false}) {
        SCOPED_TRACE(currentDiet ? "current diet" : "standard diet");
        modelErrors.clear();
        LeastCostRequest request = Request();
        request.currentDiet = currentDiet;
        request.lastRation = {8, 5, 6, 3, 0, 0.3f, 0};
        const LeastCostOutcome out = Run(request);
        EXPECT_EQ(out.status, LeastCostStatus::Failed);
        EXPECT_EQ(out.errorNumber, ErrorNumber::DivisionByZero);
        EXPECT_TRUE(out.errorReported);
        EXPECT_EQ(modelErrors, std::vector<int>{ErrorNumber::DivisionByZero});
        EXPECT_EQ(Ration(), request.lastRation);
        EXPECT_EQ(Feeds(), 7);
    }
}

// The steers are growing cattle: from 1300 kg their calcium absorption is not
// above 0. The run is refused and leaves the ration and its results as they were.
TEST_F(LeastCostEngine, ARequirementWithoutAPositiveDivisorIsRefused)
{
    sim.CurrentGroupName = "Angus Steers";
    AnimalGroupClass& steers = *sim.AnimalGroupsCollection.at("Angus Steers");
    steers.SBW = 1300;
    steers.FBW = 1350;
    ASSERT_EQ(GroupOutputComputations(sim, state, "Angus Steers", "tests", nullptr), kModelRunOK);
    const std::vector<float> before = [&] {
        std::vector<float> r;
        for (float q : steers.QtyFed)
            r.push_back(q);
        return r;
    }();
    const float ndf = steers.TotalNDF;
    LeastCostRequest request = UneditedLeastCostRequest(sim, steers);
    request.lastRation = {1, 1, 1, 1, 1, 1};
    const LeastCostOutcome out = Run(request);
    EXPECT_EQ(out.status, LeastCostStatus::Refused);
    EXPECT_EQ(out.message, kCalciumRuleRefusal);
    std::vector<float> after;
    for (float q : steers.QtyFed)
        after.push_back(q);
    EXPECT_EQ(after, before);
    EXPECT_EQ(steers.TotalNDF, ndf); // the results of its own ration again
    EXPECT_EQ(out.solves, 0);
}

// A solver whose answers never settle: the first solve and eleven re-solves,
// 1 + 11 x 6 model runs, and the twelfth solution comes back.
TEST_F(LeastCostEngine, AtMostElevenReSolves)
{
    services.solve = [this](const auto&, const auto& costs, const auto&, const auto&, auto, std::string&,
                            std::string&, std::vector<double>& x, double& objective, bool& success) {
        ++solves;
        x.assign(costs.size(), solves % 2 ? 1.0 : 2.0);
        objective = 0;
        success = true;
    };
    LeastCostRequest request = Request();
    request.keepRecord = true;
    const LeastCostOutcome out = Run(request);
    ASSERT_EQ(out.status, LeastCostStatus::Solved);
    EXPECT_EQ(out.solves, 12);
    EXPECT_EQ(out.modelRuns, 1 + 11 * 6);
    EXPECT_EQ(stages.back(), (LeastCostProgress{LeastCostStage::Iterating, 10}));
    EXPECT_NE(out.record.find("\r\n\r\nRunning  11th Iteration\r\n\r\n"), std::string::npos);
    EXPECT_EQ(out.amounts, std::vector<double>(6, 2.0));
    // The ration holds the amounts of the last iteration's evaluation.
    EXPECT_EQ(Ration(), std::vector<float>(6, 1.0f));
}

// With the option off the clipboard is left alone; with it on it is cleared
// once before the first matrix and receives the whole record at the end (a
// single run also right after its solution).
TEST_F(LeastCostEngine, ClipboardOnlyWithTheOption)
{
    std::vector<std::string> clipboard;
    const auto run = [&](bool copy, bool singleRun) {
        SetUp();
        sim.CopyLPMatrix = copy;
        clipboard.clear();
        services.clearClipboard = [&] { clipboard.push_back("<cleared>"); };
        services.copyRecord = [&](const std::string& text) { clipboard.push_back(text); };
        LeastCostRequest request = Request();
        request.singleRun = singleRun;
        const LeastCostOutcome out = Run(request);
        EXPECT_EQ(out.status, LeastCostStatus::Solved);
        return out.record;
    };
    run(false, false);
    EXPECT_TRUE(clipboard.empty());
    std::string record = run(true, false);
    EXPECT_EQ(clipboard, (std::vector<std::string>{"<cleared>", record}));
    record = run(true, true);
    EXPECT_EQ(clipboard, (std::vector<std::string>{"<cleared>", record, record}));
}

} // namespace
} // namespace zorv
