// The herd section "Whole Herd Analysis", on a portrait page: herd size,
// milk and gain, ME balance and requirement, ration shares and costs, the
// nitrogen, phosphorus and potassium purchased, excreted and kept in
// products, the N, P and K of farm-produced feeds and the wet manure, in
// one of three layouts chosen by the herd's animals.
#pragma once

#include "reports/report_context.h"
#include "reports/report_groups.h"

namespace zorv {

enum class HerdAnalysisLayout {
    Beef,       // a "Lactating Beef Cow" group among the groups
    Milking,    // otherwise, a group with milk production above 0
    NonMilking, // neither
};

HerdAnalysisLayout HerdAnalysisLayoutOf(const ReportGroups& groups);

// The page orientation is the dispatcher's: the section changes neither it
// nor the orientation hand-over.
void HerdAnalysisReport(ReportContext& report, const HerdSectionInput& input);

} // namespace zorv
