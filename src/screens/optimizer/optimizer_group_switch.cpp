/*
 * Hands a group picked in an Optimizer tab's list to ChooseOptimizerGroup. On success the shell
 * updates the View menu captions; otherwise the list is put back to the current group.
 */
#include "screens/optimizer/optimizer_group_switch.h"

#include "model/group_output_computations.h"
#include "screens/optimizer/optimizer_group_switch_view.h"
#include "shell/shell_services.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace zorv {

bool SwitchOptimizerGroup(ShellContext& context, ShellServices& shell, QComboBox& groups, const std::string& name,
                          const std::string& caller)
{
    if (ChooseOptimizerGroup(context.sim, context.model, name, caller, ReportModelErrorsTo(context.errorTrap),
                             context.dialogs)) {
        shell.SetViewMenuCaptions();
        return true;
    }
    // The list shows the current group again.
    const QSignalBlocker block(&groups);
    groups.setCurrentText(QString::fromStdString(context.sim.CurrentGroupName));
    return false;
}

} // namespace zorv
