#include "screens/optimizer/optimizer_group_switch.h"

#include "optimizer/least_cost_run_texts.h"
#include "shell/model_call.h"
#include "shell/shell_services.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace zorv {

bool SwitchOptimizerGroup(ShellContext& context, ShellServices& shell, QComboBox& groups, const std::string& name,
                          const std::string& caller)
{
    Simulation& sim = context.sim;
    if (name == sim.CurrentGroupName)
        return false;
    if (GroupOutputComputations(context, name, caller) != kModelRunError) {
        sim.CurrentGroupName = name;
        shell.SetViewMenuCaptions();
        return true;
    }
    const AnimalGroupPtr* chosen = sim.AnimalGroupsCollection.find(name);
    if (chosen && (*chosen)->TotalDMFed == 0)
        context.dialogs.inform(kNoRationAssignedText, kNoRationAssignedTitle, MessageIcon::Information);
    const QSignalBlocker block(&groups);
    groups.setCurrentText(QString::fromStdString(sim.CurrentGroupName));
    return false;
}

} // namespace zorv
