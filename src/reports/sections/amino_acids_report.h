// The group section "Amino Acid Supply and Requirements": the supply of ten
// amino acids (bacterial, feed and total, escaping the rumen and absorbed),
// the requirements by function, and the net requirements.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <string>

namespace zorv {

void AminoAcidsReport(ReportContext& report, const AnimalGroupClass& group);

namespace sections {

// The supply as a percentage of the requirement, "100%" when they are equal;
// "N/A" for a requirement of 0.
std::string AminoAcidBalancePercentText(const ReportContext& report, float supplied, float required);

} // namespace sections

} // namespace zorv
