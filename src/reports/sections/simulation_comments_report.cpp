#include "reports/sections/simulation_comments_report.h"

#include "core/program_error.h"
#include "core/text_line_ends.h"
#include "reports/section_frame.h"

namespace zorv {

void SimulationCommentsReport(ReportContext& report)
{
    Trapped(kReportsModule, "SimulationCommentsReport", [&] {
        ReportDocument& doc = report.doc;
        // A portrait report whose page is still empty shows the comments on a
        // portrait page, whatever a section before left in force. The
        // hand-over flag is left to the sections that read it.
        if (report.state.SavedOrientation == static_cast<std::int16_t>(Orientation::Portrait) &&
            doc.pageIsBlank())
            doc.useOrientation(Orientation::Portrait);
        WriteSectionTitle(report, kSimulationCommentsTitle);
        // Each comment line as typed is a paragraph of its own, so the page
        // rules keep each one's wrapped lines together rather than the whole
        // text's; an empty line is an empty paragraph. The lines stand one
        // under the other as they did in one paragraph.
        for (const std::string& line : SplitLines(report.sim.SimulationComments))
            doc.paragraph(line);
    });
}

void SimulationCommentsHerdSection(ReportContext& report, const HerdSectionInput&)
{
    SimulationCommentsReport(report);
}

} // namespace zorv
