// The least-cost tab's Run without a window: the refusals, a ration found,
// the rations put back after a failure, the factors stored, the request made
// from the tab's texts, and what the host is told along the way, in order.
#include "screens/optimizer/least_cost_run_view.h"

#include "common/scripted_dialogs.h"
#include "core/number_format.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"
#include "optimizer/least_cost_requirements.h"
#include "platform/lp/lp_solver.h"
#include "common/test_herds.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::ScriptedDialogs;

// A host that writes down what it is told, on a clock that moves by
// `elapsed` between the run's two readings; the messages the user is shown
// go into its log too ("asked" and the title), so that the log shows them
// after the engine's work (RunEnds: the lock is off).
class RecordingHost : public LeastCostRunHost {
  public:
    void ReportModelError(const ProgramError& error, const std::string& groupName) override
    {
        log.push_back("model error " + std::to_string(error.number()) + " " + groupName);
    }
    void ReportRunError(int number, const std::string& description) override
    {
        log.push_back("run error " + std::to_string(number) + " " + description);
    }
    LeastCostSolver Solver() override { return solver; }
    std::chrono::steady_clock::time_point Now() override
    {
        return std::chrono::steady_clock::time_point(readings++ % 2 == 0 ? std::chrono::milliseconds(0) : elapsed);
    }
    void ShowStatus(const std::string& text) override { log.push_back("status " + text); }
    void RunStarts() override { log.push_back("starts"); }
    void ShowRation() override { log.push_back("ration"); }
    void ShowTotal(const std::string& total) override { log.push_back("total " + total); }
    void ShowBalances() override { log.push_back("balances"); }
    void RunEnds() override { log.push_back("ends"); }
    bool KeepsRecord() override { return keepsRecord; }
    void ClearClipboard() override { clipboard = "(cleared)"; }
    void CopyRecord(const std::string& record) override { clipboard = record; }

    LeastCostSolver solver;
    bool keepsRecord = false;
    std::string clipboard;
    std::chrono::milliseconds elapsed{0};
    int readings = 0;
    std::vector<std::string> log;
};

// five_types_level2.zsim: six feeds; the Holstein cows eat 10, 5, 6, 3, 0 and
// 0.3 kg DM. Their upper P factor at 200 % leaves room for a ration (at the
// 110 % the set-up shows no ration meets the other rows).
class LeastCostRunView : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing::LoadTestHerd(sim, "five_types_level2.zsim"));
        sim.DryMatterBasis = true;
        sim.Metric = true;
        open("Holstein Cows");
        cow().Up_P = 2;
        dialogs.whileOpen = [this](const ScriptedDialogs::Asked& asked) {
            host.log.push_back("asked " + asked.message.title);
        };
    }
    // The group as the tab's set-up leaves it: evaluated, its texts shown.
    void open(const std::string& name)
    {
        sim.CurrentGroupName = name;
        GroupOutputComputations(sim, state, name, "tests", nullptr);
    }
    AnimalGroupClass& cow() const { return *sim.AnimalGroupsCollection.at(sim.CurrentGroupName); }
    std::vector<float> ration() const { return RationAmounts(sim, cow()); }
    LeastCostRunResult run() { return run(UneditedLeastCostTab(sim, cow()), RationsAtSetUp(sim, cow())); }
    LeastCostRunResult run(const LeastCostTabTexts& tab, const LeastCostRations& rations)
    {
        return RunLeastCost(sim, state, tab, rations, dialogs, host);
    }
    // The solver fails with `message` on every solve.
    void failWith(const std::string& message)
    {
        host.solver = [message](const auto&, const auto&, const auto&, const auto&, auto, std::string& first,
                                std::string&, std::vector<double>&, double&, bool& success) {
            first = message;
            success = false;
        };
    }
    // The group's results belong to the ration it holds (the model sets
    // TotalDMFed to the ration's sum).
    void expectResultsOfTheRation() const
    {
        const std::vector<float> r = ration();
        EXPECT_NEAR(cow().TotalDMFed, std::accumulate(r.begin(), r.end(), 0.0), 1e-4);
    }

    Simulation sim;
    ModelState state;
    ScriptedDialogs dialogs;
    RecordingHost host;
};

