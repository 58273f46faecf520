// The herd section "Group Excretion Analysis", on a landscape page: one
// column per group and 39 rows of its head count, ration cost, cost per
// milk or gain unit, purchased and home-grown shares, N, P and K of
// farm-produced feeds, excretion per unit of intake, milk and gain, product
// over excretion, and N, P, K, manure, feces and urine per group and year.
#pragma once

#include "reports/report_context.h"
#include "reports/report_groups.h"

namespace zorv {

void GroupExcretionReport(ReportContext& report, const HerdSectionInput& input);

} // namespace zorv
