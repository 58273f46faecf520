#include "reports/sections/simulation_comments_report.h"

#include "core/program_error.h"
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
        // The comment lines as typed, joined by CR LF; a long text runs on
        // over further pages.
        doc.paragraph(report.sim.SimulationComments);
    });
}

void SimulationCommentsHerdSection(ReportContext& report, const HerdSectionInput&)
{
    SimulationCommentsReport(report);
}

} // namespace zorv
