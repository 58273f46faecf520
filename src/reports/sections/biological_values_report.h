// The group section "Biological Values": apparent TDN, ME and net-energy
// concentrations and degradable intake protein of each feed.
#pragma once

#include "reports/report_context.h"

namespace zorv {

void BiologicalValuesReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
