// The "Diet Evaluation" section of one animal group (Level 2): a one-line
// title, then the nutrients supplied and required, the intake and
// performance predictions, the diet concentrations and rumen balances with
// their continuation, the feed costs, the predicted excretion, the amino acid
// ratios and the diet summary, each block under its own heading.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

void DietEvaluationReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
