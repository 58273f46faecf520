/*
 * Renders a laid-out document as text, page by page: a page line, optionally the header and
 * footer, then each placed item in order. A placed item is either a quoted text line or a table
 * slice, which is written as a table line followed by one line per row. Each table's position map,
 * which records the cell that anchors or a span that covers each grid slot, is built when the
 * table's first slice is met and reused for its slices on later pages. TextDumpOptions turn the
 * "@y" positions, the style marks and the header lines on or off independently.
 */
#include "platform/document/layout/text_dump.h"

#include <cmath>
#include <sstream>

namespace zorv {

namespace {

const char* OrientationName(Orientation o)
{
    // Any value other than Portrait prints as landscape.
    return o == Orientation::Portrait ? "portrait" : "landscape";
}

const char* BorderName(TableBorder b)
{
    switch (b) {
    case TableBorder::None:
        return "none";
    case TableBorder::Grid:
        return "grid";
    case TableBorder::Box:
        return "box";
    }
    // Reached only for a value outside the named enumerators.
    return "?";
}

std::string SizeText(float size)
{
    std::ostringstream out;
    // Default stream formatting drops a zero fraction: 14 prints as "14", 10.5 as "10.5".
    out << size;
    return out.str();
}

// Style marks of a font that differs from `body`, e.g. "[bold 14]".
std::string StyleMarks(const FontSpec& font, const FontSpec* body)
{
    std::string marks;
    auto add = [&marks](const std::string& mark) {
        if (!marks.empty())
            marks += ' ';
        marks += mark;
    };
    // With a null body, every set style is marked and the size always is; TextDump passes null, so
    // a bold 14-point line reads "[bold 14]" and a plain 10-point line reads "[10]".
    if (font.bold && (body == nullptr || !body->bold))
        add("bold");
    if (font.italic && (body == nullptr || !body->italic))
        add("italic");
    if (font.underline && (body == nullptr || !body->underline))
        add("underline");
    if (body == nullptr || font.size != body->size)
        add(SizeText(font.size));
    return marks;
}

std::string HeaderText(const HeaderLine& line, int page)
{
    // Each part is resolved for the given 1-based page, so a part whose text depends on the page
    // shows that page's text.
    return QuoteForDump(line.left.textOnPage(page)) + " | " + QuoteForDump(line.centre.textOnPage(page)) + " | " +
           QuoteForDump(line.right.textOnPage(page));
}

std::string AlignmentName(CellAlignment a)
{
    switch (a) {
    case CellAlignment::Default:
        // Default maps to an empty name, so DumpTableSlice adds no alignment mark for it.
        return "";
    case CellAlignment::Left:
        return "left";
    case CellAlignment::Center:
        return "center";
    case CellAlignment::Right:
        return "right";
    }
    return "";
}

// Which cell anchors each position of a table (its index in the cells),
// or covers it with a span (kCovered); kNoCell where none does.
constexpr int kNoCell = -1;
constexpr int kCovered = -2;

std::vector<int> CellPositions(const LaidOutTable& table)
{
    const auto columns = static_cast<std::size_t>(table.columns);
    // One slot per grid position, row-major, and every slot starts as kNoCell.
    std::vector<int> positions(static_cast<std::size_t>(table.rows) * columns, kNoCell);
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        const LaidOutCell& cell = table.cells[i];
        // Spans are clipped at the table's last row and column, so a span running past the edge
        // covers only slots that exist.
        for (int r = cell.row; r < cell.row + cell.rowSpan && r <= table.rows; ++r)
            for (int c = cell.column; c < cell.column + cell.columnSpan && c <= table.columns; ++c) {
                int& at = positions[static_cast<std::size_t>(r - 1) * columns + static_cast<std::size_t>(c - 1)];
                // An anchor always takes its own slot, but a covered mark never overwrites an
                // earlier claim; a cell at row 1, column 2 spanning 2 in a three-column table sets
                // slot 1 to its index and slot 2 to kCovered.
                if (r == cell.row && c == cell.column)
                    at = static_cast<int>(i);
                else if (at == kNoCell)
                    at = kCovered;
            }
    }
    return positions;
}

void DumpTableSlice(std::ostringstream& out, const LaidOutTable& table, const std::vector<int>& positions,
                    const PlacedTableSlice& slice, int tableNumber, const TextDumpOptions& options)
{
    out << "  ";
    if (options.positions)
        out << '@' << slice.top() << ' ';
    out << "table " << tableNumber << " border " << BorderName(table.border) << " widths ";
    for (int c = 0; c < table.columns; ++c)
        out << (c == 0 ? "" : ",") << table.columnWidths[c];
    out << '\n';

    // Only the slice's rows are printed, but each keeps its row number in the whole table; rowTops
    // is indexed from the slice's first row.
    for (int r = slice.firstRow; r <= slice.lastRow; ++r) {
        out << "    ";
        if (options.positions)
            out << '@' << slice.rowTops[r - slice.firstRow] << ' ';
        out << "row " << r << ':';
        for (int c = 1; c <= table.columns; ++c) {
            const int at = positions[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(table.columns) +
                                     static_cast<std::size_t>(c - 1)];
            out << (c == 1 ? " " : " | ");
            if (at < 0) {
                // Covered slots print "-", and slots that no cell reaches print "?".
                out << (at == kCovered ? "-" : "?");
                continue;
            }
            const LaidOutCell* anchor = &table.cells[static_cast<std::size_t>(at)];
            out << QuoteForDump(anchor->text);
            if (anchor->columnSpan > 1)
                out << " {span " << anchor->columnSpan << '}';
            if (anchor->rowSpan > 1)
                out << " {rows " << anchor->rowSpan << '}';
            if (options.fonts) {
                // Each mark is added with a leading space, and substr(1) drops the first one, so
                // bold and right give "{bold right}"; unlike text lines, cells never show a size.
                std::string marks;
                if (anchor->font.bold)
                    marks += " bold";
                if (anchor->font.italic)
                    marks += " italic";
                if (anchor->font.underline)
                    marks += " underline";
                if (anchor->color != kBlack)
                    marks += " color " + std::to_string(anchor->color);
                if (!AlignmentName(anchor->alignment).empty())
                    marks += " " + AlignmentName(anchor->alignment);
                if (!marks.empty())
                    out << " {" << marks.substr(1) << '}';
            }
        }
        out << '\n';
    }
}

} // namespace