// A ration found: it is the group's, evaluated, with its total shown, then the
// message with the elapsed time of the clock (42.5 s) and the balances; the
// factors the tab showed are the group's now.
TEST_F(LeastCostRunView, ARationFound)
{
    host.elapsed = std::chrono::milliseconds(42500);
    LeastCostTabTexts tab = UneditedLeastCostTab(sim, cow());
    RowTexts(tab.constraints, 2).upper = "120%"; // ME
    const LeastCostRations before = RationsAtSetUp(sim, cow());
    const LeastCostRunResult r = run(tab, before);

    ASSERT_EQ(r.end, LeastCostRunEnd::Ran);
    ASSERT_EQ(r.outcome.status, LeastCostStatus::Solved) << r.outcome.message;
    EXPECT_TRUE(r.refusal.empty());
    EXPECT_EQ(r.seconds, 42.5f);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(ration()[i], static_cast<float>(r.outcome.amounts[i])) << i;
    expectResultsOfTheRation();
    EXPECT_EQ(r.rations.last, ration());
    EXPECT_EQ(r.rations.setUp, before.setUp);
    EXPECT_FALSE(r.rations.noRunYet);
    EXPECT_FLOAT_EQ(cow().Up_ME, 1.2f);
    EXPECT_FLOAT_EQ(cow().Up_P, 2);

    const std::vector<MessageRequest> shown = dialogs.messages();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Optimizer Successful");
    EXPECT_EQ(shown[0].text, "Ration Found\r\n\r\nElapsed Time :  42.5 Seconds");
    // A lactating dairy cow is warned when the ration's NFC is outside 36 to 42 %.
    const float nfc = cow().TotalNFCinRation;
    EXPECT_EQ(shown.size(), nfc < 0.36f || nfc > 0.42f ? 2u : 1u);
    const std::string total = FormatValue(cow().TotalDMFed, "0.00", sim.numberStyle());
    std::vector<std::string> log = {
        "status Running Optimizer...", "starts", "ends", "ration", "total " + total, "status ",
        "asked Optimizer Successful"};
    if (shown.size() == 2)
        log.push_back("asked " + shown[1].title);
    log.push_back("balances");
    EXPECT_EQ(host.log, log);
}

// The run's record is written when the host keeps it (zorv-eval --lp-record)
// or for the clipboard while the "Copy LP Matrices to Clipboard?" option is
// set; otherwise the clipboard is left alone and nothing is written.
TEST_F(LeastCostRunView, TheRecordGoesWhereItIsRead)
{
    struct RecordCase {
        const char* what;
        bool keeps;
        bool option;
        bool written;
        bool copied;
    };
    const RecordCase cases[] = {
        {"nobody reads it", false, false, false, false},
        {"the host keeps it", true, false, true, false},
        {"the clipboard option", false, true, true, true},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        host.keepsRecord = c.keeps;
        host.clipboard = "untouched";
        sim.CopyLPMatrix = c.option;
        const LeastCostRunResult r = run();
        ASSERT_EQ(r.outcome.status, LeastCostStatus::Solved) << r.outcome.message;
        EXPECT_EQ(r.outcome.record.rfind("First Optimizer", 0) == 0, c.written);
        EXPECT_EQ(r.outcome.record.empty(), !c.written);
        EXPECT_EQ(host.clipboard, c.copied ? r.outcome.record : "untouched");
    }
}

// On the as-fed basis the total adds up the amounts the grid shows.
TEST_F(LeastCostRunView, TheAsFedTotalAddsUpTheAmountsShown)
{
    sim.DryMatterBasis = false;
    const LeastCostRunResult r = run();
    ASSERT_EQ(r.outcome.status, LeastCostStatus::Solved) << r.outcome.message;
    float sum = 0;
    for (const FeedPtr& feed : sim.FeedsCollection) {
        const std::string shown = AmountText(cow().QtyFed.at(feed->FeedName), *feed, sim);
        sum = static_cast<float>(sum + static_cast<double>(std::stof(shown)));
    }
    EXPECT_EQ(host.log.at(4), "total " + FormatValue(sum, "0.00", sim.numberStyle()));
}

