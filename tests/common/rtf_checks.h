// What in an RTF report makes a word processor print more pages than the
// report has, checked on the RTF's structure:
// - a table cell whose paragraph sets its font size only inside a group:
//   the cell's end mark then takes the default size, which sets the row's
//   height;
// - a paragraph without text, or a table row without text, right before a
//   page break (\pagebb, \page) or a section break (\sect): it runs onto a
//   page of its own (a section that holds nothing is the page the report
//   left blank, which the paragraph its break makes only prints as);
// - a paragraph without text right before a paragraph kept with the next
//   (\keepn, a heading): where the word processor breaks the page there, it
//   may push the heading over and leave the empty lines to fill a page;
// - a paragraph without text (the room above a table) right after a
//   paragraph kept with the next, without \keepn itself: the chain from a
//   heading to what it keeps with breaks there.
// With the laid-out document (RtfPageStartFaults): each page the layout
// began itself (one the report asked for, or the page rules began for a
// block or a table with rules) begins in the RTF with a page or section
// break, and no other paragraph or table does.
// And whether the RTF carries what the layout keeps together (RtfKeepFaults,
// with the blocks of tests/common/printed_flow.h): a heading keeps with what
// follows it (\keepn), through the empty lines below it; a paragraph of two
// to eight lines keeps its lines together (\keep), a longer one two lines on
// either side of a break (\widctlpar, the most a word processor keeps); a
// block of up to eight lines keeps each paragraph and row with the next from
// its first line to its last (\keepn); a longer block keeps its first line
// with the second and its last three lines together; every row is kept
// whole (\trkeep); a table with rules kept on one page (KeptWhole) keeps
// each row with the next, any other repeats its heading rows (\trhdr) and
// keeps together the rows it carries onto its last page (its last three
// rows below them, all where it has fewer); a table without rules with
// column headings repeats them, keeps them with its first row and keeps the
// rows it carries so too; a table keeps its last row with closing lines of
// up to eight lines.
// Each fault is one line naming the paragraph or row by its position in the
// text, or by its text.
#pragma once

#include "common/printed_flow.h"
#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::testing {

// The groups of an RTF text as it is read: their depth, and whether the
// reader is inside a header, footer, table of fonts or colours, the info or
// a destination to ignore ("{\\*"), which hold nothing of the body.
struct RtfGroups {
    int depth = 0;
    int skipBelow = -1; // the depth of the group being skipped

    // Reads the character at `i` when it opens or closes a group.
    bool read(std::string_view rtf, std::size_t i)
    {
        if (rtf[i] == '{') {
            ++depth;
            const std::string_view next = rtf.substr(i + 1, 9);
            if (skipBelow < 0 && (next.starts_with("\\header") || next.starts_with("\\footer") ||
                                  next.starts_with("\\fonttbl") || next.starts_with("\\colortbl") ||
                                  next.starts_with("\\info") || next.starts_with("\\*")))
                skipBelow = depth;
            return true;
        }
        if (rtf[i] == '}') {
            if (depth == skipBelow)
                skipBelow = -1;
            --depth;
            return true;
        }
        return false;
    }
    bool skipping() const { return skipBelow >= 0; }
};

// A control word that begins with the backslash at `i`: its letters, its
// number, and where it ends (its closing blank included).
struct RtfWord {
    std::string word;
    std::string number;
    std::size_t last = 0;
};

inline RtfWord ReadWord(std::string_view rtf, std::size_t i)
{
    std::size_t end = i + 1;
    while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end])))
        ++end;
    RtfWord word;
    word.word = std::string(rtf.substr(i + 1, end - i - 1));
    const std::size_t digits = end;
    while (end < rtf.size() && (rtf[end] == '-' || std::isdigit(static_cast<unsigned char>(rtf[end]))))
        ++end;
    word.number = std::string(rtf.substr(digits, end - digits));
    word.last = end < rtf.size() && rtf[end] == ' ' ? end : end - 1;
    return word;
}

