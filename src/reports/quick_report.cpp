#include "reports/quick_report.h"

#include "core/program_error.h"
#include "reports/report_components.h"
#include "reports/report_setup.h"

namespace zorv {

void RenderQuickReport(ReportContext& report, const AnimalGroupClass& group, const std::string& componentText)
{
    Trapped("frmGroups", "RenderDoc", [&] {
        BeginRendering(report);
        SetUpHeadandFoot(report, group, false);
        const GroupComponent* component = FindGroupComponent(componentText);
        if (component != nullptr && component->section != nullptr)
            component->section(report, group);
    });
}

} // namespace zorv
