#include "platform/document/layout/rtf_writer.h"

#include "core/atomic_file.h"
#include "platform/document/layout/printed_width.h"
#include "platform/document/layout/rtf_keeps.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace zorv {

namespace {

// Next code point of a UTF-8 text; an invalid byte stands for itself as Latin-1.
char32_t NextCodePoint(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
        const char32_t cp = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
        i += 2;
        return cp;
    }
    if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
        const char32_t cp = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                            (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
        i += 3;
        return cp;
    }
    if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
        const char32_t cp = ((b0 & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                            ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
                            (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
        i += 4;
        return cp;
    }
    ++i;
    return b0;
}

void AppendUnicode(std::string& out, char32_t cp)
{
    auto unit = [&out](unsigned value) {
        out += "\\u";
        out += std::to_string(static_cast<int>(static_cast<std::int16_t>(value)));
        out += '?';
    };
    if (cp > 0xFFFF) {
        const char32_t v = cp - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(cp);
    }
}

int HalfPoints(float size)
{
    return static_cast<int>(std::lround(size * 2.0f));
}

// The fonts and colours a document uses, numbered for the RTF tables.
class Tables {
public:
    explicit Tables(const LaidOutDocument& doc)
    {
        colors_[kBlack] = 1;
        for (const LaidOutPage& page : doc.pages) {
            font(page.headerFont.name);
            for (const PageItem& item : page.items) {
                if (const auto* line = std::get_if<PlacedLine>(&item))
                    font(line->font.name);
            }
        }
        for (const LaidOutTable& table : doc.tables) {
            for (const LaidOutCell& cell : table.cells) {
                font(cell.font.name);
                if (!colors_.contains(cell.color))
                    colors_.emplace(cell.color, static_cast<int>(colors_.size()) + 1);
            }
        }
    }

    int font(const std::string& name)
    {
        auto it = std::find(fonts_.begin(), fonts_.end(), name);
        if (it != fonts_.end())
            return static_cast<int>(it - fonts_.begin());
        fonts_.push_back(name);
        return static_cast<int>(fonts_.size()) - 1;
    }
    int fontIndex(const std::string& name) const
    {
        auto it = std::find(fonts_.begin(), fonts_.end(), name);
        return it == fonts_.end() ? 0 : static_cast<int>(it - fonts_.begin());
    }
    int color(TextColor c) const
    {
        auto it = colors_.find(c);
        return it == colors_.end() ? 1 : it->second;
    }

    std::string fontTable() const
    {
        std::string out = "{\\fonttbl";
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + std::to_string(i) + "\\fnil " + RtfEscape(fonts_[i]) + ";}";
        return out + "}\n";
    }
    std::string colorTable() const
    {
        std::vector<std::pair<int, TextColor>> byIndex;
        for (const auto& [c, index] : colors_)
            byIndex.emplace_back(index, c);
        std::sort(byIndex.begin(), byIndex.end());
        std::string out = "{\\colortbl;";
        for (const auto& [index, c] : byIndex)
            out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
                   std::to_string((c >> 16) & 0xFF) + ";";
        return out + "}\n";
    }

private:
    std::vector<std::string> fonts_;
    std::map<TextColor, int> colors_;
};

std::string CharacterFormat(const Tables& tables, const FontSpec& font, TextColor color = kBlack)
{
    std::string out = "\\f" + std::to_string(tables.fontIndex(font.name)) + "\\fs" +
                      std::to_string(HalfPoints(font.size));
    if (font.bold)
        out += "\\b";
    if (font.italic)
        out += "\\i";
    if (font.underline)
        out += "\\ul";
    out += "\\cf" + std::to_string(tables.color(color));
    return out + ' ';
}

std::string PartText(const HeaderPart& part)
{
    std::string out = RtfEscape(part.before);
    if (part.pageNumber)
        out += "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}" + RtfEscape(part.after);
    return out;
}

std::string HeaderGroup(const char* destination, const HeaderLine& line, const LaidOutPage& page,
                        const Tables& tables)
{
    const int room = page.width - page.marginLeft - page.marginRight;
    return std::string("{\\") + destination + "\\pard\\plain\\tqc\\tx" + std::to_string(room / 2) + "\\tqr\\tx" +
           std::to_string(room) + CharacterFormat(tables, page.headerFont) + PartText(line.left) + "\\tab " +
           PartText(line.centre) + "\\tab " + PartText(line.right) + "\\par}\n";
}

std::string SectionFormat(const LaidOutPage& page, const Tables& tables)
{
    std::ostringstream out;
    out << "\\sectd\\sbkpage";
    if (page.orientation == Orientation::Landscape)
        out << "\\lndscpsxn";
    out << "\\pgwsxn" << page.width << "\\pghsxn" << page.height << "\\marglsxn" << page.marginLeft << "\\margrsxn"
        << page.marginRight << "\\margtsxn" << page.marginTop << "\\margbsxn" << page.marginBottom << "\\headery"
        << page.headerDistance << "\\footery" << page.footerDistance << '\n';
    out << HeaderGroup("header", page.header, page, tables);
    out << HeaderGroup("footer", page.footer, page, tables);
    return out.str();
}

// A new section starts where the page set-up, header or footer changes.
bool NeedsNewSection(const LaidOutPage& before, const LaidOutPage& page)
{
    return before.orientation != page.orientation || before.width != page.width || before.height != page.height ||
           before.header != page.header || before.footer != page.footer || before.headerFont != page.headerFont ||
           before.marginLeft != page.marginLeft || before.marginRight != page.marginRight ||
           before.marginTop != page.marginTop || before.marginBottom != page.marginBottom;
}

const char* AlignmentWord(CellAlignment a)
{
    switch (a) {
    case CellAlignment::Center:
        return "\\qc";
    case CellAlignment::Right:
        return "\\qr";
    default:
        return "\\ql";
    }
}

std::string CellBorders(const LaidOutTable& table, const LaidOutCell& cell, int row)
{
    const char* rule = "\\brdrs\\brdrw10 ";
    switch (table.border) {
    case TableBorder::None:
        return {};
    case TableBorder::Grid:
        return std::string("\\clbrdrt") + rule + "\\clbrdrl" + rule + "\\clbrdrb" + rule + "\\clbrdrr" + rule;
    case TableBorder::Box: {
        std::string out;
        const int lastRow = cell.row + cell.rowSpan - 1;
        if (row == 1)
            out += std::string("\\clbrdrt") + rule;
        if (row == 1 || lastRow == table.rows)
            out += std::string("\\clbrdrb") + rule;
        if (cell.column == 1)
            out += std::string("\\clbrdrl") + rule;
        if (cell.column + cell.columnSpan - 1 == table.columns)
            out += std::string("\\clbrdrr") + rule;
        return out;
    }
    }
    return {};
}

// The line of a paragraph that holds only the room above a table (or the
// break before it), in twips.
constexpr int kSpacerLine = 1;

// Whether a paragraph split over pages keeps two lines on either side: not
// beyond what the layout keeps.
const char* WidowWord(const PartKeep& keep)
{
    return keep.twoLinesAtABreak ? "\\widctlpar" : "\\nowidctlpar";
}

// The keep marks of a paragraph.
std::string KeepWords(const PartKeep& keep)
{
    return std::string(keep.together ? "\\keep" : "") + (keep.withNext ? "\\keepn" : "");
}

// Lines exactly as high as the layout's, so a word processor fills a page
// as the report does (its own height for a line that ends in a line break
// is a little more).
std::string LineSpacing(double lineHeight)
{
    return "\\sl-" + std::to_string(std::lround(lineHeight)) + "\\slmult0";
}

// The tab stops of a text that holds a tab, in a room `room` twips wide:
// those the layout places its tabs at (printed_width.h), which a word
// processor would otherwise set at its own default. Nothing for a text
// without a tab.
std::string TabStopWords(std::string_view text, double room)
{
    if (text.find('\t') == std::string_view::npos)
        return {};
    std::string words;
    for (const int stop : TabStopsWithin(room))
        words += "\\tx" + std::to_string(stop);
    return words;
}

// Writes the rows of a table marked in `written` (from 1; element 0
// unused), each row kept whole. Each cell's
// paragraph carries its font, size and colour itself, so the cell's end mark
// takes them too and never sets the row to the default size's height.
void WriteTable(std::string& out, const LaidOutTable& table, int left, const std::vector<char>& written,
                const Tables& tables, const std::vector<PartKeep>& keeps)
{
    const int lastRow = static_cast<int>(written.size()) - 1;
    // The cells of each row: those anchored in it and those a row span from
    // above covers, in column order; and where each column ends.
    struct RowCell {
        const LaidOutCell* cell;
        bool continued;
    };
    std::vector<std::vector<RowCell>> rows(static_cast<std::size_t>(lastRow) + 1);
    for (const LaidOutCell& cell : table.cells)
        for (int r = cell.row; r < cell.row + cell.rowSpan && r <= lastRow; ++r)
            rows[static_cast<std::size_t>(r)].push_back({&cell, cell.row != r});
    std::vector<std::int64_t> columnEnds(static_cast<std::size_t>(table.columns) + 1, 0);
    for (int c = 1; c <= table.columns; ++c)
        columnEnds[static_cast<std::size_t>(c)] =
            columnEnds[static_cast<std::size_t>(c - 1)] + table.columnWidths[static_cast<std::size_t>(c - 1)];
    for (int r = 1; r <= lastRow; ++r) {
        if (!written[static_cast<std::size_t>(r)])
            continue;
        std::vector<RowCell>& cells = rows[static_cast<std::size_t>(r)];
        std::sort(cells.begin(), cells.end(),
                  [](const RowCell& a, const RowCell& b) { return a.cell->column < b.cell->column; });

        out += "\\trowd\\trgaph" + std::to_string(ReportDocument::kCellTextInset) + "\\trleft" +
               std::to_string(left) + "\\trrh" +
               std::to_string(table.rowHeights[static_cast<std::size_t>(r - 1)]) + "\\trkeep";
        if (r <= table.headingRows)
            out += "\\trhdr";
        out += '\n';
        for (const RowCell& rc : cells) {
            const LaidOutCell& cell = *rc.cell;
            if (cell.rowSpan > 1)
                out += rc.continued ? "\\clvmrg" : "\\clvmgf";
            out += "\\clvertalc" + CellBorders(table, cell, r);
            out += "\\cellx" +
                   std::to_string(left + columnEnds[static_cast<std::size_t>(cell.column + cell.columnSpan - 1)]) +
                   '\n';
        }
        for (const RowCell& rc : cells) {
            const LaidOutCell& cell = *rc.cell;
            out += "\\pard\\plain\\intbl";
            if (keeps[static_cast<std::size_t>(r)].withNext)
                out += "\\keepn";
            const std::int64_t textWidth =
                columnEnds[static_cast<std::size_t>(cell.column + cell.columnSpan - 1)] -
                columnEnds[static_cast<std::size_t>(cell.column - 1)] - 2 * ReportDocument::kCellTextInset;
            out += AlignmentWord(cell.alignment) + LineSpacing(cell.lineHeight);
            out += TabStopWords(cell.text, static_cast<double>(textWidth));
            out += CharacterFormat(tables, cell.font, cell.color);
            if (!rc.continued)
                out += RtfEscape(cell.text);
            out += "\\cell\n";
        }
        out += "\\row\n";
    }
}

// The rows of each table written: those the layout places (the rows
// without text it leaves out, where they give way, are not written, or a
// word processor would take their room), but the rows without text that end
// a table without rules before a page or section break (in a word processor
// they would run onto a page of their own).
struct BreakPadding {
    std::vector<int> lastRows;              // by table: the last row written
    std::vector<std::vector<char>> written; // by table, then by row from 1: written
};

// The rows of each table the layout places on a page, and the last of them.
BreakPadding PlacedRows(const LaidOutDocument& doc)
{
    BreakPadding placed;
    placed.lastRows.assign(doc.tables.size(), 0);
    placed.written.resize(doc.tables.size());
    for (std::size_t t = 0; t < doc.tables.size(); ++t)
        placed.written[t].assign(static_cast<std::size_t>(doc.tables[t].rows) + 1, 0);
    for (const LaidOutPage& page : doc.pages)
        for (const PageItem& item : page.items)
            if (const auto* slice = std::get_if<PlacedTableSlice>(&item)) {
                const auto t = static_cast<std::size_t>(slice->table);
                placed.lastRows[t] = std::max(placed.lastRows[t], slice->lastRow);
                for (int r = slice->firstRow; r <= slice->lastRow; ++r)
                    placed.written[t][static_cast<std::size_t>(r)] = 1;
            }
    return placed;
}

// Notes the padding at the foot of a page: true where the page holds
// nothing else.
bool AddPaddingAtFoot(const LaidOutDocument& doc, const LaidOutPage& page, BreakPadding& padding)
{
    for (auto item = page.items.rbegin(); item != page.items.rend(); ++item) {
        if (const auto* line = std::get_if<PlacedLine>(&*item)) {
            if (IsBlankText(line->text))
                continue;
            return false;
        }
        const auto& slice = std::get<PlacedTableSlice>(*item);
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice.table));
        int& last = padding.lastRows[static_cast<std::size_t>(slice.table)];
        if (table.border != TableBorder::None || slice.lastRow != last)
            return false;
        const std::vector<char> withText = table.rowsWithText();
        while (last >= slice.firstRow && !withText[static_cast<std::size_t>(last)])
            --last;
        if (last >= slice.firstRow)
            return false;
    }
    return true;
}

