// The Diet Evaluation's "Diet Concentrations and Rumen Balances" and, on the
// next page, "Diet Concentrations (continued)": two headed tables of two
// columns.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <array>
#include <string>

namespace zorv::sections {

using TwoColumnRow = std::array<std::string, 2>;

struct DietEvaluationConcentrationCells {
    std::array<TwoColumnRow, 16> balances;  // the first table
    std::array<TwoColumnRow, 12> continued; // the second table
};
DietEvaluationConcentrationCells DietEvaluationConcentrationTexts(const ReportContext& report,
                                                                  const AnimalGroupClass& group,
                                                                  float energyFactor);

// Both blocks: the first table, a new page, the second table, two line
// breaks.
void DietEvaluationConcentrationBlocks(ReportContext& report, const AnimalGroupClass& group,
                                       float energyFactor);

} // namespace zorv::sections