// Refused before the engine starts: the message, the status bar cleared,
// nothing stored or run. An empty ration the set-up saw is told at once; one
// emptied since, or a model run that fails (a condition score of 0 leaves
// the tables), is found by the Run's own model call.
TEST_F(LeastCostRunView, RefusalsBeforeTheEngine)
{
    struct RefusalCase {
        const char* what;
        std::function<void(AnimalGroupClass&)> prepare;
        const char* text;
        std::vector<std::string> log;
    };
    const RefusalCase cases[] = {
        {"no starting ration",
         [](AnimalGroupClass& g) {
             for (float& q : g.QtyFed)
                 q = 0;
             g.TotalDMFed = 0;
         },
         "The optimizer requires the group to have a starting ration.",
         {"status Running Optimizer...", "asked Cannot Run Optimizer", "status "}},
        {"the ration emptied since the set-up",
         [](AnimalGroupClass& g) {
             for (float& q : g.QtyFed)
                 q = 0;
         },
         "An Optimizer routine cannot be run on this group.",
         {"status Running Optimizer...", "asked Cannot Run Optimizer", "status "}},
        {"a model run that fails",
         [](AnimalGroupClass& g) { g.CS9 = 0; },
         "An Optimizer routine cannot be run on this group.",
         {"status Running Optimizer...", "model error 9 Holstein Cows", "asked Cannot Run Optimizer",
          "status "}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        dialogs.asked.clear();
        host.log.clear();
        c.prepare(cow());
        const std::vector<float> before = ration();
        LeastCostTabTexts tab = UneditedLeastCostTab(sim, cow());
        RowTexts(tab.constraints, 2).upper = "120%";
        const LeastCostRunResult r = run(tab, RationsAtSetUp(sim, cow()));
        EXPECT_EQ(r.end, LeastCostRunEnd::Refused);
        EXPECT_EQ(r.refusal, c.text);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, c.text);
        EXPECT_EQ(dialogs.messages()[0].title, "Cannot Run Optimizer");
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(ration(), before);
        EXPECT_NE(cow().Up_ME, 1.2f); // nothing stored
    }
}

// After a failure a ration comes back: the engine's last, or before any run
// has succeeded the set-up's (6 kg of corn silage here). The results are the
// ration's again before the failure is told, so that no message waits while
// the group holds the results of a ration it is not fed. A failed solve has
// its title; an error the engine's run ended with goes to the error routine.
TEST_F(LeastCostRunView, FailuresPutARationBack)
{
    struct FailureCase {
        const char* what;
        bool noRunYet;
        std::function<void()> fail;
        std::vector<std::string> told; // the messages' titles
        std::vector<std::string> log;
    };
    const FailureCase cases[] = {
        {"no feasible solution before any success",
         true,
         [this] { failWith(lp::kNoFeasibleSolution); },
         {"No Feasible Solution"},
         {"status Running Optimizer...", "starts", "ends", "ration", "asked No Feasible Solution",
          "status "}},
        {"no solution after a success",
         false,
         [this] { failWith("unlimited solution"); },
         {"No Solution Found"},
         {"status Running Optimizer...", "starts", "ends", "ration", "asked No Solution Found", "status "}},
        {"an overflow in the solver",
         true,
         [this] {
             host.solver = [](const auto&, const auto&, const auto&, const auto&, auto, std::string&,
                                std::string&, std::vector<double>&, double&,
                                bool&) { throw ProgramError(ErrorNumber::Overflow); };
         },
         {},
         {"status Running Optimizer...", "starts", "ends", "ration", "run error 6 Overflow", "status "}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        dialogs.asked.clear();
        host.log.clear();
        c.fail();
        LeastCostRations rations = RationsAtSetUp(sim, cow());
        rations.setUp[0] = 6;
        rations.last = {8, 5, 6, 3, 0, 0.3f};
        rations.noRunYet = c.noRunYet;
        const LeastCostRunResult r = run(UneditedLeastCostTab(sim, cow()), rations);
        EXPECT_EQ(r.end, LeastCostRunEnd::Ran);
        EXPECT_EQ(ration(), c.noRunYet ? rations.setUp : rations.last);
        expectResultsOfTheRation();
        EXPECT_EQ(r.rations.last, rations.last);
        EXPECT_EQ(r.rations.noRunYet, c.noRunYet);
        std::vector<std::string> titles;
        for (const MessageRequest& m : dialogs.messages()) {
            titles.push_back(m.title);
            EXPECT_EQ(m.text, "No ration meeting the specified constraints has been found.");
        }
        EXPECT_EQ(titles, c.told);
        EXPECT_EQ(host.log, c.log);
    }
}

// The engine refuses a group whose requirement it cannot compute (steers
// from 1300 kg have no calcium absorption): its message is shown and the
// ration is left as it was, without a model run.
TEST_F(LeastCostRunView, TheEnginesRefusalIsShownAndTheRationStays)
{
    open("Angus Steers");
    cow().SBW = 1300;
    cow().FBW = 1350;
    open("Angus Steers");
    const std::vector<float> before = ration();
    const LeastCostRunResult r = run();
    EXPECT_EQ(r.end, LeastCostRunEnd::Ran);
    EXPECT_EQ(r.outcome.status, LeastCostStatus::Refused);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kCalciumRuleRefusal);
    EXPECT_EQ(dialogs.messages()[0].title, "Cannot Run Optimizer");
    EXPECT_EQ(ration(), before);
    EXPECT_EQ(host.log, (std::vector<std::string>{"status Running Optimizer...", "starts", "ends",
                                                  "asked Cannot Run Optimizer", "status "}));
}

