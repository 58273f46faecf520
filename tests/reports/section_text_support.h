// Reading a rendered section back for tests: the texts of a table row, the
// paragraphs as written, and the checks every rendered report passes (no
// "nan" or "inf" among its texts, no blank page).
#pragma once

#include "platform/document/layout/laid_out_document.h"

#include <regex>
#include <string>
#include <vector>

namespace zorv::testing {

// Cells of one row (from 1) of a laid-out table, covered cells left out.
inline std::vector<std::string> RowTexts(const LaidOutTable& table, int row)
{
    std::vector<std::string> texts;
    for (const LaidOutCell& cell : table.cells)
        if (cell.row == row)
            texts.push_back(cell.text);
    return texts;
}

// The paragraphs in the order they were written, those of line breaks only
// left out.
inline std::vector<std::string> TextParagraphs(const LaidOutDocument& doc)
{
    std::vector<std::string> texts;
    for (const WrittenParagraph& p : doc.paragraphs)
        if (p.text.find_first_not_of("\r\n") != std::string::npos)
            texts.push_back(p.text);
    return texts;
}

// The font size a paragraph was written in; 0 when no paragraph holds the text.
inline float ParagraphSize(const LaidOutDocument& doc, const std::string& text)
{
    for (const WrittenParagraph& p : doc.paragraphs)
        if (p.text == text)
            return p.font.size;
    return 0;
}

// Every text of the document: paragraphs and cells.
inline std::vector<std::string> AllTexts(const LaidOutDocument& doc)
{
    std::vector<std::string> texts;
    for (const WrittenParagraph& p : doc.paragraphs)
        texts.push_back(p.text);
    for (const LaidOutTable& t : doc.tables)
        for (const LaidOutCell& c : t.cells)
            texts.push_back(c.text);
    return texts;
}

// A text that shows a number that is not finite: "nan" or "inf" as a word of
// its own, in any letter case ("Influx" is no such word).
inline bool ShowsNonFinite(const std::string& text)
{
    static const std::regex kNonFinite("(^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$)", std::regex::icase);
    return std::regex_search(text, kNonFinite);
}

// Pages that hold neither a visible line nor a table.
inline int BlankPages(const LaidOutDocument& doc)
{
    int blank = 0;
    for (const LaidOutPage& page : doc.pages) {
        bool visible = false;
        for (const PageItem& item : page.items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                if (!line->text.empty())
                    visible = true;
            } else {
                visible = true;
            }
        }
        if (!visible)
            ++blank;
    }
    return blank;
}

} // namespace zorv::testing
