// Choosing a group in the group list of either Optimizer tab.
#pragma once

#include "core/dialogs.h"
#include "core/simulation.h"
#include "model/group_output_computations.h"
#include "model/model_state.h"

#include <string>

namespace zorv {

// The group named `name` becomes current when the model runs on it: true,
// and the tab sets itself up again. A group without a ration is refused with
// "Error - No Ration Assigned" (a run that failed has been told to `report`
// already): false, and the current group stays. Choosing the current group
// changes nothing: false.
bool ChooseOptimizerGroup(Simulation& sim, ModelState& state, const std::string& name, const std::string& caller,
                          const ModelErrorReport& report, Dialogs& dialogs);

} // namespace zorv
