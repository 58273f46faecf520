#include "least_cost_eval.h"

#include "eval_output.h"
#include "model/group_output_computations.h"
#include "optimizer/least_cost_defaults.h"
#include "optimizer/least_cost_run_texts.h"
#include "optimizer/linear_optimizer.h"

namespace zorv {
namespace {

void Line(std::ostream& out, const std::string& group, const std::string& field, const std::string& value)
{
    out << group << '\t' << field << '\t' << value << '\n';
}

std::string OutcomeText(const LeastCostOutcome& outcome)
{
    switch (outcome.status) {
    case LeastCostStatus::Solved:
        return kRationFound;
    case LeastCostStatus::NoSolution:
        return outcome.message;
    case LeastCostStatus::Refused:
        return "Refused: " + outcome.message;
    case LeastCostStatus::Failed:
        return "Error " + std::to_string(outcome.errorNumber) + ": " + outcome.message;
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
    const ModelErrorReport report = [&errors](const ProgramError& e, const std::string& group) {
        errors << "zorv-eval: group \"" << group << "\": error " << e.number() << ": " << e.description() << '\n';
    };
    AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(groupName);
    const std::string name = group.Name;
    sim.CurrentGroupName = groupName;

    // As the tab: its set-up runs the model, and the run command checks the ration first.
    const std::string status = GroupOutputComputations(sim, state, groupName, "zorv-eval", report);
    std::string refusal;
    if (group.TotalDMFed == 0)
        refusal = kNoStartingRationText;
    else if (status != kModelRunOK)
        refusal = kOptimizerRoutineRefusedText;
    if (!refusal.empty()) {
        Line(out, name, "#least-cost", "Refused: " + refusal);
        return true;
    }

    LeastCostServices services;
    services.modelErrors = report;
    const LeastCostOutcome outcome = LinearOptimizer(sim, state, UneditedLeastCostRequest(sim, group), services);
    Line(out, name, "#least-cost", OutcomeText(outcome));
    if (record)
        *record = outcome.record;
    if (outcome.status == LeastCostStatus::Solved) {
        for (int i = 1; i <= sim.FeedsCollection.size(); ++i)
            group.QtyFed.at(sim.FeedsCollection.at(i)->FeedName) =
                static_cast<float>(outcome.amounts[static_cast<std::size_t>(i - 1)]);
        GroupOutputComputations(sim, state, groupName, "zorv-eval", report);
        Line(out, name, "#objective", EvalNumberText(static_cast<float>(outcome.objective)));
        Line(out, name, "#TotalRationCost", EvalNumberText(group.TotalRationCost));
    }
    Line(out, name, "#solves", std::to_string(outcome.solves));
    Line(out, name, "#model-runs", std::to_string(outcome.modelRuns));
    for (int i = 1; i <= sim.FeedsCollection.size(); ++i)
        Line(out, name, "QtyFed(" + std::to_string(i) + ")",
             EvalNumberText(group.QtyFed.at(sim.FeedsCollection.at(i)->FeedName)));
    return true;
}

} // namespace zorv
