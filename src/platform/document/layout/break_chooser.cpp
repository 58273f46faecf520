#include "platform/document/layout/break_chooser.h"

#include <limits>

namespace zorv {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// A break before piece `gap` of the run (gap == size: after it) and what it
// costs.
struct Choice {
    std::size_t gap = 0;
    BreakCost cost = kNoBreak;
};

// Chooses the run's breaks page by page (ChooseBreaks).
class RunChooser {
public:
    RunChooser(const std::vector<FlowPiece>& pieces, const std::vector<RunTable>& tables, const RunFrame& frame)
        : pieces_(pieces), tables_(tables), frame_(frame), dropped_(pieces.size(), 0), consumed_(pieces.size(), 0)
    {
        // The first piece of each piece's paragraph, block and table in the
        // run, and the last of its paragraph and block.
        const std::size_t n = pieces.size();
        firstOfParagraph_.resize(n);
        firstOfBlock_.resize(n);
        firstOfTable_.resize(n);
        lastOfParagraph_.resize(n);
        lastOfBlock_.resize(n);
        const auto same = [&pieces](std::size_t a, std::size_t b, int FlowPiece::*member) {
            return pieces[a].*member >= 0 && pieces[a].*member == pieces[b].*member;
        };
        for (std::size_t k = 0; k < n; ++k) {
            firstOfParagraph_[k] = k > 0 && same(k - 1, k, &FlowPiece::paragraph) ? firstOfParagraph_[k - 1] : k;
            firstOfBlock_[k] = k > 0 && same(k - 1, k, &FlowPiece::block) ? firstOfBlock_[k - 1] : k;
            const bool sameTable = k > 0 && pieces[k].kind == FlowPiece::Kind::Rows &&
                                   pieces[k - 1].kind == FlowPiece::Kind::Rows && same(k - 1, k, &FlowPiece::table);
            firstOfTable_[k] = sameTable ? firstOfTable_[k - 1] : k;
        }
        for (std::size_t k = n; k-- > 0;) {
            lastOfParagraph_[k] = k + 1 < n && same(k, k + 1, &FlowPiece::paragraph) ? lastOfParagraph_[k + 1] : k;
            lastOfBlock_[k] = k + 1 < n && same(k, k + 1, &FlowPiece::block) ? lastOfBlock_[k + 1] : k;
        }
    }

    RunPlacement choose()
    {
        RunPlacement placement;
        placement.pieces.resize(pieces_.size());
        placement.keptWhole.resize(tables_.size());
        std::size_t top = 0;
        int y = frame_.y;
        printsAbove_ = frame_.printsAbove;
        for (int page = 0;; ++page) {
            top_ = top;
            std::size_t end = fill(top, y);
            Choice choice{end, 0};
            if (end < pieces_.size()) {
                choice = best(top, y, end);
                if (choice.cost == kNoBreak)
                    choice.gap = std::max(end, top + 1);
                end = fill(top, y); // the empty lines that gave way make room
            }
            // The pieces of this page, and whether the tables with rules that
            // begin on it are kept whole there.
            for (std::size_t k = top; k < choice.gap; ++k) {
                placement.pieces[k] = {page, y, dropped_[k] != 0};
                if (!dropped_[k])
                    y += pieces_[k].height;
                if (at(k).ruled >= 0 && k == tables_[static_cast<std::size_t>(at(k).ruled)].first)
                    placement.keptWhole[static_cast<std::size_t>(at(k).ruled)] =
                        keptWhole(at(k).ruled) && lastOfTable(k) < choice.gap;
            }
            if (choice.gap >= pieces_.size()) {
                placement.endY = y;
                return placement;
            }
            placement.pages.push_back(newPage(choice.gap, end));
            y = frame_.top;
            if (const int repeated = placement.pages.back().repeatedTable; repeated >= 0)
                y += tables_[static_cast<std::size_t>(repeated)].repeatedHeight;
            top = choice.gap;
            printsAbove_ = false;
        }
    }

private:
    const FlowPiece& at(std::size_t k) const { return pieces_[k]; }
    // The last piece of the table of piece `k`, rows of a table.
    std::size_t lastOfTable(std::size_t k) const
    {
        while (k + 1 < pieces_.size() && at(k + 1).kind == FlowPiece::Kind::Rows && at(k + 1).table == at(k).table)
            ++k;
        return k;
    }
    bool printing(std::size_t k) const { return !dropped_[k] && pieces_[k].prints(); }

