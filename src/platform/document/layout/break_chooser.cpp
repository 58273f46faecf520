#include "platform/document/layout/break_chooser.h"

#include "platform/document/layout/heading_company.h"

#include <algorithm>
#include <optional>

namespace zorv {

namespace {

using Kind = FlowPiece::Kind;

bool SameMember(const FlowPiece& a, const FlowPiece& b, int FlowPiece::*member)
{
    return a.*member >= 0 && a.*member == b.*member;
}

int LowBit(std::size_t i)
{
    return static_cast<int>(i & (~i + 1));
}

} // namespace

// --- The run and its indexes ---

void BreakChooser::restart(const RunFrame& frame)
{
    frame_ = frame;
    pieces_.clear();
    tables_.clear();
    reindex();
}

void BreakChooser::setFrame(const RunFrame& frame)
{
    frame_ = frame;
    for (Table& t : tables_)
        t.lastRowsFit = t.lastRows <= frame_.bottom - frame_.top;
    reindex();
}

void BreakChooser::reindex()
{
    before_.assign(1, Before{});
    links_.clear();
    firstBlock_ = -1;
    blockPrinting_.clear();
    lastPrintingOrBreak_ = kNone;
    state_.clear();
    droppedTree_.clear();
    pages_.clear();
    changing_.clear();
    newPages_.clear();
    dirty_ = true;
    before_.reserve(pieces_.size() + 1);
    links_.reserve(pieces_.size());
    state_.reserve(pieces_.size());
    droppedTree_.reserve(pieces_.size());
    for (std::size_t k = 0; k < pieces_.size(); ++k)
        index(k);
    indexParagraphEnds(0);
    for (Table& t : tables_)
        t.closing = closingOf(t);
}

void BreakChooser::index(std::size_t k)
{
    const FlowPiece& piece = pieces_[k];
    const bool prints = piece.prints();
    const bool previous = k > 0;
    const Before& sums = before_.back();
    before_.push_back(Before{
        sums.height + piece.height,
        sums.printed + (prints ? piece.height : 0),
        sums.headings + (prints && piece.heading ? piece.height : 0),
        sums.lines + (prints && !piece.heading ? 1 : 0),
        sums.printing + (prints ? 1 : 0),
        prints ? k : sums.lastPrinting,
    });
    Links links;
    // The headings stacked right above it.
    if (previous) {
        const FlowPiece& before = pieces_[k - 1];
        if (!before.prints() || before.heading)
            links.headingsAbove = links_[k - 1].headingsAbove + (before.prints() ? before.height : 0);
    }
    links.firstOfParagraph =
        previous && SameMember(pieces_[k - 1], piece, &FlowPiece::paragraph) ? links_[k - 1].firstOfParagraph : k;
    links.lastOfParagraph = k;
    const bool sameBlock = previous && SameMember(pieces_[k - 1], piece, &FlowPiece::block);
    links.firstOfBlock = sameBlock ? links_[k - 1].firstOfBlock : k;
    links.lastOfStretch = k;
    const bool sameTable = previous && piece.kind == Kind::Rows && pieces_[k - 1].kind == Kind::Rows &&
                           SameMember(pieces_[k - 1], piece, &FlowPiece::table);
    links.firstOfTable = sameTable ? links_[k - 1].firstOfTable : k;
    links.lastOfTable = k;
    links_.push_back(links);
    links_[links.firstOfBlock].lastOfStretch = k;
    if (piece.kind == Kind::Rows)
        links_[links.firstOfTable].lastOfTable = k;
    // The pieces since the last of each kind point at this one.
    const auto pointHere = [this, k](std::size_t Links::*next, bool is) {
        for (std::size_t j = k + 1; is && j-- > 0 && links_[j].*next == kNone;)
            links_[j].*next = k;
    };
    pointHere(&Links::nextPrinting, prints);
    pointHere(&Links::nextPrintedLine, prints && !piece.heading);
    pointHere(&Links::nextBreak, piece.kind == Kind::Break);
    if (piece.block >= 0 && prints) {
        if (firstBlock_ < 0)
            firstBlock_ = piece.block;
        const auto b = static_cast<std::size_t>(piece.block - firstBlock_);
        if (blockPrinting_.size() <= b)
            blockPrinting_.resize(b + 1, {kNone, kNone});
        if (blockPrinting_[b].first == kNone)
            blockPrinting_[b].first = k;
        blockPrinting_[b].second = k;
    }
    if (prints || piece.kind == Kind::Break)
        lastPrintingOrBreak_ = k;
    state_.emplace_back();
    // A Fenwick tree's new node sums its own (nothing left out yet) and the
    // nodes it covers.
    const std::size_t node = k + 1;
    std::int64_t sum = 0;
    for (std::size_t i = node - 1; i > node - static_cast<std::size_t>(LowBit(node));
         i -= static_cast<std::size_t>(LowBit(i)))
        sum += droppedTree_[i - 1];
    droppedTree_.push_back(sum);
}

void BreakChooser::indexParagraphEnds(std::size_t from)
{
    for (std::size_t k = pieces_.size(); k-- > from;)
        if (k + 1 < pieces_.size() && SameMember(pieces_[k], pieces_[k + 1], &FlowPiece::paragraph))
            links_[k].lastOfParagraph = links_[k + 1].lastOfParagraph;
}

void BreakChooser::append(std::vector<FlowPiece> pieces, const TableShape* shape)
{
    const std::size_t from = pieces_.size();
    // The lines of their block these pieces bring from each on: the block
    // counts them all already.
    int brought = 0;
    for (const FlowPiece& piece : pieces)
        if (piece.block >= 0 && !piece.heading)
            brought += piece.lines;
    int paragraph = -1;
    int paragraphBefore = 0;
    int body = 0;
    for (FlowPiece& piece : pieces) {
        if (piece.block >= 0) {
            piece.blockBefore = (*blocks_)[static_cast<std::size_t>(piece.block)].lines - brought;
            if (!piece.heading)
                brought -= piece.lines;
        }
        if (piece.paragraph != paragraph)
            paragraphBefore = 0;
        paragraph = piece.paragraph;
        if (piece.paragraph >= 0) {
            piece.paragraphBefore = paragraphBefore;
            paragraphBefore += piece.prints() ? 1 : 0;
        }
        if (shape != nullptr) {
            piece.headed = static_cast<int>(tables_.size());
            piece.ruled = shape->rules ? piece.headed : -1;
            piece.bodyBefore = body;
            if (piece.firstRow > shape->headingRows)
                ++body;
        }
    }
    // Empty lines joining the run where it ends in empty lines left out
    // under headings that stand alone are left out with them, up to what
    // prints or a break the report asked for (which chooses that page
    // again).
    Page* dropping = nullptr;
    for (Page& page : pages_)
        if (page.dropsToTheEnd)
            dropping = &page;
    for (FlowPiece& piece : pieces) {
        pieces_.push_back(std::move(piece));
        index(pieces_.size() - 1);
        if (dropping == nullptr)
            continue;
        if (!pieces_.back().prints() && pieces_.back().kind != Kind::Break) {
            drop(pieces_.size() - 1, dropping->drops);
        } else {
            dropping->dropsToTheEnd = false;
            dropping = nullptr;
        }
    }
    indexParagraphEnds(from);
    if (shape != nullptr)
        addTable(*shape, from);
    dirty_ = true;
}

void BreakChooser::addTable(const TableShape& shape, std::size_t first)
{
    Table t;
    t.shape = shape;
    t.first = first;
    for (std::size_t k = first; k < pieces_.size(); ++k)
        if (pieces_[k].firstRow > shape.headingRows)
            ++t.bodyBlocks;
    t.headings = HeadingsGoingOn(
        first, [this](std::size_t k) { return before_[k].lastPrinting; },
        [this](std::size_t k) { return CompanyOf(pieces_[k]); },
        [this](std::size_t k) { return links_[k].firstOfParagraph; }, CompanyReading{});
    t.tooShortToSplit = t.bodyBlocks < kLeastLinesBeforeBreak + kLeastLinesAfterBreak;
    t.lastRows = shape.repeatedHeight;
    for (std::size_t m = first; m < pieces_.size() && shape.carriedFrom > 0; ++m)
        if (pieces_[m].firstRow >= shape.carriedFrom)
            t.lastRows += pieces_[m].height;
    t.lastRowsFit = t.lastRows <= frame_.bottom - frame_.top;
    tables_.push_back(t);
    tables_.back().closing = closingOf(tables_.back());
}

BreakChooser::Table::Closing BreakChooser::closingOf(const Table& t) const
{
    // The first piece after the table that prints, unless a break the
    // report asked for comes first: the block of its closing lines.
    Table::Closing closing;
    if (!t.shape.rules)
        return closing; // closing lines go with a table with rules
    const std::size_t last = links_[t.first].lastOfTable;
    const std::size_t next = last + 1 < pieces_.size() ? links_[last + 1].nextPrinting : kNone;
    const std::size_t asked = last + 1 < pieces_.size() ? links_[last + 1].nextBreak : kNone;
    if (next == kNone || (asked != kNone && asked < next) || pieces_[next].block < 0)
        return closing;
    const FlowBlock& block = (*blocks_)[static_cast<std::size_t>(pieces_[next].block)];
    if (block.closes != t.shape.table || block.lines > kLongestKeptBlock)
        return closing;
    // Down to their last line, with the empty lines among them (not the
    // empty lines and rows without text after them: they give way at a
    // break, and go where they fit).
    closing.block = pieces_[next].block;
    std::size_t end = next;
    for (std::size_t k = next;;) {
        end = k;
        const std::size_t after = k + 1 < pieces_.size() ? links_[k + 1].nextPrinting : kNone;
        const std::size_t askedAfter = k + 1 < pieces_.size() ? links_[k + 1].nextBreak : kNone;
        if (after == kNone || (askedAfter != kNone && askedAfter < after) || pieces_[after].block != closing.block)
            break;
        k = after;
    }
    closing.last = end;
    closing.height = before_[end + 1].height - before_[last + 1].height;
    closing.lastRowsFitWithThem = t.lastRows + closing.height <= frame_.bottom - frame_.top;
    return closing;
}

std::size_t BreakChooser::pagesBefore(std::size_t at)
{
    // The pages whose choice read nothing from piece `at` on stand; the
    // first that did is chosen again, with those after it, and what they
    // left out comes back.
    std::size_t page = 0;
    while (page < pages_.size() && pages_[page].reads.reach <= at && pages_[page].reads.endAt == 0 &&
           !pages_[page].dropsToTheEnd)
        ++page;
    undoFrom(page);
    return page;
}

void BreakChooser::reindexKeeping(std::size_t page, std::size_t same)
{
    // The pages before `page` stand, with what they left out, the breaks
    // they took and where they placed their pieces; page `page` is chosen
    // again from where it begins. The first `same` pieces keep where they
    // were placed, to tell whether they move.
    std::vector<Page> kept(pages_.begin(),
                           pages_.begin() + static_cast<std::ptrdiff_t>(std::min(page + 1, pages_.size())));
    const std::vector<State> state = state_;
    const std::vector<NewPage> newPages = newPages_;
    std::vector<std::size_t> changing;
    for (const std::size_t p : changing_)
        if (p < page)
            changing.push_back(p);
    reindex();
    if (kept.empty())
        return;
    pages_ = std::move(kept);
    for (std::size_t p = 0; p + 1 < pages_.size(); ++p) {
        for (const std::size_t k : pages_[p].drops)
            markDropped(k);
        for (const std::size_t k : pages_[p].consumed)
            state_[k].consumed = true;
    }
    if (page < pages_.size()) {
        Page& again = pages_[page];
        again.chosen = false;
        again.drops.clear();
        again.consumed.clear();
        again.dropsToTheEnd = false;
        again.reads = Reads{};
    }
    for (std::size_t k = 0; k < std::min(same, state.size()); ++k)
        state_[k].placed = state[k].placed;
    newPages_.assign(newPages.begin(), newPages.begin() + static_cast<std::ptrdiff_t>(pages_.size() - 1));
    changing_ = std::move(changing);
}

void BreakChooser::insertBreak(std::size_t at)
{
    const std::size_t page = pagesBefore(at);
    FlowPiece fresh;
    fresh.kind = Kind::Break;
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(at), fresh);
    for (Table& t : tables_) {
        t.first += t.first >= at ? 1 : 0;
        t.headings += t.headings >= at ? 1 : 0;
    }
    reindexKeeping(page, at);
}

