// The group section "Bacterial Nitrogen": rumen flow, the nitrogen balances
// of the NSC and SC bacteria, and the fate of the bacterial nitrogen.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void BacterialNitrogenReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
