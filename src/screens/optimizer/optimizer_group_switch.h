// The group list of either tab of the Optimizer screen: choosing a group.
#pragma once

#include "shell/shell_context.h"

#include <string>

class QComboBox;

namespace zorv {

class ShellServices;

// The group chosen in `groups`, by ChooseOptimizerGroup: when it becomes
// current the View menu's captions follow (true, and the tab sets itself up
// again); otherwise the list shows the current group again (false).
bool SwitchOptimizerGroup(ShellContext& context, ShellServices& shell, QComboBox& groups, const std::string& name,
                          const std::string& caller);

} // namespace zorv
