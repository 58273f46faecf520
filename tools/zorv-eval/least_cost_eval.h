// zorv-eval --least-cost GROUP: the least-cost tab's Run on one group, as the
// tab runs it right after its set-up with nothing edited, and what came of it:
//   <group>\t#least-cost\t<"Ration Found", the solver's message, or why the run was refused or failed>
//   <group>\t#objective\t<the cost minimised>       (a ration was found)
//   <group>\t#TotalRationCost\t<the model's ration cost on the new ration>
//   <group>\t#solves\t<n>  and  <group>\t#model-runs\t<n>
//   <group>\tQtyFed(<i>)\t<kg DM of feed i>         (every feed, the ration after the run)
#pragma once

#include "core/simulation.h"
#include "model/model_state.h"

#include <ostream>
#include <string>

namespace zorv {

inline constexpr const char* kRationFound = "Ration Found";

// False when the simulation has no such group. `record`, when given, gets
// the run's text record: every matrix with its objective, every solution and
// iteration heading, as the tab puts it on the clipboard (empty when the run
// was refused before the engine started). Without it no record is written.
bool EvaluateLeastCost(Simulation& sim, ModelState& state, const std::string& groupName, std::ostream& out,
                       std::ostream& errors, std::string* record = nullptr);

} // namespace zorv
