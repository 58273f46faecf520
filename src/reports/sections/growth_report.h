// "Growth Requirements": the inputs of the growth computation, then the
// steps from the equivalent weights through maintenance, the dry matter and
// energy left for growth and the allowable gains to the protein side and the
// maintenance-plus-growth totals.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void GrowthReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
