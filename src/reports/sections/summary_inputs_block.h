// The Summary Report's summary of animal inputs (column 1) and environmental
// inputs (column 2), side by side in one borderless table.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <string>
#include <vector>

namespace zorv::sections {

// The two columns' texts: 11 rows for a lactating cow, 8 for the others.
struct InputsSummaryColumns {
    std::vector<std::string> animal;
    std::vector<std::string> environment;
};
InputsSummaryColumns SummaryInputsTexts(const ReportContext& report, const AnimalGroupClass& group);

// Page fit, the table (narrowed to the page when its columns are wider), then
// three line breaks.
void SummaryInputsTable(ReportContext& report, const AnimalGroupClass& group);

} // namespace zorv::sections
