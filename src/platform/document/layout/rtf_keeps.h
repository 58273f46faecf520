// What the RTF of a report marks so that a word processor keeps together
// what the layout keeps together, as its page rules say (LayoutDocument):
// - a heading keeps with what follows it up to kLinesAfterHeading lines
//   after it, and a paragraph the report keeps with what follows it (a label
//   over its table) with its first line or row, as the heading rule says
//   (heading_company.h), through the empty lines below them;
// - a paragraph of up to kLongestKeptBlock lines keeps its
//   lines together, a longer one two of them on either side of a break
//   (the most a word processor keeps of a paragraph it splits);
// - a block of the flow of up to kLongestKeptBlock lines
//   keeps each of its parts with the next, from its first line to its last,
//   and the lines of each of its paragraphs together (the empty lines after
//   a last paragraph of one line may go on); a longer block keeps its first
//   line with its second and its last three lines together;
// - every row of a table is kept whole; a table with rules kept whole
//   (LaidOutTable::keptWhole) keeps each row with the next, any other its
//   heading rows with the two rows after them; a table without rules keeps
//   its heading rows (its column headings) with the row after them; either
//   keeps the rows it carries onto its last page together (its last three
//   rows that print, all of them where it has fewer:
//   LaidOutTable::firstCarriedRow);
// - a table with rules keeps its last row with its closing lines, as far as
//   they are kept together.
#pragma once

#include "platform/document/layout/laid_out_document.h"

#include <vector>

namespace zorv {

struct PartKeep {
    bool together = false;         // \keep: the lines of a paragraph on one page
    bool withNext = false;         // \keepn: on the page of what follows it
    bool twoLinesAtABreak = false; // \widctlpar: a paragraph split keeps two lines on either side
};

struct RtfKeeps {
    std::vector<PartKeep> paragraphs;        // by paragraph of the document
    std::vector<std::vector<PartKeep>> rows; // by table, then by row from 1 (element 0 unused)
};

RtfKeeps KeepsOf(const LaidOutDocument& doc);

} // namespace zorv
