// "Mix Feeds Report": for every feed mix the group's ration feeds, a table of
// the mix's feeds (amounts per head, share of the diet and of the mix, cost,
// amount and cost per 1000 kg or 2000 lb of mix) and a summary of the mix's
// composition.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void MixReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
