// Where the pages break within the flow of a section: the flow held as a run
// of pieces until a break is always allowed after it, then placed where the
// break chooser puts it (break_chooser.h), and the fresh pages the report
// asks for.
#include "platform/document/layout/layout_document.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>

namespace zorv {

namespace {

// The heading rows 1 to `rows` of a table placed from `y` down.
PlacedTableSlice HeadingRowsAt(const LaidOutTable& table, int index, int x, int y, int rows)
{
    PlacedTableSlice headings;
    headings.table = index;
    headings.x = x;
    headings.firstRow = 1;
    headings.lastRow = rows;
    for (int r = 1; r <= rows; ++r) {
        headings.rowTops.push_back(y);
        y += table.rowHeights[static_cast<std::size_t>(r - 1)];
    }
    return headings;
}

// Rows of a table placed from `y` down: in the slice of their table that
// ends the page, where they follow it; otherwise in a slice of their own.
void PlaceRows(std::vector<PageItem>& items, const LaidOutTable& table, const FlowPiece& piece, int x, int y)
{
    auto* last = items.empty() ? nullptr : std::get_if<PlacedTableSlice>(&items.back());
    if (last == nullptr || last->table != piece.table || last->lastRow + 1 != piece.firstRow) {
        PlacedTableSlice slice;
        slice.table = piece.table;
        slice.x = x;
        slice.firstRow = piece.firstRow;
        slice.lastRow = piece.firstRow - 1;
        items.emplace_back(std::move(slice));
        last = &std::get<PlacedTableSlice>(items.back());
    }
    for (int r = piece.firstRow; r <= piece.lastRow; ++r) {
        last->rowTops.push_back(y);
        y += table.rowHeights[static_cast<std::size_t>(r - 1)];
    }
    last->lastRow = piece.lastRow;
}

// Of pieces [from, to), the first of the headings at their end that must go
// on with what follows `to`: the last heading with fewer than `least` lines
// after it, with the headings stacked above it (not one whose lines end
// before the next heading: its section ends there), from the first line of
// its paragraph; `to` where none must. A table's heading rows with rows
// under them are lines where `headingRowsCount`; else they head those rows
// and count none.
std::size_t HeadingsAtEnd(const std::vector<FlowPiece>& pieces, std::size_t from, std::size_t to, int least,
                          bool headingRowsCount)
{
    std::size_t cut = to;
    int after = 0;
    for (std::size_t k = to; k-- > from && after < least;) {
        // A heading with its line ending before another heading has its
        // section with it.
        if (pieces[k].heading && after > 0 && cut < to)
            break;
        if (pieces[k].heading)
            cut = k;
        after = pieces[k].heading ? 0 : after + (pieces[k].headsRows && !headingRowsCount ? 0 : pieces[k].lines);
    }
    while (cut > from && cut < to && pieces[cut].paragraph >= 0 && pieces[cut - 1].paragraph == pieces[cut].paragraph)
        --cut;
    return cut;
}

} // namespace

bool LayoutDocument::pagePrints(const LaidOutPage& page) const
{
    return std::any_of(page.items.begin(), page.items.end(), [this](const PageItem& item) {
        if (const auto* line = std::get_if<PlacedLine>(&item))
            return !IsBlankText(line->text);
        const auto& slice = std::get<PlacedTableSlice>(item);
        if (doc_.tables.at(static_cast<std::size_t>(slice.table)).border != TableBorder::None)
            return true;
        const std::vector<char>& withText = tableRows_[static_cast<std::size_t>(slice.table)].withText;
        return std::any_of(withText.begin() + slice.firstRow, withText.begin() + slice.lastRow + 1,
                           [](char row) { return row != 0; });
    });
}

namespace {

bool AnyPrints(const std::vector<FlowPiece>& pieces, std::size_t from, std::size_t to)
{
    return std::any_of(pieces.begin() + static_cast<std::ptrdiff_t>(from),
                       pieces.begin() + static_cast<std::ptrdiff_t>(to), [](const FlowPiece& p) { return p.prints(); });
}

} // namespace

int LayoutDocument::blockFor(bool heading)
{
    if (block_ < 0 || (heading && doc_.blocks[static_cast<std::size_t>(block_)].lines > 0)) {
        doc_.blocks.push_back(FlowBlock{0, lastRuledTable_});
        block_ = static_cast<int>(doc_.blocks.size()) - 1;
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
}

bool LayoutDocument::heldKeepsWithNext(bool heading) const
{
    int after = 0;
    for (std::size_t k = held_.size(); k-- > 0 && after < kLinesAfterHeading;) {
        // A heading's section of one line may end a page before a heading;
        // a label kept with what follows keeps its first line or row.
        if ((held_[k].keptWithNext && after == 0) || (held_[k].heading && !(heading && after > 0)))
            return true;
        if (held_[k].keptWithNext)
            return false;
        if (held_[k].heading)
            return false;
        after += held_[k].headsRows ? 0 : held_[k].lines;
    }
    return false;
}

void LayoutDocument::hold(std::vector<FlowPiece> pieces, std::vector<PlacedLine> lines)
{
    hide();
    held_.insert(held_.end(), std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    heldLines_.insert(heldLines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

std::vector<RunTable> LayoutDocument::runTables()
{
    // The counts of each piece's block and paragraph, and each table with
    // rules as the rules see it.
    std::vector<RunTable> tables;
    const int room = pageBottom() - marginTop_;
    std::vector<int> heldLines(doc_.blocks.size(), 0); // by block: its lines in the run
    for (const FlowPiece& piece : held_)
        if (piece.block >= 0 && !piece.heading)
            heldLines[static_cast<std::size_t>(piece.block)] += piece.lines;
    std::vector<int> seen(doc_.blocks.size(), 0);
    int paragraph = -1;
    int paragraphBefore = 0;
    for (std::size_t k = 0; k < held_.size(); ++k) {
        FlowPiece& piece = held_[k];
        if (piece.block >= 0) {
            const auto b = static_cast<std::size_t>(piece.block);
            piece.blockLines = doc_.blocks[b].lines;
            piece.blockBefore = piece.blockLines - heldLines[b] + seen[b];
            if (!piece.heading)
                seen[b] += piece.lines;
        }
        if (piece.paragraph != paragraph)
            paragraphBefore = 0;
        paragraph = piece.paragraph;
        if (piece.paragraph >= 0) {
            piece.paragraphLines = paragraphLines_[static_cast<std::size_t>(piece.paragraph)];
            piece.paragraphBefore = paragraphBefore;
            paragraphBefore += piece.prints() ? 1 : 0;
        }
        if (piece.kind != FlowPiece::Kind::Rows ||
            doc_.tables[static_cast<std::size_t>(piece.table)].border == TableBorder::None)
            continue;
        // A table with rules: its first piece opens it.
        const LaidOutTable& table = doc_.tables[static_cast<std::size_t>(piece.table)];
        if (piece.firstRow == 1) {
            RunTable t;
            t.rows = table.rows;
            t.headingRows = table.headingRows;
            t.repeatedRows = table.repeatedRows(room);
            t.repeatedHeight = static_cast<int>(table.rowsHeight(1, t.repeatedRows));
            tables.push_back(t);
        }
        RunTable& t = tables.back();
        piece.ruled = static_cast<int>(tables.size()) - 1;
        piece.bodyBefore = t.bodyBlocks;
        if (piece.firstRow > table.headingRows)
            ++t.bodyBlocks;
        if (piece.lastRow != table.rows)
            continue;
        // Its last piece: the headings that go with it, its closing lines and
        // its last blocks of rows.
        t.first = k;
        while (t.first > 0 && held_[t.first - 1].ruled == piece.ruled)
            --t.first;
        t.headings = HeadingsAtEnd(held_, 0, t.first, kLinesAfterHeading, false);
        t.height = table.rowsHeight(1, table.rows);
        std::size_t closing = k + 1;
        while (closing < held_.size() && !held_[closing].prints() && held_[closing].kind != FlowPiece::Kind::Break)
            ++closing;
        if (closing < held_.size() && held_[closing].block >= 0 &&
            doc_.blocks[static_cast<std::size_t>(held_[closing].block)].closes == piece.table &&
            doc_.blocks[static_cast<std::size_t>(held_[closing].block)].lines <= kLongestKeptBlock) {
            // Down to their last line, with the empty lines among them (not
            // the empty lines and rows without text after them: they give
            // way at a break, and go where they fit).
            t.closing = held_[closing].block;
            std::size_t last = closing;
            for (std::size_t m = closing; m < held_.size() && held_[m].kind != FlowPiece::Kind::Break &&
                                        (held_[m].block == t.closing || !held_[m].prints());
                 ++m)
                if (held_[m].prints())
                    last = m;
            for (std::size_t m = k + 1; m <= last; ++m)
                t.closingHeight += held_[m].height;
        }
        t.tooShortToSplit = t.bodyBlocks < kLeastLinesBeforeBreak + kLeastLinesAfterBreak;
        std::int64_t lastRows = t.repeatedHeight;
        for (std::size_t m = k + 1, rows = 0; m-- > t.first && rows < kLeastLinesAfterBreak;)
            if (held_[m].firstRow > table.headingRows) {
                lastRows += held_[m].height;
                ++rows;
            }
        t.lastRowsFit = lastRows <= room;
        t.lastRowsFitWithClosing = lastRows + t.closingHeight <= room;
    }
    return tables;
}

void LayoutDocument::show(bool closed) const
{
    if (shown_ && shownClosed_ != closed)
        const_cast<LayoutDocument&>(*this).hide();
    if (shown_ || held_.empty())
        return;
    shownClosed_ = closed;
    auto& self = const_cast<LayoutDocument&>(*this); // the run's counts are worked out where it is shown
    const std::vector<RunTable> tables = self.runTables();
    const RunPlacement placement = ChooseBreaks(
        held_, tables, RunFrame{heldFrom_.y, marginTop_, pageBottom(), heldFrom_.printsAbove, closed});
    std::vector<int> firstOfRun(tables.size(), -1); // each run table's index in the document
    std::size_t page = 0;
    auto nextPage = [&] {
        const RunPlacement::NewPage& next = placement.pages[page++];
        self.pushPage(next.start);
        if (next.repeatedTable >= 0) {
            const int index = firstOfRun[static_cast<std::size_t>(next.repeatedTable)];
            const LaidOutTable& table = doc_.tables[static_cast<std::size_t>(index)];
            doc_.pages.back().items.emplace_back(HeadingRowsAt(
                table, index, marginLeft_, marginTop_, tables[static_cast<std::size_t>(next.repeatedTable)].repeatedRows));
        }
    };
    heldPages_.resize(held_.size());
    heldSpots_.resize(held_.size());
    int y = heldFrom_.y;
    for (std::size_t k = 0; k < held_.size(); ++k) {
        const FlowPiece& piece = held_[k];
        const RunPlacement::Placed& placed = placement.pieces[k];
        heldPages_[k] = placed.page;
        while (static_cast<int>(page) < placed.page) {
            nextPage();
            y = marginTop_;
        }
        if (piece.ruled >= 0)
            firstOfRun[static_cast<std::size_t>(piece.ruled)] = piece.table;
        std::vector<PageItem>& items = doc_.pages.back().items;
        if (placed.dropped || piece.kind == FlowPiece::Kind::Break) {
        } else if (piece.kind == FlowPiece::Kind::Line) {
            PlacedLine line = heldLines_[k];
            line.y = placed.y;
            items.emplace_back(std::move(line));
        } else {
            PlaceRows(items, doc_.tables[static_cast<std::size_t>(piece.table)], piece, marginLeft_, placed.y);
        }
        if (!placed.dropped && piece.kind != FlowPiece::Kind::Break)
            y = placed.y + piece.height;
        heldSpots_[k] = RunStart{doc_.pages.size(), items.size(), y, false};
    }
    while (page < placement.pages.size())
        nextPage();
    for (std::size_t t = 0; t < tables.size(); ++t)
        if (firstOfRun[t] >= 0)
            doc_.tables[static_cast<std::size_t>(firstOfRun[t])].keptWhole = placement.keptWhole[t] != 0;
    y_ = placement.endY;
    shown_ = true;
}

void LayoutDocument::hide()
{
    if (!shown_)
        return;
    cutBackTo(heldFrom_);
    shown_ = false;
}

void LayoutDocument::cutBackTo(const RunStart& end)
{
    doc_.pages.resize(end.pages);
    std::vector<PageItem>& items = page().items;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(end.items), items.end());
    // Rows placed after it in the slice that ends there.
    if (auto* slice = items.empty() ? nullptr : std::get_if<PlacedTableSlice>(&items.back())) {
        while (!slice->rowTops.empty() && slice->rowTops.back() >= end.y)
            slice->rowTops.pop_back();
        slice->lastRow = slice->firstRow + static_cast<int>(slice->rowTops.size()) - 1;
    }
    y_ = end.y;
}

void LayoutDocument::closeHeld(bool keepEmptyLines)
{
    std::size_t placed = held_.size();
    while (keepEmptyLines && placed > 0 && held_[placed - 1].kind != FlowPiece::Kind::Break &&
           !held_[placed - 1].prints())
        --placed;
    if (placed == 0)
        return;
    // The run placed as it stands, for good up to the empty lines and rows
    // kept held.
    show(true);
    const RunStart end = heldSpots_[placed - 1];
    const bool samePage = heldFrom_.pages == end.pages;
    cutBackTo(end);
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(placed));
    heldLines_.erase(heldLines_.begin(), heldLines_.begin() + static_cast<std::ptrdiff_t>(placed));
    heldFrom_ = RunStart{end.pages, end.items, end.y, (samePage && heldFrom_.printsAbove) || pagePrints(page())};
    shown_ = false;
}

void LayoutDocument::dropHeldOnBlankPage(bool closed)
{
    show(closed);
    if (held_.empty() || pagePrints(page()))
        return;
    // The held pieces on the page being written print nothing: they go, and
    // the page with them where the run brought it.
    const int last = heldPages_.back();
    while (!held_.empty() && heldPages_[held_.size() - 1] == last) {
        held_.pop_back();
        heldLines_.pop_back();
    }
    hide();
}

std::size_t LayoutDocument::headingsGoingOn() const
{
    show();
    if (held_.empty())
        return 0;
    // The held pieces on the page being written, and whether something
    // prints above them there.
    std::size_t from = held_.size();
    while (from > 0 && heldPages_[from - 1] == heldPages_.back())
        --from;
    const bool above = heldPages_.back() == 0 && heldFrom_.printsAbove;
    for (const int least : {kLinesAfterHeading, 1}) {
        const std::size_t cut = HeadingsAtEnd(held_, from, held_.size(), least, true);
        if (cut == held_.size() || above || AnyPrints(held_, from, cut))
            return cut;
    }
    return kAlone;
}

void LayoutDocument::startPage(PageStart start)
{
    closeHeld();
    pushPage(start);
    heldFrom_ = RunStart{doc_.pages.size(), 0, y_, false};
    // A page the report starts ends the flow and its block.
    if (start == PageStart::Command)
        closeBlock();
}

void LayoutDocument::pushPage(PageStart start)
{
    LaidOutPage p;
    p.orientation = orientation_;
    p.width = orientation_ == Orientation::Portrait ? paperWidth_ : paperHeight_;
    p.height = orientation_ == Orientation::Portrait ? paperHeight_ : paperWidth_;
    p.marginLeft = marginLeft_;
    p.marginTop = marginTop_;
    p.marginRight = marginRight_;
    p.marginBottom = marginBottom_;
    p.headerDistance = headerDistance_;
    p.footerDistance = footerDistance_;
    p.header = header_;
    p.footer = footer_;
    p.headerFont = headerFont_;
    p.start = start;
    doc_.pages.push_back(std::move(p));
    y_ = marginTop_;
}

} // namespace zorv
