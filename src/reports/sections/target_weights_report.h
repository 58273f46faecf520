// "Target Weights and Target Average Daily Gain": the inputs of the target
// weights and, for every animal type but growing/finishing cattle, the
// target ages, weights and daily gains by reproductive stage.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void TargetWeightsReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
