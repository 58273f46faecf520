/*
 * Builds the widget-free state of the Reports selection view. FillReportLists runs each group and
 * gathers the three check lists with their default ticks, SelectionRefusal checks a request
 * against those ticks, and SelectionOf turns them into the selection for rendering.
 * WholeReportSelection chains fill, tick-all and selection, so it runs every group's model the
 * same way the screen's set-up does.
 */
#include "screens/reports/reports_view.h"

#include "reports/report_components.h"

namespace zorv {

bool CheckList::anyTicked() const
{
    for (const bool t : ticked)
        if (t)
            return true;
    return false;
}

std::vector<std::string> CheckList::tickedItems() const
{
    std::vector<std::string> out;
    // The loop stops at the shorter of the two vectors, so a ticked vector shorter than items
    // leaves the trailing items out instead of reading past its end.
    for (std::size_t i = 0; i < items.size() && i < ticked.size(); ++i)
        if (ticked[i])
            out.push_back(items[i]);
    return out;
}

void CheckList::tickAll(bool on)
{
    // assign also resizes ticked to the item count, so after it the two vectors match in length.
    ticked.assign(items.size(), on);
}

void ReportLists::tickAll()
{
    for (CheckList* list : {&groups, &groupComponents, &herdComponents})
        list->tickAll(true);
}

ReportLists FillReportLists(const Simulation& sim, const GroupModelRun& run)
{
    ReportLists lists;
    for (const auto& entry : sim.AnimalGroupsCollection.entries()) {
        const std::string& name = entry.value->Name;
        // A group whose run fails goes into neither vector, which keeps items and ticked parallel.
        if (!run(name))
            continue;
        lists.groups.items.push_back(name);
        lists.groups.ticked.push_back(name == sim.CurrentGroupName);
    }
    for (const GroupComponent* component : GroupComponents(sim.LevelOne))
        lists.groupComponents.items.push_back(component->text);
    // The stored mask is decoded against the number of components just listed; tickedItems still
    // copes if the result comes out shorter.
    lists.groupComponents.ticked =
        DecodeComponentMask(sim.GroupReportComponents, lists.groupComponents.items.size());
    for (const HerdComponent& component : HerdComponents())
        lists.herdComponents.items.push_back(component.text);
    lists.herdComponents.ticked = DecodeComponentMask(sim.HerdReportComponents, lists.herdComponents.items.size());
    return lists;
}

std::optional<std::string> SelectionRefusal(const ReportLists& lists, ReportRequest request)
{
    // The group check comes first, so with nothing ticked at all the message names the groups.
    if (!lists.groups.anyTicked())
        return std::string(kNoGroupsSelected);
    // One component list with a tick is enough, for example group components ticked and no herd
    // components.
    if (!lists.groupComponents.anyTicked() && !lists.herdComponents.anyTicked())
        return std::string(request == ReportRequest::View ? kNoComponentsToView : kNoComponentsToPrint);
    return std::nullopt;
}

ReportSelection SelectionOf(const ReportLists& lists)
{
    return ReportSelection{lists.groups.tickedItems(), lists.groupComponents.tickedItems(),
                           lists.herdComponents.tickedItems()};
}

ReportSelection WholeReportSelection(const Simulation& sim, const GroupModelRun& run)
{
    ReportLists lists = FillReportLists(sim, run);
    lists.tickAll();
    return SelectionOf(lists);
}

} // namespace zorv
