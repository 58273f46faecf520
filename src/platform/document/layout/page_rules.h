// The rules by which the pages of a report break within the flow of a
// section, named once: the break chooser costs each break it may make by the
// rules that break would break (break_chooser.cpp), and the RTF marks the
// keeps that hold them (rtf_keeps.cpp).
//
// The flow is made of blocks (FlowBlock): a heading (headings stacked one
// over another make one) with the lines and the rows of tables without rules
// under it, up to the next heading, table with rules or page the report
// starts. A table with rules stands apart; the lines right after it, up to
// kLongestKeptBlock of them and without a heading, are its closing lines.
#pragma once

#include <array>
#include <cstdint>

namespace zorv {

// A heading keeps this many lines after it on its page (rows of a table
// count, those of a table with rules each one; its heading rows none, where
// rows follow them: they head those).
inline constexpr int kLinesAfterHeading = 2;
// A block, or a paragraph, of up to this many printed lines is kept whole.
inline constexpr int kLongestKeptBlock = 8;
// A longer one, and a table with rules split over pages, keeps this many
// lines (rows below the heading rows) before a break...
inline constexpr int kLeastLinesBeforeBreak = 2;
// ... and carries this many after it.
inline constexpr int kLeastLinesAfterBreak = 3;

// What a break may break, in the order the rules give way where no break on
// a page keeps them all (a page too small for them, at the largest sizes):
// the first gives way first. The chooser takes the last break that breaks
// none; where every break breaks one, the one whose most important broken
// rule comes earliest in this list; of breaks whose most important broken
// rule is the same, the one whose next broken rule comes earliest (one that
// breaks none besides it before one that does), and so on down the rules
// they break; the last of breaks that break the same rules.
enum class PageRule : std::uint8_t {
    // Not a rule: a block or paragraph more than a page holds split over
    // the break (or a block that begins its page, by a page the report
    // starts). The empty lines on its page give way to it first.
    SplitOverAPage,
    // A paragraph of more than kLongestKeptBlock lines keeps
    // kLeastLinesBeforeBreak of its lines before a break and
    // kLeastLinesAfterBreak after it.
    LongParagraphLines,
    // So does a block of more than kLongestKeptBlock lines.
    LongBlockLines,
    // A table with rules split over pages keeps kLeastLinesBeforeBreak rows
    // below its heading rows on the page it begins on (one on a page it goes
    // on to); it, and a table without rules that shows its heading rows
    // again, carries kLeastLinesAfterBreak rows that print onto the page of
    // its last rows (all of them where it has fewer:
    // LaidOutTable::firstCarriedRow), where they fit there under the heading
    // rows shown again with its closing lines.
    TableRows,
    // The closing lines of a table with rules never begin the page after the
    // one the table ends on, unless the table is too short to split and
    // cannot go on whole with them, or its last rows do not fit on a page
    // with them.
    ClosingLines,
    // A table with rules that fits on a page with the headings that go with
    // it and its closing lines is never split.
    TableWhole,
    // A heading keeps kLinesAfterHeading lines after it on its page (it has
    // one).
    HeadingCompany,
    // A block of up to kLongestKeptBlock lines is never split.
    ShortBlock,
    // A title over a heading (the upper of headings stacked one over
    // another) never ends a page without a line after it.
    TitleAlone,
    // A heading never ends a page without a line after it.
    HeadingAlone,
    // A paragraph of up to kLongestKeptBlock lines is never split: a label
    // keeps its value and unit; a paragraph the report keeps with what
    // follows it (a label over its table) never ends a page without it.
    ParagraphWhole,
    // The rows of a table with rules never begin a page without its heading
    // rows: it is never split inside them or right after them.
    HeadingRows,
};

inline constexpr std::size_t kPageRules = static_cast<std::size_t>(PageRule::HeadingRows) + 1;

// What a break costs: a bit for each rule it breaks, a rule that gives way
// later weighing more than all that give way before it together. The
// cheapest break keeps the most important rules.
using BreakCost = std::uint32_t;

constexpr BreakCost CostOf(PageRule rule)
{
    return BreakCost{1} << static_cast<unsigned>(rule);
}

// A break no rule allows at all: one that would leave a page empty.
inline constexpr BreakCost kNoBreak = ~BreakCost{0};

} // namespace zorv