    // The first piece from `from` on, placed from `y` down, that does not
    // fit on the page (or the break the report asked for); the number of
    // pieces where all fit.
    std::size_t fill(std::size_t from, int y) const
    {
        for (std::size_t k = from; k < pieces_.size(); ++k) {
            if (dropped_[k])
                continue;
            if (at(k).kind == FlowPiece::Kind::Break) {
                if (!consumed_[k])
                    return k;
                continue;
            }
            if (y + at(k).height > frame_.bottom)
                return k;
            y += at(k).height;
        }
        return pieces_.size();
    }

    // The last piece before `gap` on this page that prints, and the first
    // from `gap` on; kNone where there is none.
    std::size_t printedBefore(std::size_t gap) const
    {
        for (std::size_t k = gap; k-- > top_;)
            if (printing(k))
                return k;
        return kNone;
    }
    std::size_t printedFrom(std::size_t gap) const
    {
        for (std::size_t k = gap; k < pieces_.size(); ++k)
            if (printing(k))
                return k;
        return kNone;
    }

    // Whether piece `k` is the first that prints on this page.
    bool beginsPage(std::size_t k) const { return !printsAbove_ && k >= top_ && printedBefore(k) == kNone; }

    // Whether the pieces that print of [first, last], with the headings
    // stacked right above them where `headings`, are more than a page
    // holds: kept whole on no page, they split.
    bool moreThanAPage(std::size_t first, std::size_t last, bool headings) const
    {
        std::int64_t height = 0;
        for (std::size_t k = first; k <= last; ++k)
            if (printing(k))
                height += at(k).height;
        for (std::size_t k = first; headings && k-- > 0;) {
            if (!printing(k))
                continue;
            if (!at(k).heading)
                break;
            height += at(k).height;
        }
        return height > frame_.bottom - frame_.top;
    }

    // Whether a table with rules is kept whole: it fits on a page with the
    // headings that go with it (where they begin this page, under the empty
    // lines above them) and its closing lines. One that went on from a page
    // before is not.
    bool keptWhole(int ruled) const
    {
        const RunTable& table = tables_[static_cast<std::size_t>(ruled)];
        if (table.first < top_)
            return false;
        std::size_t from = table.headings;
        if (from < table.first && from >= top_ && beginsPage(printedFrom(from)))
            from = top_;
        std::int64_t height = table.height + table.closingHeight;
        for (std::size_t k = from; k < table.first; ++k)
            if (!dropped_[k])
                height += at(k).height;
        return height <= frame_.bottom - frame_.top;
    }

    // The height of the headings stacked from piece `heading` down with
    // what they keep on their page: the first line under them, all of its
    // paragraph where it is kept whole, or a table's heading rows with the
    // first block of rows below them. Where the last of several headings
    // keeps that on no page, it ends a page alone, and those above it keep
    // only it.
    std::int64_t keptUnder(std::size_t heading) const
    {
        std::int64_t headings = 0;
        std::int64_t lastHeading = 0;
        std::size_t k = heading;
        for (; k < pieces_.size() && (!printing(k) || at(k).heading); ++k)
            if (printing(k)) {
                headings += at(k).height;
                lastHeading = at(k).height;
            }
        if (k == pieces_.size())
            return headings;
        std::size_t last = k;
        if (at(k).paragraph >= 0 && at(k).paragraphLines <= kLongestKeptBlock)
            last = lastOfParagraph_[k];
        while (at(last).headsRows && last + 1 < pieces_.size())
            ++last;
        std::int64_t kept = 0;
        for (; k <= last; ++k)
            if (printing(k))
                kept += at(k).height;
        const bool alone = headings > lastHeading && lastHeading + kept > frame_.bottom - frame_.top;
        return alone ? headings : headings + kept;
    }

