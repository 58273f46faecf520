// The page-fit guard every section calls before a heading or a table: it
// narrows the font until a sample row of column texts fits between the side
// margins, and keeps the coming block of lines together on one page.
#pragma once

#include "platform/document/report_document.h"

#include <string>
#include <vector>

namespace zorv {

// One text per column of the coming table, each as wide as its column must
// be (the longest expected entry followed by blanks, or a run of blanks).
using SampleRow = std::vector<std::string>;

// Width test (when `samples` is given): while the summed widths of the
// samples in the current font exceed the room between the margins, the font
// size goes down one point; it stops when the row fits or the document
// refuses a smaller size. The lowered size stays in force.
//
// Room test (when `lines` > 0): the block needs `lines` + 5 line heights
// (pending window events run once per line). When that does not fit above
// the page's bottom edge, or when `forceNewPage` is set and the position is
// below the top margin, the section goes to a fresh page: a page holding
// nothing but empty paragraphs is reused from its top (nothing written is
// ever printed over), a written page is followed by a new one. Without
// `forceNewPage` the block goes on a fresh page of the same section
// (freshPageForBlock, which takes the headings right above the position
// along, and starts none where they are all the page holds), so the page
// rules may carry lines over the break; a block asking for more than the
// room below the top margin would not fit on a fresh page either, and
// begins where it stands.
void CheckSpace(ReportDocument& doc, int lines, const SampleRow* samples, bool forceNewPage);

inline void CheckSpace(ReportDocument& doc, int lines, bool forceNewPage)
{
    CheckSpace(doc, lines, nullptr, forceNewPage);
}
inline void CheckSpace(ReportDocument& doc, int lines, const SampleRow& samples, bool forceNewPage)
{
    CheckSpace(doc, lines, &samples, forceNewPage);
}

// The summed width of a sample row in the current font, rounded to whole
// twips after each addition.
long SampleRowWidth(const ReportDocument& doc, const SampleRow& samples);

} // namespace zorv
