// The Diet Evaluation's "Predicted Excretion (per cow)": manure output per
// head and day, then nitrogen and phosphorus excretion split into fecal and
// urinary parts.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <array>
#include <string>

namespace zorv::sections {

struct PredictedExcretionTexts {
    // Column 1 of the output table, rows 1 to 5 (row 4 empty).
    std::array<std::string, 5> output;
    // Nitrogen fecal, urinary, total; phosphorus fecal, urinary, total.
    std::array<std::string, 6> nitrogenPhosphorus;
};
PredictedExcretionTexts PredictedExcretionValues(const ReportContext& report, const AnimalGroupClass& group);

// Page fit, the heading, the output table, the nitrogen and phosphorus table
// and three line breaks.
void PredictedExcretionBlock(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv::sections
