// Where the pages break within the flow of a section: a heading goes on to
// the next page with the lines it heads, and a page the flow runs onto never
// holds only the last few lines of a block.
#include "platform/document/layout/layout_document.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>

namespace zorv {

namespace {

// A part of a page that moves as a whole: a line of a paragraph, a table
// with rules that lies whole on the page, or a block of rows (joined by row
// spans) of a table without rules.
struct Piece {
    std::size_t item = 0;
    int firstRow = 0;   // the first row of a piece of a table without rules, else 0
    int paragraph = -1; // the paragraph of a line
    int lines = 0;      // lines that print: an empty line prints none
    bool heading = false;
    // Part of a table with rules split over pages: it stays where it is.
    bool fixed = false;
};

bool IsHeading(const PlacedLine& line)
{
    return (line.font.bold || line.font.underline) && !IsBlankText(line.text);
}

std::vector<Piece> Pieces(const LaidOutDocument& doc, const LaidOutPage& page)
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        if (const auto* line = std::get_if<PlacedLine>(&page.items[i])) {
            const int lines = IsBlankText(line->text) ? 0 : 1;
            pieces.push_back({i, 0, line->paragraph, lines, IsHeading(*line), false});
            continue;
        }
        const auto& slice = std::get<PlacedTableSlice>(page.items[i]);
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice.table));
        if (table.border != TableBorder::None) {
            const bool whole = slice.firstRow == 1 && slice.lastRow == table.rows;
            pieces.push_back({i, 0, -1, slice.lastRow - slice.firstRow + 1, false, !whole});
            continue;
        }
        const std::vector<char> withText = table.rowsWithText();
        const std::vector<int> ends = table.blockEnds();
        for (int row = slice.firstRow; row <= slice.lastRow; row = ends[static_cast<std::size_t>(row)] + 1) {
            int lines = 0;
            for (int r = row; r <= std::min(ends[static_cast<std::size_t>(row)], slice.lastRow); ++r)
                lines += withText[static_cast<std::size_t>(r)];
            pieces.push_back({i, row, -1, lines, false, false});
        }
    }
    return pieces;
}

int LinesBesidesHeadings(const std::vector<Piece>& pieces, std::size_t from, std::size_t to)
{
    int lines = 0;
    for (std::size_t k = from; k < to; ++k)
        if (!pieces[k].heading)
            lines += pieces[k].lines;
    return lines;
}

bool Prints(const std::vector<Piece>& pieces, std::size_t from, std::size_t to)
{
    return std::any_of(pieces.begin() + static_cast<std::ptrdiff_t>(from),
                       pieces.begin() + static_cast<std::ptrdiff_t>(to),
                       [](const Piece& p) { return p.lines > 0; });
}

// Of pieces [0, end), the first that must go on with what follows `end`:
// the last heading with fewer than kLinesAfterHeading lines after it, with
// the headings stacked above it; `end` when none must.
std::size_t HeadingsAtFoot(const std::vector<Piece>& pieces, std::size_t end)
{
    std::size_t cut = end;
    int after = 0;
    for (std::size_t k = end; k-- > 0;) {
        const Piece& piece = pieces[k];
        if (piece.fixed)
            break;
        if (piece.heading) {
            cut = k;
            after = 0;
            continue;
        }
        after += piece.lines;
        if (after >= LayoutDocument::kLinesAfterHeading)
            break;
    }
    return cut;
}

// A cut inside a paragraph moves to its first line: a paragraph is never
// split by a break the page rules make.
std::size_t ParagraphStart(const std::vector<Piece>& pieces, std::size_t cut)
{
    while (cut > 0 && cut < pieces.size() && pieces[cut].paragraph >= 0 &&
           pieces[cut - 1].paragraph == pieces[cut].paragraph)
        --cut;
    return cut;
}

// Paragraphs of nothing but empty lines at a cut stay where they are.
std::size_t PastEmptyParagraphs(const std::vector<Piece>& pieces, std::size_t cut)
{
    std::size_t k = cut;
    while (k < pieces.size() && pieces[k].lines == 0) {
        const bool paragraphEnds = k + 1 == pieces.size() || pieces[k].paragraph < 0 ||
                                   pieces[k + 1].paragraph != pieces[k].paragraph;
        ++k;
        if (paragraphEnds)
            cut = k;
    }
    return cut;
}

int ItemTop(const PageItem& item)
{
    if (const auto* line = std::get_if<PlacedLine>(&item))
        return line->y;
    return std::get<PlacedTableSlice>(item).top();
}

int ItemBottom(const LaidOutDocument& doc, const PageItem& item)
{
    if (const auto* line = std::get_if<PlacedLine>(&item))
        return line->y + line->height;
    const auto& slice = std::get<PlacedTableSlice>(item);
    const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice.table));
    return slice.rowTops.back() + table.rowHeights[static_cast<std::size_t>(slice.lastRow - 1)];
}

