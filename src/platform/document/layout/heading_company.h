// What a piece of the flow keeps with what follows it, by the heading rule
// (page_rules.h): a heading keeps kLinesAfterHeading lines after it on its
// page, and a paragraph the report keeps with what follows it (a label over
// its table) keeps its first line or row. Said once here and read alike by
// the break chooser (what a break costs), the held run (whether what comes
// next must keep with it, which headings go on to a fresh page) and the RTF
// (which paragraphs and rows it keeps with the next).
#pragma once

#include "platform/document/layout/page_rules.h"

#include <cstddef>

namespace zorv {

inline constexpr std::size_t kNoPiece = static_cast<std::size_t>(-1);

// A piece that prints, as the heading rule reads it: a line of a paragraph,
// rows of a table, or in the RTF a paragraph or a row.
struct CompanyPiece {
    bool heading = false;
    bool label = false;     // the report keeps it with what follows it
    bool headsRows = false; // a table's heading rows, with rows under them: they head those
    int lines = 0;          // the lines it counts after a heading (each row of a table with rules one)
};

// How the heading rule reads back from a point.
struct CompanyReading {
    int least = kLinesAfterHeading; // the lines a heading keeps after it
    bool headingRowsCount = false;  // a table's heading rows count as lines (before a page for a block)
    bool labels = true;             // a label keeps with what follows it (else it is a line like any)
};

// The heading, or the label, that a break at a point leaves above it, with
// the lines between them (fewer than the heading keeps); none where the
// lines above the point reach that many first.
struct CompanyAbove {
    std::size_t piece = kNoPiece;
    bool label = false;
    int after = 0;
};

// Reads back from the point over the pieces that print: `previous(k)` is
// the last piece before piece (or point) k that prints (kNoPiece: none
// within reach), `at(k)` the CompanyPiece of piece k.
template <typename Previous, typename At>
CompanyAbove CompanyAboveOf(std::size_t point, Previous previous, At at, const CompanyReading& reading = {})
{
    int after = 0;
    for (std::size_t k = previous(point); k != kNoPiece && after < reading.least; k = previous(k)) {
        const CompanyPiece piece = at(k);
        if (reading.labels && !piece.heading && piece.label)
            return {k, true, after};
        if (piece.heading)
            return {k, false, after};
        after += piece.headsRows && !reading.headingRowsCount ? 0 : piece.lines;
    }
    return {kNoPiece, false, after};
}

// Whether what stands above a point keeps with what follows it: a label
// with no line of what follows after it, a heading with fewer lines after it
// than it keeps (where it has one, its section may end before a heading
// that follows).
inline bool KeepsWithWhatFollows(const CompanyAbove& above, bool headingFollows)
{
    if (above.piece == kNoPiece)
        return false;
    return above.label ? above.after == 0 : above.after == 0 || !headingFollows;
}

// Of the pieces before `point`, the first of the headings at their end that
// go on with what follows: the last heading with fewer than `reading.least`
// lines after it, with the headings stacked right above it (not one whose
// lines end before the next heading: its section ends there); `point` where
// none does. `first(k)` is the first piece of the paragraph of piece k, from
// which the headings go.
template <typename Previous, typename At, typename First>
std::size_t HeadingsGoingOn(std::size_t point, Previous previous, At at, First first, CompanyReading reading)
{
    reading.labels = false;
    const CompanyAbove above = CompanyAboveOf(point, previous, at, reading);
    if (above.piece == kNoPiece)
        return point;
    std::size_t cut = above.piece;
    for (std::size_t k = previous(cut); k != kNoPiece && at(k).heading; k = previous(k))
        cut = k;
    return first(cut);
}

} // namespace zorv
