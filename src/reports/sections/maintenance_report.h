// The group section "Maintenance Requirements": the metabolizable protein
// needed for maintenance and by function, net energy for maintenance without
// and with stress, environmental stress, the adjustment for dietary protein
// and two miscellaneous factors.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <string>

namespace zorv {

void MaintenanceReport(ReportContext& report, const AnimalGroupClass& group);

// The recycled urea nitrogen line's value and unit: "12.3 g/d (8.1% of N
// intake)"; the share reads "N/A" for a ration without nitrogen.
namespace sections {
std::string RecycledNitrogenText(const ReportContext& report, const AnimalGroupClass& group);
} // namespace sections

} // namespace zorv
