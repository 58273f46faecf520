// Where the pages break within the flow of a section: the blocks of the flow
// kept together over a break, a heading going on to the next page with the
// lines it heads, and the closing lines of a table kept with it.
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
    int block = -1; // the block of the flow it belongs to; none for a table with rules
    int table = -1; // the table with rules it shows
};

bool Prints(const Piece& piece)
{
    return piece.lines > 0 || piece.heading;
}

std::vector<Piece> Pieces(const LaidOutDocument& doc, const LaidOutPage& page)
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        if (const auto* line = std::get_if<PlacedLine>(&page.items[i])) {
            const bool blank = IsBlankText(line->text);
            const int block = doc.paragraphs.at(static_cast<std::size_t>(line->paragraph)).block;
            pieces.push_back({i, 0, line->paragraph, blank ? 0 : 1, !blank && IsHeadingFont(line->font),
                              false, block, -1});
            continue;
        }
        const auto& slice = std::get<PlacedTableSlice>(page.items[i]);
        const LaidOutTable& table = doc.tables.at(static_cast<std::size_t>(slice.table));
        if (table.border != TableBorder::None) {
            const bool whole = slice.firstRow == 1 && slice.lastRow == table.rows;
            pieces.push_back({i, 0, -1, slice.lastRow - slice.firstRow + 1, false, !whole, -1, slice.table});
            continue;
        }
        const std::vector<char> withText = table.rowsWithText();
        const std::vector<int> ends = table.blockEnds();
        for (int row = slice.firstRow; row <= slice.lastRow; row = ends[static_cast<std::size_t>(row)] + 1) {
            int lines = 0;
            for (int r = row; r <= std::min(ends[static_cast<std::size_t>(row)], slice.lastRow); ++r)
                lines += withText[static_cast<std::size_t>(r)];
            pieces.push_back({i, row, -1, lines, false, false, table.block, -1});
        }
    }
    return pieces;
}

