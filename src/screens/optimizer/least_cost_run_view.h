// The least-cost tab's Run: everything the command decides between the click
// and the ration the group is left with. It refuses a group without a
// starting ration or whose model run fails, stores the factors the tab shows
// into the group, makes the engine's request from the tab's texts, runs the
// engine, and keeps the ration found or puts a ration back, telling the user
// through Dialogs. What a window shows along the way goes through
// LeastCostRunHost, whose showing calls a host without a window leaves
// alone: zorv-eval --least-cost runs this same sequence.
#pragma once

#include "core/dialogs.h"
#include "core/program_error.h"
#include "core/simulation.h"
#include "model/model_state.h"
#include "optimizer/linear_optimizer.h"
#include "screens/optimizer/least_cost_request_view.h"

#include <chrono>
#include <string>
#include <vector>

namespace zorv {

// The rations the tab keeps between runs, kg DM in the feeds' order.
struct LeastCostRations {
    std::vector<float> setUp; // the ration of the set-up
    std::vector<float> last;  // put back when no ration is found
    bool noRunYet = true;     // no run has succeeded since the set-up
};

// After a set-up: the group's ration is both.
LeastCostRations RationsAtSetUp(const Simulation& sim, const AnimalGroupClass& group);

class LeastCostRunHost {
  public:
    virtual ~LeastCostRunHost() = default;
    // Told of a model run that failed; a failure during the engine's work,
    // or on the ration the run leaves the group, is told once the engine is
    // over (after RunEnds) and the group holds that ration.
    virtual void ReportModelError(const ProgramError& error, const std::string& groupName) = 0;
    // Told of an error that ended the engine's run and that no model run has
    // told already.
    virtual void ReportRunError(int number, const std::string& description) = 0;
    // The clock the elapsed time is read from.
    virtual std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }
    // The LP solver: none for lp::Solve.
    virtual LeastCostSolver Solver() { return {}; }
    // The run's record is wanted in the result (LeastCostOutcome::record);
    // without it, it is written only for the clipboard option.
    virtual bool KeepsRecord() { return false; }

    // What a window shows along the way.
    virtual void ShowStatus(const std::string& /*text*/) {} // "Running Optimizer...", then ""
    // The refusals are past and the tab's factors stored: the engine is
    // about to run. From here to RunEnds nothing is told or asked, only the
    // engine works.
    virtual void RunStarts() {}
    virtual void ShowCaption(const std::string& /*caption*/) {} // how far the engine has come
    virtual void LetEventsRun() {} // once an iteration
    // The clipboard, while the "Copy LP Matrices to Clipboard?" option is set.
    virtual void ClearClipboard() {}
    virtual void CopyRecord(const std::string& /*record*/) {}
    virtual void ShowRation() {} // the group's ration has changed: its amounts
    // The ration found is in the group: it has replaced the group's ration
    // whole (a run that finds nothing, or that is refused, puts none in).
    virtual void RationPutIn() {}
    virtual void ShowTotal(const std::string& /*total*/) {} // a ration was found: the "Total" row
    virtual void ShowBalances() {} // a ration was found: the constraints' balances for it
    // After RunStarts, on every way out, as soon as the engine is over:
    // the run's messages, its ration and its balances come after it.
    virtual void RunEnds() {}
};

enum class LeastCostRunEnd {
    NoGroup, // no current group: nothing happened
    Refused, // refused before the engine started; the refusal is the message shown
    Ran,     // the engine ran; its outcome says how it ended
};

struct LeastCostRunResult {
    LeastCostRunEnd end = LeastCostRunEnd::NoGroup;
    std::string refusal;
    LeastCostOutcome outcome;
    float seconds = 0;        // the engine's run, as the success message shows it
    LeastCostRations rations; // as the tab keeps them now
};

// Runs the least-cost optimizer on the current group as the tab's Run
// command does, with the model runs on `state`. Afterwards the group holds
// the ration found with its results, or the ration put back with its results
// (the last ration found, or before any the set-up's), or, refused, what it
// held. The factors of `tab` are the group's unless the run was refused
// before the engine started.
LeastCostRunResult RunLeastCost(Simulation& sim, ModelState& state, const LeastCostTabTexts& tab,
                                const LeastCostRations& rations, Dialogs& dialogs, LeastCostRunHost& host);

// Reset: puts the set-up ration back into the group and gives the ration
// grid's rows for it, every feed's name and amount with the limits of a
// set-up that keeps none of the user's: 0.00 to 50.00 kg/d (100.00 lb/d), a
// mix feed held at its amount. The runs start over from that ration, as
// after a set-up: one that finds nothing puts it back, not a ration an
// earlier run found.
std::vector<FeedRowTexts> ResetRation(const Simulation& sim, AnimalGroupClass& group, LeastCostRations& rations);

} // namespace zorv
