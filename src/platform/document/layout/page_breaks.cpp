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
    const CompanyAbove above = CompanyAboveOf(
        run_.size(), [this](std::size_t k) { return run_.lastPrintingBefore(k); },
        [this](std::size_t k) { return CompanyOf(run_.pieces()[k]); });
    return KeepsWithWhatFollows(above, heading);
}

void LayoutDocument::hold(std::vector<FlowPiece> pieces, const TableShape* shape)
{
    run_.append(std::move(pieces), shape);
    // Pieces that place no line (rows) hold an empty one.
    heldLines_.resize(run_.size());
}

RunFrame LayoutDocument::runFrame() const
{
    return RunFrame{heldFrom_.y, marginTop_, pageBottom(), heldFrom_.printsAbove};
}

void LayoutDocument::pushRunPage(const BreakChooser::NewPage& next) const
{
    auto& self = const_cast<LayoutDocument&>(*this);
    self.pushPage(next.start);
    if (next.repeatedTable >= 0)
        doc_.pages.back().items.emplace_back(HeadingRowsAt(doc_.tables[static_cast<std::size_t>(next.repeatedTable)],
                                                           next.repeatedTable, marginLeft_, marginTop_,
                                                           next.repeatedRows));
}

void LayoutDocument::show(bool closed) const
{
    auto& self = const_cast<LayoutDocument&>(*this); // the run is chosen where it is shown
    if (const RunFrame frame = runFrame(); !(frame == run_.frame())) {
        self.run_.setFrame(frame);
        self.takeBack(0);
        shown_ = false;
    }
    if (run_.empty()) {
        if (shown_)
            self.cutBackTo(heldFrom_);
        shown_ = false;
        return;
    }
    // Only the pieces that stand otherwise than where they were shown are
    // placed again: the document is cut back to where the first of them
    // begins.
    const std::size_t moved = self.run_.choose(closed);
    const std::size_t from = shown_ ? std::min(moved, heldShown_.size()) : 0;
    if (shown_ && from == run_.size())
        return;
    self.takeBack(from);
    std::size_t page = 0;
    if (from == 0) {
        self.cutBackTo(heldFrom_);
    } else {
        self.cutBackTo(heldShown_[from - 1].after);
        page = static_cast<std::size_t>(heldShown_[from - 1].placed.page);
    }
    const std::vector<BreakChooser::NewPage>& pages = run_.newPages();
    const std::vector<FlowPiece>& held = run_.pieces();
    int y = run_.placed(from).y;
    piecesPlaced_ += held.size() - from;
    for (std::size_t k = from; k < held.size(); ++k) {
        const FlowPiece& piece = held[k];
        const BreakChooser::Placed& placed = run_.placed(k);
        if (piece.ruled >= 0 && (k == 0 || held[k - 1].ruled != piece.ruled))
            doc_.tables[static_cast<std::size_t>(piece.table)].keptWhole = run_.keptWholeFrom(k);
        while (static_cast<int>(page) < placed.page) {
            pushRunPage(pages[page++]);
            y = marginTop_;
        }
        std::vector<PageItem>& items = doc_.pages.back().items;
        const bool line = !placed.dropped && piece.kind == FlowPiece::Kind::Line;
        if (line) {
            self.heldLines_[k].y = placed.y;
            items.emplace_back(std::move(self.heldLines_[k]));
        } else if (!placed.dropped && piece.kind == FlowPiece::Kind::Rows) {
            PlaceRows(items, doc_.tables[static_cast<std::size_t>(piece.table)], piece, marginLeft_, placed.y);
        }
        if (!placed.dropped && piece.kind != FlowPiece::Kind::Break)
            y = placed.y + piece.height;
        heldShown_.push_back({placed, RunStart{doc_.pages.size(), items.size(), y, false}, line});
    }
    while (page < pages.size())
        pushRunPage(pages[page++]);
    y_ = run_.endY();
    shown_ = true;
}

void LayoutDocument::takeBack(std::size_t from)
{
    for (std::size_t k = from; k < heldShown_.size(); ++k)
        if (heldShown_[k].line) {
            const RunStart& after = heldShown_[k].after;
            heldLines_[k] = std::move(std::get<PlacedLine>(doc_.pages[after.pages - 1].items[after.items - 1]));
        }
    heldShown_.resize(std::min(heldShown_.size(), from));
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
    const std::vector<FlowPiece>& held = run_.pieces();
    std::size_t placed = held.size();
    while (keepEmptyLines && placed > 0 && held[placed - 1].kind != FlowPiece::Kind::Break &&
           !held[placed - 1].prints())
        --placed;
    if (placed == 0)
        return;
    // The run placed as it stands, for good up to the empty lines and rows
    // kept held.
    show(true);
    const RunStart end = heldShown_[placed - 1].after;
    const bool samePage = heldFrom_.pages == end.pages;
    takeBack(placed);
    cutBackTo(end);
    heldLines_.erase(heldLines_.begin(), heldLines_.begin() + static_cast<std::ptrdiff_t>(placed));
    heldShown_.clear();
    heldFrom_ = RunStart{end.pages, end.items, end.y, (samePage && heldFrom_.printsAbove) || pagePrints(page())};
    run_.dropFront(placed, runFrame());
    shown_ = false;
}

void LayoutDocument::dropHeldOnBlankPage(bool closed)
{
    show(closed);
    if (run_.empty() || pagePrints(page()))
        return;
    // The held pieces on the page being written print nothing: they go, and
    // the page with them where the run brought it.
    const int last = heldShown_[run_.size() - 1].placed.page;
    std::size_t kept = run_.size();
    while (kept > 0 && heldShown_[kept - 1].placed.page == last)
        --kept;
    takeBack(kept);
    run_.truncate(kept);
    heldLines_.resize(kept);
    show(closed);
}

std::size_t LayoutDocument::headingsGoingOn() const
{
    show();
    const std::vector<FlowPiece>& held = run_.pieces();
    if (held.empty())
        return 0;
    // The held pieces on the page being written, and whether something
    // prints above them there.
    std::size_t from = held.size();
    const int last = heldShown_[held.size() - 1].placed.page;
    while (from > 0 && heldShown_[from - 1].placed.page == last)
        --from;
    const bool above = last == 0 && heldFrom_.printsAbove;
    // A table's heading rows count as lines here: a heading over a whole
    // table ends its section with it.
    const auto previous = [this, from](std::size_t k) {
        const std::size_t p = run_.lastPrintingBefore(k);
        return p != BreakChooser::kNone && p >= from ? p : kNoPiece;
    };
    const auto company = [&held](std::size_t k) { return CompanyOf(held[k]); };
    const auto first = [this, from](std::size_t k) { return std::max(run_.firstOfParagraph(k), from); };
    for (const int least : {kLinesAfterHeading, 1}) {
        const std::size_t cut =
            HeadingsGoingOn(held.size(), previous, company, first, CompanyReading{least, true, false});
        if (cut == held.size() || above || AnyPrints(held, from, cut))
            return cut;
    }
    return kAlone;
}

void LayoutDocument::startPage(PageStart start)
{
    closeHeld();
    pushPage(start);
    heldFrom_ = RunStart{doc_.pages.size(), 0, y_, false};
    run_.restart(runFrame());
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
    // Room for a page of lines in the type in force, so that its items are
    // not moved as it fills (they grow past it where they need).
    const int room = std::max(0, p.height - p.marginTop - p.marginBottom);
    p.items.reserve(static_cast<std::size_t>(room / std::max(1.0, widths_.lineHeight(font_))));
    doc_.pages.push_back(std::move(p));
    y_ = marginTop_;
}

} // namespace zorv