inline std::vector<std::string> RtfBreakFaults(std::string_view rtf)
{
    std::vector<std::string> faults;
    // The paragraph being read (from its \pard), and what ended the one
    // before: a paragraph ("par") with or without text, or a table row.
    bool paragraphOpen = false;
    bool paragraphText = false;
    bool paragraphSize = false;
    bool paragraphKeeps = false;  // \keepn
    bool paragraphBreaks = false; // \pagebb
    bool lastKeeps = false;
    bool rowText = false;
    bool inTable = false;
    std::string lastEnd = "start";
    bool lastHadText = true;
    bool sectionEmpty = true; // nothing written since the section began
    RtfGroups groups;
    auto breakHere = [&](std::size_t at, const char* what) {
        if (!lastHadText)
            faults.push_back(std::string("a ") + (lastEnd == "row" ? "table row" : "paragraph") +
                             " without text before " + what + " at " + std::to_string(at));
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (groups.read(rtf, i) || groups.skipping())
            continue;
        if (c != '\\') {
            if (!std::isspace(static_cast<unsigned char>(c)))
                paragraphText = true;
            continue;
        }
        // A control symbol: an escaped character prints.
        if (i + 1 < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
            paragraphText = paragraphText || rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}';
            ++i;
            continue;
        }
        const std::size_t at = i;
        const RtfWord read = ReadWord(rtf, i);
        const std::string& word = read.word;
        i = read.last;
        if (word == "u") {
            paragraphText = true;
            if (i + 1 < rtf.size() && rtf[i + 1] == '?')
                ++i;
        } else if (word == "pard") {
            paragraphOpen = true;
            paragraphText = false;
            paragraphSize = false;
            paragraphKeeps = false;
            paragraphBreaks = false;
            inTable = false;
        } else if (word == "intbl") {
            inTable = true;
        } else if (word == "keepn" && paragraphOpen && !inTable) {
            paragraphKeeps = true;
            if (lastEnd == "par" && !lastHadText)
                faults.push_back("a paragraph without text before a paragraph kept with the next at " +
                                 std::to_string(at));
        } else if (word == "fs" && groups.depth == 1) {
            paragraphSize = true;
        } else if (word == "pagebb" || word == "page") {
            paragraphBreaks = paragraphBreaks || word == "pagebb";
            lastKeeps = lastKeeps && word != "page";
            breakHere(at, "a page break");
        } else if (word == "par") {
            sectionEmpty = false;
            // Room written as a paragraph of its own between a paragraph kept
            // with the next and what it keeps with keeps the chain (not a
            // break the report asked for there).
            if (!paragraphText && !inTable && lastEnd == "par" && lastKeeps && !paragraphKeeps && !paragraphBreaks)
                faults.push_back("a paragraph without text after a paragraph kept with the next has no \\keepn at " +
                                 std::to_string(at));
            lastEnd = "par";
            lastHadText = paragraphText;
            lastKeeps = paragraphKeeps;
            paragraphOpen = false;
        } else if (word == "cell") {
            if (!paragraphSize)
                faults.push_back("a table cell that leaves its size to a group at " + std::to_string(at));
            rowText = rowText || paragraphText;
            paragraphOpen = false;
        } else if (word == "row") {
            sectionEmpty = false;
            lastEnd = "row";
            lastHadText = rowText;
            lastKeeps = false;
            rowText = false;
        } else if (word == "sect") {
            if (paragraphOpen) {
                lastEnd = "par";
                lastHadText = paragraphText;
                paragraphOpen = false;
            } else if (sectionEmpty) {
                // A section that holds nothing is a page the report left
                // blank in a set-up of its own (turned, then a new page asked
                // for): the paragraph its break makes is that page's, and
                // runs onto no page of its own.
                lastHadText = true;
            } else if (lastEnd == "par") {
                lastHadText = false; // the break makes an empty paragraph of its own
            }
            lastKeeps = false; // a section break stands between
            breakHere(at, "a section break");
            // What follows begins the next section's page: nothing before it
            // can push it over.
            lastEnd = "sect";
            sectionEmpty = true;
        }
    }
    return faults;
}

