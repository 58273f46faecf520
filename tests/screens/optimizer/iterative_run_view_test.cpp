// The Iterative Optimization tab's Run without a window, with the model: the
// refusals, the question with the search's estimate, each way a search ends,
// and what the host is told along the way.
#include "screens/optimizer/iterative_run_view.h"

#include "common/scripted_dialogs.h"
#include "core/number_format.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "common/test_herds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::ScriptedDialogs;

class RecordingSearchHost : public GridSearchRunHost {
  public:
    void ReportModelError(const ProgramError& error, const std::string& groupName) override
    {
        log.push_back("model error " + std::to_string(error.number()) + " " + groupName);
    }
    void SearchStarts() override { log.push_back("starts"); }
    void ShowProgress(std::int32_t, std::int32_t) override { ++progress; }
    void ProcessEvents() override { ++events; }
    bool CancelRequested() override { return cancel; }
    double Milliseconds() override { return clock += 1; }
    void SearchEnds() override { log.push_back("ends"); }

    bool cancel = false;
    double clock = 0;
    int progress = 0;
    int events = 0;
    std::vector<std::string> log;
};

// five_types_level2.zsim's Holstein cows eat 10, 5, 6, 3, 0 and 0.3 kg DM of
// corn silage, alfalfa hay, ground corn, soybean meal, wheat middlings and a
// premix. The tab as its set-up shows them, with ground corn typed from 4 to
// 6 kg by 1 kg and soybean meal from 1 to 3 kg by 1 kg: 3 + 3 x 3 = 12
// evaluations.
class IterativeRunView : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing::LoadTestHerd(sim, "five_types_level2.zsim"));
        sim.Metric = true;
        sim.CurrentGroupName = "Holstein Cows";
        ASSERT_EQ(GroupOutputComputations(sim, state, "Holstein Cows", "tests", nullptr), kModelRunOK);
        texts.ranges = FeedRangesAtSetUp(sim, &cow());
        type(3, "4", "6", "1");
        type(4, "1", "3", "1");
        // The messages the user is shown go into the host's log: the
        // question before the search's lock, the rest after it.
        dialogs.whileOpen = [this](const ScriptedDialogs::Asked& asked) {
            host.log.push_back("asked " + asked.message.title);
        };
    }
    AnimalGroupClass& cow() const { return *sim.AnimalGroupsCollection.at("Holstein Cows"); }
    std::vector<float> ration() const { return {cow().QtyFed.begin(), cow().QtyFed.end()}; }
    void type(int feed, const char* min, const char* max, const char* step)
    {
        FeedRangeTexts& row = texts.ranges.at(static_cast<std::size_t>(feed - 1));
        row[kRangeMinColumn] = min;
        row[kRangeMaxColumn] = max;
        row[kRangeStepColumn] = step;
    }
    // The constraint as it is dropped on the grid, with bounds typed.
    void choose(const std::string& name, const char* min = nullptr, const char* max = nullptr)
    {
        ChosenConstraintTexts row = ChosenConstraintRow(ChosenConstraint(name, &cow(), style()), style());
        if (min)
            row[kConstraintMinColumn] = min;
        if (max)
            row[kConstraintMaxColumn] = max;
        texts.constraints.push_back(row);
    }
    NumberStyle style() const { return sim.numberStyle(); }
    GridSearchRunResult run(double modelRun = 0.5)
    {
        return RunGridSearch(sim, state, texts, SearchCosts{modelRun}, dialogs, host);
    }

    Simulation sim;
    ModelState state;
    GridSearchTabTexts texts;
    ScriptedDialogs dialogs;
    RecordingSearchHost host;
};

