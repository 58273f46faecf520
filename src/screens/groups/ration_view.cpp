/*
 * Decides, from Simulation flags and the group's stored ration total, when the Ration tab runs the
 * model and shows "Run Computations", and lists the quick reports. FillRunsModel and
 * ComputationsRun write TotalDMFed as a side effect before they answer.
 */
#include "screens/groups/ration_view.h"

#include "reports/report_components.h"
#include "screens/groups/ration_sheet_view.h"

namespace zorv {

std::vector<std::string> QuickReportEntries(bool levelOne)
{
    std::vector<std::string> entries;
    for (const GroupComponent* component : GroupComponents(levelOne))
        entries.emplace_back(component->text);
    return entries;
}

bool ComputeButtonShown(const Simulation& sim)
{
    return !sim.RunCompOnChange;
}

bool RunsOnChange(const Simulation& sim, const AnimalGroupClass& group)
{
    // A total of exactly zero counts as unfed, so that group's model does not run.
    return sim.RunCompOnChange && group.TotalDMFed != 0;
}

bool FillRunsModel(const Simulation& sim, AnimalGroupClass* current, bool startingUp)
{
    if (startingUp)
        return true;
    if (current == nullptr)
        return false;
    // Outside start-up, this write happens even when the model does not run.
    current->TotalDMFed = StoredRationTotal(sim, *current);
    return RunsOnChange(sim, *current);
}

bool ComputationsRun(const Simulation& sim, AnimalGroupClass& group)
{
    group.TotalDMFed = StoredRationTotal(sim, group);
    return group.TotalDMFed != 0;
}

} // namespace zorv