// A model run of the engine that fails (the solver leaves the cows with a
// condition score of 0, out of the model's tables, before its first ration
// is evaluated) is told once the engine's work is over and the ration it
// leaves the group is back, not during it; the run error is not told again.
// The model run on the ration put back fails the same way and is told after
// the engine's, before the run's own failure.
TEST_F(LeastCostRunView, AModelFailureDuringTheEngineIsToldAfterIt)
{
    host.solver = [this](const auto& m, const auto& c, const auto& r, const auto& k, auto u,
                         std::string& first, std::string& second, std::vector<double>& x, double& objective,
                         bool& success) {
        cow().CS9 = 0;
        lp::Solve(m, c, r, k, u, first, second, x, objective, success);
    };
    const LeastCostRunResult r = run();
    EXPECT_EQ(r.outcome.status, LeastCostStatus::Failed);
    EXPECT_TRUE(r.outcome.errorReported);
    EXPECT_EQ(host.log, (std::vector<std::string>{"status Running Optimizer...", "starts", "ends", "ration",
                                                  "model error 9 Holstein Cows", "model error 9 Holstein Cows",
                                                  "status "}));
}

TEST_F(LeastCostRunView, NoCurrentGroupNothingHappens)
{
    sim.CurrentGroupName = "Nobody";
    const LeastCostRunResult r = RunLeastCost(sim, state, LeastCostTabTexts{}, {}, dialogs, host);
    EXPECT_EQ(r.end, LeastCostRunEnd::NoGroup);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(host.log.empty());
}

// The request reads the tab: the factors as fractions, the limits in kg DM
// (22.0462 lb is 10 kg, 9.92 lb is 9.92 / 2.20462 = 4.4996 kg), the
// options, the sensitivity item's percent and the ration to put back.
TEST_F(LeastCostRunView, TheRequestReadsTheTab)
{
    sim.Metric = false;
    LeastCostTabTexts tab = UneditedLeastCostTab(sim, cow());
    RowTexts(tab.constraints, 1).lower = "95%";
    tab.ration[0].min = "9.92";
    tab.ration[0].max = "22.0462";
    tab.currentDMI = false;
    tab.currentDiet = false;
    tab.singleRun = true;
    tab.sensitivity = " 12%";
    const LeastCostRequest request = LeastCostRequestOf(sim, tab, {1, 2, 3, 4, 5, 6});
    EXPECT_FLOAT_EQ(FactorOf(request.factors, Factor::LowDMI), 0.95f);
    EXPECT_FLOAT_EQ(FactorOf(request.factors, Factor::UpP), 2); // 200 % as the set-up shows it
    EXPECT_NEAR(request.minLimits[0], 4.4996f, 1e-4);
    EXPECT_FLOAT_EQ(request.maxLimits[0], 10);
    EXPECT_FLOAT_EQ(request.maxLimits[1], static_cast<float>(100 / 2.20462));
    EXPECT_FALSE(request.currentDMI);
    EXPECT_FALSE(request.currentDiet);
    EXPECT_TRUE(request.singleRun);
    EXPECT_EQ(request.sensitivity, 12);
    EXPECT_EQ(request.lastRation, (std::vector<float>{1, 2, 3, 4, 5, 6}));

    // Unedited: the current intake and diet, iterating at 5 %, the group's
    // own ration to put back, NDF's own factors kept beside pef.
    const LeastCostRequest unedited = UneditedLeastCostRequest(sim, cow());
    EXPECT_TRUE(unedited.currentDMI);
    EXPECT_TRUE(unedited.currentDiet);
    EXPECT_FALSE(unedited.singleRun);
    EXPECT_EQ(unedited.sensitivity, 5);
    EXPECT_EQ(unedited.lastRation, ration());
    EXPECT_TRUE(UneditedLeastCostTab(sim, cow()).keepGroupNDF);
}

} // namespace
} // namespace zorv
