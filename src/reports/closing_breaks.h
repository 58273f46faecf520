// The blank lines that end a section, kept on the section's last page.
#pragma once

#include "platform/document/report_document.h"

namespace zorv {

// A paragraph of `n` line breaks (n + 1 blank lines), shortened to what the
// page being written still holds: blank lines at the end of a section never
// run over onto a page of their own, which would print as an empty page at
// the end of a report. Nothing is written when not one line fits.
void WriteClosingBreaks(ReportDocument& doc, int n);

} // namespace zorv
