// What zorv-eval prints: for each group a status line and one line per result
// field (one per element of an array), tab-separated, numbers with 9
// significant digits. The golden tests compare this text; keep it stable.
#pragma once

#include "core/animal_group_results.h"
#include "core/simulation.h"
#include "model/model_state.h"

#include <ostream>
#include <string>

namespace zorv {

// "<group>\t#status\t<status>", then "<group>\t<field>\t<value>" for every
// result field in record order, arrays as "<field>(<index>)".
void WriteGroupResults(std::ostream& out, const std::string& groupName, const std::string& status,
                       const AnimalGroupResults& results);

// A Single with 9 significant digits ("0.100000001", "1e+30").
std::string EvalNumberText(float value);

// Runs the model for every group of the simulation in order, through the call
// the screens use, and writes each group's results. A failed run is told on
// `errors` and its group's status is "Error".
void EvaluateSimulation(Simulation& sim, ModelState& state, std::ostream& out, std::ostream& errors);

} // namespace zorv