void BreakChooser::truncate(std::size_t count)
{
    if (count >= pieces_.size())
        return;
    const std::size_t page = pagesBefore(count);
    pieces_.resize(count);
    while (!tables_.empty() && tables_.back().first >= count)
        tables_.pop_back();
    reindexKeeping(page, count);
}

void BreakChooser::dropFront(std::size_t count, const RunFrame& frame)
{
    pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(std::min(count, pieces_.size())));
    // What is left holds no table with rules: their rows print.
    tables_.clear();
    frame_ = frame;
    reindex();
}

// --- Reading the run ---

void BreakChooser::readToTheEnd() const
{
    if (reads_ != nullptr) {
        reads_->endAt = pieces_.size();
        reach(pieces_.size());
    }
}

void BreakChooser::readNothingPrintsAfter() const
{
    if (reads_ != nullptr) {
        reads_->printsFrom = pieces_.size();
        reach(pieces_.size());
    }
}

int BreakChooser::blockLines(int block, bool changing) const
{
    const int lines = (*blocks_)[static_cast<std::size_t>(block)].lines;
    if (changing && reads_ != nullptr)
        reads_->blockLines.emplace_back(block, lines);
    return lines;
}

const BreakChooser::Table& BreakChooser::table(int ruled, bool closing) const
{
    const Table& t = tables_[static_cast<std::size_t>(ruled)];
    if (closing && reads_ != nullptr)
        reads_->closings.emplace_back(ruled, t.closing);
    return t;
}

