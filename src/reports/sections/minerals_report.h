// The group section "Mineral Requirements", on landscape pages: the intake,
// dietary concentration and requirements of the 14 minerals and vitamins A,
// D and E, in one of three layouts by breed and animal type.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

namespace zorv {

namespace sections {

enum class MineralLayout {
    DairyCow,     // dairy, any type but growing/finishing: absorbed intake, fecal and urinary requirements
    DairyGrowing, // dairy growing/finishing: fecal and urinary requirements
    NonDairy,     // maintenance requirement of Ca and P
};

MineralLayout MineralLayoutOf(const AnimalGroupClass& group);

} // namespace sections

void MineralsReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
