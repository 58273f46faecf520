// What the two wide herd tables (feed requirements, group excretion) share:
// one column per group, headed by its name, the group columns sharing the
// width that the fixed columns leave between the margins.
#pragma once

#include "platform/document/report_document.h"
#include "reports/report_groups.h"

#include <string>

namespace zorv {

// The narrowest a group column gets when the fixed columns fill the page
// even at the smallest font size, in twips.
inline constexpr int kMinimumGroupColumnWidth = 360;

// The width sample of a group's column: its name and six blanks.
std::string GroupColumnSample(const AnimalGroupClass& group);

// The width of each of `groupCount` group columns: what `fixedWidth` (the
// widths of the table's `fixedColumns` other columns) leaves of the room
// between the margins, less the room every column of the table keeps beside
// its text, taken as whole twips and divided equally (a half going to the
// even number); never below kMinimumGroupColumnWidth.
int GroupColumnWidth(const ReportDocument& doc, double fixedWidth, int fixedColumns, int groupCount);

// Heads column g + 1 with the name of group g (row 1) and gives every group
// column its width.
void WriteGroupColumnHeadings(ReportDocument& doc, const ReportGroups& groups, int groupColumnWidth);

} // namespace zorv
