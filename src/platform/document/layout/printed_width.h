// How wide a text prints on a report's page. A tab stays in the text as the
// user wrote it and takes the text after it to the next tab stop; the stops
// stand every kTabStopInterval twips from where the text begins (the left
// margin for a paragraph's lines, the start of a cell's text). The layout
// wraps with these widths, the painter draws each run between tabs where
// they place it, and the RTF states the same stops for a word processor.
#pragma once

#include "platform/document/layout/text_measurer.h"

#include <string_view>
#include <vector>

namespace zorv {

// Half an inch, as a word processor sets its stops where none are stated.
inline constexpr int kTabStopInterval = 720;

// The stop a tab `x` twips after where its text begins takes the text after
// it to: the first stop past x.
double NextTabStop(double x);

// The tab stops of a text `room` twips wide, in twips from where it begins:
// every stop up to the room's end.
std::vector<int> TabStopsWithin(double room);

// A run of a one-line text between its tabs, and where it begins (twips
// from where the text begins).
struct TabbedRun {
    double offset = 0;
    std::string_view text;
};

// The runs of a one-line text between its tabs, empty ones included: a text
// without a tab is one run at 0.
std::vector<TabbedRun> TabbedRuns(const TextMeasurer& measurer, const FontSpec& font, std::string_view text);

// The width of a one-line text as printed: to the end of its last run, or
// to its last tab's stop where it ends in a tab. A text without a tab is as
// wide as the measurer says.
double PrintedWidth(const TextMeasurer& measurer, const FontSpec& font, std::string_view text);

// Whether a width fits a room: no wider than it. A negative or non-finite
// width, which no text has, never fits (a font engine's sum past its range).
inline bool WidthFits(double width, double room)
{
    return width >= 0 && width <= room;
}

// The width of a one-line text as printed where it is at most `limit`;
// otherwise a width above `limit`, of a start of the text: starts about
// twice as long as `limit` holds in the font's average characters, then
// twice as long each time, are measured first, and the first too wide is
// the answer. However long the text, no more of it is measured than about
// twice what `limit` holds (widths grow with the text). A width that does
// not fit for want of one (WidthFits) is taken as `limit` and a twip.
double PrintedWidthWithin(const TextMeasurer& measurer, const FontSpec& font, std::string_view text,
                          double limit);

} // namespace zorv
