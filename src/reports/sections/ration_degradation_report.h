// The group section "Ration Degradation and Passage": degradation rates and
// passage, ruminal degradation and escape, microbial yields, intestinal
// digestion, fecal output and metabolizable protein, feed by feed.
#pragma once

#include "reports/report_context.h"

namespace zorv {

void RationDegradationReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
