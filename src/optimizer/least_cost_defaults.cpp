/*
 * Builds the least-cost request the tab sends when nothing on it was edited, taking each part from
 * the same set-up helpers the tab uses and fixing the run switches to current intake, current
 * diet, iterative and standard sensitivity.
 */
#include "optimizer/least_cost_defaults.h"

#include "optimizer/least_cost_constraints.h"
#include "optimizer/least_cost_ration.h"
#include "optimizer/least_cost_run_texts.h"

namespace zorv {

LeastCostRequest UneditedLeastCostRequest(const Simulation& sim, const AnimalGroupClass& group)
{
    const NumberStyle style = sim.numberStyle();
    LeastCostRequest request;
    request.factors = FactorsOfTexts(ConstraintTextsAtSetUp(group, style).texts, style);
    FeedLimits limits = LimitsInKgDM(RationRowsAtSetUp(sim, group, {}, true), sim);
    request.minLimits = std::move(limits.min);
    request.maxLimits = std::move(limits.max);
    request.currentDMI = true;
    request.currentDiet = true;
    request.singleRun = false;
    request.sensitivity = kStandardSensitivity;
    // lastRation takes each feed's amount from the group's ration in feed order, looked up by feed
    // name with at().
    for (int i = 1; i <= sim.FeedsCollection.size(); ++i)
        request.lastRation.push_back(group.QtyFed.at(sim.FeedsCollection.at(i)->FeedName));
    return request;
}

} // namespace zorv
