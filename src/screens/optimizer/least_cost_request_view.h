// The least-cost engine's request as the least-cost tab makes it: the
// factors its constraints grid shows, its feeds' limits in kg of dry matter,
// its run options and the ration to put back; and the tab as its set-up
// leaves it for a group, nothing edited (the run zorv-eval --least-cost
// makes).
#pragma once

#include "core/simulation.h"
#include "optimizer/linear_optimizer.h"
#include "screens/optimizer/least_cost_constraints_view.h"
#include "screens/optimizer/least_cost_ration_view.h"
#include "screens/optimizer/least_cost_run_texts_view.h"

#include <string>
#include <vector>

namespace zorv {

// The tab as a run reads it.
struct LeastCostTabTexts {
    ConstraintTexts constraints;
    // The NDF row still holds the group's own factors, switched off by the
    // set-up beside pef: storing the factors leaves the group's NDF pair.
    bool keepGroupNDF = false;
    std::vector<FeedRowTexts> ration; // one row per feed, without "Total"
    bool currentDMI = true;           // Current DMI, or Predicted DMI
    bool currentDiet = true;          // Current Diet, or Standard Diet
    bool singleRun = false;           // Single Run, or Iterative
    std::string sensitivity = kStandardSensitivityItem; // the Sensitivity list's item
};

// The intake option (true for Current DMI, false for Predicted DMI) after a
// click on Standard Diet: a standard diet starts from the predicted intake,
// so choosing it moves the intake to Predicted DMI; the user may choose
// Current DMI again afterwards.
bool CurrentDMIAfterStandardDietClick(bool currentDMI, bool standardDietChosen);

// The request for the tab's texts; `lastRation` is put back when no ration
// is found (kg DM, feed order).
LeastCostRequest LeastCostRequestOf(const Simulation& sim, const LeastCostTabTexts& tab,
                                    const std::vector<float>& lastRation);

// The tab right after a set-up for the group, nothing edited: the factors as
// the set-up shows them, its default limits, the current intake and diet,
// iterative at the standard sensitivity.
LeastCostTabTexts UneditedLeastCostTab(const Simulation& sim, const AnimalGroupClass& group);

// The group's ration, kg DM, in the feeds' order.
std::vector<float> RationAmounts(const Simulation& sim, const AnimalGroupClass& group);

// The request of an unedited tab, whose ration to put back is the group's own.
LeastCostRequest UneditedLeastCostRequest(const Simulation& sim, const AnimalGroupClass& group);

} // namespace zorv
