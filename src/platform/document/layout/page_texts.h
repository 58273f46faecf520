// Where the texts of a laid-out page stand: the header and footer parts, the
// lines of paragraphs and the lines of table cells, each as the box its text
// fills. The painter draws the texts from here, so what is drawn and what
// the page checks measure are the same boxes.
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/text_measurer.h"

#include <string>
#include <vector>

namespace zorv {

// Horizontal room kept between a cell's edge and its text, at most.
inline constexpr int kCellPaddingH = 60;

enum class TextPlace { Header, Footer, Body };

struct PlacedText {
    double x = 0; // twips from the page's left edge
    double y = 0; // top of the line, twips from the page's top edge
    double width = 0;
    double height = 0; // one line
    std::string text;
    FontSpec font;
    TextColor color = kBlack;
    TextPlace place = TextPlace::Body;
};

// Every non-empty text of page `index` (from 0): the header's, the footer's,
// then the body's in the order it was written. A cell's lines are centred
// in its rows as a block; within its width they are aligned as the cell
// says, kept off its edges by up to kCellPaddingH. A line that holds a tab
// is placed as its runs between tabs, each where its tab stop takes it
// (printed_width.h).
std::vector<PlacedText> PageTexts(const LaidOutDocument& doc, int index, const TextMeasurer& measurer);

} // namespace zorv
