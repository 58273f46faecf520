/*
 * Makes a named group current only when the model run on it succeeds, and tells the user when the
 * refused group has no ration fed.
 */
#include "screens/optimizer/optimizer_group_switch_view.h"

#include "screens/optimizer/least_cost_run_texts_view.h"

namespace zorv {

bool ChooseOptimizerGroup(Simulation& sim, ModelState& state, const std::string& name, const std::string& caller,
                          const ModelErrorReport& report, Dialogs& dialogs)
{
    if (name == sim.CurrentGroupName)
        return false;
    if (GroupOutputComputations(sim, state, name, caller, report) != kModelRunError) {
        sim.CurrentGroupName = name;
        return true;
    }
    const AnimalGroupPtr* chosen = sim.AnimalGroupsCollection.find(name);
    // Only a found group with nothing fed gets this notice; other failed runs were already sent to
    // report.
    if (chosen && (*chosen)->TotalDMFed == 0)
        dialogs.inform(kNoRationAssignedText, kNoRationAssignedTitle, MessageIcon::Information);
    return false;
}

} // namespace zorv
