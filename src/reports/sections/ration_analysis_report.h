// The group section "Ration Carbohydrate and Protein Fractions": NDF,
// physically effective NDF and forage fed, the carbohydrate and protein
// fractions of each feed as a share of dry matter and as daily amounts, and
// what each feed costs.
#pragma once

#include "reports/report_context.h"

namespace zorv {

void RationAnalysisReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
