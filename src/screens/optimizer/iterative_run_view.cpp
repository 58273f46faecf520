/*
 * Runs the iterative tab's grid search and its benchmark against the model, with no window of its
 * own. RunGridSearch checks the current group with one model run, reads the feed ranges and chosen
 * constraints from the grid texts, and passes RunIterativeOptimizer a RunSearchHost. That host
 * forwards progress, events and Cancel to the GridSearchRunHost, and keeps only the first model
 * failure met during the search. A SearchEnds guard makes the host's SearchEnds follow
 * SearchStarts on every way out, before the kept failure and the outcome are told. SearchBenchMark
 * uses the same host without Dialogs.
 */
#include "screens/optimizer/iterative_run_view.h"

#include "core/program_info.h"
#include "model/group_output_computations.h"
#include "screens/optimizer/grid_search_estimate_view.h"
#include "screens/optimizer/least_cost_run_texts_view.h"
#include "screens/optimizer/optimizer_caller_view.h"

#include <optional>
#include <utility>

namespace zorv {
namespace {

// Procedure names handed to OptimizerCaller, so each model run carries the name of the command
// that asked for it.
constexpr const char* kRunProcedure = "cmdOptimize_Click";
constexpr const char* kBenchMarkProcedure = "BenchMark";

// The search's way to the model, the user and the window. A model run that
// fails is kept, not told: the first failure is told once the search is over.
class RunSearchHost final : public GridSearchHost {
  public:
    RunSearchHost(Simulation& sim, ModelState& state, const char* procedure, GridSearchRunHost& host,
                  Dialogs* dialogs = nullptr)
        : sim_(sim), state_(state), caller_(OptimizerCaller(procedure)), host_(host), dialogs_(dialogs)
    {
        // Later failures are dropped, so a search over many rations that all fail the same way
        // reports only once.
        keepFirstFailure_ = [this](const ProgramError& error, const std::string& group) {
            if (!failure_)
                failure_.emplace(Failure{error, group});
        };
    }

    bool Evaluate(const std::string& groupName) override
    {
        return GroupOutputComputations(sim_, state_, groupName, caller_, keepFirstFailure_) == kModelRunOK;
    }
    // Asked before the search takes its lock: nothing waits for the user
    // while the search works.
    bool ConfirmSearch(double estimatedMilliseconds) override
    {
        // Short-circuiting means the user is asked only when the host allows it and Dialogs exist;
        // with no Dialogs, as in the benchmark, the answer is false.
        const bool begin =
            host_.SearchMayTake(estimatedMilliseconds) && dialogs_ &&
            dialogs_->message(BeginSearchQuestion(estimatedMilliseconds, sim_.numberStyle())) == Answer::OK;
        // started_ is set only on OK, so endSearch calls SearchEnds only after SearchStarts.
        if (begin) {
            host_.SearchStarts();
            started_ = true;
        }
        return begin;
    }
    // After SearchStarts, on every way out.
    void endSearch()
    {
        // Clearing the flag makes a second call do nothing.
        if (std::exchange(started_, false))
            host_.SearchEnds();
    }
    void ShowProgress(std::int32_t value, std::int32_t maximum) override { host_.ShowProgress(value, maximum); }
    void ProcessEvents() override { host_.ProcessEvents(); }
    bool CancelRequested() override { return host_.CancelRequested(); }
    double Milliseconds() override { return host_.Milliseconds(); }
    void RehearseEventTurn() override { host_.RehearseEventTurn(); }

    void reportFailure()
    {
        if (failure_)
            host_.ReportModelError(failure_->error, failure_->group);
    }

