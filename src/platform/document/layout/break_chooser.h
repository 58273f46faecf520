// Where the pages break in the held run of the flow (what the layout holds
// until a break is always allowed after it): each page's break is chosen
// once, over the heights of the pieces on that page and of those it may take
// in, each candidate costed by the page rules it would break (page_rules.h).
// A page is chosen again only where something it read has changed since:
// the run has grown past the piece it read last, or grown where it read
// that nothing more followed, or a block or a table's closing lines it
// counted have more lines now. So a run written piece by piece, its
// position asked after each, costs a page's choice once, not the run's.
#pragma once

#include "platform/document/layout/heading_company.h"
#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/page_rules.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace zorv {

// What moves as a whole: a line of a paragraph, a block of rows that row
// spans join, or the break the report asked for (a fresh page for a block):
// what follows it begins a new page, though the rules may move what stands
// before it over it too.
struct FlowPiece {
    enum class Kind : std::uint8_t { Line, Rows, Break };
    Kind kind = Kind::Line;
    int height = 0;
    int lines = 0; // lines that print: a line with text, rows with text, each row of a table with rules
    bool heading = false;
    bool keptWithNext = false; // the last line of a paragraph the report keeps with what follows
    bool headsRows = false;    // rows of a table with rules: its heading rows, with rows below them
    int paragraph = -1;
    int block = -1; // the block of the flow (FlowBlock); none for a table with rules
    int table = -1; // the table the rows are of
    int firstRow = 0;
    int lastRow = 0;
    int paragraphLines = 0; // the printed lines of its paragraph
    // Filled where the piece joins the run, for the rules.
    int blockBefore = 0;     // the printed lines of its block besides its headings before it, on pages above too
    int paragraphBefore = 0; // the printed lines of its paragraph before it
    int headed = -1;         // rows of a table with heading rows: the table among the run's (BreakChooser::Table)
    int ruled = -1;          // ... the same where it has rules
    int bodyBefore = 0;      // ... its blocks of rows below the heading rows before this piece

    bool prints() const { return lines > 0 || heading; }
};

// What the heading rule reads of a piece (heading_company.h).
inline CompanyPiece CompanyOf(const FlowPiece& piece)
{
    return {piece.heading, piece.keptWithNext, piece.headsRows, piece.lines};
}

// A table with heading rows (every table with rules, and a table without
// rules whose column headings stand over rows of figures) as the layout has
// laid it out, where its rows join the run.
struct TableShape {
    int table = -1; // in the document
    bool rules = true;
    int rows = 0;
    int headingRows = 0;
    int repeatedRows = 0;   // the heading rows shown again on each page it goes on on
    int repeatedHeight = 0; // their height
    std::int64_t height = 0;
    // The first of the rows it carries onto the last page it goes on to
    // (LaidOutTable::firstCarriedRow): of a table with rules, or of one
    // without that shows its heading rows again; 0 for any other.
    int carriedFrom = 0;
};

// The pages a run lands on: the page being written from `y` down, then new
// pages of the same frame.
struct RunFrame {
    int y = 0;
    int top = 0;    // the top margin
    int bottom = 0; // the edge of the bottom margin
    // Something that prints stands above `y` on the page being written: the
    // run may go on whole to the next page.
    bool printsAbove = false;

    bool operator==(const RunFrame&) const = default;
};

// The held run and the breaks chosen in it: on each page the last break
// that breaks no page rule, or where none does the cheapest (page_rules.h);
// the empty lines of a page where nothing prints above the run give way
// where that makes a break cheaper, and the empty lines right above a
// table with rules kept whole, with no heading going with it, give way
// where the table then stays on its page, and those between a table and its
// closing lines where the closing lines then stay on the page of its last
// rows.
class BreakChooser {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    // Where a piece goes.
    struct Placed {
        int page = 0; // 0: the page being written, 1 the next, ...
        int y = 0;
        bool dropped = false; // an empty line or row without text that gives way
        bool operator==(const Placed&) const = default;
    };
    // A page after the first.
    struct NewPage {
        PageStart start = PageStart::Overflow;
        int repeatedTable = -1; // the table (in the document) whose heading rows it shows again at its top
        int repeatedRows = 0;
        int repeatedHeight = 0;
        bool operator==(const NewPage&) const = default;
    };

