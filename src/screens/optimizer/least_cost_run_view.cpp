#include "screens/optimizer/least_cost_run_view.h"

#include "model/group_output_computations.h"
#include "screens/optimizer/optimizer_caller_view.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zorv {
namespace {

constexpr const char* kRunProcedure = "cmdLPOptimize_Click";

// Puts a kept ration back into the group: feed i gets amount i - 1, for as
// many feeds as the ration has amounts.
void PutRationBack(const Simulation& sim, AnimalGroupClass& group, const std::vector<float>& ration)
{
    const int n = std::min(sim.FeedsCollection.size(), static_cast<int>(ration.size()));
    for (int i = 1; i <= n; ++i)
        group.QtyFed.at(sim.FeedsCollection.at(i)->FeedName) = ration[static_cast<std::size_t>(i - 1)];
}

// One run of the command: the group, the model call and whom to tell.
class LeastCostRun {
  public:
    LeastCostRun(Simulation& sim, ModelState& state, AnimalGroupClass& group, Dialogs& dialogs,
                 LeastCostRunHost& host)
        : sim_(sim), state_(state), group_(group), dialogs_(dialogs), host_(host),
          report_([&host](const ProgramError& error, const std::string& name) { host.ReportModelError(error, name); })
    {
    }

    std::string runModel()
    {
        return GroupOutputComputations(sim_, state_, sim_.CurrentGroupName, OptimizerCaller(kRunProcedure), report_);
    }
    // A model run whose failure is kept to be told with the engine's
    // (tellHeldFailures).
    void runModelHoldingItsFailure()
    {
        GroupOutputComputations(sim_, state_, sim_.CurrentGroupName, OptimizerCaller(kRunProcedure), hold_);
    }

    // Why the run cannot start, or nothing.
    std::string refusal()
    {
        if (group_.TotalDMFed == 0)
            return kNoStartingRationText;
        if (runModel() == kModelRunError)
            return kOptimizerRoutineRefusedText;
        return {};
    }

    // A model run of the engine that fails is kept, to be told once the
    // engine is over and the group holds its ration (tellHeldFailures):
    // nothing waits for the user while the engine works.
    LeastCostOutcome runEngine(const LeastCostRequest& request, float& seconds)
    {
        LeastCostServices services;
        services.modelErrors = hold_;
        services.progress = [this](const LeastCostProgress& progress) { host_.ShowCaption(ProgressCaption(progress)); };
        services.yield = [this] { host_.LetEventsRun(); };
        services.clearClipboard = [this] { host_.ClearClipboard(); };
        services.copyRecord = [this](const std::string& record) { host_.CopyRecord(record); };
        services.solve = host_.Solver();
        const auto start = host_.Now();
        LeastCostOutcome outcome = LinearOptimizer(sim_, state_, request, services);
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(host_.Now() - start).count();
        seconds = static_cast<float>(milliseconds) / 1000.0f;
        return outcome;
    }

    void tellHeldFailures()
    {
        for (const HeldFailure& failure : std::exchange(heldFailures_, {}))
            host_.ReportModelError(failure.error, failure.group);
    }

    // The ration found goes into the group, which is evaluated on it.
    void putRationFound(const LeastCostOutcome& outcome)
    {
        for (int i = 1; i <= sim_.FeedsCollection.size(); ++i)
            group_.QtyFed.at(sim_.FeedsCollection.at(i)->FeedName) =
                static_cast<float>(outcome.amounts[static_cast<std::size_t>(i - 1)]);
        host_.ShowRation();
        host_.RationPutIn();
        runModelHoldingItsFailure();
        host_.ShowTotal(TotalText(sim_, group_, amountRows()));
    }

    // The user is told of the ration found, and warned about its non-fibre
    // carbohydrate; it is the ration a later failed run puts back.
    void tellRationFound(float seconds, LeastCostRations& rations)
    {
        host_.ShowStatus("");
        dialogs_.inform(SuccessText(seconds, sim_.Regional), kOptimizerSuccessfulTitle, MessageIcon::Information);
        if (const std::optional<MessageRequest> warning = NFCWarning(group_, sim_.numberStyle()))
            dialogs_.message(*warning);
        rations.last = RationAmounts(sim_, group_);
        host_.ShowBalances();
        rations.noRunYet = false;
    }

    // After a failed run the engine has put the last ration back into the
    // group (a refused one left the ration alone); before any run has
    // succeeded the set-up's comes back: the ration the group had when the
    // run began. The run's last model call was on a trial ration: the
    // group's results are brought back to its ration before anything is
    // told, so that while a message waits the group holds no results of a
    // ration it is not fed.
    void putRationBack(const LeastCostOutcome& outcome, const LeastCostRations& rations)
    {
        if (outcome.status == LeastCostStatus::Refused)
            return;
        showRationPutBack(rations.noRunYet ? rations.setUp : rations.last);
        runModelHoldingItsFailure();
    }

