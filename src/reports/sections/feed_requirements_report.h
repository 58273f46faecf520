// The herd section "Whole Herd Feed Requirements", on a landscape page: the
// tons of each feed of the feeds collection, as fed, that each group eats
// over its feeding period, with each feed's total, each group's total and
// the herd's total.
#pragma once

#include "reports/report_context.h"
#include "reports/report_groups.h"

namespace zorv {

void FeedRequirementsReport(ReportContext& report, const HerdSectionInput& input);

} // namespace zorv