    // What the last heading (or paragraph kept with what follows) above a
    // break before `gap` on this page costs, with the lines after it.
    BreakCost headingCost(std::size_t gap) const
    {
        // Before a page the report starts for a block, a table's heading
        // rows count as lines under the heading: over a whole table, it ends
        // its section there.
        const bool forBlock = blockBreakFrom(gap);
        int after = 0;
        for (std::size_t k = gap; k-- > top_ && after < kLinesAfterHeading;) {
            if (!printing(k))
                continue;
            const FlowPiece& piece = at(k);
            // A label kept with what follows it keeps its first line or row.
            if (!piece.heading && piece.keptWithNext)
                return after > 0 ? 0 : CostOf(PageRule::ParagraphWhole);
            if (piece.heading) {
                // A heading's section of one line ends on the page where the
                // next page begins with a heading of its own.
                const std::size_t next = printedFrom(gap);
                if (after > 0 && next != kNone && at(next).heading)
                    return 0;
                if (after > 0)
                    return CostOf(PageRule::HeadingCompany);
                // Alone where it keeps what follows it on no page; a title
                // over a heading gives way before a heading.
                if (keptUnder(k) > frame_.bottom - frame_.top)
                    return CostOf(PageRule::SplitOverAPage);
                const std::size_t under = printedFrom(k + 1);
                return CostOf(under != kNone && at(under).heading ? PageRule::TitleAlone : PageRule::HeadingAlone);
            }
            after += piece.headsRows && !forBlock ? 0 : piece.lines;
        }
        return 0;
    }

    // Whether the report asked for a page for a block between `gap` and the
    // next piece that prints.
    bool blockBreakFrom(std::size_t gap) const
    {
        for (std::size_t k = gap; k < pieces_.size() && !printing(k); ++k)
            if (at(k).kind == FlowPiece::Kind::Break)
                return true;
        return false;
    }

    // What a break before `gap` breaks (page_rules.h); `forced`: the report
    // asked for a break at or after it.
    BreakCost cost(std::size_t gap, bool forced) const
    {
        const std::size_t prev = printedBefore(gap);
        if (prev == kNone)
            return printsAbove_ ? 0 : kNoBreak;
        BreakCost cost = headingCost(gap);
        const std::size_t next = printedFrom(gap);
        if (next == kNone)
            return frame_.closed ? 0 : cost;
        const FlowPiece& a = at(prev);
        const FlowPiece& b = at(next);
        // A paragraph split.
        if (b.paragraph >= 0 && a.paragraph == b.paragraph) {
            const int after = b.paragraphLines - b.paragraphBefore;
            if (b.paragraphLines <= kLongestKeptBlock)
                cost |= CostOf(moreThanAPage(firstOfParagraph_[next], lastOfParagraph_[next], false)
                                   ? PageRule::SplitOverAPage
                                   : PageRule::ParagraphWhole);
            else if (b.paragraphBefore < kLeastLinesBeforeBreak || after < kLeastLinesAfterBreak)
                cost |= CostOf(PageRule::LongParagraphLines);
        }
        // A block split, between two of its lines.
        if (b.block >= 0 && a.block == b.block && !b.heading && b.blockBefore > 0) {
            const int after = b.blockLines - b.blockBefore;
            // Where the block's first line on this page begins the page
            // before a break the report asked for, it keeps however many
            // lines it has there.
            std::size_t first = prev;
            for (std::size_t k = prev; k-- > top_;)
                if (printing(k) && at(k).block == b.block)
                    first = k;
                else if (printing(k))
                    break;
            const bool begins = beginsPage(first);
            if (b.blockLines <= kLongestKeptBlock)
                cost |= CostOf((forced && begins) || moreThanAPage(firstOfBlock_[next], lastOfBlock_[next], true)
                                   ? PageRule::SplitOverAPage
                                   : PageRule::ShortBlock);
            else if ((b.blockBefore < kLeastLinesBeforeBreak || after < kLeastLinesAfterBreak) && !(forced && begins))
                cost |= CostOf(PageRule::LongBlockLines);
        }
        // A table with rules split.
        if (b.ruled >= 0 && a.ruled == b.ruled) {
            const RunTable& table = tables_[static_cast<std::size_t>(b.ruled)];
            const std::size_t first = std::max(firstOfTable_[next], top_);
            const int here = b.bodyBefore - at(first).bodyBefore; // below its heading rows on this page
            const int after = table.bodyBlocks - b.bodyBefore;
            if (b.firstRow <= table.headingRows || here == 0)
                cost |= CostOf(PageRule::HeadingRows);
            else if (keptWhole(b.ruled))
                cost |= CostOf(PageRule::TableWhole);
            else if (here < (firstOfTable_[next] >= top_ ? kLeastLinesBeforeBreak : 1) ||
                     (after < kLeastLinesAfterBreak && table.lastRowsFit))
                cost |= CostOf(PageRule::TableRows);
        }
        // Closing lines parted from their table.
        if (a.ruled >= 0) {
            const RunTable& table = tables_[static_cast<std::size_t>(a.ruled)];
            if (a.lastRow == table.rows && b.block >= 0 && b.block == table.closing &&
                !(table.tooShortToSplit && !keptWhole(a.ruled)) && table.lastRowsFitWithClosing)
                cost |= CostOf(PageRule::ClosingLines);
        }
        return cost;
    }