bool Prints(const std::vector<Piece>& pieces, std::size_t from, std::size_t to)
{
    return std::any_of(pieces.begin() + static_cast<std::ptrdiff_t>(from),
                       pieces.begin() + static_cast<std::ptrdiff_t>(to),
                       [](const Piece& p) { return Prints(p); });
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
// split by a break the heading rule makes.
std::size_t ParagraphStart(const std::vector<Piece>& pieces, std::size_t cut)
{
    while (cut > 0 && cut < pieces.size() && pieces[cut].paragraph >= 0 &&
           pieces[cut - 1].paragraph == pieces[cut].paragraph)
        --cut;
    return cut;
}

// The first piece that prints of a block; `pieces.size()` when none does.
std::size_t FirstOfBlock(const std::vector<Piece>& pieces, int block)
{
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (pieces[k].block == block && Prints(pieces[k]))
            return k;
    return pieces.size();
}

// The lines of block `block` among `pieces`, its heading not counted.
int BlockLines(const std::vector<Piece>& pieces, int block)
{
    int lines = 0;
    for (const Piece& piece : pieces)
        if (piece.block == block && !piece.heading)
            lines += piece.lines;
    return lines;
}

// The lines of a block to keep before a break that falls after `natural` of
// its `total` lines: none (the block goes on whole) for a short block or
// one that would leave too few, else as many as carry enough after it.
// `movable`: something of the page before stands above the block.
int KeptBeforeBreak(int total, int natural, bool movable)
{
    if (natural >= total)
        return total;
    if (total <= LayoutDocument::kLongestKeptBlock || natural < LayoutDocument::kLeastLinesBeforeBreak)
        return movable ? 0 : natural;
    return std::min(natural, total - LayoutDocument::kLeastLinesAfterBreak);
}

// Where a break after `keep` lines of block `block` falls among `pieces`
// (those of the page before, `now` of them, then those of the page being
// written): after the piece that holds the last kept line and the empty
// lines that follow it on the page before; at the block's first piece that
// prints when none is kept.
std::size_t CutAfterLines(const std::vector<Piece>& pieces, std::size_t now, std::size_t first, int block,
                          int keep)
{
    if (keep == 0)
        return first;
    int lines = 0;
    for (std::size_t k = first; k < pieces.size(); ++k) {
        if (pieces[k].block != block || pieces[k].heading)
            continue;
        lines += pieces[k].lines;
        if (lines < keep)
            continue;
        ++k;
        while (k < now && !Prints(pieces[k]))
            ++k;
        return k;
    }
    return pieces.size();
}

// Where the table with rules `table` begins among `pieces`, with the block
// of headings that stands right above it, when it lies whole right above
// the piece `first`; `first` when it does not.
std::size_t TableStart(const std::vector<Piece>& pieces, const std::vector<FlowBlock>& blocks,
                       std::size_t first, int table)
{
    std::size_t k = first;
    while (k > 0 && !Prints(pieces[k - 1]))
        --k;
    if (k == 0 || pieces[k - 1].table != table || pieces[k - 1].fixed)
        return first;
    std::size_t start = k - 1;
    std::size_t above = start;
    while (above > 0 && !Prints(pieces[above - 1]))
        --above;
    if (above > 0 && pieces[above - 1].heading) {
        const int headings = pieces[above - 1].block;
        if (headings >= 0 && blocks[static_cast<std::size_t>(headings)].lines == 0)
            start = FirstOfBlock(pieces, headings);
    }
    return start;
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

// The bottom of what a page holds: its top margin when it holds nothing.
int Bottom(const LaidOutDocument& doc, const LaidOutPage& page)
{
    return page.items.empty() ? page.marginTop : ItemBottom(doc, page.items.back());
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

// Two slices of one table that follow each other, the second beginning at
// the row after the first's last, become one.
void JoinSlices(std::vector<PageItem>& items)
{
    for (std::size_t k = 1; k < items.size();) {
        auto* a = std::get_if<PlacedTableSlice>(&items[k - 1]);
        const auto* b = std::get_if<PlacedTableSlice>(&items[k]);
        if (a == nullptr || b == nullptr || a->table != b->table || a->lastRow + 1 != b->firstRow) {
            ++k;
            continue;
        }
        a->lastRow = b->lastRow;
        a->rowTops.insert(a->rowTops.end(), b->rowTops.begin(), b->rowTops.end());
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
    }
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

// The items of pieces [0, count) taken off the top of the page, a slice cut
// before the first row of piece `count` where that falls inside it.
std::vector<PageItem> TakeTop(LaidOutPage& page, const std::vector<Piece>& pieces, std::size_t count)
{
    std::vector<PageItem> taken;
    std::size_t end = count < pieces.size() ? pieces[count].item : page.items.size();
    std::optional<PlacedTableSlice> head;
    if (count < pieces.size() && pieces[count].firstRow > 0) {
        auto& slice = std::get<PlacedTableSlice>(page.items[end]);
        if (pieces[count].firstRow > slice.firstRow) {
            const auto rows = static_cast<std::ptrdiff_t>(pieces[count].firstRow - slice.firstRow);
            head = slice;
            head->lastRow = pieces[count].firstRow - 1;
            head->rowTops.resize(static_cast<std::size_t>(rows));
            slice.firstRow = pieces[count].firstRow;
            slice.rowTops.erase(slice.rowTops.begin(), slice.rowTops.begin() + rows);
        }
    }
    const auto to = page.items.begin() + static_cast<std::ptrdiff_t>(end);
    taken.insert(taken.end(), std::make_move_iterator(page.items.begin()), std::make_move_iterator(to));
    page.items.erase(page.items.begin(), to);
    if (head)
        taken.emplace_back(std::move(*head));
    return taken;
}

// Whether the first item of a page that prints is of block `block`, of the
// table with rules `table` or a heading (which may stand above that table).
bool BeginsWith(const LaidOutDocument& doc, const LaidOutPage& page, int block, int table)
{
    for (const PageItem& item : page.items) {
        if (const auto* line = std::get_if<PlacedLine>(&item)) {
            if (IsBlankText(line->text))
                continue;
            return IsHeadingFont(line->font) ||
                   doc.paragraphs[static_cast<std::size_t>(line->paragraph)].block == block;
        }
        const int index = std::get<PlacedTableSlice>(item).table;
        return index == table || doc.tables[static_cast<std::size_t>(index)].block == block;
    }
    return false;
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
        JoinSlices(target.items);
    }
    return height;
}

void LayoutDocument::putAtFoot(LaidOutPage& target, std::vector<PageItem> items) const
{
    if (items.empty())
        return;
    const int by = Bottom(doc_, target) - ItemTop(items.front());
    for (PageItem& item : items)
        Shift(item, by);
    target.items.insert(target.items.end(), std::make_move_iterator(items.begin()),
                        std::make_move_iterator(items.end()));
    JoinSlices(target.items);
}

int LayoutDocument::blockFor(bool heading)
{
    if (block_ < 0 || (heading && doc_.blocks[static_cast<std::size_t>(block_)].lines > 0)) {
        doc_.blocks.push_back(FlowBlock{0, lastRuledTable_});
        block_ = static_cast<int>(doc_.blocks.size()) - 1;
        blockBreak_.reset();
    }
    if (heading)
        doc_.blocks[static_cast<std::size_t>(block_)].closes = -1;
    lastRuledTable_ = -1;
    return block_;
}

void LayoutDocument::closeBlock(int afterTable)
{
    block_ = -1;
    lastRuledTable_ = afterTable;
    blockBreak_.reset();
}

void LayoutDocument::noteBlockBreak()
{
    blockBreak_.reset();
    if (block_ < 0 || doc_.pages.size() < 2)
        return;
    const std::vector<Piece> pieces = Pieces(doc_, doc_.pages[doc_.pages.size() - 2]);
    if (FirstOfBlock(pieces, block_) == pieces.size())
        return;
    blockBreak_ = BlockBreak{doc_.pages.size() - 1, BlockLines(pieces, block_)};
}

void LayoutDocument::keepBlockTogether()
{
    if (block_ < 0 || doc_.pages.size() < 2 || !page().continuesFlow())
        return;
    LaidOutPage& here = page();
    LaidOutPage& before = doc_.pages[doc_.pages.size() - 2];
    const FlowBlock& block = doc_.blocks[static_cast<std::size_t>(block_)];
    // Whether the break fell inside the block, after how many of its lines.
    const bool straddles = blockBreak_ && blockBreak_->page == doc_.pages.size() - 1;
    // Nothing to keep unless the break fell inside the block, or the block
    // closes a table and this page may begin with it or with the table.
    if (!straddles && (block.closes < 0 || !BeginsWith(doc_, here, block_, block.closes)))
        return;
    if (!SameFrame(here, before))
        return;

    // The pieces of the page before, then those of this page.
    const std::vector<Piece> foot = Pieces(doc_, before);
    const std::vector<Piece> top = Pieces(doc_, here);
    std::vector<Piece> pieces = foot;
    pieces.insert(pieces.end(), top.begin(), top.end());
    const std::size_t now = foot.size();
    const std::size_t first = FirstOfBlock(pieces, block_);
    if (first == pieces.size())
        return;

    // This page holds nothing that prints above the open block but the table
    // it closes, with the headings above the table, brought along before.
    const std::size_t tableStart =
        block.closes >= 0 ? TableStart(pieces, doc_.blocks, first, block.closes) : first;
    if (Prints(pieces, now, std::max(now, tableStart)))
        return;
    const bool closing = block.closes >= 0 && block.lines <= kLongestKeptBlock;

    // Lines are counted from the page before on: a block that began on an
    // earlier page still carries enough onto this one.
    const int natural = straddles ? blockBreak_->linesBefore : 0;
    const int keep =
        straddles ? KeptBeforeBreak(BlockLines(pieces, block_), natural, Prints(pieces, 0, std::min(first, now)))
                  : 0;
    std::vector<std::size_t> cuts;
    if (keep == 0 && closing && tableStart != first)
        cuts.push_back(tableStart); // the closing lines go on with their table
    cuts.push_back(CutAfterLines(pieces, now, first, block_, keep));

    for (const std::size_t cut : cuts) {
        // Where only empty lines lie between, the break stands; something
        // that prints stays on either page.
        if (cut == now || !Prints(pieces, std::min(cut, now), std::max(cut, now)))
            return;
        if (!Prints(pieces, 0, cut) || !Prints(pieces, cut, pieces.size()))
            continue;
        if (cut < now) {
            // Over to this page.
            const int height = Bottom(doc_, before) - PieceTop(before, pieces[cut]);
            if (y_ + height > pageBottom())
                continue;
            y_ += putOnTop(here, TakeItems(before, foot, cut));
        } else {
            // Back to the page before, where they stood.
            const int height = PieceTop(here, top[cut - now]) - here.marginTop;
            if (Bottom(doc_, before) + height > before.height - before.marginBottom)
                continue;
            std::vector<PageItem> back = TakeTop(here, top, cut - now);
            for (PageItem& item : here.items)
                Shift(item, -height);
            y_ -= height;
            putAtFoot(before, std::move(back));
        }
        return;
    }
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