std::string QuoteForDump(const std::string& text)
{
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair becomes a single "\n" escape, so CR LF and LF line ends dump alike; a lone
        // CR or LF also becomes "\n".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            quoted += "\\n";
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            quoted += "\\n";
        } else if (text[i] == '"' || text[i] == '\\') {
            // Quotes and backslashes are escaped so the closing quote stays unambiguous: a"b dumps
            // as "a\"b".
            quoted += '\\';
            quoted += text[i];
        } else {
            quoted += text[i];
        }
    }
    return quoted + '"';
}

std::string TextDump(const LaidOutDocument& doc, const TextDumpOptions& options)
{
    std::ostringstream out;
    // Each table's cells by position, worked out where its first slice is.
    std::vector<std::vector<int>> positions(doc.tables.size());
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const LaidOutPage& page = doc.pages[p];
        // Pages are numbered from 1, both in the dump and for header and footer text.
        const int number = static_cast<int>(p) + 1;
        out << "Page " << number << ' ' << OrientationName(page.orientation) << ' ' << page.width << 'x'
            << page.height << '\n';
        if (options.headers) {
            out << "  header: " << HeaderText(page.header, number) << '\n';
            out << "  footer: " << HeaderText(page.footer, number) << '\n';
        }
        for (const PageItem& item : page.items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                out << "  ";
                if (options.positions)
                    out << '@' << line->y << ' ';
                out << QuoteForDump(line->text);
                if (options.fonts) {
                    const std::string marks = StyleMarks(line->font, nullptr);
                    out << " [" << marks << ']';
                }
                out << '\n';
            } else {
                const auto& slice = std::get<PlacedTableSlice>(item);
                const LaidOutTable& table = doc.tables[slice.table];
                std::vector<int>& cells = positions[slice.table];
                if (cells.empty())
                    cells = CellPositions(table);
                // Table numbers are 1-based, one more than the slice's index into doc.tables.
                DumpTableSlice(out, table, cells, slice, slice.table + 1, options);
            }
        }
    }
    return out.str();
}

} // namespace zorv