    // The cheapest break in [top, end], the last of equal cost.
    Choice cheapest(std::size_t top, std::size_t end) const
    {
        const bool forced = end < pieces_.size() && at(end).kind == FlowPiece::Kind::Break;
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

    // The break of the page that begins with piece `top` at `y`, the first
    // piece that does not fit being `end`, with the empty lines that give
    // way (dropped_).
    Choice best(std::size_t top, int y, std::size_t end)
    {
        Choice choice = cheapest(top, end);
        if (choice.cost != 0 && !printsAbove_)
            choice = emptyLinesGiveWay(top, y, choice);
        else if (choice.cost == 0)
            choice = emptyLinesGiveWayToClosingLines(top, y, emptyLinesGiveWayToATable(top, y, choice));
        // A break between two paragraphs of a block where the page is full
        // falls right after the first: the empty lines between go on with
        // the second. (Where lines go on though they fit, to carry as many
        // as the rules keep after the break, the page keeps them.)
        const std::size_t prev = printedBefore(choice.gap);
        const std::size_t next = printedFrom(choice.gap);
        if (prev != kNone && next != kNone && next >= end && at(prev).block >= 0 && at(prev).block == at(next).block &&
            !at(prev).heading && !at(next).heading && at(prev).paragraph != at(next).paragraph)
            choice.gap = prev + 1;
        // Empty lines and rows without text that would begin the next page
        // under headings that stand alone on this one are left out.
        if (!printsAbove_ && onlyHeadings(top, choice.gap))
            for (std::size_t k = choice.gap; k < pieces_.size() && !at(k).prints(); ++k)
                dropped_[k] = at(k).kind != FlowPiece::Kind::Break;
        return choice;
    }

    // Whether nothing prints above `gap` on this page but headings.
    bool onlyHeadings(std::size_t top, std::size_t gap) const
    {
        bool any = false;
        for (std::size_t k = top; k < gap; ++k) {
            if (!printing(k))
                continue;
            if (!at(k).heading)
                return false;
            any = true;
        }
        return any;
    }

    // On a page where nothing prints above the run, its empty lines give way
    // from the last up as far as that makes the break cheaper (where they
    // are not enough, with its rows without text); those that begin the
    // page, above all that prints, give way all together.
    Choice emptyLinesGiveWay(std::size_t top, int y, Choice choice)
    {
        const std::size_t first = printedFrom(top);
        const std::vector<char> before = dropped_;
        std::vector<char> kept = dropped_;
        for (const bool rows : {false, true}) {
            // Those on the page where all of them give way, each giving way
            // with those before it that begin the page.
            std::vector<std::vector<std::size_t>> empty;
            for (std::size_t k = top; k < pieces_.size(); ++k) {
                if (dropped_[k] || at(k).prints() || at(k).kind == FlowPiece::Kind::Break ||
                    (!rows && at(k).kind != FlowPiece::Kind::Line && k > first))
                    continue;
                if (k < first && !empty.empty())
                    empty.back().push_back(k);
                else
                    empty.push_back({k});
            }
            for (const std::vector<std::size_t>& group : empty)
                for (const std::size_t k : group)
                    dropped_[k] = 1;
            const std::size_t end = fill(top, y);
            dropped_ = before;
            while (!empty.empty() && empty.back().front() >= end)
                empty.pop_back();
            for (std::size_t d = 1; d <= empty.size() && choice.cost != 0; ++d) {
                for (const std::size_t k : empty[empty.size() - d])
                    dropped_[k] = 1;
                const Choice tried = cheapest(top, fill(top, y));
                if (tried.cost < choice.cost) {
                    choice = tried;
                    kept = dropped_;
                }
            }
            dropped_ = before;
            if (choice.cost == 0)
                break;
        }
        dropped_ = kept;
        return choice;
    }

    // A table with rules kept whole going on to the next page with no
    // heading going with it: the empty lines right above it give way, from
    // the last (a paragraph of nothing but empty lines begun on this page
    // whole), where the table then fits below them.
    Choice emptyLinesGiveWayToATable(std::size_t top, int y, Choice choice)
    {
        const std::size_t table = printedFrom(choice.gap);
        if (table == kNone || at(table).ruled < 0 || at(table).firstRow != 1 ||
            !keptWhole(at(table).ruled) || headingCost(table) != 0)
            return choice;
        const std::size_t last = lastOfTable(table);
        const std::vector<char> before = dropped_;
        for (std::size_t k = table; k > top && at(k - 1).kind == FlowPiece::Kind::Line && !at(k - 1).prints();) {
            std::size_t first = k - 1;
            const bool wholeParagraph = at(firstOfParagraph_[first]).lines == 0 &&
                                        at(lastOfParagraph_[first]).lines == 0 && at(first).paragraphLines == 0;
            while (wholeParagraph && first > top && at(first - 1).paragraph == at(k - 1).paragraph)
                --first;
            if ((wholeParagraph && firstOfParagraph_[first] < first) || (first == top && !printsAbove_))
                break;
            for (std::size_t m = first; m < k; ++m)
                dropped_[m] = 1;
            k = first;
            if (fill(top, y) > last)
                return cheapest(top, fill(top, y));
        }
        dropped_ = before;
        return choice;
    }

    // A table with rules ending on this page, its closing lines going on to
    // the next: the empty lines between them give way where the closing
    // lines then fit below the table.
    Choice emptyLinesGiveWayToClosingLines(std::size_t top, int y, Choice choice)
    {
        const std::size_t rows = printedBefore(choice.gap);
        const std::size_t closing = printedFrom(choice.gap);
        if (rows == kNone || closing == kNone || at(rows).ruled < 0)
            return choice;
        const RunTable& table = tables_[static_cast<std::size_t>(at(rows).ruled)];
        if (at(rows).lastRow != table.rows || at(closing).block < 0 || at(closing).block != table.closing)
            return choice;
        std::size_t last = closing;
        for (std::size_t k = closing; k < pieces_.size() && at(k).block == table.closing; ++k)
            if (printing(k))
                last = k;
        const std::vector<char> before = dropped_;
        for (std::size_t k = rows + 1; k < closing; ++k)
            if (at(k).kind == FlowPiece::Kind::Line && !at(k).prints())
                dropped_[k] = 1;
        if (fill(top, y) > last)
            return cheapest(top, fill(top, y));
        dropped_ = before;
        return choice;
    }

    // The page after a break before `gap`, the first piece that did not fit
    // being `end`.
    RunPlacement::NewPage newPage(std::size_t gap, std::size_t end)
    {
        RunPlacement::NewPage page;
        if (end < pieces_.size() && at(end).kind == FlowPiece::Kind::Break) {
            consumed_[end] = 1;
            page.start = PageStart::Block;
        }
        const std::size_t prev = printedBefore(gap);
        const std::size_t next = printedFrom(gap);
        if (next == kNone)
            return page;
        const FlowPiece& b = at(next);
        // A table with rules that does not fit below what stands above it
        // (not for the lines after it) begins a page of its own.
        if (page.start != PageStart::Block && b.ruled >= 0 && b.firstRow == 1 && end < pieces_.size() &&
            at(end).ruled == b.ruled)
            page.start = PageStart::Table;
        if (prev != kNone && b.ruled >= 0 && at(prev).ruled == b.ruled &&
            b.firstRow > tables_[static_cast<std::size_t>(b.ruled)].headingRows &&
            tables_[static_cast<std::size_t>(b.ruled)].repeatedRows > 0)
            page.repeatedTable = b.ruled;
        return page;
    }

    const std::vector<FlowPiece>& pieces_;
    const std::vector<RunTable>& tables_;
    const RunFrame& frame_;
    std::vector<char> dropped_;
    std::vector<char> consumed_; // breaks the report asked for, made
    std::vector<std::size_t> firstOfParagraph_;
    std::vector<std::size_t> firstOfBlock_;
    std::vector<std::size_t> firstOfTable_;
    std::vector<std::size_t> lastOfParagraph_;
    std::vector<std::size_t> lastOfBlock_;
    std::size_t top_ = 0;      // the first piece of the page being filled
    bool printsAbove_ = false; // something prints above it on its page
};

} // namespace

RunPlacement ChooseBreaks(const std::vector<FlowPiece>& pieces, const std::vector<RunTable>& tables,
                          const RunFrame& frame)
{
    return RunChooser(pieces, tables, frame).choose();
}

} // namespace zorv
