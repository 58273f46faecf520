// "Pregnancy Requirements": days pregnant, calf birth weight and breed,
// then the conceptus gain and weight and the ME and MP for pregnancy.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void PregnancyReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
