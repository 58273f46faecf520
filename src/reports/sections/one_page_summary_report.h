// The "One Page Summary" group section: one group's inputs, nutrient
// balances, predicted performance, ration and diet parameters on a page of
// its own.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void OnePageSummaryReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
