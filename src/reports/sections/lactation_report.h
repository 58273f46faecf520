// "Lactation Requirements": the milk inputs, then the ME and MP for
// lactation and the peak, adjusted peak and predicted milk yields.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void LactationReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