namespace rtf_keeps {

// A paragraph of the RTF's body, or a table row with the paragraphs of its
// cells: its control words and its text.
struct RtfParagraph {
    std::set<std::string> words;
    std::string text; // \line as a line break, \uN? as UTF-8
};

struct RtfPart {
    bool row = false;
    bool breakBefore = false;        // a page or section break comes right before it
    RtfParagraph paragraph;          // a paragraph
    std::set<std::string> rowWords;  // a row: the words of its definition
    std::vector<RtfParagraph> cells; // a row: its cells
};

inline void AppendUtf8(std::string& out, long cp)
{
    if (cp < 0)
        cp += 65536;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The parts of the RTF's body in order, outside headers, footers and tables
// of fonts and colours.
inline std::vector<RtfPart> ReadParts(std::string_view rtf)
{
    std::vector<RtfPart> parts;
    RtfParagraph paragraph;
    bool open = false;
    bool inCell = false;
    RtfPart row;
    row.row = true;
    bool rowDefinition = false;
    RtfGroups groups;
    bool broke = false; // a page or section break since the last part with text
    auto endParagraph = [&] {
        if (open) {
            RtfPart part;
            part.paragraph = paragraph;
            if (!IsBlankText(paragraph.text)) {
                part.breakBefore = broke || paragraph.words.contains("pagebb");
                broke = false;
            } else if (paragraph.words.contains("pagebb")) {
                broke = true; // a paragraph without text that breaks the page before a table
            }
            parts.push_back(part);
        }
        open = false;
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (groups.read(rtf, i) || groups.skipping() || groups.depth == 0)
            continue;
        if (c != '\\') {
            if (c != '\n' && c != '\r')
                paragraph.text += c;
            continue;
        }
        if (i + 1 < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
            paragraph.text += rtf[i + 1];
            ++i;
            continue;
        }
        const RtfWord read = ReadWord(rtf, i);
        const std::string& word = read.word;
        const std::string& number = read.number;
        i = read.last;
        if (word == "u") {
            AppendUtf8(paragraph.text, std::stol(number));
            if (i + 1 < rtf.size() && rtf[i + 1] == '?')
                ++i;
        } else if (word == "line") {
            paragraph.text += '\n';
        } else if (word == "tab") {
            paragraph.text += '\t';
        } else if (word == "trowd") {
            endParagraph();
            row = RtfPart{};
            row.row = true;
            rowDefinition = true;
        } else if (word == "pard") {
            if (!inCell)
                endParagraph();
            rowDefinition = false;
            paragraph = RtfParagraph{};
            open = true;
        } else if (word == "intbl") {
            inCell = true;
            paragraph.words.insert(word);
        } else if (word == "cell") {
            row.cells.push_back(paragraph);
            paragraph = RtfParagraph{};
            open = false;
        } else if (word == "row") {
            row.breakBefore = broke;
            broke = false;
            parts.push_back(row);
            inCell = false;
        } else if (word == "par") {
            endParagraph();
        } else if (word == "sect") {
            endParagraph();
            broke = true;
        } else if (word == "page") {
            broke = true;
        } else if (rowDefinition) {
            row.rowWords.insert(word);
        } else if (open) {
            paragraph.words.insert(word);
            paragraph.words.insert(word + number); // "fs2" beside "fs"
        }
    }
    return parts;
}

inline std::string Squeezed(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

inline std::string Shown(const std::string& text)
{
    std::string out = text.substr(0, 50);
    std::replace(out.begin(), out.end(), '\n', ' ');
    return "\"" + out + "\"";
}

// What the layout keeps together, read from its flow: for each paragraph
// and each row of a table, the marks it must carry.
struct Wanted {
    std::set<int> keepWithNext;                // paragraphs
    std::set<int> keepTogether;                // paragraphs
    std::set<int> twoLinesAtABreak;            // paragraphs too long to keep together
    std::set<std::pair<int, int>> rowWithNext; // (table, row)
    std::set<std::pair<int, int>> headingRows;
};

inline Wanted WantedMarks(const LaidOutDocument& doc)
{
    const PrintedFlow flow = ReadFlow(doc);
    Wanted wanted;
    // A paragraph's lines kept together, or two on either side of a break.
    auto together = [&](int paragraph) {
        if (flow.paragraphLines[static_cast<std::size_t>(paragraph)] > kLongestKeptBlock)
            wanted.twoLinesAtABreak.insert(paragraph);
        else
            wanted.keepTogether.insert(paragraph);
    };
    for (std::size_t p = 0; p < flow.paragraphLines.size(); ++p)
        if (flow.paragraphLines[p] > 1)
            together(static_cast<int>(p));
    // Units [from, to) keep with unit `to`: a paragraph with the next, or
    // the lines of the paragraph that holds `to` together.
    auto withNext = [&](std::size_t from, std::size_t to) {
        const int last = to < flow.units.size() ? flow.units[to].paragraph : -1;
        for (std::size_t u = from; u < to; ++u) {
            const FlowUnit& unit = flow.units[u];
            if (unit.paragraph >= 0 && unit.paragraph == last)
                together(unit.paragraph);
            else if (unit.paragraph >= 0)
                wanted.keepWithNext.insert(unit.paragraph);
            for (int r = unit.firstRow; unit.table >= 0 && r <= unit.lastRow; ++r)
                wanted.rowWithNext.insert({unit.table, r});
        }
    };
    for (std::size_t u = 0; u < flow.units.size(); ++u)
        if (flow.units[u].kind == UnitKind::Heading)
            withNext(u, FirstPrintedFrom(flow, u + 1));

    for (const FlowBlock& block : flow.blocks) {
        std::vector<std::size_t> printing; // its units that print, and those holding lines
        std::vector<std::size_t> lines;
        for (const std::size_t u : block.units) {
            if (Prints(flow.units[u]))
                printing.push_back(u);
            for (int n = 0; n < flow.units[u].lines && flow.units[u].kind != UnitKind::Heading; ++n)
                lines.push_back(u);
        }
        if (printing.empty())
            continue;
        if (block.lines <= kLongestKeptBlock) {
            withNext(printing.front(), printing.back());
            continue;
        }
        if (lines.size() >= 2)
            withNext(lines[0], lines[1]);
        if (lines.size() >= 3)
            withNext(lines[lines.size() - 3], lines.back());
    }

    // The rows a table carries onto the last page it goes on to: its last
    // three blocks of rows below its heading rows that print (all where it
    // has fewer), each with the next.
    auto carried = [&](int t) {
        const std::vector<int> blocks = PrintedBodyBlocks(doc.tables.at(static_cast<std::size_t>(t)));
        const std::size_t from = blocks.size() - std::min<std::size_t>(blocks.size(), kLeastLinesAfterABreak);
        for (int r = blocks.empty() ? 0 : blocks[from]; !blocks.empty() && r < blocks.back(); ++r)
            wanted.rowWithNext.insert({t, r});
    };
    // A table without rules keeps its column headings with the first row
    // below them, repeats them, and carries its last rows together as a
    // table with rules does.
    for (std::size_t t = 0; t < doc.tables.size(); ++t)
        if (doc.tables[t].border == TableBorder::None && ColumnHeadingRows(doc.tables[t]) > 0) {
            for (int r = 1; r <= ColumnHeadingRows(doc.tables[t]); ++r) {
                wanted.headingRows.insert({static_cast<int>(t), r});
                wanted.rowWithNext.insert({static_cast<int>(t), r});
            }
            carried(static_cast<int>(t));
        }
    std::map<int, std::vector<std::size_t>> ruled;
    for (std::size_t u = 0; u < flow.units.size(); ++u)
        if (flow.units[u].kind == UnitKind::RuledRow)
            ruled[flow.units[u].table].push_back(u);
    for (const auto& [t, units] : ruled) {
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(t));
        if (KeptWhole(doc, flow, t)) {
            for (int r = 1; r < table.rows; ++r)
                wanted.rowWithNext.insert({t, r});
        } else {
            for (int r = 1; r <= table.headingRows; ++r)
                wanted.headingRows.insert({t, r});
            carried(t);
        }
        // Its closing lines.
        if (const FlowBlock* closing = RuledTableOf(flow, t).closing)
            withNext(units.back(), FirstPrinted(flow, *closing));
    }
    return wanted;
}

// The texts of a row's cells, in column order: a cell a row span carries
// on from above is empty.
inline std::string RowTexts(const LaidOutTable& table, int row)
{
    std::vector<std::pair<int, std::string>> cells;
    for (const LaidOutCell& cell : table.cells)
        if (row >= cell.row && row < cell.row + cell.rowSpan)
            cells.push_back({cell.column, cell.row == row ? Squeezed(cell.text) : std::string()});
    std::sort(cells.begin(), cells.end());
    std::string out;
    for (const auto& cell : cells)
        out += cell.second + "|";
    return out;
}

inline std::string RowTexts(const RtfPart& row)
{
    std::string out;
    for (const RtfParagraph& cell : row.cells)
        out += Squeezed(cell.text) + "|";
    return out;
}

} // namespace rtf_keeps

namespace rtf_keeps {

// Where the RTF writes a paragraph or a table of the document: the part of
// a paragraph with text, or of a table's first row, and the blank part that
// holds a paragraph's empty lines or its closing line breaks.
struct WrittenPart {
    bool table = false;
    int index = 0;                         // of the paragraph or table in the document
    std::size_t part = 0;                  // kNotWritten: left out
    std::size_t rows = 0;                  // a table's rows written
    std::size_t blank = 0;                 // kNotWritten: none
    std::vector<int> rowNumbers;           // the table's row of each row written, in order
};
inline constexpr std::size_t kNotWritten = static_cast<std::size_t>(-1);

// The paragraphs and tables in the order the RTF writes them (each at its
// first line or slice), found among the RTF's parts; where one is not where
// the RTF should hold it, the parts found before it and the fault.
struct WrittenParts {
    std::vector<WrittenPart> parts;
    std::string fault;
};

inline WrittenParts FindWrittenParts(const LaidOutDocument& doc, const std::vector<RtfPart>& parts)
{
    std::vector<std::pair<bool, int>> order; // (table, index)
    std::set<int> seenParagraphs;
    std::set<int> seenTables;
    std::set<std::pair<int, int>> placedRows; // (table, row): the rows the layout places
    for (const LaidOutPage& page : doc.pages)
        for (const PageItem& item : page.items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                if (seenParagraphs.insert(line->paragraph).second)
                    order.push_back({false, line->paragraph});
                continue;
            }
            const auto& slice = std::get<PlacedTableSlice>(item);
            if (seenTables.insert(slice.table).second)
                order.push_back({true, slice.table});
            for (int r = slice.firstRow; r <= slice.lastRow; ++r)
                placedRows.insert({slice.table, r});
        }

    WrittenParts written;
    std::size_t next = 0; // the next RTF part to read
    auto blank = [](const RtfPart& part) { return !part.row && IsBlankText(part.paragraph.text); };
    for (const auto& [isTable, index] : order) {
        // A paragraph without text, its size one point, that breaks the page before a table, or
        // holds the room above it.
        while (next < parts.size() && blank(parts[next]) && parts[next].paragraph.words.contains("fs2"))
            ++next;
        WrittenPart found{isTable, index, kNotWritten, 0, kNotWritten, {}};
        if (!isTable) {
            const WrittenParagraph& paragraph = doc.paragraphs[static_cast<std::size_t>(index)];
            const std::string lines = Squeezed(paragraph.text);
            if (lines.empty()) {
                // Empty lines: written as a paragraph of their own, or left
                // out before a break.
                if (next < parts.size() && blank(parts[next]))
                    found.blank = next++;
                written.parts.push_back(found);
                continue;
            }
            if (next >= parts.size() || parts[next].row || Squeezed(parts[next].paragraph.text) != lines) {
                written.fault = "the paragraph " + Shown(paragraph.text) + " is not where the RTF should hold it";
                return written;
            }
            found.part = next++;
            // Its closing line breaks, as a paragraph of their own.
            if (next < parts.size() && blank(parts[next]) && !parts[next].paragraph.words.contains("fs2") &&
                paragraph.text.size() > 1 && (paragraph.text.back() == '\n' || paragraph.text.back() == '\r'))
                found.blank = next++;
            written.parts.push_back(found);
            continue;
        }
        const LaidOutTable& table = doc.tables[static_cast<std::size_t>(index)];
        // The rows the layout places, in order (those it leaves out are
        // not written).
        for (int r = 1; r <= table.rows; ++r) {
            if (!placedRows.contains({index, r}))
                continue;
            if (next >= parts.size() || !parts[next].row || RowTexts(parts[next]) != RowTexts(table, r))
                break; // rows without text left out before a break
            if (found.rows == 0)
                found.part = next;
            found.rowNumbers.push_back(r);
            ++found.rows;
            ++next;
        }
        written.parts.push_back(found);
    }
    return written;
}

} // namespace rtf_keeps

// The keep decisions of the layout that its RTF does not carry.
inline std::vector<std::string> RtfKeepFaults(const LaidOutDocument& doc, std::string_view rtf)
{
    using namespace rtf_keeps;
    const Wanted wanted = WantedMarks(doc);
    const std::vector<RtfPart> parts = ReadParts(rtf);
    std::vector<std::string> faults;
    auto need = [&faults](const RtfParagraph& paragraph, const char* word, const std::string& what) {
        if (!paragraph.words.contains(word))
            faults.push_back(what + " has no \\" + word);
    };
    const WrittenParts written = FindWrittenParts(doc, parts);
    for (const WrittenPart& found : written.parts) {
        const int index = found.index;
        if (!found.table) {
            const WrittenParagraph& paragraph = doc.paragraphs[static_cast<std::size_t>(index)];
            const std::string what = "the paragraph " + Shown(paragraph.text);
            if (found.part != kNotWritten) {
                const RtfParagraph& text = parts[found.part].paragraph;
                if (wanted.keepWithNext.contains(index))
                    need(text, "keepn", what);
                if (wanted.keepTogether.contains(index))
                    need(text, "keep", what);
                if (wanted.twoLinesAtABreak.contains(index))
                    need(text, "widctlpar", what);
            }
            if (found.blank != kNotWritten && wanted.keepWithNext.contains(index))
                need(parts[found.blank].paragraph, "keepn",
                     found.part == kNotWritten ? "the empty paragraph " + std::to_string(index)
                                               : "the closing lines of " + what);
            continue;
        }
        for (std::size_t k = 0; k < found.rows; ++k) {
            const RtfPart& row = parts[found.part + k];
            const int at = found.rowNumbers[k];
            const std::string what = "row " + std::to_string(at) + " of table " + std::to_string(index);
            if (!row.rowWords.contains("trkeep"))
                faults.push_back(what + " has no \\trkeep");
            if (wanted.headingRows.contains({index, at}) && !row.rowWords.contains("trhdr"))
                faults.push_back(what + " has no \\trhdr");
            if (wanted.rowWithNext.contains({index, at}))
                for (const RtfParagraph& cell : row.cells)
                    need(cell, "keepn", "a cell of " + what);
        }
    }
    if (!written.fault.empty())
        faults.push_back(written.fault);
    return faults;
}

