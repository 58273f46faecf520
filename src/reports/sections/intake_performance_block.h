// The Diet Evaluation's "Intake and Performance Predictions": intakes,
// target and allowable gains, allowable milk, condition score, reserves and
// the feed-efficiency ratios in a table of 10 rows and 2 columns.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <array>
#include <string>

namespace zorv::sections {

// The 10 × 2 cell texts, [row][column] from (1, 1).
using IntakePerformanceCells = std::array<std::array<std::string, 2>, 10>;
IntakePerformanceCells IntakePerformanceTexts(const ReportContext& report, const AnimalGroupClass& group);

// Page fit, the heading, the width fit, the table and two line breaks.
void IntakePerformanceBlock(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv::sections