std::size_t BreakChooser::printedBefore(std::size_t gap) const
{
    const std::size_t k = before_[gap].lastPrinting;
    return k != kNone && k >= top_ ? k : kNone;
}

std::size_t BreakChooser::printedFrom(std::size_t gap) const
{
    const std::size_t k = gap < pieces_.size() ? links_[gap].nextPrinting : kNone;
    if (k == kNone)
        readNothingPrintsAfter();
    else
        reach(k + 1);
    return k;
}

std::size_t BreakChooser::nextBreak(std::size_t gap) const
{
    const std::size_t k = gap < pieces_.size() ? links_[gap].nextBreak : kNone;
    if (k != kNone)
        reach(k + 1);
    return k;
}

std::size_t BreakChooser::lastOfBlock(std::size_t k) const
{
    const std::size_t last = links_[links_[k].firstOfBlock].lastOfStretch;
    reach(last + 1);
    return last;
}

std::size_t BreakChooser::lastOfParagraph(std::size_t k) const
{
    reach(links_[k].lastOfParagraph + 1);
    return links_[k].lastOfParagraph;
}

std::int64_t BreakChooser::printedHeight(std::size_t first, std::size_t last) const
{
    reach(last + 1);
    return before_[last + 1].printed - before_[first].printed;
}

std::int64_t BreakChooser::droppedHeight(std::size_t from, std::size_t to) const
{
    const auto prefix = [this](std::size_t end) {
        std::int64_t sum = 0;
        for (std::size_t i = end; i > 0; i -= static_cast<std::size_t>(LowBit(i)))
            sum += droppedTree_[i - 1];
        return sum;
    };
    return prefix(to) - prefix(from);
}

void BreakChooser::drop(std::size_t k, std::vector<std::size_t>& dropped)
{
    if (state_[k].dropped)
        return;
    markDropped(k);
    dropped.push_back(k);
}

void BreakChooser::markDropped(std::size_t k)
{
    state_[k].dropped = true;
    for (std::size_t i = k + 1; i <= droppedTree_.size(); i += static_cast<std::size_t>(LowBit(i)))
        droppedTree_[i - 1] += pieces_[k].height;
}

void BreakChooser::undrop(std::size_t k)
{
    if (!state_[k].dropped)
        return;
    state_[k].dropped = false;
    for (std::size_t i = k + 1; i <= droppedTree_.size(); i += static_cast<std::size_t>(LowBit(i)))
        droppedTree_[i - 1] -= pieces_[k].height;
}

// --- The rules ---

BreakChooser::Fill BreakChooser::fill(std::size_t from, int y) const
{
    Fill f{from, 0};
    fillOn(f, y);
    return f;
}

void BreakChooser::fillOn(Fill& f, int y) const
{
    // The first piece from f.end on, placed from y + f.height down, that does
    // not fit on the page (or the break the report asked for).
    for (; f.end < pieces_.size(); ++f.end) {
        if (state_[f.end].dropped)
            continue;
        const FlowPiece& piece = pieces_[f.end];
        if (piece.kind == Kind::Break) {
            if (!state_[f.end].consumed)
                break;
            continue;
        }
        if (y + f.height + piece.height > frame_.bottom)
            break;
        f.height += piece.height;
    }
    if (f.end == pieces_.size())
        readToTheEnd();
    else
        reach(f.end + 1);
}

bool BreakChooser::beginsPage(std::size_t k) const
{
    return !printsAbove_ && k >= top_ && printedBefore(k) == kNone;
}

