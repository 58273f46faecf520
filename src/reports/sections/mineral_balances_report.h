// The group section "Mineral Balances Report", on landscape pages: the daily
// balance of the 14 minerals and vitamins A, D and E, shortfalls in red, and
// their concentrations in the ration.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

// Errors are left to the caller's trap.
void MineralBalancesReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