    void tellRunFailed(const LeastCostOutcome& outcome)
    {
        tellFailure(outcome);
        host_.ShowStatus("");
    }

  private:
    void showRationPutBack(const std::vector<float>& ration)
    {
        PutRationBack(sim_, group_, ration);
        host_.ShowRation();
    }

    void tellFailure(const LeastCostOutcome& outcome)
    {
        switch (outcome.status) {
        case LeastCostStatus::NoSolution:
            dialogs_.inform(kNoRationFoundText, FailureTitle(outcome.message), MessageIcon::Information);
            break;
        case LeastCostStatus::Refused:
            dialogs_.inform(outcome.message, kCannotRunOptimizerTitle, MessageIcon::Information);
            break;
        case LeastCostStatus::Failed:
            if (!outcome.errorReported)
                host_.ReportRunError(outcome.errorNumber, outcome.message);
            break;
        case LeastCostStatus::Solved:
            break;
        }
    }

    // The ration grid's rows as they read once the amounts are shown: the
    // as-fed total adds up what they show.
    std::vector<FeedRowTexts> amountRows() const
    {
        std::vector<FeedRowTexts> rows;
        for (const FeedPtr& feed : sim_.FeedsCollection)
            rows.push_back({feed->FeedName, AmountText(group_.QtyFed.at(feed->FeedName), *feed, sim_), {}, {}});
        return rows;
    }

    struct HeldFailure {
        ProgramError error;
        std::string group;
    };

    Simulation& sim_;
    ModelState& state_;
    AnimalGroupClass& group_;
    Dialogs& dialogs_;
    LeastCostRunHost& host_;
    ModelErrorReport report_;
    std::vector<HeldFailure> heldFailures_;
    ModelErrorReport hold_ = [this](const ProgramError& error, const std::string& name) {
        heldFailures_.push_back({error, name});
    };
};

// Tells the host the run has ended, on every way out.
struct RunEnds {
    LeastCostRunHost& host;
    ~RunEnds() { host.RunEnds(); }
};

} // namespace

LeastCostRations RationsAtSetUp(const Simulation& sim, const AnimalGroupClass& group)
{
    LeastCostRations rations;
    rations.setUp = RationAmounts(sim, group);
    rations.last = rations.setUp;
    return rations;
}

std::vector<FeedRowTexts> ResetRation(const Simulation& sim, AnimalGroupClass& group, LeastCostRations& rations)
{
    PutRationBack(sim, group, rations.setUp);
    rations.last = rations.setUp;
    rations.noRunYet = true;
    return RationRowsAtSetUp(sim, group, {}, /*feedListChanged=*/true);
}

LeastCostRunResult RunLeastCost(Simulation& sim, ModelState& state, const LeastCostTabTexts& tab,
                                const LeastCostRations& rations, Dialogs& dialogs, LeastCostRunHost& host)
{
    LeastCostRunResult result;
    result.rations = rations;
    AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(sim.CurrentGroupName);
    if (!group)
        return result;
    LeastCostRun run(sim, state, **group, dialogs, host);
    host.ShowStatus(kRunningOptimizerStatus);
    result.refusal = run.refusal();
    if (!result.refusal.empty()) {
        dialogs.inform(result.refusal, kCannotRunOptimizerTitle, MessageIcon::Information);
        host.ShowStatus("");
        result.end = LeastCostRunEnd::Refused;
        return result;
    }

    // The factors the tab shows are the group's before the run begins its
    // work, whatever comes of it.
    StoreFactors(tab.constraints, **group, tab.keepGroupNDF, sim.numberStyle());
    {
        host.RunStarts();
        const RunEnds ends{host};
        result.end = LeastCostRunEnd::Ran;
        LeastCostRequest request = LeastCostRequestOf(sim, tab, rations.last);
        request.keepRecord = host.KeepsRecord();
        result.outcome = run.runEngine(request, result.seconds);
    }
    // The engine's work is over: the group holds the ration the run leaves
    // it, with its results, before anything is told; then what failed in
    // the model, then how the run ended.
    const bool found = result.outcome.status == LeastCostStatus::Solved;
    if (found)
        run.putRationFound(result.outcome);
    else
        run.putRationBack(result.outcome, rations);
    run.tellHeldFailures();
    if (found)
        run.tellRationFound(result.seconds, result.rations);
    else
        run.tellRunFailed(result.outcome);
    return result;
}

} // namespace zorv
