/*
 * Drives a report of the Reports screen. RenderDoc writes the sections of each ticked group found
 * in the collection, then reruns the model for each ticked group and computes whole-herd results
 * over the groups whose run succeeds, passing them to each ticked herd section. CreateDoc wraps
 * any rendering between SetUpDoc and the end of the document, and WriteReport builds the context
 * all these steps read and write. Errors are reported through Trapped under the Reports screen's
 * module.
 */
#include "reports/report_rendering.h"

#include "core/program_error.h"
#include "reports/report_components.h"
#include "reports/report_setup.h"
#include "reports/whole_herd_comp.h"

namespace zorv {

namespace {

// Renders the group part; returns the last group rendered (nullptr when no
// ticked group exists).
const AnimalGroupClass* RenderGroupPart(ReportContext& report, const ReportSelection& selection)
{
    const AnimalGroupClass* last = nullptr;
    for (const std::string& name : selection.groups) {
        const AnimalGroupPtr* group = report.sim.AnimalGroupsCollection.find(name);
        if (group == nullptr)
            continue;
        // A page break comes only between rendered groups, so the first group continues on the
        // page the document starts with.
        if (last != nullptr)
            report.doc.freshPage();
        last = group->get();
        RenderGroupSections(report, *last, selection.groupComponents);
    }
    return last;
}

// The ticked groups whose model run succeeds again, in list order.
ReportGroups RunReportGroups(const ReportContext& report, const ReportSelection& selection,
                             const GroupModelRun& run)
{
    ReportGroups groups;
    for (const std::string& name : selection.groups) {
        const AnimalGroupPtr* group = report.sim.AnimalGroupsCollection.find(name);
        // The run is called only for names found in the collection; a group whose run fails is
        // left out of the herd part.
        if (group != nullptr && run(name))
            groups.push_back(group->get());
    }
    return groups;
}

void RenderHerdPart(ReportContext& report, const ReportSelection& selection, const AnimalGroupClass& lastGroup,
                    const HerdSectionInput& input)
{
    for (const std::string& text : selection.herdComponents) {
        const HerdComponent* component = FindHerdComponent(text);
        if (component == nullptr || component->section == nullptr)
            continue;
        // The orientation is set before the page break so that the new page takes it.
        report.doc.setOrientation(component->orientation);
        report.doc.freshPage();
        // Herd pages carry the last rendered group's header and footer in whole-herd form, read
        // afresh for each section.
        SetUpHeadandFoot(report, lastGroup, true);
        component->section(report, input);
    }
}

} // namespace

void RenderGroupSections(ReportContext& report, const AnimalGroupClass& group,
                         const std::vector<std::string>& componentTexts)
{
    SetUpHeadandFoot(report, group, false);
    for (const std::string& text : componentTexts) {
        const GroupComponent* component = FindGroupComponent(text);
        if (component != nullptr && component->section != nullptr)
            component->section(report, group);
    }
}

void RenderDoc(ReportContext& report, const ReportSelection& selection, const GroupModelRun& run)
{
    Trapped(kReportsScreenModule, "RenderDoc", [&] {
        BeginRendering(report);
        const AnimalGroupClass* lastGroup = RenderGroupPart(report, selection);
        // When no group was rendered, or no group's run succeeds, the report ends after the group
        // part.
        if (lastGroup == nullptr)
            return;
        const ReportGroups groups = RunReportGroups(report, selection, run);
        if (groups.empty())
            return;
        const WholeHerdResults herd = WholeHerdComp(groups, report.sim.FeedsCollection);
        RenderHerdPart(report, selection, *lastGroup, HerdSectionInput{groups, herd});
    });
}

void CreateDoc(ReportContext& report, const RenderSections& render)
{
    Trapped(kReportsScreenModule, "CreateDoc", [&] {
        SetUpDoc(report);
        render(report);
        report.doc.endDoc();
    });
}

void CreateReport(ReportContext& report, const ReportSelection& selection, const GroupModelRun& run)
{
    CreateDoc(report, [&](ReportContext& r) { RenderDoc(r, selection, run); });
}

void WriteReport(const Simulation& sim, ReportDocument& doc, const ReportSelection& selection,
                 const GroupModelRun& run)
{
    // The date forms live on this frame, which lasts as long as the context that refers to them.
    const DateTimeForms dates(sim.Regional);
    ReportContext report(sim, doc, dates);
    CreateReport(report, selection, run);
}

} // namespace zorv
