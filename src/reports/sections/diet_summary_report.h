// The "Diet Summary" group section: the Diet Summary Sheet of one group, its
// ration per head, nutrient profile, intake and performance predictions, the
// whole group's ration and the ration costs.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void DietSummaryReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
