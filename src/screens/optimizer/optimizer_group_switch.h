// The group list of either tab of the Optimizer screen: choosing a group.
#pragma once

#include "shell/shell_context.h"

#include <string>

class QComboBox;

namespace zorv {

class ShellServices;

// The group chosen in `groups` becomes current when the model runs on it (the
// View menu's captions follow): true, and the tab sets itself up again. A
// group without a ration is refused with "Error - No Ration Assigned" (a run
// that failed has been told already) and the list shows the current group
// again: false. Choosing the current group changes nothing: false.
bool SwitchOptimizerGroup(ShellContext& context, ShellServices& shell, QComboBox& groups, const std::string& name,
                          const std::string& caller);

} // namespace zorv
