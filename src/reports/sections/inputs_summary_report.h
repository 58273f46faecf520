// The herd section "Animal Group Inputs - Summary Report": the description,
// production and management inputs of the reported groups side by side, one
// row per group, on landscape pages.
#pragma once

#include "reports/report_components.h"
#include "reports/report_context.h"

namespace zorv {

inline constexpr const char* kInputsSummaryTitle = "Animal Group Inputs - Summary Report";

// `groups` are the reported groups in list order (at least one).
void InputsSummaryReport(ReportContext& report, const ReportGroups& groups);

// The entry of the herd component "Inputs Summary".
void InputsSummaryHerdSection(ReportContext& report, const HerdSectionInput& input);

} // namespace zorv