// Refused before the search: the message, nothing asked or searched. The
// model runs on the group first: an empty ration is refused without a word
// of the model, a run that fails (a condition score of 0) is told. Without a
// constraint the Run stops without a message, and without a step it says so.
TEST_F(IterativeRunView, RefusalsBeforeTheSearch)
{
    struct RefusalCase {
        const char* what;
        std::function<void()> prepare;
        GridSearchRunEnd end;
        const char* text; // nothing for no message
        std::vector<std::string> log;
    };
    const RefusalCase cases[] = {
        {"an empty ration",
         [this] {
             for (float& q : cow().QtyFed)
                 q = 0;
         },
         GridSearchRunEnd::Refused,
         "An Optimizer routine cannot be run on this group.",
         {"asked Cannot Run Optimizer"}},
        {"a model run that fails",
         [this] { cow().CS9 = 0; },
         GridSearchRunEnd::Refused,
         "An Optimizer routine cannot be run on this group.",
         {"model error 9 Holstein Cows", "asked Cannot Run Optimizer"}},
        {"no constraint chosen",
         [this] { texts.constraints.clear(); },
         GridSearchRunEnd::NoConstraints,
         nullptr,
         {}},
        {"no step",
         [this] { texts.ranges = FeedRangesAtSetUp(sim, &cow()); },
         GridSearchRunEnd::Refused,
         "You must have a non-zero step size for at least one feed to run an interative Optimizer.",
         {"asked Cannot Run Optimizer"}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        dialogs.asked.clear();
        host.log.clear();
        choose("Milk Yield");
        c.prepare();
        const std::vector<float> before = ration();
        const GridSearchRunResult r = run();
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.refusal, c.text ? c.text : "");
        if (c.text) {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].text, c.text);
            EXPECT_EQ(dialogs.messages()[0].title, "Cannot Run Optimizer");
            EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
        } else {
            EXPECT_TRUE(dialogs.asked.empty());
        }
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(ration(), before);
        EXPECT_TRUE(r.chosen.empty());
    }
}

// The question carries the estimate: 12 evaluations of 1.5 ms are 18
// milliseconds. Cancel there searches nothing and leaves the ration; the
// constraints are read from their rows all the same. The search never took
// its lock: the question came before it.
TEST_F(IterativeRunView, TheQuestionCarriesTheEstimate)
{
    choose("Milk Yield", "1", "100");
    dialogs.answerMessage(Answer::Cancel);
    const std::vector<float> before = ration();
    const GridSearchRunResult r = run(1.5);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "This Optimizer will take 18 milliseconds.\r\n\r\nContinue?");
    EXPECT_EQ(dialogs.messages()[0].title, "Begin Optimizer?");
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OKCancel);
    EXPECT_EQ(r.end, GridSearchRunEnd::Searched);
    EXPECT_EQ(r.search.outcome, GridSearchOutcome::Declined);
    EXPECT_EQ(r.search.plannedEvaluations, 12);
    EXPECT_EQ(r.search.evaluations, 0);
    EXPECT_EQ(ration(), before);
    ASSERT_EQ(r.chosen.size(), 1u);
    EXPECT_EQ(r.chosen[0].Min, 1.0f);
    EXPECT_EQ(r.chosen[0].Max, 100.0f);
    EXPECT_EQ(host.log, (std::vector<std::string>{"asked Begin Optimizer?"}));
}

// Milk kept within its bounds around the current yield: the cheapest of the
// rations tried is the group's, with its results, and each constraint shows
// its final value; nothing more is said.
TEST_F(IterativeRunView, ARationFound)
{
    choose("Milk Yield", "1", "1000");
    choose("Total NDF");
    const GridSearchRunResult r = run();
    EXPECT_EQ(r.end, GridSearchRunEnd::Searched);
    ASSERT_EQ(r.search.outcome, GridSearchOutcome::Found);
    EXPECT_EQ(r.search.evaluations, 12);
    EXPECT_EQ(ration(), r.search.ration);
    for (float amount : {r.search.ration[2], r.search.ration[3]})
        EXPECT_EQ(amount, std::round(amount)); // whole kilograms of corn and soybean meal
    ASSERT_EQ(r.chosen.size(), 2u);
    EXPECT_EQ(r.chosen[0].Name, "Milk Yield");
    EXPECT_EQ(r.chosen[0].Units, "kg/d");
    EXPECT_EQ(r.chosen[0].Final, FormatValue(cow().MilkYield, "0.00", style()));
    EXPECT_EQ(r.chosen[1].Final, FormatValue(cow().TotalNDF, "0.00", style()));
    EXPECT_GE(cow().TotalNDF, r.chosen[1].Min);
    EXPECT_LE(cow().TotalNDF, r.chosen[1].Max);
    ASSERT_EQ(dialogs.messages().size(), 1u); // the question only
    EXPECT_EQ(dialogs.messages()[0].title, "Begin Optimizer?");
    EXPECT_EQ(host.log, (std::vector<std::string>{"asked Begin Optimizer?", "starts", "ends"}));
}

