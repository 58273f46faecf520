// The Summary Report's table of diet concentrations (column 1), lignin,
// forage NDF, starch, sugar and fermentation acids (column 3) and rumen
// values (column 5), followed by a new page.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"
#include "reports/sections/long_section.h"

#include <array>
#include <string>
#include <vector>

namespace zorv::sections {

// The texts of columns 1, 3 and 5, 21 rows each, row 1 first ("" for an
// empty cell).
struct DietConcentrationColumns {
    std::vector<std::string> concentrations; // column 1
    std::vector<std::string> fermentation;   // column 3
    std::vector<std::string> rumen;          // column 5
};
DietConcentrationColumns SummaryDietConcentrationTexts(const ReportContext& report,
                                                       const AnimalGroupClass& group, float energyFactor);

// Page fit, the table, then a new page.
void SummaryDietConcentrationsTable(ReportContext& report, const AnimalGroupClass& group,
                                    const SectionValues& values);

} // namespace zorv::sections
