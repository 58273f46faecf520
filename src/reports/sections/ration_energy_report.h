// The group section "Ration Energy": TDN and DE (Level 1) or the TDN
// fractions (Level 2), metabolizable energy and net-energy concentrations of
// each feed, and the ration's net-energy concentrations.
#pragma once

#include "reports/report_context.h"

namespace zorv {

void RationEnergyReport(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv
