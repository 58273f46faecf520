// Where the pages break within the flow of a section: the blocks of the flow
// kept together over a break, a heading going on to the next page with the
// lines it heads, and the closing lines of a table kept with it.
#include "platform/document/layout/layout_document.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>

namespace zorv {

// A part of a page that moves as a whole: a line of a paragraph, a block of
// rows (joined by row spans) of a table without rules or of the slice of a
// table with rules that ends the table (its last rows may go on with its
// closing lines), or another slice of a table with rules.
struct PagePiece {
    std::size_t item = 0;
    int firstRow = 0;   // the first row of a piece that is a block of rows, else 0
    int paragraph = -1; // the paragraph of a line
    int lines = 0;      // lines that print: an empty line prints none
    bool heading = false;
    // A slice of a table with rules that does not end the table: it stays
    // where it is.
    bool fixed = false;
    int block = -1; // the block of the flow it belongs to; none for a table with rules
    int table = -1; // the table with rules it shows
};

namespace {

bool Prints(const PagePiece& piece)
{
    return piece.lines > 0 || piece.heading;
}

std::vector<PagePiece> Pieces(const LaidOutDocument& doc, const LaidOutPage& page,
                              const std::vector<TableRowBlocks>& tableRows)
{
    std::vector<PagePiece> pieces;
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
        const bool ruled = table.border != TableBorder::None;
        if (ruled && slice.lastRow != table.rows) {
            pieces.push_back({i, 0, -1, slice.lastRow - slice.firstRow + 1, false, true, -1, slice.table});
            continue;
        }
        const std::vector<char>& withText = tableRows[static_cast<std::size_t>(slice.table)].withText;
        const std::vector<int>& ends = tableRows[static_cast<std::size_t>(slice.table)].blockEnds;
        for (int row = slice.firstRow; row <= slice.lastRow; row = ends[static_cast<std::size_t>(row)] + 1) {
            const int last = std::min(ends[static_cast<std::size_t>(row)], slice.lastRow);
            if (ruled) {
                pieces.push_back({i, row, -1, last - row + 1, false, false, -1, slice.table});
                continue;
            }
            int lines = 0;
            for (int r = row; r <= last; ++r)
                lines += withText[static_cast<std::size_t>(r)];
            pieces.push_back({i, row, -1, lines, false, false, table.block, -1});
        }
    }
    return pieces;
}

bool Prints(const std::vector<PagePiece>& pieces, std::size_t from, std::size_t to)
{
    return std::any_of(pieces.begin() + static_cast<std::ptrdiff_t>(from),
                       pieces.begin() + static_cast<std::ptrdiff_t>(to),
                       [](const PagePiece& p) { return Prints(p); });
}

// Of pieces [from, end), the first that must go on with what follows
// `end`: the last heading with fewer than `least` (kLinesAfterHeading) lines
// after it, with the headings stacked above it; `end` when none must.
std::size_t HeadingsAtFoot(const std::vector<PagePiece>& pieces, std::size_t end, std::size_t from = 0,
                           int least = LayoutDocument::kLinesAfterHeading)
{
    std::size_t cut = end;
    int after = 0;
    for (std::size_t k = end; k-- > from;) {
        const PagePiece& piece = pieces[k];
        if (piece.fixed)
            break;
        if (piece.heading) {
            cut = k;
            after = 0;
            continue;
        }
        after += piece.lines;
        if (after >= least)
            break;
    }
    return cut;
}

// A cut inside a paragraph moves to its first line: a paragraph is never
// split by a break the heading rule makes.
std::size_t ParagraphStart(const std::vector<PagePiece>& pieces, std::size_t cut)
{
    while (cut > 0 && cut < pieces.size() && pieces[cut].paragraph >= 0 &&
           pieces[cut - 1].paragraph == pieces[cut].paragraph)
        --cut;
    return cut;
}

// Of a page's pieces, the first of the headings at its foot that go on with
// what follows them to a new page (HeadingsAtFoot, from the first line of
// its paragraph); `pieces.size()` when none must.
std::size_t HeadingsGoingOn(const std::vector<PagePiece>& pieces)
{
    return ParagraphStart(pieces, HeadingsAtFoot(pieces, pieces.size()));
}

// Of pieces [0, end), the first of the headings right above `end` that go
// on with what follows them (HeadingsAtFoot, from the first line of its
// paragraph), so that something that prints stays above them: where the
// headings with fewer than kLinesAfterHeading lines after them are all that
// prints above `end`, those with no line after them (the others keep the
// line after them); `end` when none can.
std::size_t HeadingsLeavingCompany(const std::vector<PagePiece>& pieces, std::size_t end)
{
    for (const int least : {LayoutDocument::kLinesAfterHeading, 1}) {
        const std::size_t headings = HeadingsAtFoot(pieces, end, 0, least);
        if (headings == end)
            return end;
        if (const std::size_t cut = ParagraphStart(pieces, headings); Prints(pieces, 0, cut))
            return cut;
    }
    return end;
}

// The first piece that prints of a block; `pieces.size()` when none does.
std::size_t FirstOfBlock(const std::vector<PagePiece>& pieces, int block)
{
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (pieces[k].block == block && Prints(pieces[k]))
            return k;
    return pieces.size();
}

// The lines of block `block` among `pieces`, its heading not counted.
int BlockLines(const std::vector<PagePiece>& pieces, int block)
{
    int lines = 0;
    for (const PagePiece& piece : pieces)
        if (piece.block == block && !piece.heading)
            lines += piece.lines;
    return lines;
}

// The lines of block `block` among `pieces` in order, each named by what
// moves as one with it: its paragraph (by number), or its block of rows (by
// -2 - its piece); then the lines still to come, of their paragraph or each
// a row of its own.
std::vector<int> LineUnits(const std::vector<PagePiece>& pieces, int block, LinesToCome pending)
{
    std::vector<int> units;
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (pieces[k].block == block && !pieces[k].heading)
            units.insert(units.end(), static_cast<std::size_t>(pieces[k].lines),
                         pieces[k].paragraph >= 0 ? pieces[k].paragraph : -2 - static_cast<int>(k));
    for (int n = 0; n < pending.lines; ++n)
        units.push_back(pending.paragraph >= 0 ? pending.paragraph
                                               : -2 - static_cast<int>(pieces.size()) - n);
    return units;
}

// Whether a break after `keep` of the lines `units` leaves a paragraph
// whole, or one longer than kLongestKeptBlock lines with
// kLeastLinesBeforeBreak of its lines before the break and
// kLeastLinesAfterBreak after it.
bool MayBreakAfter(const std::vector<int>& units, std::size_t keep)
{
    const int unit = units[keep - 1];
    if (units[keep] != unit)
        return true;
    const auto cut = units.begin() + static_cast<std::ptrdiff_t>(keep);
    const auto before = std::count(units.begin(), cut, unit);
    const auto after = std::count(cut, units.end(), unit);
    return before + after > LayoutDocument::kLongestKeptBlock && before >= LayoutDocument::kLeastLinesBeforeBreak &&
           after >= LayoutDocument::kLeastLinesAfterBreak;
}

// The most lines, up to `natural` (fewer than all of `units`), before a
// break that splits no paragraph, or a longer one only as MayBreakAfter
// allows; `natural` where every break would split one.
int WholeParagraphsBefore(const std::vector<int>& units, int natural)
{
    for (int keep = natural; keep > 0; --keep)
        if (MayBreakAfter(units, static_cast<std::size_t>(keep)))
            return keep;
    return natural;
}

// The lines of a block to keep before a break that falls after `natural` of
// its lines `units` (LineUnits): none (the block goes on whole) for a short
// block or one that would leave too few, else the most, up to `natural`,
// that leave kLeastLinesBeforeBreak before the break, carry
// kLeastLinesAfterBreak after it and split no paragraph (MayBreakAfter).
// `blockLines`: all the block's lines, those on pages above `units` too (a
// block longer than kLongestKeptBlock is long wherever it breaks).
// `movable`: something of the page before stands above the block; where
// nothing does, the block cannot go on whole, and the break falls between
// its paragraphs (WholeParagraphsBefore).
int KeptBeforeBreak(const std::vector<int>& units, int natural, int blockLines, bool movable)
{
    const int total = static_cast<int>(units.size());
    if (natural >= total)
        return total;
    if (std::max(total, blockLines) > LayoutDocument::kLongestKeptBlock)
        for (int keep = std::min(natural, total - LayoutDocument::kLeastLinesAfterBreak);
             keep >= LayoutDocument::kLeastLinesBeforeBreak; --keep)
            if (MayBreakAfter(units, static_cast<std::size_t>(keep)))
                return keep;
    return movable ? 0 : WholeParagraphsBefore(units, natural);
}

// Where a break after `keep` lines of block `block` falls among `pieces`
// (those of the page before, `now` of them, then those of the page being
// written): after the piece that holds the last kept line and the empty
// lines that follow it on the page before; at the block's first piece that
// prints when none is kept.
std::size_t CutAfterLines(const std::vector<PagePiece>& pieces, std::size_t now, std::size_t first, int block,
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

// Where the table with rules `table` may begin to go on with its closing
// lines, when it ends right above the piece `first` (among `pieces`: those
// of the page before, `now` of them, then those of the page being
// written): `whole`, a table kept whole with the headings right above it
// that go on with it (HeadingsAtFoot); `split`, its last kLeastLinesAfterBreak blocks of
// rows where the rows before them keep kLeastLinesBeforeBreak blocks below
// the heading rows, or one where the slice went on to its page under the
// heading rows shown again (once they went on: with the heading rows shown
// again above them). `first` where the table cannot go on so.
struct TableCuts {
    std::size_t whole;
    std::size_t split;
};

TableCuts TableStart(const LaidOutDocument& doc, const std::vector<PagePiece>& pieces, std::size_t now,
                     std::size_t first, int table)
{
    const TableCuts none{first, first};
    std::size_t k = first;
    while (k > 0 && !Prints(pieces[k - 1]))
        --k;
    if (k == 0 || pieces[k - 1].table != table || pieces[k - 1].fixed)
        return none;
    const LaidOutTable& laidOut = doc.tables[static_cast<std::size_t>(table)];
    // The blocks of rows of the slice that ends the table.
    std::size_t begin = k - 1;
    while (begin > 0 && begin != now && pieces[begin - 1].table == table && !pieces[begin - 1].fixed)
        --begin;
    if (pieces[begin].firstRow == 1) {
        // The table lies whole here: with the headings that go on with it.
        TableCuts cuts{ParagraphStart(pieces, HeadingsAtFoot(pieces, begin, begin < now ? 0 : now)), first};
        const auto body = std::count_if(pieces.begin() + static_cast<std::ptrdiff_t>(begin),
                                        pieces.begin() + static_cast<std::ptrdiff_t>(k),
                                        [&](const PagePiece& p) { return p.firstRow > laidOut.headingRows; });
        if (body >= LayoutDocument::kLeastLinesBeforeBreak + LayoutDocument::kLeastLinesAfterBreak)
            cuts.split = k - LayoutDocument::kLeastLinesAfterBreak;
        return cuts;
    }
    if (begin >= now) {
        // Gone on already, under the heading rows shown again.
        while (begin > now && pieces[begin - 1].table == table)
            --begin;
        return {begin, begin};
    }
    // It went on to this page: the page keeps one block of rows.
    if (k - begin < static_cast<std::size_t>(1 + LayoutDocument::kLeastLinesAfterBreak))
        return none;
    return {k - LayoutDocument::kLeastLinesAfterBreak, k - LayoutDocument::kLeastLinesAfterBreak};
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

int PieceTop(const LaidOutPage& page, const PagePiece& piece)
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

// The room a page has left below what it holds.
int RoomLeft(const LaidOutDocument& doc, const LaidOutPage& page)
{
    return page.height - page.marginBottom - Bottom(doc, page);
}

// The bottom of piece `k` of a page: the top of the piece after it, or the
// bottom of what the page holds.
int PieceBottom(const LaidOutDocument& doc, const LaidOutPage& page, const std::vector<PagePiece>& pieces,
                std::size_t k)
{
    return k + 1 < pieces.size() ? PieceTop(page, pieces[k + 1]) : Bottom(doc, page);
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
std::vector<PageItem> TakeItems(LaidOutPage& page, const std::vector<PagePiece>& pieces, std::size_t cut)
{
    std::vector<PageItem> taken;
    if (cut >= pieces.size())
        return taken;
    const PagePiece& first = pieces[cut];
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
std::vector<PageItem> TakeTop(LaidOutPage& page, const std::vector<PagePiece>& pieces, std::size_t count)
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

// The heading rows 1 to `rows` of a table placed right above `below`, a
// slice of its rows.
PlacedTableSlice HeadingRowsAbove(const LaidOutTable& table, const PlacedTableSlice& below, int rows)
{
    PlacedTableSlice headings;
    headings.table = below.table;
    headings.x = below.x;
    headings.firstRow = 1;
    headings.lastRow = rows;
    auto y = static_cast<int>(below.top() - table.rowsHeight(1, rows));
    for (int r = 1; r <= rows; ++r) {
        headings.rowTops.push_back(y);
        y += table.rowHeights[static_cast<std::size_t>(r - 1)];
    }
    return headings;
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
        carried_ = {};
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
    carried_ = {};
}

void LayoutDocument::noteBlockBreak()
{
    blockBreak_.reset();
    if (block_ < 0 || doc_.pages.size() < 2)
        return;
    const std::vector<PagePiece> pieces = Pieces(doc_, doc_.pages[doc_.pages.size() - 2], tableRows_);
    if (FirstOfBlock(pieces, block_) == pieces.size())
        return;
    blockBreak_ = BlockBreak{doc_.pages.size() - 1, BlockLines(pieces, block_)};
}

void LayoutDocument::keepBlockTogether(LinesToCome pending)
{
    if (block_ < 0 || doc_.pages.size() < 2 || !page().continuesFlow())
        return;
    LaidOutPage& here = page();
    LaidOutPage& before = doc_.pages[doc_.pages.size() - 2];
    const FlowBlock& block = doc_.blocks[static_cast<std::size_t>(block_)];
    // Lines that are no longer a table's closing lines leave its last rows
    // where they went on for them: the table is whole again.
    if (block.closes >= 0 && block.lines > kLongestKeptBlock && carried_.table == block.closes &&
        (carried_.split ? rejoinCarriedRows() : returnCarriedTable(pending))) {
        keepBlockTogether(pending);
        return;
    }
    // A block that went on whole to the page before and has grown past
    // kLongestKeptBlock lines since, this page holding nothing but more of
    // its lines: its break is looked at again there.
    if (block.lines > kLongestKeptBlock && takeBackWholeBlock(pending))
        return;
    // Whether the break fell inside the block, after how many of its lines.
    const bool straddles = blockBreak_ && blockBreak_->page == doc_.pages.size() - 1;
    // Nothing to keep unless the break fell inside the block, or the block
    // closes a table and this page may begin with it or with the table.
    if (!straddles && (block.closes < 0 || !BeginsWith(doc_, here, block_, block.closes)))
        return;
    if (!SameFrame(here, before))
        return;

    // The pieces of the page before, then those of this page.
    const std::vector<PagePiece> foot = Pieces(doc_, before, tableRows_);
    const std::vector<PagePiece> top = Pieces(doc_, here, tableRows_);
    std::vector<PagePiece> pieces = foot;
    pieces.insert(pieces.end(), top.begin(), top.end());
    const std::size_t now = foot.size();
    const std::size_t first = FirstOfBlock(pieces, block_);
    if (first == pieces.size())
        return;

    // This page holds nothing that prints above the open block but the
    // headings that went on with it, or the table it closes with the
    // headings above the table, brought along before.
    const std::size_t company = first >= now ? ParagraphStart(pieces, HeadingsAtFoot(pieces, first, now)) : first;
    const TableCuts table =
        block.closes >= 0 ? TableStart(doc_, pieces, now, first, block.closes) : TableCuts{first, first};
    if (Prints(pieces, now, std::max(now, std::min({company, table.whole, table.split}))))
        return;
    const bool closing = block.closes >= 0 && block.lines <= kLongestKeptBlock;

    // Lines are counted from the page before on: a block that began on an
    // earlier page still carries enough onto this one. It is long by all
    // its lines, those above too: a second break carries three of them on
    // as the first did.
    const std::vector<int> units = straddles ? LineUnits(pieces, block_, pending) : std::vector<int>{};
    const int keep =
        straddles ? KeptBeforeBreak(units, blockBreak_->linesBefore, block.lines,
                                    Prints(pieces, 0, std::min(first, now)))
                  : 0;
    // The closing lines go on with their table: with the whole of it where
    // it goes there and what is still to come of them fits below them, else
    // with its last rows (a table that went on whole goes back for it).
    std::vector<std::size_t> cuts;
    if (keep == 0 && closing) {
        if (table.whole != first && (table.whole < now || y_ + pending.height <= pageBottom()))
            cuts.push_back(table.whole);
        if (table.split != first && table.split != table.whole &&
            (table.split < now || (carried_.table == block.closes && !carried_.split)))
            cuts.push_back(table.split);
        // A table that went on whole with them, too short to carry its last
        // rows to them, where what is still to come of them (the empty rows
        // after their last line too, as when it went on) no longer fits
        // below it: it goes back, and they go on alone.
        if (carried_.table == block.closes && !carried_.split && table.whole >= now && table.split == first &&
            y_ + pending.height > pageBottom())
            cuts.push_back(first);
    }
    // Closing lines going on whole bring nothing back: the last rows of
    // their table above them on this page stay with them.
    if (keep > 0)
        cuts.push_back(CutAfterLines(pieces, now, first, block_, keep));
    else if (!closing || company <= now)
        cuts.push_back(company);
    // A block that does not fit on the next page whole still keeps its
    // paragraphs whole: the break goes back to the last paragraph that ends
    // on the page before.
    if (keep == 0 && straddles && first < now && blockBreak_->linesBefore < static_cast<int>(units.size()))
        if (const int whole = WholeParagraphsBefore(units, blockBreak_->linesBefore);
            whole > 0 && MayBreakAfter(units, static_cast<std::size_t>(whole)))
            if (const std::size_t cut = CutAfterLines(pieces, now, first, block_, whole); cut < now)
                cuts.push_back(cut);

    for (const std::size_t cut : cuts) {
        // Where only empty lines lie between, the break stands; something
        // that prints stays on either page.
        if (cut == now || !Prints(pieces, std::min(cut, now), std::max(cut, now)))
            return;
        if (!Prints(pieces, 0, cut) || !Prints(pieces, cut, pieces.size()))
            continue;
        const PagePiece& at = pieces[cut];
        const Carry carry = at.table >= 0 && at.firstRow > 1 ? Carry::TableRows
                            : cut == table.whole && cut != first ? Carry::WholeTable
                                                                 : Carry::Lines;
        // A table going on takes with it what is still to come of its
        // closing lines: they must fit below it.
        const int toCome = carry == Carry::WholeTable  ? pending.height
                           : carry == Carry::TableRows ? pending.printed
                                                       : 0;
        if (cut < now ? carryOver(pieces, now, cut, carry, toCome) : carryBack(pieces, now, cut, carry))
            return;
    }
}

bool LayoutDocument::carryOver(const std::vector<PagePiece>& pieces, std::size_t now, std::size_t cut, Carry carry,
                               int toCome)
{
    LaidOutPage& here = page();
    LaidOutPage& before = doc_.pages[doc_.pages.size() - 2];
    // Lines going on take the headings at the foot above them that would be
    // left with too few lines after them.
    if (carry == Carry::Lines)
        cut = HeadingsLeavingCompany(pieces, cut);
    const PagePiece& from = pieces[cut];
    const int closes = doc_.blocks[static_cast<std::size_t>(block_)].closes;
    // The last rows of a table go on under the heading rows it shows again.
    LaidOutTable* table = carry == Carry::TableRows ? &doc_.tables[static_cast<std::size_t>(closes)] : nullptr;
    const int repeated = table != nullptr ? table->repeatedRows(pageBottom() - marginTop_) : 0;
    const auto headingRows = static_cast<int>(table != nullptr ? table->rowsHeight(1, repeated) : 0);
    const int height = Bottom(doc_, before) - PieceTop(before, from) + headingRows;
    if (y_ + height + toCome > pageBottom())
        return false;
    const std::vector<PagePiece> foot(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(now));
    std::vector<PageItem> items = TakeItems(before, foot, cut);
    if (repeated > 0)
        items.insert(items.begin(),
                     PageItem(HeadingRowsAbove(*table, std::get<PlacedTableSlice>(items.front()), repeated)));
    if (table != nullptr)
        table->keptWhole = false;
    if (carry != Carry::Lines)
        carried_ = {closes, carry == Carry::TableRows};
    y_ += putOnTop(here, std::move(items));
    return true;
}

bool LayoutDocument::rejoinCarriedRows()
{
    // Rows on this page go back with the lines of the block as its break is
    // looked at again (carryBack); those on the page before stand there
    // under the heading rows shown again and nothing else, the rest of the
    // table ending the page before it.
    if (doc_.pages.size() < 3)
        return false;
    LaidOutTable& table = doc_.tables[static_cast<std::size_t>(carried_.table)];
    const std::size_t p = doc_.pages.size() - 2;
    LaidOutPage& page = doc_.pages[p];
    LaidOutPage& above = doc_.pages[p - 1];
    const auto tail = std::find_if(page.items.begin(), page.items.end(), [&](const PageItem& item) {
        const auto* slice = std::get_if<PlacedTableSlice>(&item);
        return slice != nullptr && slice->table == carried_.table && slice->firstRow > 1 &&
               slice->lastRow == table.rows;
    });
    if (tail == page.items.end() || above.items.empty() || !SameFrame(page, above))
        return false;
    const bool shownAgainOnly = std::all_of(page.items.begin(), tail, [&](const PageItem& item) {
        const auto* slice = std::get_if<PlacedTableSlice>(&item);
        return slice != nullptr && slice->table == carried_.table && slice->firstRow == 1;
    });
    const auto* rest = std::get_if<PlacedTableSlice>(&above.items.back());
    const auto& rows = std::get<PlacedTableSlice>(*tail);
    const int aboveBottom = above.height - above.marginBottom;
    const int rowsBottom = Bottom(doc_, above) + ItemBottom(doc_, *tail) - rows.top();
    if (!shownAgainOnly || rest == nullptr || rest->table != carried_.table || rest->lastRow + 1 != rows.firstRow ||
        rowsBottom > aboveBottom)
        return false;
    // What stays on the page under them; where none of it prints, it goes
    // under the table (or above this page's first line, where the table
    // leaves no room for it), and its page goes.
    const int height = ItemBottom(doc_, *tail) - page.marginTop;
    const auto after = static_cast<std::size_t>(tail - page.items.begin());
    const std::vector<PagePiece> pieces = Pieces(doc_, page, tableRows_);
    const bool prints = std::any_of(pieces.begin(), pieces.end(),
                                    [after](const PagePiece& piece) { return piece.item > after && Prints(piece); });
    const int left = after + 1 < page.items.size() ? Bottom(doc_, page) - ItemTop(page.items[after + 1]) : 0;
    const bool leftBelowRows = rowsBottom + left <= aboveBottom;
    if (!prints && !leftBelowRows && y_ + left > pageBottom())
        return false;
    PageItem back = std::move(*tail);
    page.items.erase(page.items.begin(), tail + 1);
    for (PageItem& item : page.items)
        Shift(item, -height);
    putAtFoot(above, {std::move(back)});
    table.keptWhole = true;
    carried_ = {};
    if (!prints) {
        std::vector<PageItem> leftOver = std::move(page.items);
        doc_.pages.erase(doc_.pages.begin() + static_cast<std::ptrdiff_t>(p));
        if (leftBelowRows)
            putAtFoot(doc_.pages[p - 1], std::move(leftOver));
        else
            y_ += putOnTop(this->page(), std::move(leftOver));
    }
    followOnPageBefore(doc_.pages.size() - 1);
    breakAfterLinesFittingAbove();
    return true;
}

bool LayoutDocument::returnCarriedTable(LinesToCome pending)
{
    const auto tableOn = [this](LaidOutPage& page) {
        return std::find_if(page.items.begin(), page.items.end(), [this](const PageItem& item) {
            const auto* slice = std::get_if<PlacedTableSlice>(&item);
            return slice != nullptr && slice->table == carried_.table;
        });
    };
    // The table stands on this page or, where the block ran on from it, on
    // the page before: it goes to the foot of the page above that.
    const bool ranOn = tableOn(page()) == page().items.end();
    if (doc_.pages.size() < (ranOn ? 3U : 2U))
        return false;
    const std::size_t p = doc_.pages.size() - (ranOn ? 2 : 1);
    LaidOutPage& here = doc_.pages[p];
    LaidOutPage& before = doc_.pages[p - 1];
    // The table whole on its page, nothing above it but the headings that
    // went on with it and empty lines.
    const auto whole = tableOn(here);
    if (whole == here.items.end() || !SameFrame(here, before))
        return false;
    const auto& slice = std::get<PlacedTableSlice>(*whole);
    if (slice.firstRow != 1 || slice.lastRow != doc_.tables[static_cast<std::size_t>(carried_.table)].rows ||
        !std::all_of(here.items.begin(), whole, [](const PageItem& item) {
            const auto* line = std::get_if<PlacedLine>(&item);
            return line != nullptr && (IsBlankText(line->text) || IsHeadingFont(line->font));
        }))
        return false;
    const int height = ItemBottom(doc_, *whole) - here.marginTop;
    if (height > RoomLeft(doc_, before))
        return false;
    std::vector<PageItem> back(std::make_move_iterator(here.items.begin()), std::make_move_iterator(whole + 1));
    here.items.erase(here.items.begin(), whole + 1);
    for (PageItem& item : here.items)
        Shift(item, -height);
    if (!ranOn)
        y_ -= height;
    putAtFoot(before, std::move(back));
    carried_ = {};
    // The block's lines now begin the page the table left: their break with
    // the page above is looked at again, and where it stays, what the page
    // after holds follows them where it fits.
    if (!ranOn) {
        breakAfterLinesFittingAbove();
        return true;
    }
    if (!takeBackWholeBlock(pending))
        followOnPageBefore(doc_.pages.size() - 1);
    return true;
}

void LayoutDocument::breakAfterLinesFittingAbove()
{
    // The page before this one has room again: the break inside the block
    // falls after the lines of this page that now fit there too.
    noteBlockBreak();
    const LaidOutPage& before = doc_.pages[doc_.pages.size() - 2];
    const int room = RoomLeft(doc_, before);
    const std::vector<PagePiece> top = Pieces(doc_, this->page(), tableRows_);
    int natural = blockBreak_ ? blockBreak_->linesBefore : 0;
    for (std::size_t k = 0; k < top.size(); ++k) {
        const int bottom = PieceBottom(doc_, this->page(), top, k);
        if (top[k].block != block_ || top[k].heading || bottom - this->page().marginTop > room)
            break;
        natural += top[k].lines;
    }
    if (natural > 0)
        blockBreak_ = BlockBreak{doc_.pages.size() - 1, natural};
}

void LayoutDocument::followOnPageBefore(std::size_t p)
{
    if (p == 0 || p >= doc_.pages.size())
        return;
    LaidOutPage& here = doc_.pages[p];
    LaidOutPage& before = doc_.pages[p - 1];
    const bool writing = p + 1 == doc_.pages.size();
    const int height = (writing ? y_ : Bottom(doc_, here)) - here.marginTop;
    if (here.start != PageStart::Overflow || !SameFrame(here, before) ||
        height > RoomLeft(doc_, before))
        return;
    if (writing)
        y_ = Bottom(doc_, before) + height;
    putAtFoot(before, std::move(here.items));
    doc_.pages.erase(doc_.pages.begin() + static_cast<std::ptrdiff_t>(p));
    // A break inside the open block below the page that went stays where
    // it was; one above it is gone with it.
    if (blockBreak_ && blockBreak_->page > p)
        --blockBreak_->page;
    else if (blockBreak_ && blockBreak_->page == p)
        blockBreak_.reset();
}

bool LayoutDocument::takeBackWholeBlock(LinesToCome pending)
{
    if (doc_.pages.size() < 3)
        return false;
    const LaidOutPage& here = page();
    const LaidOutPage& before = doc_.pages[doc_.pages.size() - 2];
    const LaidOutPage& above = doc_.pages[doc_.pages.size() - 3];
    // Only a break the flow ran over: a fresh page the report started for a
    // block is its own.
    if (!here.continuesFlow() || before.start != PageStart::Overflow || !SameFrame(here, before) ||
        !SameFrame(before, above))
        return false;
    const std::vector<PagePiece> rest = Pieces(doc_, here, tableRows_);
    const std::vector<PagePiece> whole = Pieces(doc_, before, tableRows_);
    if (std::any_of(rest.begin(), rest.end(),
                    [this](const PagePiece& p) { return p.block != block_ || p.heading; }))
        return false;
    // The block begins the page before, nothing of it above that, and
    // nothing above it there but the headings that went on with it (with
    // the lines under them, fewer than kLinesAfterHeading).
    const std::size_t first = FirstOfBlock(whole, block_);
    const std::vector<PagePiece> higher = Pieces(doc_, above, tableRows_);
    if (first == whole.size() || Prints(whole, 0, ParagraphStart(whole, HeadingsAtFoot(whole, first))) ||
        FirstOfBlock(higher, block_) != higher.size())
        return false;
    // Its lines that fit on the page above it.
    const int room = RoomLeft(doc_, above);
    int natural = 0;
    for (std::size_t k = first; k < whole.size(); ++k) {
        const int bottom = PieceBottom(doc_, before, whole, k);
        if (bottom - before.marginTop > room)
            break;
        if (!whole[k].heading)
            natural += whole[k].lines;
    }
    if (natural < kLeastLinesBeforeBreak)
        return false;
    // The page before as the page being written, its break with the page
    // above looked at again with what this page holds and what is to come.
    LaidOutPage kept = std::move(doc_.pages.back());
    doc_.pages.pop_back();
    const int y = y_;
    const std::optional<BlockBreak> lastBreak = blockBreak_;
    y_ = Bottom(doc_, page());
    const int bottom = y_;
    // The lines of this page are still to come there, each moving on its
    // own unless they and those to come are one paragraph.
    LinesToCome toCome = pending;
    for (const PagePiece& piece : rest) {
        if (piece.lines == 0)
            continue;
        if (piece.paragraph < 0 || piece.paragraph != pending.paragraph)
            toCome.paragraph = -1;
        toCome.lines += piece.lines;
    }
    blockBreak_ = BlockBreak{doc_.pages.size() - 1, natural};
    keepBlockTogether(toCome);
    if (y_ == bottom) {
        doc_.pages.push_back(std::move(kept));
        y_ = y;
        blockBreak_ = lastBreak;
        return false;
    }
    // What began this page follows on the page before where it fits.
    if (y_ + Bottom(doc_, kept) - kept.marginTop <= pageBottom()) {
        putAtFoot(page(), std::move(kept.items));
        y_ = Bottom(doc_, page());
    } else {
        pushPage(kept.start, std::move(kept.items));
    }
    noteBlockBreak();
    return true;
}

bool LayoutDocument::carryBack(const std::vector<PagePiece>& pieces, std::size_t now, std::size_t cut, Carry carry)
{
    LaidOutPage& here = page();
    LaidOutPage& before = doc_.pages[doc_.pages.size() - 2];
    const std::vector<PagePiece> top(pieces.begin() + static_cast<std::ptrdiff_t>(now), pieces.end());
    // A table with rules split over pages only where it went on with its
    // closing lines with its last rows, which it takes back whole without
    // the heading rows shown again.
    const auto moves = pieces.begin() + static_cast<std::ptrdiff_t>(now);
    auto takes = [&](int table) {
        return std::any_of(moves, pieces.begin() + static_cast<std::ptrdiff_t>(cut),
                           [table](const PagePiece& p) { return p.table == table; });
    };
    const bool rejoins = carried_.split && takes(carried_.table);
    if (std::any_of(moves, pieces.begin() + static_cast<std::ptrdiff_t>(cut), [&](const PagePiece& p) {
            return p.table >= 0 && !(rejoins && p.table == carried_.table) &&
                   !doc_.tables[static_cast<std::size_t>(p.table)].keptWhole;
        }))
        return false;
    const auto* shown = std::get_if<PlacedTableSlice>(&here.items.front());
    const bool dropHeadings = rejoins && shown != nullptr && shown->table == carried_.table && shown->firstRow == 1;
    const int headings = dropHeadings ? ItemBottom(doc_, here.items.front()) - shown->top() : 0;
    // The empty lines above the block go back as far as they fit.
    auto fits = [&] {
        const int added = PieceTop(here, top[cut - now]) - here.marginTop - headings;
        return added <= RoomLeft(doc_, before);
    };
    while (!fits() && cut - 1 > now && !Prints(pieces[cut - 1]))
        --cut;
    if (!fits())
        return false;
    const bool returns = carried_.table >= 0 && takes(carried_.table);
    const int height = PieceTop(here, top[cut - now]) - here.marginTop;
    std::vector<PageItem> back = TakeTop(here, top, cut - now);
    if (dropHeadings)
        back.erase(back.begin());
    for (PageItem& item : here.items)
        Shift(item, -height);
    y_ -= height;
    putAtFoot(before, std::move(back));
    if (rejoins)
        doc_.tables[static_cast<std::size_t>(carried_.table)].keptWhole = true;
    if (returns)
        carried_ = {};
    if (carry == Carry::TableRows) {
        // The rows left here go on under the heading rows shown again.
        const int closes = doc_.blocks[static_cast<std::size_t>(block_)].closes;
        LaidOutTable& table = doc_.tables[static_cast<std::size_t>(closes)];
        if (const int repeated = table.repeatedRows(pageBottom() - marginTop_); repeated > 0)
            y_ += putOnTop(here, {PageItem(HeadingRowsAbove(table, std::get<PlacedTableSlice>(here.items.front()),
                                                            repeated))});
        table.keptWhole = false;
        carried_ = {closes, true};
    }
    // Headings that went on to the page before with a block that has since
    // gone on, and the lines of the block that now come back under them,
    // follow on the page above where all that page holds fits there.
    if (carry == Carry::Lines && doc_.pages.size() >= 3)
        followOnPageBefore(doc_.pages.size() - 2);
    return true;
}

bool LayoutDocument::breakFlowPage(int height, LinesToCome pending, int untilPrinted)
{
    keepBlockTogether(pending);
    // What the page rules carry onto a new page may leave no room there for
    // what comes: it goes on to the next.
    while (y_ + height > pageBottom() && !atTopOfPage()) {
        // Headings that would stand alone keep what follows them where the
        // empty lines on their page give way.
        if (untilPrinted > 0 && footHeadings() == FootHeadings::Alone && emptyLinesGiveWay(untilPrinted))
            return true;
        if (untilPrinted == 0 && footHeadings() == FootHeadings::Alone)
            return false;
        addPage(PageStart::Overflow);
        keepBlockTogether(pending);
    }
    return true;
}

int LayoutDocument::headingsAbove() const
{
    const std::vector<PagePiece> pieces = Pieces(doc_, page(), tableRows_);
    const std::size_t cut = HeadingsGoingOn(pieces);
    if (cut == pieces.size())
        return 0;
    // Headings that begin their page stay on it under the empty lines above
    // them: those lines are theirs.
    return y_ - (Prints(pieces, 0, cut) ? PieceTop(page(), pieces[cut]) : marginTop_);
}

bool LayoutDocument::emptyParagraphsGiveWay(int height)
{
    std::vector<PageItem>& items = page().items;
    std::size_t kept = items.size();
    int y = y_;
    while (y + height > pageBottom() && kept > 0) {
        const auto* line = std::get_if<PlacedLine>(&items[kept - 1]);
        if (line == nullptr || !IsBlankText(doc_.paragraphs[static_cast<std::size_t>(line->paragraph)].text))
            break;
        // A paragraph goes whole, and only one that began on this page.
        std::size_t first = kept - 1;
        while (first > 0 && std::holds_alternative<PlacedLine>(items[first - 1]) &&
               std::get<PlacedLine>(items[first - 1]).paragraph == line->paragraph)
            --first;
        if (first == 0)
            break;
        y = std::get<PlacedLine>(items[first]).y;
        kept = first;
    }
    if (kept == items.size() || y + height > pageBottom())
        return false;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    y_ = y;
    return true;
}

bool LayoutDocument::emptyLinesGiveWay(int height)
{
    std::vector<PageItem>& items = page().items;
    // The room an item leaves where it gives way: an empty line, and with
    // `rows` the rows without text that end a table without rules.
    auto room = [&](const PageItem& item, bool rows) {
        if (const auto* line = std::get_if<PlacedLine>(&item))
            return IsBlankText(line->text) ? line->height : 0;
        const auto& slice = std::get<PlacedTableSlice>(item);
        if (!rows || doc_.tables[static_cast<std::size_t>(slice.table)].border != TableBorder::None)
            return 0;
        const std::vector<char>& withText = tableRows_[static_cast<std::size_t>(slice.table)].withText;
        const bool empty = std::none_of(withText.begin() + slice.firstRow, withText.end(),
                                        [](char row) { return row != 0; });
        return empty ? ItemBottom(doc_, item) - ItemTop(item) : 0;
    };
    // The empty lines to leave out, from the last up, and the room they
    // make; where they are not enough, the empty rows ending a table too.
    for (const bool rows : {false, true}) {
        std::vector<std::size_t> out;
        int made = 0;
        for (std::size_t k = items.size(); k-- > 0 && y_ - made + height > pageBottom();) {
            if (const int gone = room(items[k], rows); gone > 0) {
                out.push_back(k);
                made += gone;
            }
        }
        if (y_ - made + height > pageBottom())
            continue;
        // Each item moves up by the empty lines above it that go.
        std::size_t next = out.size();
        int by = 0;
        std::vector<PageItem> kept;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (next > 0 && out[next - 1] == k) {
                by += room(items[k], rows);
                --next;
                continue;
            }
            Shift(items[k], -by);
            kept.push_back(std::move(items[k]));
        }
        items = std::move(kept);
        y_ -= made;
        return true;
    }
    return false;
}

bool LayoutDocument::onlyHeadingsAbove(int paragraph) const
{
    const std::vector<PagePiece> pieces = Pieces(doc_, page(), tableRows_);
    const auto first = std::find_if(pieces.begin(), pieces.end(),
                                    [paragraph](const PagePiece& p) { return p.paragraph == paragraph; });
    if (first == pieces.end())
        return false;
    // The headings and the lines under the last of them, fewer than
    // kLinesAfterHeading, that would go on with it.
    const auto cut = static_cast<std::size_t>(first - pieces.begin());
    const std::size_t headings = HeadingsAtFoot(pieces, cut);
    return !Prints(pieces, 0, ParagraphStart(pieces, headings < cut ? headings : cut));
}

LayoutDocument::FootHeadings LayoutDocument::footHeadings() const
{
    const std::vector<PagePiece> pieces = Pieces(doc_, page(), tableRows_);
    const std::size_t cut = HeadingsGoingOn(pieces);
    if (cut == pieces.size())
        return FootHeadings::None;
    return Prints(pieces, 0, cut) ? FootHeadings::GoOn : FootHeadings::Alone;
}

std::vector<PageItem> LayoutDocument::takeHeadingsAtFoot()
{
    const std::vector<PagePiece> pieces = Pieces(doc_, page(), tableRows_);
    const std::size_t cut = HeadingsLeavingCompany(pieces, pieces.size());
    if (cut >= pieces.size())
        return {};
    return TakeItems(page(), pieces, cut);
}

} // namespace zorv
