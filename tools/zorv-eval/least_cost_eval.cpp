/*
 * Runs the least-cost tab's Run on one group without a window and prints its outcome lines.
 * EvaluateLeastCost first runs the model as the tab's set-up does. It then passes the unedited tab
 * and the set-up rations to RunLeastCost, with an EvalRunHost and unattended dialogs. OutcomeText
 * maps the run's end and the solver's status to the single #least-cost text.
 */
#include "least_cost_eval.h"

#include "eval_lines.h"
#include "eval_output.h"
#include "model/group_output_computations.h"
#include "screens/optimizer/least_cost_run_view.h"
#include "unattended_dialogs.h"

namespace zorv {
namespace {

// The tab's Run without a window: model errors on standard error; an error
// that ends the engine's run is the outcome printed.
class EvalRunHost final : public LeastCostRunHost {
  public:
    // keepsRecord is true only when the caller asked for the text record.
    EvalRunHost(std::ostream& errors, bool keepsRecord) : errors_(errors), keepsRecord_(keepsRecord) {}
    void ReportModelError(const ProgramError& error, const std::string& groupName) override
    {
        WriteModelError(errors_, error, groupName);
    }
    // Left empty because a run error is not lost. It comes back as a Failed status and is printed
    // as "Error <n>: <text>" in the outcome line.
    void ReportRunError(int, const std::string&) override {}
    bool KeepsRecord() override { return keepsRecord_; }

  private:
    std::ostream& errors_;
    bool keepsRecord_;
};

std::string OutcomeText(const LeastCostRunResult& run)
{
    // A refusal before the engine started takes priority over the outcome, which the engine never
    // filled in then.
    if (run.end == LeastCostRunEnd::Refused)
        return "Refused: " + run.refusal;
    const LeastCostOutcome& outcome = run.outcome;
    switch (outcome.status) {
    case LeastCostStatus::Solved:
        return kRationFound;
    case LeastCostStatus::NoSolution:
        return outcome.message;
    case LeastCostStatus::Refused:
        return "Refused: " + outcome.message;
    case LeastCostStatus::Failed:
        return ErrorOutcomeText(outcome.errorNumber, outcome.message);
    }
    return {};
}

} // namespace

bool EvaluateLeastCost(Simulation& sim, ModelState& state, const std::string& groupName, std::ostream& out,
                       std::ostream& errors, std::string* record)
{
    if (!sim.AnimalGroupsCollection.contains(groupName)) {
        errors << "zorv-eval: no group \"" << groupName << "\"\n";
        return false;
    }
    AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(groupName);
    // Lines are labelled with the group's own Name, not with the key the caller passed.
    const std::string name = group.Name;
    sim.CurrentGroupName = groupName;

    // As the tab: its set-up runs the model (a failure is told once, by the
    // Run's own model call), then the Run command runs.
    GroupOutputComputations(sim, state, groupName, "zorv-eval", nullptr);
    EvalRunHost host(errors, record != nullptr);
    UnattendedDialogs dialogs;
    const LeastCostRunResult run =
        RunLeastCost(sim, state, UneditedLeastCostTab(sim, group), RationsAtSetUp(sim, group), dialogs, host);
    WriteLine(out, name, "#least-cost", OutcomeText(run));
    // A refused run prints its #least-cost line alone, and a given record is left untouched.
    if (run.end != LeastCostRunEnd::Ran)
        return true;
    if (record)
        *record = run.outcome.record;
    if (run.outcome.status == LeastCostStatus::Solved) {
        // The objective is narrowed to float first, so it prints with the same digits as the
        // model's Single values.
        WriteLine(out, name, "#objective", EvalNumberText(static_cast<float>(run.outcome.objective)));
        WriteLine(out, name, "#TotalRationCost", EvalNumberText(group.TotalRationCost));
    }
    WriteLine(out, name, "#solves", std::to_string(run.outcome.solves));
    WriteLine(out, name, "#model-runs", std::to_string(run.outcome.modelRuns));
    WriteRation(out, sim, group);
    return true;
}

} // namespace zorv
