// The group section "Carbohydrate Fermentability": carbohydrate fractions of
// each feed and how much of its NDF and B1 the rumen degrades, with the
// ration's totals.
#pragma once

#include "reports/report_context.h"

namespace zorv {

void CHOFermentabilityReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