bool BreakChooser::moreThanAPage(std::size_t first, std::size_t last, bool headings) const
{
    const std::int64_t height = printedHeight(first, last) + (headings ? links_[first].headingsAbove : 0);
    return height > frame_.bottom - frame_.top;
}

bool BreakChooser::keptWhole(int ruled) const
{
    // It fits on a page with the headings that go with it (where they begin
    // this page, under the empty lines above them) and its closing lines. One
    // that went on from a page before is not.
    consulted_ = ruled;
    const Table& t = table(ruled, true);
    if (t.first < top_)
        return false;
    std::size_t from = t.headings;
    if (from < t.first && from >= top_ && beginsPage(printedFrom(from)))
        from = top_;
    // The empty lines that gave way among its headings or above its
    // closing lines take no room.
    std::int64_t height = t.shape.height + (before_[t.first].height - before_[from].height) - droppedHeight(from, t.first);
    if (t.closing.block >= 0)
        height += t.closing.height - droppedHeight(links_[t.first].lastOfTable + 1, t.closing.last + 1);
    return height <= frame_.bottom - frame_.top;
}

std::int64_t BreakChooser::keptUnder(std::size_t heading) const
{
    // The headings stacked from `heading` down with what they keep on their
    // page: the first line under them, all of its paragraph where it is kept
    // whole, or a table's heading rows with the first block of rows below
    // them. Where the last of several headings keeps that on no page, it
    // ends a page alone, and those above it keep only it.
    const std::size_t line = links_[heading].nextPrintedLine;
    const std::int64_t room = frame_.bottom - frame_.top;
    if (line == kNone) {
        // Headings down to the end of the run: more than a page holds
        // already, whatever follows them, or as many as there are so far.
        const std::int64_t headings = before_.back().headings - before_[heading].headings;
        if (headings <= room) {
            readNothingPrintsAfter();
            return headings;
        }
        const auto past = std::ranges::upper_bound(before_.begin() + static_cast<std::ptrdiff_t>(heading),
                                                   before_.end(), before_[heading].headings + room, {},
                                                   &Before::headings);
        reach(static_cast<std::size_t>(past - before_.begin()));
        return headings;
    }
    reach(line);
    const std::int64_t headings = before_[line].headings - before_[heading].headings;
    const std::int64_t lastHeading = at(before_[line].lastPrinting).height;
    std::size_t last = line;
    if (at(line).paragraph >= 0 && at(line).paragraphLines <= kLongestKeptBlock)
        last = lastOfParagraph(line);
    while (at(last).headsRows && last + 1 < pieces_.size())
        ++last;
    const std::int64_t kept = printedHeight(line, last);
    const bool alone = headings > lastHeading && lastHeading + kept > frame_.bottom - frame_.top;
    return alone ? headings : headings + kept;
}

BreakCost BreakChooser::headingCost(std::size_t gap) const
{
    // What the last heading (or paragraph kept with what follows) above a
    // break before `gap` on this page costs, with the lines after it. Before
    // a page the report starts for a block, a table's heading rows count as
    // lines under the heading: over a whole table, it ends its section
    // there.
    CompanyReading reading;
    reading.headingRowsCount = blockBreakFrom(gap);
    const CompanyAbove above = CompanyAboveOf(
        gap, [this](std::size_t k) { return printedBefore(k); }, [this](std::size_t k) { return CompanyOf(at(k)); },
        reading);
    // A heading's section of one line ends on the page where the next page
    // begins with a heading of its own.
    bool headingFollows = false;
    if (above.piece != kNoPiece && !above.label && above.after > 0) {
        const std::size_t next = printedFrom(gap);
        headingFollows = next != kNone && at(next).heading;
    }
    if (!KeepsWithWhatFollows(above, headingFollows))
        return 0;
    // A label kept with what follows it keeps its first line or row.
    if (above.label)
        return CostOf(PageRule::ParagraphWhole);
    if (above.after > 0)
        return CostOf(PageRule::HeadingCompany);
    // Alone where it keeps what follows it on no page, or split (a heading
    // of more than one line) where only headings print above it; a title
    // over a heading gives way before a heading.
    if (keptUnder(above.piece) > frame_.bottom - frame_.top ||
        (pieces_[above.piece].paragraphLines > 1 && splitUnderHeadingsOnly(gap, above.piece)))
        return CostOf(PageRule::SplitOverAPage);
    const std::size_t under = printedFrom(above.piece + 1);
    return CostOf(under != kNone && at(under).heading ? PageRule::TitleAlone : PageRule::HeadingAlone);
}

bool BreakChooser::splitUnderHeadingsOnly(std::size_t gap, std::size_t heading) const
{
    // Whether a break before `gap` splits `heading`, the last heading above
    // it, where only headings print above it on its page and they, with what
    // they keep, are more than a page holds: one of them ends the page alone
    // wherever it breaks, and the heading breaks as low as its own lines
    // allow.
    if (printsAbove_)
        return false;
    const std::size_t next = printedFrom(gap);
    return next != kNone && at(next).heading && at(next).paragraph == at(heading).paragraph &&
           onlyHeadings(top_, gap) && keptUnder(printedFrom(top_)) > frame_.bottom - frame_.top;
}

bool BreakChooser::blockBreakFrom(std::size_t gap) const
{
    // Whether the report asked for a page for a block between `gap` and the
    // next piece that prints.
    const std::size_t next = printedFrom(gap);
    const std::size_t asked = nextBreak(gap);
    return asked != kNone && (next == kNone || asked < next);
}

