// Checks on a laid-out report for the section tests: cells and rows of a
// table, the paragraphs as written, the pages in brief, blank pages, numbers
// that are not finite and the section titles in order.
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/layout_document.h"

#include <regex>
#include <string>
#include <variant>
#include <vector>

namespace zorv::testing {

// The text of a cell of the document's table `table` (from 0); "<covered>"
// for a cell a span covers.
inline std::string CellText(const LaidOutDocument& doc, int table, int row, int column)
{
    for (const LaidOutCell& cell : doc.tables.at(static_cast<std::size_t>(table)).cells)
        if (cell.row == row && cell.column == column)
            return cell.text;
    return "<covered>";
}

// The texts of a row of a table, covered cells left out.
inline std::vector<std::string> RowTexts(const LaidOutTable& table, int row)
{
    std::vector<std::string> texts;
    for (const LaidOutCell& cell : table.cells)
        if (cell.row == row)
            texts.push_back(cell.text);
    return texts;
}
inline std::vector<std::string> RowTexts(const LaidOutDocument& doc, int table, int row)
{
    return RowTexts(doc.tables.at(static_cast<std::size_t>(table)), row);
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

// The font size of the first paragraph written as `text`; 0 when there is none.
inline float ParagraphSize(const LaidOutDocument& doc, const std::string& text)
{
    for (const WrittenParagraph& p : doc.paragraphs)
        if (p.text == text)
            return p.font.size;
    return 0;
}

// Every text of the document: paragraphs, then table cells.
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

inline bool IsBlankLine(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The first thing of a page: its first line that is not blank, "table" for
// a table slice, "(blank)" when it holds nothing visible.
inline std::string PageStart(const LaidOutPage& page)
{
    for (const PageItem& item : page.items) {
        if (std::holds_alternative<PlacedTableSlice>(item))
            return "table";
        const auto& line = std::get<PlacedLine>(item);
        if (!IsBlankLine(line.text))
            return line.text;
    }
    return "(blank)";
}

// One line per page: "P" or "L" and the page's first thing.
inline std::string PageStarts(const LaidOutDocument& doc)
{
    std::string out;
    for (const LaidOutPage& page : doc.pages)
        out += (page.orientation == Orientation::Portrait ? "P: " : "L: ") + PageStart(page) + "\n";
    return out;
}

// The entries of a table without rules that are broken over more than one
// line (a text of a single line laid out on several).
inline std::vector<std::string> BrokenEntries(const LaidOutTable& table)
{
    std::vector<std::string> broken;
    if (table.border != TableBorder::None)
        return broken;
    for (const LaidOutCell& cell : table.cells)
        if (cell.lines.size() > 1 && cell.text.find_first_of("\r\n") == std::string::npos)
            broken.push_back(cell.text);
    return broken;
}

inline int BlankPages(const LaidOutDocument& doc)
{
    int blank = 0;
    for (const LaidOutPage& page : doc.pages)
        if (PageStart(page) == "(blank)")
            ++blank;
    return blank;
}

// What a section's last page comes to when the next section opens on a
// fresh page: the opening takes a page of nothing but empty lines (closing
// line breaks run over the page's end) from its top, so the next section
// begins right after the section's last written page and no page is blank.
inline bool NextSectionTakesAFreshPage(LayoutDocument& doc)
{
    const LaidOutDocument& laidOut = doc.laidOut();
    int lastWritten = 0;
    for (std::size_t p = 0; p < laidOut.pages.size(); ++p)
        if (PageStart(laidOut.pages[p]) != "(blank)")
            lastWritten = static_cast<int>(p) + 1;
    doc.freshPage();
    doc.paragraph("Next Section");
    return doc.pageCount() == lastWritten + 1 && PageStart(laidOut.pages.back()) == "Next Section" &&
           BlankPages(laidOut) == 0;
}

// True when a number in the text reads "nan" or "inf" in any case.
inline bool HasNonFiniteNumber(const std::string& text)
{
    static const std::regex nonFinite(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$))", std::regex::icase);
    return std::regex_search(text, nonFinite);
}

// The lines of the document that are one of `titles`, in document order.
inline std::vector<std::string> TitlesInOrder(const LaidOutDocument& doc,
                                              const std::vector<std::string>& titles)
{
    std::vector<std::string> found;
    for (const LaidOutPage& page : doc.pages)
        for (const PageItem& item : page.items)
            if (const auto* line = std::get_if<PlacedLine>(&item))
                for (const std::string& title : titles)
                    if (line->text == title)
                        found.push_back(title);
    return found;
}

} // namespace zorv::testing
