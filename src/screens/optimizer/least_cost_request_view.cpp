/*
 * Builds the engine's request from the tab's texts, and builds the tab a group gets with nothing
 * edited. LeastCostRequestOf turns the constraint texts into factors and the ration rows into kg
 * DM limits through the grid views. UneditedLeastCostTab runs both set-ups with no rows shown and
 * the feed list counted as changed, so every plain feed gets its default limits.
 */
#include "screens/optimizer/least_cost_request_view.h"

namespace zorv {

bool CurrentDMIAfterStandardDietClick(bool currentDMI, bool standardDietChosen)
{
    // Choosing Standard Diet turns Current DMI off; otherwise the option is left as it was. This
    // never turns it on.
    return currentDMI && !standardDietChosen;
}

LeastCostRequest LeastCostRequestOf(const Simulation& sim, const LeastCostTabTexts& tab,
                                    const std::vector<float>& lastRation)
{
    LeastCostRequest request;
    request.factors = FactorsOfTexts(tab.constraints, sim.numberStyle());
    FeedLimits limits = LimitsInKgDM(tab.ration, sim);
    request.minLimits = std::move(limits.min);
    request.maxLimits = std::move(limits.max);
    request.currentDMI = tab.currentDMI;
    request.currentDiet = tab.currentDiet;
    request.singleRun = tab.singleRun;
    // A list item that cannot be read gives the standard sensitivity.
    request.sensitivity = SensitivityOfItem(tab.sensitivity);
    request.lastRation = lastRation;
    return request;
}

LeastCostTabTexts UneditedLeastCostTab(const Simulation& sim, const AnimalGroupClass& group)
{
    const ConstraintSetUp setUp = ConstraintTextsAtSetUp(group, sim.numberStyle());
    LeastCostTabTexts tab;
    tab.constraints = setUp.texts;
    // Set exactly when the set-up switched the NDF row off beside pef.
    tab.keepGroupNDF = setUp.heldNDF.has_value();
    // With no shown rows and the list marked changed, every plain feed gets the default limits.
    tab.ration = RationRowsAtSetUp(sim, group, {}, true);
    return tab;
}

std::vector<float> RationAmounts(const Simulation& sim, const AnimalGroupClass& group)
{
    std::vector<float> ration;
    // Uses the collection's order, the same order as the limits.
    for (const FeedPtr& feed : sim.FeedsCollection)
        ration.push_back(group.QtyFed.at(feed->FeedName));
    return ration;
}

LeastCostRequest UneditedLeastCostRequest(const Simulation& sim, const AnimalGroupClass& group)
{
    return LeastCostRequestOf(sim, UneditedLeastCostTab(sim, group), RationAmounts(sim, group));
}

} // namespace zorv
