// The diet-summary steps of the balances: forage limits, fibre requirement
// and diet energy, the rumen, protein and nitrogen summary, manure, and the
// dietary cation-anion balance. ComputeBalancesAndAllowables runs them in this
// order; each publishes its block of results unless `computeOnly`.
#pragma once

#include "model/model_procedures.h"

namespace zorv {

void ComputeForageSummary(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds,
                          bool computeOnly);
void ComputeFibreAndEnergySummary(ModelState& m, const AnimalGroupClass& group, bool computeOnly);
// Reads Im as the balances found it, before they recompute it.
void ComputeRumenAndProteinSummary(ModelState& m, const AnimalGroupClass& group, bool computeOnly);
// Sets the group's SBW to 1 when it is 0.
void ComputeManure(ModelState& m, AnimalGroupClass& group, bool computeOnly);
void ComputeCationAnionBalance(ModelState& m, const AnimalGroupClass& group, bool computeOnly);

} // namespace zorv
