// The first block of the Summary Report: one borderless table of the
// requirements of ME, MP, (at Level 2) methionine and lysine, Ca, P and K by
// function against what the ration supplies, ending with the balance.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"
#include "reports/sections/long_section.h"

#include <string>
#include <vector>

namespace zorv::sections {

// The cell texts, [row][column] from row 1 and column 1: 11 rows of 6
// columns at Level 1, of 8 at Level 2.
std::vector<std::vector<std::string>>
SummaryRequirementsCells(const ReportContext& report, const AnimalGroupClass& group, float energyFactor);

// Fits the font to the table's sample row, then writes the table.
void SummaryRequirementsTable(ReportContext& report, const AnimalGroupClass& group,
                              const SectionValues& values);

} // namespace zorv::sections
