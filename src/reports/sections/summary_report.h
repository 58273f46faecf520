// The "Summary Report" section of one animal group: a two-line title, then
// the requirements table, the feed costs beside the animal performance, the
// diet concentrations and rumen values, the amino acid ratios (Level 2), the
// animal and environmental inputs and the diet summary.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void SummaryReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
