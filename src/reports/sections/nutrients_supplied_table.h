// The Diet Evaluation's first block, "Ration Nutrients Supplied and
// Required": ME and MP available, required and their balance, in total and
// by function, with the total supply as a share of the requirement.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"
#include "reports/sections/long_section.h"

#include <string>
#include <vector>

namespace zorv::sections {

// The 9 × 7 cell texts, [row][column] from (1, 1).
std::vector<std::vector<std::string>>
NutrientsSuppliedCells(const ReportContext& report, const AnimalGroupClass& group, float energyFactor);

// The heading, the width fit and the table. Sets the section's EnergyFactor.
void NutrientsSuppliedTable(ReportContext& report, const AnimalGroupClass& group, SectionValues& values);

} // namespace zorv::sections
