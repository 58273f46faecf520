/*
 * Sizes and heads the per-group columns of a wide herd table: GroupColumnWidth works out one
 * width, and WriteGroupColumnHeadings then gives every group column that width and writes the
 * group's name in row 1.
 */
#include "reports/sections/herd_table_columns.h"

#include "reports/section_frame.h"

#include <algorithm>
#include <cmath>

namespace zorv {

std::string GroupColumnSample(const AnimalGroupClass& group)
{
    return group.Name + Blanks(6);
}

int GroupColumnWidth(const ReportDocument& doc, double fixedWidth, int fixedColumns, int groupCount)
{
    const double room = static_cast<double>(RuledTextRoom(doc, fixedColumns + groupCount));
    const double remaining = std::nearbyint(room - fixedWidth);
    // std::max with 1 stops a zero group count from dividing by zero. Example: room 9000 and
    // fixedWidth 4497.6 leave 4502 twips; 4 groups get 1125.5 each, which rounds to 1126. A
    // remainder below zero falls back to kMinimumGroupColumnWidth.
    const double share = std::nearbyint(remaining / std::max(groupCount, 1));
    return std::max(static_cast<int>(share), kMinimumGroupColumnWidth);
}

void WriteGroupColumnHeadings(ReportDocument& doc, const ReportGroups& groups, int groupColumnWidth)
{
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // Group g goes in column g + 2, with columns counted from 1, so the first group column
        // follows column 1.
        doc.setCellText(1, static_cast<int>(g) + 2, groups[g]->Name);
        doc.setColumnWidth(static_cast<int>(g) + 2, groupColumnWidth);
    }
}

} // namespace zorv