BreakCost BreakChooser::cost(std::size_t gap, bool forced) const
{
    // What a break before `gap` breaks (page_rules.h); `forced`: the report
    // asked for a break at or after it.
    const std::size_t prev = printedBefore(gap);
    if (prev == kNone)
        return printsAbove_ ? 0 : kNoBreak;
    BreakCost cost = headingCost(gap);
    const std::size_t next = printedFrom(gap);
    if (next == kNone) {
        if (reads_ != nullptr)
            reads_->closed = closed_ ? 1 : 0;
        return closed_ ? 0 : cost;
    }
    const FlowPiece& a = at(prev);
    const FlowPiece& b = at(next);
    // A paragraph split.
    if (b.paragraph >= 0 && a.paragraph == b.paragraph) {
        const int after = b.paragraphLines - b.paragraphBefore;
        if (b.paragraphLines <= kLongestKeptBlock)
            cost |= CostOf(moreThanAPage(links_[next].firstOfParagraph, lastOfParagraph(next), false)
                               ? PageRule::SplitOverAPage
                               : PageRule::ParagraphWhole);
        else if (b.paragraphBefore < kLeastLinesBeforeBreak || after < kLeastLinesAfterBreak)
            cost |= CostOf(PageRule::LongParagraphLines);
    }
    // A block split, between two of its lines.
    if (b.block >= 0 && a.block == b.block && !b.heading && b.blockBefore > 0) {
        // The block's lines count where more of them would cost otherwise.
        const int known = (*blocks_)[static_cast<std::size_t>(b.block)].lines;
        const int lines =
            blockLines(b.block, known <= kLongestKeptBlock || known - b.blockBefore < kLeastLinesAfterBreak);
        const int after = lines - b.blockBefore;
        // Where the block's first line on this page begins the page before a
        // break the report asked for, it keeps however many lines it has
        // there.
        const std::size_t first =
            std::max(blockPrinting_[static_cast<std::size_t>(b.block - firstBlock_)].first, printedFrom(top_));
        const bool begins = beginsPage(first);
        if (lines <= kLongestKeptBlock)
            cost |= CostOf((forced && begins) || moreThanAPage(links_[next].firstOfBlock, lastOfBlock(next), true)
                               ? PageRule::SplitOverAPage
                               : PageRule::ShortBlock);
        else if ((b.blockBefore < kLeastLinesBeforeBreak || after < kLeastLinesAfterBreak) && !(forced && begins))
            cost |= CostOf(PageRule::LongBlockLines);
    }
    // A table split: inside or right after its heading rows, or, with
    // rules, where it fits on a page or with too few rows before the break;
    // or, with rules or showing its heading rows again, with too few after
    // it (the rows it carries onto its last page: `b` prints, and from it
    // on fewer than those print).
    if (b.headed >= 0 && a.headed == b.headed) {
        const Table& t = table(b.headed, false);
        const std::size_t first = std::max(links_[next].firstOfTable, top_);
        const int here = b.bodyBefore - at(first).bodyBefore; // below its heading rows on this page
        // (A table without rules splits otherwise as the lines of its block.)
        if (b.firstRow <= t.shape.headingRows || here == 0)
            cost |= CostOf(PageRule::HeadingRows);
        else if (b.ruled >= 0 && keptWhole(b.ruled))
            cost |= CostOf(PageRule::TableWhole);
        else if ((b.ruled >= 0 && here < (links_[next].firstOfTable >= top_ ? kLeastLinesBeforeBreak : 1)) ||
                 (t.shape.carriedFrom > 0 && b.firstRow > t.shape.carriedFrom && t.lastRowsFit))
            cost |= CostOf(PageRule::TableRows);
    }
    // Closing lines parted from their table.
    if (a.ruled >= 0) {
        const Table& t = table(a.ruled, true);
        if (a.lastRow == t.shape.rows && b.block >= 0 && b.block == t.closing.block &&
            !(t.tooShortToSplit && !keptWhole(a.ruled)) && t.closing.lastRowsFitWithThem)
            cost |= CostOf(PageRule::ClosingLines);
    }
    return cost;
}

BreakChooser::Choice BreakChooser::cheapest(std::size_t top, std::size_t end) const
{
    // The cheapest break in [top, end], the last of equal cost.
    const bool forced = end < pieces_.size() && at(end).kind == Kind::Break;
    Choice choice{end, kNoBreak};
    for (std::size_t gap = end + 1; gap-- > top;) {
        const BreakCost c = cost(gap, forced);
        if (c < choice.cost) {
            choice = {gap, c};
            if (c == 0)
                break;
        }
    }
    return choice;
}

bool BreakChooser::onlyHeadings(std::size_t top, std::size_t gap) const
{
    // Whether nothing prints above `gap` on this page but headings.
    return before_[gap].printing > before_[top].printing && before_[gap].lines == before_[top].lines;
}

BreakChooser::Choice BreakChooser::best(std::size_t top, int y, std::size_t end, Page& page)
{
    // The break of the page that begins with piece `top` at `y`, the first
    // piece that does not fit being `end`, with the empty lines that give way.
    Choice choice = cheapest(top, end);
    if (choice.cost != 0 && !printsAbove_)
        choice = emptyLinesGiveWay(top, y, choice, page);
    else if (choice.cost == 0)
        choice = emptyLinesGiveWayToClosingLines(top, y, emptyLinesGiveWayToATable(top, y, choice, page), page);
    // A break between two paragraphs of a block where the page is full falls
    // right after the first: the empty lines between go on with the second.
    // (Where lines go on though they fit, to carry as many as the rules keep
    // after the break, the page keeps them.)
    const std::size_t prev = printedBefore(choice.gap);
    const std::size_t next = printedFrom(choice.gap);
    if (prev != kNone && next != kNone && next >= end && at(prev).block >= 0 && at(prev).block == at(next).block &&
        !at(prev).heading && !at(next).heading && at(prev).paragraph != at(next).paragraph)
        choice.gap = prev + 1;
    // Empty lines and rows without text that would begin the next page under
    // headings that stand alone on this one are left out, up to what prints
    // next, or to the end of the run and what joins it after.
    if (!printsAbove_ && onlyHeadings(top, choice.gap)) {
        const std::size_t stop = printedFrom(choice.gap);
        for (std::size_t k = choice.gap; k < (stop == kNone ? pieces_.size() : stop); ++k)
            if (pieces_[k].kind != Kind::Break)
                drop(k, page.drops);
        page.dropsToTheEnd = stop == kNone;
    }
    return choice;
}

