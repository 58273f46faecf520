#include "platform/document/layout/text_dump.h"

#include <cmath>
#include <sstream>

namespace zorv {

namespace {

const char* OrientationName(Orientation o)
{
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
    return "?";
}

std::string SizeText(float size)
{
    std::ostringstream out;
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
    return QuoteForDump(line.left.textOnPage(page)) + " | " + QuoteForDump(line.centre.textOnPage(page)) + " | " +
           QuoteForDump(line.right.textOnPage(page));
}

std::string AlignmentName(CellAlignment a)
{
    switch (a) {
    case CellAlignment::Default:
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

void DumpTableSlice(std::ostringstream& out, const LaidOutTable& table, const PlacedTableSlice& slice, int tableNumber,
                    const TextDumpOptions& options)
{
    out << "  ";
    if (options.positions)
        out << '@' << slice.top() << ' ';
    out << "table " << tableNumber << " border " << BorderName(table.border) << " widths ";
    for (int c = 0; c < table.columns; ++c)
        out << (c == 0 ? "" : ",") << table.columnWidths[c];
    out << '\n';

    // Which cell anchors or covers each position of the slice.
    for (int r = slice.firstRow; r <= slice.lastRow; ++r) {
        out << "    ";
        if (options.positions)
            out << '@' << slice.rowTops[r - slice.firstRow] << ' ';
        out << "row " << r << ':';
        for (int c = 1; c <= table.columns; ++c) {
            const LaidOutCell* anchor = nullptr;
            bool isCovered = false;
            for (const LaidOutCell& cell : table.cells) {
                if (cell.row == r && cell.column == c) {
                    anchor = &cell;
                    break;
                }
                if (r >= cell.row && r < cell.row + cell.rowSpan && c >= cell.column &&
                    c < cell.column + cell.columnSpan)
                    isCovered = true;
            }
            out << (c == 1 ? " " : " | ");
            if (anchor == nullptr) {
                out << (isCovered ? "-" : "?");
                continue;
            }
            out << QuoteForDump(anchor->text);
            if (anchor->columnSpan > 1)
                out << " {span " << anchor->columnSpan << '}';
            if (anchor->rowSpan > 1)
                out << " {rows " << anchor->rowSpan << '}';
            if (options.fonts) {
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
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            quoted += "\\n";
            ++i;
        } else if (text[i] == '\r' || text[i] == '\n') {
            quoted += "\\n";
        } else if (text[i] == '"' || text[i] == '\\') {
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
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const LaidOutPage& page = doc.pages[p];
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
                DumpTableSlice(out, doc.tables[slice.table], slice, slice.table + 1, options);
            }
        }
    }
    return out.str();
}

} // namespace zorv
