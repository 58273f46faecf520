// Breaking paragraph and cell texts into lines: at each line break, then at
// blanks and before tabs where a line is wider than its room, measured as
// it prints (printed_width.h: each tab to its stop).
#pragma once

#include "core/text_line_ends.h"
#include "platform/document/layout/text_measurer.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// Whether a word wider than the room is broken between its characters
// (paragraphs, which must stay between the margins) or kept whole (table
// cells, where a number must never be split over lines).
enum class LongWords { Break, KeepWhole };

// One line wrapped into `room` twips: breaks after the last word that fits,
// before the blank or tab that follows it. Blanks at a break are dropped; a
// tab there begins the next line. A line that fits comes back whole,
// trailing blanks included. However long a word, no start of the text much
// longer than the room holds is measured.
std::vector<std::string> WrapLine(const TextMeasurer& measurer, const FontSpec& font, const std::string& line,
                                  double room, LongWords longWords = LongWords::Break);

// Every line of a text, wrapped.
std::vector<std::string> WrapText(const TextMeasurer& measurer, const FontSpec& font, std::string_view text,
                                  double room, LongWords longWords = LongWords::Break);

// True when the text has no visible character (blanks and breaks only).
bool IsBlankText(std::string_view text);

// True when the text is a figure as tables print it: digits with their
// separators, after a sign or a "$" and before a "%" ("-1,234.5", "$4.50",
// "15 %"), blanks around it allowed.
bool IsFigureText(std::string_view text);

} // namespace zorv