BreakChooser::Choice BreakChooser::emptyLinesGiveWay(std::size_t top, int y, Choice choice, Page& page)
{
    // On a page where nothing prints above the run, its empty lines give way
    // from the last up as far as that makes the break cheaper (where they are
    // not enough, with its rows without text); those that begin the page,
    // above all that prints, give way all together. Each step is costed as
    // it comes: the page reaches on as the lines it had left out give way,
    // the cost of each break it reaches is found once (again only where a
    // table's being kept whole, or the break the report asked for, turns on
    // what gave way), and the cheapest break so far is kept.
    const std::size_t first = printedFrom(top);
    if (first == kNone)
        return choice; // nothing prints: no break is allowed anywhere
    struct Pass {
        std::vector<std::size_t> pieces; // those that may give way, up to what the page reaches with all of them
        std::size_t leading = 0;         // ... the first of them, above all that prints, giving way together
        std::size_t groups() const { return pieces.empty() ? 0 : pieces.size() - (leading > 0 ? leading - 1 : 0); }
        // Group g (from 0) as its pieces [begin, end).
        std::pair<std::size_t, std::size_t> group(std::size_t g) const
        {
            if (leading > 0)
                return g == 0 ? std::pair{std::size_t{0}, leading} : std::pair{leading + g - 1, leading + g};
            return {g, g + 1};
        }
    };
    Choice best = choice;
    int bestPass = -1;
    std::size_t bestSteps = 0;
    Pass passes[2];
    for (int p = 0; p < 2 && best.cost != 0; ++p) {
        const bool rows = p == 1;
        Pass& pass = passes[p];
        const auto givesWay = [&](std::size_t k) {
            const FlowPiece& piece = pieces_[k];
            return !state_[k].dropped && !piece.prints() && piece.kind != Kind::Break &&
                   (rows || piece.kind == Kind::Line || k < first);
        };
        // What the page reaches with all of them given way.
        std::int64_t height = 0;
        std::size_t reachAll = top;
        for (; reachAll < pieces_.size(); ++reachAll) {
            if (state_[reachAll].dropped)
                continue;
            if (givesWay(reachAll)) {
                pass.pieces.push_back(reachAll);
                pass.leading += reachAll < first ? 1 : 0;
                continue;
            }
            const FlowPiece& piece = pieces_[reachAll];
            if (piece.kind == Kind::Break) {
                if (!state_[reachAll].consumed)
                    break;
                continue;
            }
            if (y + height + piece.height > frame_.bottom)
                break;
            height += piece.height;
        }
        if (reachAll == pieces_.size())
            readToTheEnd();
        else
            reach(reachAll + 1);
        const std::size_t groups = pass.groups();
        if (groups == 0)
            continue;

        // The cost of each break the page reaches, the tables it read kept
        // whole or not, and the cheapest (the last of equal cost).
        Fill f = fill(top, y);
        std::vector<BreakCost> costs;
        std::vector<int> readTable;               // by break: the table whose being kept whole it read (-1: none)
        std::vector<std::pair<int, bool>> tables; // (table, kept whole) as read
        bool forced = f.end < pieces_.size() && pieces_[f.end].kind == Kind::Break;
        BreakCost least = kNoBreak;
        std::size_t leastAt = f.end;
        const auto costOf = [&](std::size_t gap) {
            consulted_ = -1;
            const BreakCost c = cost(gap, forced);
            const std::size_t i = gap - top;
            if (costs.size() <= i) {
                costs.resize(i + 1, kNoBreak);
                readTable.resize(i + 1, -1);
            }
            costs[i] = c;
            readTable[i] = consulted_;
            if (consulted_ >= 0 &&
                std::none_of(tables.begin(), tables.end(), [this](const auto& t) { return t.first == consulted_; }))
                tables.emplace_back(consulted_, keptWhole(consulted_));
        };
        const auto cheapestSoFar = [&] {
            least = kNoBreak;
            leastAt = f.end;
            for (std::size_t gap = top; gap <= f.end; ++gap)
                if (costs[gap - top] <= least) {
                    least = costs[gap - top];
                    leastAt = gap;
                }
        };
        for (std::size_t gap = top; gap <= f.end; ++gap)
            costOf(gap);
        cheapestSoFar();

        std::vector<std::size_t> given; // what this pass left out
        for (std::size_t step = 1; step <= groups; ++step) {
            const auto [begin, end] = pass.group(groups - step);
            for (std::size_t i = begin; i < end; ++i)
                giveWay(pass.pieces[i], f, given);
            const std::size_t reached = f.end;
            fillOn(f, y);
            const bool nowForced = f.end < pieces_.size() && pieces_[f.end].kind == Kind::Break;
            // A table now kept whole (the empty lines among its headings gave way).
            bool turned = false;
            for (auto& [t, kept] : tables)
                if (const bool now = keptWhole(t); now != kept) {
                    kept = now;
                    turned = true;
                    for (std::size_t i = 0; i < costs.size(); ++i)
                        if (readTable[i] == t)
                            costOf(top + i);
                }
            if (nowForced != forced) {
                forced = nowForced;
                for (std::size_t gap = top; gap <= f.end; ++gap)
                    costOf(gap);
                cheapestSoFar();
            } else {
                for (std::size_t gap = reached + 1; gap <= f.end; ++gap)
                    costOf(gap);
                if (turned)
                    cheapestSoFar();
                else
                    for (std::size_t gap = reached + 1; gap <= f.end; ++gap)
                        if (costs[gap - top] <= least) {
                            least = costs[gap - top];
                            leastAt = gap;
                        }
            }
            if (least < best.cost) {
                best = {leastAt, least};
                bestPass = p;
                bestSteps = step;
                if (least == 0)
                    break;
            }
        }
        for (const std::size_t k : given)
            undrop(k);
    }
    // Those that gave way for the cheapest break stay left out.
    if (bestPass >= 0) {
        const Pass& pass = passes[bestPass];
        const std::size_t groups = pass.groups();
        for (std::size_t step = 1; step <= bestSteps; ++step) {
            const auto [begin, end] = pass.group(groups - step);
            for (std::size_t i = begin; i < end; ++i)
                drop(pass.pieces[i], page.drops);
        }
    }
    return best;
}

