// A laid-out document as plain text, one line per placed line or table row,
// so tests of reports compare text instead of pixels.
//
//   Page 2 landscape 15840x12240
//     header: "01-Jan-99" | "Group Name :  Heifers" | "Page 2"
//     footer: "" | "*** ... ***" | ""
//     @720 "Feeds Collection - Composition Report" [bold 14]
//     @1200 table 1 border grid widths 2400,900,900
//       @1200 row 1: "Feed Name" | "Rates" {span 2} | -
//       @1490 row 2: "Corn Silage" | "4.5" | "12"
//
// "-" stands for a cell covered by a span; {span n} and {rows n} mark spans.
#pragma once

#include "platform/document/layout/laid_out_document.h"

#include <string>

namespace zorv {

struct TextDumpOptions {
    bool positions = true; // "@y" before lines and rows
    bool fonts = true;     // [bold 14] and cell styles where they differ from the body font
    bool headers = true;   // the header and footer lines of each page
};

std::string TextDump(const LaidOutDocument& doc, const TextDumpOptions& options = {});

// The text of one page part as the dump shows it.
std::string QuoteForDump(const std::string& text);

} // namespace zorv