// The pages the layout began itself that the RTF does not begin, and the
// breaks the RTF makes where the layout's pages do not break: a page the
// report asked for, or the page rules began for a block or a table with
// rules (any page but one that text ran onto), begins in the RTF with a
// page break (\pagebb on its first paragraph, or on a paragraph of one
// point before its table) or a section break, where its first line or row
// that prints begins its paragraph or table; and no other paragraph or
// table of the RTF begins with one.
inline std::vector<std::string> RtfPageStartFaults(const LaidOutDocument& doc, std::string_view rtf)
{
    using namespace rtf_keeps;
    const std::vector<RtfPart> parts = ReadParts(rtf);
    const WrittenParts written = FindWrittenParts(doc, parts);
    // The paragraph or table that begins each page the layout began itself,
    // by its first line or row that prints.
    std::set<std::pair<bool, int>> begun;
    std::set<int> firstLines; // paragraphs with a line with text placed before
    std::set<int> firstRows;  // tables with rows placed before
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        bool first = true;
        for (const PageItem& item : doc.pages[p].items) {
            std::pair<bool, int> what{false, -1};
            bool begins = false;
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                if (IsBlankText(line->text))
                    continue; // the RTF writes a paragraph at its first line with text
                begins = firstLines.insert(line->paragraph).second;
                what = {false, line->paragraph};
            } else {
                const auto& slice = std::get<PlacedTableSlice>(item);
                begins = firstRows.insert(slice.table).second;
                what = {true, slice.table};
            }
            if (first && p > 0 && doc.pages[p].begunOnPurpose() && begins)
                begun.insert(what);
            first = false;
        }
    }
    std::vector<std::string> faults;
    for (const WrittenPart& found : written.parts) {
        if (found.part == kNotWritten)
            continue;
        const bool breaks = parts[found.part].breakBefore;
        const bool wanted = begun.contains({found.table, found.index});
        const std::string what = found.table ? "table " + std::to_string(found.index)
                                             : "the paragraph " + Shown(doc.paragraphs[static_cast<std::size_t>(found.index)].text);
        if (wanted && !breaks)
            faults.push_back(what + " begins a page the layout began, without a page break in the RTF");
        else if (breaks && !wanted)
            faults.push_back(what + " begins a page in the RTF, though not in the layout");
    }
    if (!written.fault.empty())
        faults.push_back(written.fault);
    return faults;
}

// The breaks of an RTF report (RtfBreakFaults) and where it begins its pages
// (RtfPageStartFaults).
inline std::vector<std::string> RtfBreakFaults(const LaidOutDocument& doc, std::string_view rtf)
{
    std::vector<std::string> faults = RtfBreakFaults(rtf);
    for (std::string& fault : RtfPageStartFaults(doc, rtf))
        faults.push_back(std::move(fault));
    return faults;
}

} // namespace zorv::testing