BreakChooser::Choice BreakChooser::emptyLinesGiveWayToATable(std::size_t top, int y, Choice choice, Page& page)
{
    // A table with rules kept whole going on to the next page with no
    // heading going with it: the empty lines right above it give way, from
    // the last (a paragraph of nothing but empty lines begun on this page
    // whole), where the table then fits below them.
    const std::size_t table = printedFrom(choice.gap);
    if (table == kNone || at(table).ruled < 0 || at(table).firstRow != 1 || !keptWhole(at(table).ruled) ||
        headingCost(table) != 0)
        return choice;
    const std::size_t last = links_[table].lastOfTable;
    reach(last + 1);
    Fill f = fill(top, y);
    std::vector<std::size_t> given;
    for (std::size_t k = table; k > top && at(k - 1).kind == Kind::Line && !at(k - 1).prints();) {
        std::size_t first = k - 1;
        const bool wholeParagraph = at(links_[first].firstOfParagraph).lines == 0 &&
                                    at(lastOfParagraph(first)).lines == 0 && at(first).paragraphLines == 0;
        while (wholeParagraph && first > top && at(first - 1).paragraph == at(k - 1).paragraph)
            --first;
        if ((wholeParagraph && links_[first].firstOfParagraph < first) || (first == top && !printsAbove_))
            break;
        for (std::size_t m = first; m < k; ++m)
            giveWay(m, f, given);
        k = first;
        if (const std::optional<Choice> again = reachingPast(last, top, y, f, given, page))
            return *again;
    }
    for (const std::size_t k : given)
        undrop(k);
    return choice;
}

BreakChooser::Choice BreakChooser::emptyLinesGiveWayToClosingLines(std::size_t top, int y, Choice choice, Page& page)
{
    // A table with rules ending on this page, its closing lines going on to
    // the next: the empty lines between them give way where the closing
    // lines then fit below the table.
    const std::size_t rows = printedBefore(choice.gap);
    const std::size_t closing = printedFrom(choice.gap);
    if (rows == kNone || closing == kNone || at(rows).ruled < 0)
        return choice;
    const Table& t = table(at(rows).ruled, true);
    if (at(rows).lastRow != t.shape.rows || at(closing).block < 0 || at(closing).block != t.closing.block)
        return choice;
    // Their last line.
    const std::size_t last = before_[lastOfBlock(closing) + 1].lastPrinting;
    Fill f = fill(top, y);
    std::vector<std::size_t> given;
    for (std::size_t k = rows + 1; k < closing; ++k)
        if (at(k).kind == Kind::Line && !at(k).prints())
            giveWay(k, f, given);
    if (const std::optional<Choice> again = reachingPast(last, top, y, f, given, page))
        return *again;
    for (const std::size_t k : given)
        undrop(k);
    return choice;
}

void BreakChooser::giveWay(std::size_t k, Fill& f, std::vector<std::size_t>& given)
{
    if (!state_[k].dropped && k < f.end)
        f.height -= pieces_[k].height;
    drop(k, given);
}

std::optional<BreakChooser::Choice> BreakChooser::reachingPast(std::size_t last, std::size_t top, int y, Fill& f,
                                                               const std::vector<std::size_t>& given, Page& page)
{
    fillOn(f, y);
    if (f.end <= last)
        return std::nullopt;
    page.drops.insert(page.drops.end(), given.begin(), given.end());
    return cheapest(top, f.end);
}

BreakChooser::NewPage BreakChooser::newPage(std::size_t gap, std::size_t end, Page& page)
{
    // The page after a break before `gap`, the first piece that did not fit
    // being `end`.
    NewPage next;
    if (end < pieces_.size() && at(end).kind == Kind::Break) {
        state_[end].consumed = true;
        page.consumed.push_back(end);
        next.start = PageStart::Block;
    }
    const std::size_t prev = printedBefore(gap);
    const std::size_t first = printedFrom(gap);
    if (first == kNone)
        return next;
    const FlowPiece& b = at(first);
    // A table with rules that does not fit below what stands above it (not
    // for the lines after it) begins a page of its own.
    if (next.start != PageStart::Block && b.ruled >= 0 && b.firstRow == 1 && end < pieces_.size() &&
        at(end).ruled == b.ruled)
        next.start = PageStart::Table;
    // A block, or a table with rules, carried over whole though some of it
    // fitted: the break stands between it and what is above it.
    const bool apart =
        prev == kNone || at(prev).block != b.block || (b.block < 0 && at(prev).table != b.table);
    if (next.start == PageStart::Overflow && first < end && apart)
        next.start = PageStart::Carried;
    if (prev != kNone && b.headed >= 0 && at(prev).headed == b.headed) {
        const Table& t = table(b.headed, false);
        if (b.firstRow > t.shape.headingRows && t.shape.repeatedRows > 0) {
            next.repeatedTable = t.shape.table;
            next.repeatedRows = t.shape.repeatedRows;
            next.repeatedHeight = t.shape.repeatedHeight;
        }
    }
    return next;
}

// --- Choosing ---