  private:
    struct Failure {
        ProgramError error;
        std::string group;
    };
    Simulation& sim_;
    ModelState& state_;
    std::string caller_;
    GridSearchRunHost& host_;
    Dialogs* dialogs_;
    ModelErrorReport keepFirstFailure_;
    std::optional<Failure> failure_;
    bool started_ = false;
};

// Tells the host the search is over, on every way out.
struct SearchEnds {
    RunSearchHost& host;
    // The destructor runs however the block is left, including by an exception from the search.
    ~SearchEnds() { host.endSearch(); }
};

void TellOutcome(GridSearchOutcome outcome, Dialogs& dialogs)
{
    switch (outcome) {
    case GridSearchOutcome::NoRationFound:
        dialogs.inform(kNoRationFoundText, kNoOptimalRationFound, MessageIcon::Information);
        break;
    case GridSearchOutcome::Cancelled:
        dialogs.inform(kOptimizerCancelledText, kProgramTitle, MessageIcon::Information);
        break;
    case GridSearchOutcome::Found:
    // A found ration and a declined search get no message here.
    case GridSearchOutcome::Declined:
        break;
    }
}

} // namespace

GridSearchRunResult RunGridSearch(Simulation& sim, ModelState& state, const GridSearchTabTexts& texts,
                                  const SearchCosts& benchMark, Dialogs& dialogs, GridSearchRunHost& host)
{
    GridSearchRunResult result;
    // Without a current group, result stays NoGroup and nothing is shown.
    const AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(sim.CurrentGroupName);
    if (!group)
        return result;
    const NumberStyle style = sim.numberStyle();
    const auto refuse = [&](std::string text) {
        dialogs.inform(text, kCannotRunOptimizerTitle, MessageIcon::Information);
        result.refusal = std::move(text);
        result.end = GridSearchRunEnd::Refused;
        return result;
    };
    const ModelErrorReport report = [&host](const ProgramError& error, const std::string& name) {
        host.ReportModelError(error, name);
    };
    // Unlike runs during the search, a failure here is reported at once through the host.
    if (GroupOutputComputations(sim, state, sim.CurrentGroupName, OptimizerCaller(kRunProcedure), report) ==
        kModelRunError)
        return refuse(kOptimizerRoutineRefusedText);
    if (texts.constraints.empty()) {
        result.end = GridSearchRunEnd::NoConstraints;
        return result;
    }
    const FeedRangeReading reading = ReadFeedRanges(texts.ranges, sim.Metric, style);
    // With every Step read as 0, as right after set-up or Reset, anyStep is false and the run is
    // refused.
    if (!reading.anyStep)
        return refuse(kNoStepText);
    for (const ChosenConstraintTexts& row : texts.constraints)
        result.chosen.push_back(ConstraintFromRow(row, style));

    result.end = GridSearchRunEnd::Searched;
    // The bounds come from the rows as typed, not from the stored entries.
    const std::vector<ConstraintBounds> bounds = BoundsOf(result.chosen);
    RunSearchHost searchHost(sim, state, kRunProcedure, host, &dialogs);
    {
        const SearchEnds ends{searchHost};
        result.search = RunIterativeOptimizer(
            sim, GridSearchRequest{sim.CurrentGroupName, reading.ranges, bounds, benchMark}, searchHost);
        // Inside the block, so RationPutIn comes before SearchEnds.
        if (result.search.outcome == GridSearchOutcome::Found)
            host.RationPutIn();
    }
    // Runs after the guard has ended the search, so the failure is told outside the work lock.
    searchHost.reportFailure();
    if (result.search.outcome == GridSearchOutcome::Found) {
        // The group is fed the ration found and holds its results.
        for (ConstraintEntry& entry : result.chosen)
            RefreshConstraint(entry, group->get(), true, style);
    }
    TellOutcome(result.search.outcome, dialogs);
    return result;
}

SearchCosts SearchBenchMark(Simulation& sim, ModelState& state, const std::string& groupName,
                            GridSearchRunHost& host)
{
    // No Dialogs are passed, so the benchmark never asks the user.
    RunSearchHost searchHost(sim, state, kBenchMarkProcedure, host);
    const SearchCosts costs = BenchMark(sim, groupName, searchHost);
    searchHost.reportFailure();
    return costs;
}

} // namespace zorv