    // The blocks of the document, whose lines the rules count.
    explicit BreakChooser(const std::vector<FlowBlock>& blocks) : blocks_(&blocks) {}

    // --- The run ---
    const std::vector<FlowPiece>& pieces() const { return pieces_; }
    // The last piece before piece `k` (or the end) that prints (kNone: none).
    std::size_t lastPrintingBefore(std::size_t k) const { return before_[k].lastPrinting; }
    // The first piece of piece `k`'s paragraph.
    std::size_t firstOfParagraph(std::size_t k) const { return links_[k].firstOfParagraph; }
    std::size_t size() const { return pieces_.size(); }
    bool empty() const { return pieces_.empty(); }
    // A run of no pieces from `frame`.
    void restart(const RunFrame& frame);
    // The same pieces from another frame: every page chosen again.
    void setFrame(const RunFrame& frame);
    const RunFrame& frame() const { return frame_; }
    // Pieces joining the run at its end: the lines of a paragraph, or the
    // blocks of rows of a table (with its shape where it has heading rows),
    // all of one block (or of none). Their block's lines count them already.
    void append(std::vector<FlowPiece> pieces, const TableShape* shape = nullptr);
    // A break the report asked for, before piece `at`.
    void insertBreak(std::size_t at);
    // The pieces from `count` on leave the run.
    void truncate(std::size_t count);
    // The first `count` pieces leave the run, placed for good; what is left
    // is a new run from `frame`.
    void dropFront(std::size_t count, const RunFrame& frame);

    // --- The choice ---
    // Chooses again what has changed, for the run as it stands, `closed`
    // where nothing of its block follows it (a new block, a page the report
    // starts or the end follow), so that a heading at its end has all its
    // lines; an open run may go on. Answers the first piece that stands
    // otherwise than at the last choice: placed elsewhere, on a page begun
    // otherwise, or beginning a table with rules now kept whole or not
    // (size() where none does).
    std::size_t choose(bool closed);
    const Placed& placed(std::size_t k) const { return state_[k].placed; }
    // The pages after the first, in order.
    const std::vector<NewPage>& newPages() const { return newPages_; }
    // A table with rules that begins at piece `k` (its first): kept whole on one page.
    bool keptWholeFrom(std::size_t k) const;
    // The position below the last piece placed.
    int endY() const { return endY_; }
    // The work of the choices since the chooser was made: the pieces each
    // page chosen went over, a page chosen again counted again.
    std::uint64_t piecesChosen() const { return piecesChosen_; }

private:
    struct Choice {
        std::size_t gap = 0; // a break before this piece (size(): after the last)
        BreakCost cost = kNoBreak;
    };

    // A table with heading rows of the run, as the rules see it.
    struct Table {
        TableShape shape;
        int bodyBlocks = 0; // its blocks of rows below the heading rows
        // Its first piece in the run, and the first of the headings that go
        // with it (a heading with fewer than kLinesAfterHeading lines after
        // it down to the table, with those stacked above it): its first piece
        // where none does.
        std::size_t first = 0;
        std::size_t headings = 0;
        std::int64_t lastRows = 0; // the rows it carries onto its last page, under its heading rows
        bool lastRowsFit = true;   // ... fit on a page
        // Too short to split: fewer than kLeastLinesBeforeBreak +
        // kLeastLinesAfterBreak blocks of rows below the heading rows.
        bool tooShortToSplit = false;
        // Its closing lines, as the run stands.
        struct Closing {
            int block = -1;          // the block of its closing lines (up to kLongestKeptBlock lines), if any
            std::size_t last = 0;    // ... their last line
            std::int64_t height = 0; // of its closing lines, with the empty lines among and after them
            bool lastRowsFitWithThem = true;
            bool operator==(const Closing&) const = default;
        } closing;
        bool keptWholePlaced = false; // kept whole on the page it begins on
    };

