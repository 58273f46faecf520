/*
 * Writes a section's closing line breaks, cut to the lines left above the bottom margin.
 */
#include "reports/closing_breaks.h"

#include "reports/section_frame.h"

#include <algorithm>
#include <cmath>

namespace zorv {

void WriteClosingBreaks(ReportDocument& doc, int n)
{
    const long lineHeight = std::lround(doc.textHeight("A"));
    if (lineHeight <= 0 || n < 0)
        return;
    const long room = doc.pageHeight() - doc.marginBottom() - doc.currentY();
    const long linesThatFit = room / lineHeight;
    if (linesThatFit <= 0)
        return;
    // Taking one off keeps n + 1 lines within the room: with room for 4 lines and n = 6, 3 breaks
    // (4 lines) are written.
    doc.paragraph(LineBreaks(static_cast<int>(std::min<long>(n, linesThatFit - 1))));
}

} // namespace zorv