// The page that follows begins with a break: a new section, or a page the
// report started.
bool BreakAfter(const LaidOutDocument& doc, std::size_t page)
{
    if (page + 1 >= doc.pages.size())
        return true;
    const LaidOutPage& next = doc.pages[page + 1];
    return next.begunOnPurpose() || NeedsNewSection(doc.pages[page], next);
}

std::string WithoutClosingBreaks(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace

std::string RtfEscape(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp == '\r' || cp == '\n') {
            if (cp == '\r' && i < utf8.size() && utf8[i] == '\n')
                ++i;
            out += "\\line ";
        } else if (cp < 0x20 || cp == 0x7F) {
            // other control characters are dropped
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            AppendUnicode(out, cp);
        }
    }
    return out;
}

std::string RtfWriter::toRtf(const LaidOutDocument& doc)
{
    Tables tables(doc);
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    out += tables.fontTable();
    out += tables.colorTable();
    out += "{\\info{\\title " + RtfEscape(doc.name) + "}}\n";
    if (!doc.pages.empty()) {
        const LaidOutPage& first = doc.pages.front();
        const int paperWidth = std::min(first.width, first.height);
        const int paperHeight = std::max(first.width, first.height);
        out += "\\paperw" + std::to_string(paperWidth) + "\\paperh" + std::to_string(paperHeight) + '\n';
    }

    const RtfKeeps keeps = KeepsOf(doc);
    BreakPadding padding = PlacedRows(doc);
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        if (!BreakAfter(doc, p))
            continue;
        // A page text ran onto follows the page before without a break in
        // the RTF: where it holds nothing but padding, the padding at the
        // foot of the page before stands before the break too.
        for (std::size_t q = p; AddPaddingAtFoot(doc, doc.pages[q], padding) && q > 0; --q)
            if (doc.pages[q].begunOnPurpose() || NeedsNewSection(doc.pages[q - 1], doc.pages[q]))
                break;
    }

    // A paragraph ends with \par, or with \sect where a section ends after
    // it; a section that ends after a table ends right after its last row.
    // The empty lines the layout places (each paragraph's own above its text
    // aside) are written as room above what follows them, not as paragraphs
    // of their own: above the next paragraph (\sbN), and before a table as a
    // paragraph one twip high with the rest of the room above it. At a break
    // a word processor makes there, the room gives way as the layout's empty
    // lines do at its own; it never fills a page of its own. Those before a
    // page or section break, and those the layout leaves out, are not
    // written.
    std::set<int> writtenParagraphs;
    std::set<int> writtenTables;
    bool paragraphOpen = false;
    bool breakBefore = false;
    int room = 0;           // the empty lines since the last part written
    bool roomKeeps = false; // ... of a paragraph that keeps with what follows
    auto endParagraph = [&] {
        if (paragraphOpen)
            out += "\\par\n";
        paragraphOpen = false;
    };
    auto roomAbove = [&room, &roomKeeps] {
        const std::string words = room > 0 ? "\\sb" + std::to_string(room) : std::string();
        room = 0;
        roomKeeps = false;
        return words;
    };
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const LaidOutPage& page = doc.pages[p];
        if (p == 0) {
            out += SectionFormat(page, tables);
        } else if (NeedsNewSection(doc.pages[p - 1], page)) {
            out += "\\sect\n";
            paragraphOpen = false;
            out += SectionFormat(page, tables);
            breakBefore = false;
            roomAbove();
        } else if (page.begunOnPurpose()) {
            breakBefore = true;
            roomAbove();
        }
        for (const PageItem& item : page.items) {
            if (const auto* line = std::get_if<PlacedLine>(&item)) {
                const auto k = static_cast<std::size_t>(line->paragraph);
                const WrittenParagraph& para = doc.paragraphs[k];
                const PartKeep& keep = keeps.paragraphs[k];
                const bool written = writtenParagraphs.contains(line->paragraph);
                if (IsBlankText(line->text)) {
                    if (written || IsBlankText(para.text)) {
                        room += line->height;
                        roomKeeps = roomKeeps || keep.withNext;
                    }
                    continue;
                }
                // A page that begins inside a paragraph or a table begins
                // where the word processor's lines run over: the break has no
                // place of its own before what follows.
                if (written) {
                    breakBefore = false;
                    continue;
                }
                writtenParagraphs.insert(line->paragraph);
                endParagraph();
                out += std::string("\\pard\\plain") + WidowWord(keep) + "\\ql";
                if (breakBefore)
                    out += "\\pagebb";
                breakBefore = false;
                out += roomAbove() + KeepWords(keep) + LineSpacing(line->height) +
                       TabStopWords(para.text, page.width - page.marginLeft - page.marginRight) +
                       CharacterFormat(tables, para.font);
                out += RtfEscape(WithoutClosingBreaks(para.text));
                paragraphOpen = true;
            } else {
                const auto& slice = std::get<PlacedTableSlice>(item);
                if (!writtenTables.insert(slice.table).second) {
                    breakBefore = false;
                    continue;
                }
                endParagraph();
                const LaidOutTable& table = doc.tables[static_cast<std::size_t>(slice.table)];
                std::vector<char> written = padding.written[static_cast<std::size_t>(slice.table)];
                written.resize(static_cast<std::size_t>(padding.lastRows[static_cast<std::size_t>(slice.table)]) + 1);
                if (std::find(written.begin(), written.end(), 1) == written.end())
                    continue; // no row with text before a break
                // A word processor takes rows that follow each other as one
                // table and keeps no break before a row: the break, and the
                // room above the table, stand before a paragraph of their
                // own, as high as that room (its own line one twip high), so
                // the table begins where the page shows it.
                if (breakBefore || room > 0) {
                    // Between a paragraph kept with what follows and the table
                    // it keeps with, the room keeps with the table too.
                    const char* words = breakBefore ? "\\pagebb" : roomKeeps ? "\\keepn" : "";
                    room = std::max(0, room - kSpacerLine);
                    const std::string above = roomAbove();
                    out += std::string("\\pard\\plain") + words + above + LineSpacing(kSpacerLine) + "\\fs2\\par\n";
                }
                WriteTable(out, table, slice.x - page.marginLeft, written, tables,
                           keeps.rows[static_cast<std::size_t>(slice.table)]);
                breakBefore = false;
            }
        }
    }
    if (paragraphOpen)
        out += "\\par\n";
    out += "}\n";
    return out;
}

bool RtfWriter::write(const LaidOutDocument& doc, const std::filesystem::path& path)
{
    error_.clear();
    if (const auto failure = WriteFileAtomically(path, toRtf(doc))) {
        error_ = "Cannot write " + path.string() + ": " + failure->description;
        return false;
    }
    return true;
}

} // namespace zorv