bool BreakChooser::keptWholeFrom(std::size_t k) const
{
    return pieces_[k].ruled >= 0 && tables_[static_cast<std::size_t>(pieces_[k].ruled)].keptWholePlaced;
}

void BreakChooser::undoFrom(std::size_t page)
{
    for (std::size_t p = pages_.size(); p-- > page;) {
        for (const std::size_t k : pages_[p].drops)
            undrop(k);
        pages_[p].drops.clear();
        for (const std::size_t k : pages_[p].consumed)
            state_[k].consumed = false;
        pages_[p].consumed.clear();
    }
}

bool BreakChooser::stillHolds(const Reads& reads) const
{
    if (reads.endAt != 0 && reads.endAt != pieces_.size())
        return false;
    if (reads.printsFrom != 0 && lastPrintingOrBreak_ != kNone && lastPrintingOrBreak_ >= reads.printsFrom)
        return false;
    if (reads.closed >= 0 && (reads.closed != 0) != closed_)
        return false;
    for (const auto& [block, lines] : reads.blockLines)
        if ((*blocks_)[static_cast<std::size_t>(block)].lines != lines)
            return false;
    for (const auto& [t, closing] : reads.closings)
        if (static_cast<std::size_t>(t) >= tables_.size() ||
            !(tables_[static_cast<std::size_t>(t)].closing == closing))
            return false;
    return true;
}

std::size_t BreakChooser::firstChanged() const
{
    // The pages whose choice read what may change as the run grows (those
    // that read pieces since put in or taken out are given up at once); the
    // last page is always chosen again.
    const std::size_t last = pages_.empty() ? 0 : pages_.size() - 1;
    for (const std::size_t p : changing_)
        if (p < last && !stillHolds(pages_[p].reads))
            return p;
    return last;
}

std::size_t BreakChooser::choose(bool closed)
{
    if (closed != closed_) {
        closed_ = closed;
        dirty_ = true;
    }
    if (!dirty_)
        return pieces_.size();
    moved_ = pieces_.size();
    previousPages_ = newPages_;
    for (Table& t : tables_)
        t.closing = closingOf(t);
    std::size_t from = 0;
    if (!pages_.empty()) {
        from = firstChanged();
        undoFrom(from);
        pages_.resize(from + 1);
        while (!changing_.empty() && changing_.back() >= from)
            changing_.pop_back();
        newPages_.resize(from);
    } else {
        Page first;
        first.top = 0;
        first.y = frame_.y;
        first.printsAbove = frame_.printsAbove;
        pages_.push_back(first);
    }
    for (std::size_t p = from;; ++p) {
        choosePage(p);
        if (!pages_[p].chosen)
            break;
    }
    dirty_ = false;
    return moved_;
}

void BreakChooser::choosePage(std::size_t p)
{
    Page& page = pages_[p];
    page.chosen = false;
    page.reads = Reads{};
    page.dropsToTheEnd = false;
    reads_ = &page.reads;
    top_ = page.top;
    printsAbove_ = page.printsAbove;
    const std::size_t top = page.top;
    const int y0 = page.y;
    std::size_t end = fill(top, y0).end;
    piecesChosen_ += end - top;
    // A page after the first that would print nothing before a page the
    // report asked for: its empty lines give way, and it is that page (a
    // blank page starts over as a fresh one, as where the report asks for it
    // on a blank page).
    if (p > 0) {
        newPages_[p - 1] = pages_[p - 1].next;
        if (end < pieces_.size() && at(end).kind == Kind::Break && before_[end].printing == before_[top].printing) {
            for (std::size_t k = top; k < end; ++k)
                if (pieces_[k].kind != Kind::Break)
                    drop(k, page.drops);
            state_[end].consumed = true;
            page.consumed.push_back(end);
            newPages_[p - 1].start = PageStart::Block;
            end = fill(top, y0).end;
        }
        if (p > previousPages_.size() || !(newPages_[p - 1] == previousPages_[p - 1]))
            moved_ = std::min(moved_, top);
    }
    Choice choice{end, 0};
    NewPage next;
    if (end < pieces_.size()) {
        choice = best(top, y0, end, page);
        if (choice.cost == kNoBreak)
            choice.gap = std::max(end, top + 1);
        end = fill(top, y0).end; // the empty lines that gave way make room
        page.chosen = choice.gap < pieces_.size();
        if (page.chosen) {
            page.gap = choice.gap;
            next = newPage(choice.gap, end, page);
        }
    }
    // The pieces of this page, and whether the tables with rules that begin
    // on it are kept whole there; the first that stands otherwise than before.
    const std::size_t gap = std::min(choice.gap, pieces_.size());
    int y = y0;
    for (std::size_t k = top; k < gap; ++k) {
        const Placed placed{static_cast<int>(p), y, state_[k].dropped};
        bool moved = !(state_[k].placed == placed);
        state_[k].placed = placed;
        if (!state_[k].dropped)
            y += pieces_[k].height;
        if (pieces_[k].ruled >= 0 && k == tables_[static_cast<std::size_t>(pieces_[k].ruled)].first) {
            Table& t = tables_[static_cast<std::size_t>(pieces_[k].ruled)];
            const bool whole = keptWhole(pieces_[k].ruled) && links_[k].lastOfTable < gap;
            moved = moved || whole != t.keptWholePlaced;
            t.keptWholePlaced = whole;
        }
        if (moved)
            moved_ = std::min(moved_, k);
    }
    reads_ = nullptr;
    if (page.reads.changing() || page.dropsToTheEnd)
        changing_.push_back(p);
    if (!page.chosen) {
        endY_ = y;
        return;
    }
    page.next = next;
    newPages_.push_back(next);
    Page following;
    following.top = page.gap;
    following.y = frame_.top + next.repeatedHeight;
    following.printsAbove = false;
    pages_.push_back(following);
}

} // namespace zorv
