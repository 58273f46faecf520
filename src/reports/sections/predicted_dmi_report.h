// "Predicted Dry Matter Intake": the intake the model predicts for the group and the six
// adjustment factors of the prediction.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void PredictedDMIReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