// Ranges typed in pounds are searched in kilograms: soybean meal from
// 2.20462 to 6.61386 lb by 2.20462 lb is 1, 2 and 3 kg; ground corn's 6 kg
// shows as 13.23 lb, read back as 6.001 kg.
TEST_F(IterativeRunView, PoundsAreSearchedInKilograms)
{
    sim.Metric = false;
    texts.ranges = FeedRangesAtSetUp(sim, &cow());
    type(4, "2.20462", "6.61386", "2.20462");
    choose("Milk Yield", "1", "1000");
    const GridSearchRunResult r = run();
    ASSERT_EQ(r.search.outcome, GridSearchOutcome::Found);
    EXPECT_EQ(r.search.evaluations, 3);
    EXPECT_NEAR(r.search.ration[3], 1, 1e-5); // the cheapest
    EXPECT_NEAR(r.search.ration[2], 6.001f, 1e-3); // ground corn stays at what the cows eat
}

// The other ends: no ration within the bounds, or a search cancelled. Each
// is told, and the group is as it was.
TEST_F(IterativeRunView, NoRationOrCancelledIsToldAndLeavesTheRation)
{
    struct EndCase {
        const char* what;
        bool cancel;
        GridSearchOutcome outcome;
        const char* title;
        const char* text;
    };
    const EndCase cases[] = {
        {"no ration within the bounds", false, GridSearchOutcome::NoRationFound, "No Optimal Ration Found",
         "No ration meeting the specified constraints has been found."},
        {"cancelled", true, GridSearchOutcome::Cancelled, "ZORV", "Optimizer Cancelled."},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        dialogs.asked.clear();
        host.log.clear();
        host.cancel = c.cancel;
        choose("Milk Yield", "1000", "2000");
        const std::vector<float> before = ration();
        const GridSearchRunResult r = run();
        EXPECT_EQ(r.search.outcome, c.outcome);
        EXPECT_EQ(ration(), before);
        ASSERT_EQ(dialogs.messages().size(), 2u);
        EXPECT_EQ(dialogs.messages()[1].title, c.title);
        EXPECT_EQ(dialogs.messages()[1].text, c.text);
        EXPECT_EQ(dialogs.messages()[1].icon, MessageIcon::Information);
        EXPECT_EQ(r.chosen.at(0).Final, "N/A");
        EXPECT_EQ(host.log, (std::vector<std::string>{"asked Begin Optimizer?", "starts", "ends",
                                                      std::string("asked ") + c.title}));
    }
}

// A model run that fails during the search is told once, after it, however
// many failed; so is one during the benchmark.
TEST_F(IterativeRunView, AFailureDuringTheSearchIsToldOnceAfterIt)
{
    choose("Milk Yield", "1", "1000");
    // The premix at 0.3 kg keeps the ration; a feed without dry matter makes
    // every model run on a ration holding it fail.
    sim.FeedsCollection.at(5)->DM = 0;
    type(5, "1", "2", "1");
    const GridSearchRunResult r = run();
    EXPECT_EQ(r.end, GridSearchRunEnd::Searched);
    EXPECT_EQ(r.search.outcome, GridSearchOutcome::NoRationFound);
    EXPECT_GT(r.search.evaluations, 1);
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"asked Begin Optimizer?", "starts", "ends",
                                        "model error 11 Holstein Cows", "asked No Optimal Ration Found"}));

    host.log.clear();
    cow().QtyFed.at(5) = 1;
    // This host's clock moves only when it is read: the time an evaluation
    // takes is all in the reading the search makes after each one.
    EXPECT_GT(SearchEstimate(SearchBenchMark(sim, state, "Holstein Cows", host), 1, 1), 0);
    EXPECT_EQ(host.log, (std::vector<std::string>{"model error 11 Holstein Cows"}));
}

} // namespace
} // namespace zorv
