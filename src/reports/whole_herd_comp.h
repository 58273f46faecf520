// The whole-herd computations: from the stored model results of the groups
// of a herd report and the DM of the feeds, one record of herd totals and
// averages, as-fed feed requirements and per-group figures. They run no
// model and change no group or feed; every figure comes from this call
// alone. Errors are reported under kWholeHerdModule.
#pragma once

#include "core/feed.h"
#include "reports/report_groups.h"
#include "reports/whole_herd_results.h"

namespace zorv {

// The three steps below, in order, into a fresh record. `groups` holds at
// least one group; every group's QtyFed is read by the FeedName of `feeds`.
WholeHerdResults WholeHerdComp(const ReportGroups& groups, const FeedCollection& feeds);

// The herd figures with and without nutrients.
void WholeHerdAnalysis(const ReportGroups& groups, WholeHerdResults& herd);
// The metric tons of each feed, as fed, that each group eats over its
// feeding period, with the row, column and herd totals.
void FeedRequirements(const ReportGroups& groups, const FeedCollection& feeds, WholeHerdResults& herd);
// The per-group figures.
void GroupExcretionAnalysis(const ReportGroups& groups, WholeHerdResults& herd);

// The figures of one group alone.
GroupExcretionFigures GroupFiguresOf(const AnimalGroupClass& group);

} // namespace zorv
