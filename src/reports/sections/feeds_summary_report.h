// The group section "Feeds Collection - Composition Report": every feed of
// the feeds collection in five landscape tables (general characteristics,
// energy and protein values, degradation rates and digestibilities, minerals
// and vitamins, their bio-availabilities). The TDN, DIP and energy columns
// are the group's per-feed results of its last model run.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

inline constexpr const char* kFeedsSummaryTitle = "Feeds Collection - Composition Report";

void FeedsSummaryReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
