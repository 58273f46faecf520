// Small table helpers the requirement sections share: a row of cell texts
// and a sample row of texts followed by blanks.
#pragma once

#include "platform/document/report_document.h"
#include "reports/page_fit.h"

#include <string>
#include <vector>

namespace zorv {

// Cells (row, 1), (row, 2), ... get the texts in order.
void SetRowTexts(ReportDocument& doc, int row, const std::vector<std::string>& texts);

// Each text followed by `blanks` blanks.
SampleRow SamplesFollowedBy(const std::vector<std::string>& texts, int blanks);

} // namespace zorv
