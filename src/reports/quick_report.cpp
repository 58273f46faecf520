/*
 * Renders one group's quick report: records the document's orientation, then writes the group's
 * header, footer and the section its text selects.
 */
#include "reports/quick_report.h"

#include "core/program_error.h"
#include "reports/report_rendering.h"

namespace zorv {

void RenderQuickReport(ReportContext& report, const AnimalGroupClass& group, const std::string& componentText)
{
    Trapped("frmGroups", "RenderDoc", [&] {
        BeginRendering(report);
        RenderGroupSections(report, group, {componentText});
    });
}

} // namespace zorv