int PieceTop(const LaidOutPage& page, const Piece& piece)
{
    const PageItem& item = page.items[piece.item];
    if (piece.firstRow == 0)
        return ItemTop(item);
    const auto& slice = std::get<PlacedTableSlice>(item);
    return slice.rowTops[static_cast<std::size_t>(piece.firstRow - slice.firstRow)];
}

void Shift(PageItem& item, int by)
{
    if (auto* line = std::get_if<PlacedLine>(&item)) {
        line->y += by;
        return;
    }
    for (int& top : std::get<PlacedTableSlice>(item).rowTops)
        top += by;
}

// The items of pieces [cut, end) taken off the page, a slice cut at the
// piece's first row where the cut falls inside it.
std::vector<PageItem> TakeItems(LaidOutPage& page, const std::vector<Piece>& pieces, std::size_t cut)
{
    std::vector<PageItem> taken;
    if (cut >= pieces.size())
        return taken;
    const Piece& first = pieces[cut];
    auto from = page.items.begin() + static_cast<std::ptrdiff_t>(first.item);
    if (first.firstRow > 0) {
        auto& slice = std::get<PlacedTableSlice>(*from);
        if (first.firstRow > slice.firstRow) {
            const auto kept = static_cast<std::ptrdiff_t>(first.firstRow - slice.firstRow);
            PlacedTableSlice tail = slice;
            tail.firstRow = first.firstRow;
            tail.rowTops.erase(tail.rowTops.begin(), tail.rowTops.begin() + kept);
            slice.lastRow = first.firstRow - 1;
            slice.rowTops.resize(static_cast<std::size_t>(kept));
            taken.emplace_back(std::move(tail));
            ++from;
        }
    }
    taken.insert(taken.end(), std::make_move_iterator(from), std::make_move_iterator(page.items.end()));
    page.items.erase(from, page.items.end());
    return taken;
}

bool SameFrame(const LaidOutPage& a, const LaidOutPage& b)
{
    return a.width == b.width && a.height == b.height && a.marginLeft == b.marginLeft &&
           a.marginRight == b.marginRight && a.marginTop == b.marginTop && a.marginBottom == b.marginBottom &&
           a.header == b.header && a.footer == b.footer && a.headerFont == b.headerFont;
}

} // namespace

int LayoutDocument::putOnTop(LaidOutPage& target, std::vector<PageItem> items) const
{
    int height = 0;
    if (!items.empty()) {
        const int top = ItemTop(items.front());
        int bottom = top;
        for (PageItem& item : items) {
            bottom = std::max(bottom, ItemBottom(doc_, item));
            Shift(item, target.marginTop - top);
        }
        height = bottom - top;
        for (PageItem& item : target.items)
            Shift(item, height);
        target.items.insert(target.items.begin(), std::make_move_iterator(items.begin()),
                            std::make_move_iterator(items.end()));
    }
    return height;
}

void LayoutDocument::keepCompanyOnFlowPage()
{
    if (doc_.pages.size() < 2 || !page().continuesFlow() || pageIsBlank())
        return;
    LaidOutPage& here = page();
    LaidOutPage& before = doc_.pages[doc_.pages.size() - 2];
    if (!SameFrame(here, before))
        return;
    const std::vector<Piece> ownPieces = Pieces(doc_, here);
    const int own = LinesBesidesHeadings(ownPieces, 0, ownPieces.size());
    if (own >= kLeastFlowLines)
        return;

    // The lines to bring over from the foot of the page before, with the
    // headings they leave behind.
    const std::vector<Piece> pieces = Pieces(doc_, before);
    std::size_t cut = pieces.size();
    int missing = kLeastFlowLines - own;
    while (cut > 0 && missing > 0) {
        --cut;
        if (pieces[cut].fixed)
            return;
        if (!pieces[cut].heading)
            missing -= pieces[cut].lines;
    }
    if (missing > 0)
        return;
    cut = PastEmptyParagraphs(pieces, ParagraphStart(pieces, HeadingsAtFoot(pieces, cut)));
    if (!Prints(pieces, 0, cut))
        return;
    if (before.continuesFlow() && LinesBesidesHeadings(pieces, 0, cut) < kLeastFlowLines)
        return; // that page would be left with too few lines itself
    if (cut >= pieces.size())
        return;
    const int height = ItemBottom(doc_, before.items.back()) - PieceTop(before, pieces[cut]);
    if (y_ + height > pageBottom())
        return;
    y_ += putOnTop(here, TakeItems(before, pieces, cut));
    here.start = PageStart::Block;
}

std::vector<PageItem> LayoutDocument::takeHeadingsAtFoot()
{
    const std::vector<Piece> pieces = Pieces(doc_, page());
    const std::size_t cut = ParagraphStart(pieces, HeadingsAtFoot(pieces, pieces.size()));
    if (cut >= pieces.size() || !Prints(pieces, 0, cut))
        return {};
    return TakeItems(page(), pieces, cut);
}

} // namespace zorv
