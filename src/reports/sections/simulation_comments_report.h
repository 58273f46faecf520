// The herd section "Simulation Comments": a title and the simulation's own
// comment text, on a portrait page.
#pragma once

#include "reports/report_components.h"
#include "reports/report_context.h"

namespace zorv {

inline constexpr const char* kSimulationCommentsTitle = "Simulation Comments";

void SimulationCommentsReport(ReportContext& report);

// The entry of the herd component "Simulation Comments".
void SimulationCommentsHerdSection(ReportContext& report, const HerdSectionInput& input);

} // namespace zorv
