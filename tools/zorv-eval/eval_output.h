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

// A number with 9 significant digits ("0.100000001", "1e+30"); a Single
// widened to a double prints alike.
std::string EvalNumberText(double value);

// Why a group's status is "Error" when its run failed on nothing: its ration
// totals 0 kg of dry matter, so the model did not run.
inline constexpr const char* kEmptyRationText = "the ration holds no dry matter, so the model was not run";

// Runs the model for every group of the simulation in order, through the call
// the screens use, and writes each group's results. A group whose status is
// "Error" is told on `errors` with the reason: the run's error, or its empty
// ration.
void EvaluateSimulation(Simulation& sim, ModelState& state, std::ostream& out, std::ostream& errors);

} // namespace zorv
