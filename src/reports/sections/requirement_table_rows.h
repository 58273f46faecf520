// Small table helpers the requirement sections share: a row of cell texts,
// a sample row of texts followed by blanks, and the two-column input table.
#pragma once

#include "platform/document/report_document.h"
#include "reports/page_fit.h"

#include <string>
#include <vector>

namespace zorv::sections {

// Cells (row, 1), (row, 2), ... get the texts in order.
void SetRowTexts(ReportDocument& doc, int row, const std::vector<std::string>& texts);

// Each text followed by `blanks` blanks.
SampleRow SamplesFollowedBy(const std::vector<std::string>& texts, int blanks);

// A table of label-and-value texts in two columns, without border, in the
// label alignment, its font fitted to and its columns as wide as two runs of
// 75 blanks. `rows` holds the texts of rows 1, 2, ...
void WriteTwoColumnLabelTable(ReportDocument& doc, const std::vector<std::vector<std::string>>& rows);

} // namespace zorv::sections