    // What the choice of a page read that may change as the run grows.
    struct Reads {
        std::size_t reach = 0;      // the pieces before this one
        std::size_t endAt = 0;      // read up to the end of the run of this many pieces (0: not)
        std::size_t printsFrom = 0; // read that nothing prints, nor is a break asked, from a piece to the end of the
                                    // run of this many pieces (0: not)
        int closed = -1;            // read whether the run is closed
        std::vector<std::pair<int, int>> blockLines; // (block, its lines) where more lines would cost otherwise
        std::vector<std::pair<int, Table::Closing>> closings; // (table, its closing lines) as read
        bool changing() const
        {
            return endAt != 0 || printsFrom != 0 || closed >= 0 || !blockLines.empty() || !closings.empty();
        }
    };

    struct Page {
        std::size_t top = 0;
        int y = 0;
        bool printsAbove = false;
        bool chosen = false; // a break after it (every page but the last)
        std::size_t gap = 0;
        std::vector<std::size_t> drops; // the pieces its choice left out (on it and beyond its break)
        std::vector<std::size_t> consumed; // the breaks the report asked for it took
        NewPage next;                      // the page after it, as its choice began it
        bool dropsToTheEnd = false;     // ... the empty lines after it up to the end of the run
        Reads reads;
    };

    // Indexes of the pieces, kept as pieces join.
    void index(std::size_t k);
    void indexParagraphEnds(std::size_t from);
    void reindex();
    std::size_t pagesBefore(std::size_t at);
    void reindexKeeping(std::size_t page, std::size_t same);
    void addTable(const TableShape& shape, std::size_t first);
    Table::Closing closingOf(const Table& table) const;
    // The pages from `page` on given up (their left-out pieces back).
    void undoFrom(std::size_t page);
    // The first page whose choice read something that has changed.
    std::size_t firstChanged() const;
    bool stillHolds(const Reads& reads) const;
    void choosePage(std::size_t page);

    // What a page's choice reads.
    const FlowPiece& at(std::size_t k) const
    {
        reach(k + 1);
        return pieces_[k];
    }
    void reach(std::size_t end) const
    {
        if (reads_ != nullptr && end > reads_->reach)
            reads_->reach = end;
    }
    void readToTheEnd() const;
    void readNothingPrintsAfter() const;
    int blockLines(int block, bool changing) const;
    const Table& table(int ruled, bool closing) const;

    std::size_t printedBefore(std::size_t gap) const;
    std::size_t printedFrom(std::size_t gap) const;
    std::size_t nextBreak(std::size_t gap) const;
    std::size_t lastOfBlock(std::size_t k) const;
    std::size_t lastOfParagraph(std::size_t k) const;
    std::int64_t printedHeight(std::size_t first, std::size_t last) const;
    std::int64_t droppedHeight(std::size_t from, std::size_t to) const;
    void drop(std::size_t k, std::vector<std::size_t>& dropped);
    void markDropped(std::size_t k);
    void undrop(std::size_t k);

