// The animal performance block of the Summary Report: column 2 of the table
// the feed costs block starts and prints. Intakes, then by animal type the
// allowable milk or gains, balances, condition score, reserves and the
// feed-efficiency ratios.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <string>
#include <vector>

namespace zorv::sections {

// The 14 texts of column 2, row 1 first ("" for an empty cell).
std::vector<std::string> SummaryPerformanceTexts(const ReportContext& report, const AnimalGroupClass& group,
                                                 float energyFactor);

} // namespace zorv::sections