    // The rules.
    struct Fill {
        std::size_t end = 0;     // the first piece that does not fit (or the break asked for); size() where all fit
        std::int64_t height = 0; // of those before it that are not left out
    };
    Fill fill(std::size_t from, int y) const;
    void fillOn(Fill& fill, int y) const;
    bool beginsPage(std::size_t k) const;
    bool moreThanAPage(std::size_t first, std::size_t last, bool headings) const;
    bool keptWhole(int ruled) const;
    std::int64_t keptUnder(std::size_t heading) const;
    BreakCost headingCost(std::size_t gap) const;
    bool splitUnderHeadingsOnly(std::size_t gap, std::size_t heading) const;
    bool blockBreakFrom(std::size_t gap) const;
    BreakCost cost(std::size_t gap, bool forced) const;
    Choice cheapest(std::size_t top, std::size_t end) const;
    Choice best(std::size_t top, int y, std::size_t end, Page& page);
    bool onlyHeadings(std::size_t top, std::size_t gap) const;
    Choice emptyLinesGiveWay(std::size_t top, int y, Choice choice, Page& page);
    Choice emptyLinesGiveWayToATable(std::size_t top, int y, Choice choice, Page& page);
    Choice emptyLinesGiveWayToClosingLines(std::size_t top, int y, Choice choice, Page& page);
    // Piece `k` left out of the page being filled (`given` records it where
    // it was not already), the room it held given back to the fill.
    void giveWay(std::size_t k, Fill& f, std::vector<std::size_t>& given);
    // Where the page now reaches past piece `last`, what gave way stays left
    // out and the break is chosen again.
    std::optional<Choice> reachingPast(std::size_t last, std::size_t top, int y, Fill& f,
                                       const std::vector<std::size_t>& given, Page& page);
    NewPage newPage(std::size_t gap, std::size_t end, Page& page);

    const std::vector<FlowBlock>* blocks_;
    RunFrame frame_;
    bool closed_ = false;
    std::vector<FlowPiece> pieces_;
    std::vector<Table> tables_;

    // By gap (a break before piece k; one more, for a break after the last
    // piece): what stands before it.
    struct Before {
        std::int64_t height = 0;   // the heights of the pieces before it
        std::int64_t printed = 0;  // ... of those that print
        std::int64_t headings = 0; // ... of the headings that print
        int lines = 0;             // the pieces before it that print and are no heading
        int printing = 0;          // ... that print
        std::size_t lastPrinting = kNone; // the last piece before it that prints
    };
    std::vector<Before> before_;
    // By piece: the pieces it goes with and the next of each kind.
    struct Links {
        std::size_t nextPrinting = kNone;    // the first from it on that prints (kNone: none has joined yet)
        std::size_t nextPrintedLine = kNone; // ... that prints and is no heading
        std::size_t nextBreak = kNone;       // ... that is a break the report asked for
        std::int64_t headingsAbove = 0;      // the heights of the headings stacked right above it
        std::size_t firstOfParagraph = 0;
        std::size_t lastOfParagraph = 0;
        std::size_t firstOfBlock = 0;  // of its stretch of pieces of one block
        std::size_t lastOfStretch = 0; // at the first piece of a block's stretch: its last
        std::size_t firstOfTable = 0;
        std::size_t lastOfTable = 0;
    };
    std::vector<Links> links_;
    int firstBlock_ = -1; // the first block of the run
    std::vector<std::pair<std::size_t, std::size_t>>
        blockPrinting_; // by block from firstBlock_: its first and last piece that prints
    std::size_t lastPrintingOrBreak_ = kNone;

    // The choice, by piece.
    struct State {
        Placed placed;
        bool dropped = false;  // left out
        bool consumed = false; // a break the report asked for, made
    };
    std::vector<State> state_;
    std::vector<std::int64_t> droppedTree_; // the heights left out, summed as a Fenwick tree
    std::vector<Page> pages_;
    std::vector<std::size_t> changing_; // the pages whose choice read something that may change
    std::vector<NewPage> newPages_;
    std::vector<NewPage> previousPages_; // as the last choice began them
    std::size_t moved_ = 0;              // the first piece that stands otherwise than at the last choice
    int endY_ = 0;
    bool dirty_ = true;
    mutable Reads* reads_ = nullptr; // the page being chosen
    std::size_t top_ = 0;            // its first piece
    bool printsAbove_ = false;       // something prints above it on its page
    mutable int consulted_ = -1;     // the table a cost read kept whole or not
    std::uint64_t piecesChosen_ = 0;
};

} // namespace zorv
