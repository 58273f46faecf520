// The report document laid out as it is written, with the metrics of a
// TextMeasurer. Holds no Qt: the Qt document gives it the printer's metrics
// and an event pump; tests give it fixed-pitch metrics.
#pragma once

#include "platform/document/layout/break_chooser.h"
#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/table_draft.h"
#include "platform/document/layout/text_measurer.h"
#include "platform/document/layout/text_width_cache.h"
#include "platform/document/report_document.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zorv {

// The blocks of rows (LaidOutTable::blockEnds) and the rows with text
// (LaidOutTable::rowsWithText) of a table laid out, worked out once.
struct TableRowBlocks {
    std::vector<int> blockEnds;
    std::vector<char> withText;
};

// US Letter in twips.
inline constexpr int kLetterWidth = 12240;
inline constexpr int kLetterHeight = 15840;

class LayoutDocument : public ReportDocument {
public:
    explicit LayoutDocument(std::shared_ptr<const TextMeasurer> measurer);

    // The pages written so far (the whole report once it has ended), the
    // held run where it would stand.
    const LaidOutDocument& laidOut() const
    {
        show();
        return doc_;
    }

    // What processPendingEvents runs; nothing by default.
    void setEventPump(std::function<void()> pump) { pump_ = std::move(pump); }

    // The page rules (page_rules.h) within the flow of a section (a new
    // page or a fresh page the report asks for ends the flow; a fresh page
    // for a block does not: the rules may carry what stands before it over
    // it). The flow is held from the last point after which a break is
    // always allowed until the next, its extent known, and its breaks are
    // chosen then, once, over the heights of its pieces (ChooseBreaks).
    // A break is always allowed before a heading that begins a block and
    // before a table with rules, unless a heading (or a paragraph kept with
    // what follows it) above has fewer than kLinesAfterHeading lines after
    // it; the empty lines at the end of the run stay held with what comes
    // next, which they may give way to. While a run is held, the document
    // shows it where it would stand were it to end there: the position, the
    // pages, a blank page and the header setters answer so; every new or
    // fresh page, a change of the page's orientation, paper, margins,
    // header or footer, and the document's end close it first.
    // A table with rules keeps kCellTextInset beside the text of each cell,
    // within its rules: each column is the width asked for and twice that.
    // It is fitted to the room between the margins: written below
    // kLeastTableType points, it prints at that size when its texts fit the
    // room at it (each column as wide as its widest line below the heading
    // rows and its widest heading word, with the room a cell keeps beside its
    // text); at any size, when the table is wider than the room or a line of
    // a cell below the heading rows would not fit its column (a name would
    // wrap), it keeps that size where the texts fit the room at it, and
    // where they do not, a table wider than the room prints a point smaller
    // at a time until they do. Either way it then takes the whole width
    // between the margins, the room beyond the texts shared in proportion to
    // the widths of its columns. A table whose texts fit the room at no size
    // stays as asked for. Last, where a word of a cell would still stand
    // past the rules beside it, every cell prints a point smaller at a time
    // until each word fits within them, the table fitted to the room again
    // as above at each size.
    static constexpr float kLeastTableType = 7.0f;

    // --- ReportDocument ---
    void startDoc() override;
    void endDoc() override;
    void discardDoc() override;
    bool isOpen() const override { return open_; }
    void setDocName(std::string name) override { doc_.name = std::move(name); }
    const std::string& docName() const override { return doc_.name; }
    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation orientation) override;
    void setPaperSize(int width, int height) override;
    void newPage() override;
    int pageNumber() const override { return pageCount(); }
    int pageCount() const override
    {
        show();
        return static_cast<int>(doc_.pages.size());
    }
    int currentY() const override
    {
        show();
        return y_;
    }
    void setCurrentY(int y) override;
    int pageWidth() const override;
    int pageHeight() const override;
    int marginLeft() const override { return marginLeft_; }
    int marginTop() const override { return marginTop_; }
    int marginRight() const override { return marginRight_; }
    int marginBottom() const override { return marginBottom_; }
    void setMarginLeft(int twips) override { setFrame(marginLeft_, twips); }
    void setMarginTop(int twips) override { setFrame(marginTop_, twips); }
    void setMarginRight(int twips) override { setFrame(marginRight_, twips); }
    void setMarginBottom(int twips) override { setFrame(marginBottom_, twips); }
    void setHeaderDistance(int twips) override { setFrame(headerDistance_, twips); }
    void setFooterDistance(int twips) override { setFrame(footerDistance_, twips); }
    bool pageIsBlank() const override;
    void freshPage() override;
    void freshPageForBlock() override;
    Orientation pageOrientation() const override;
    // The layout's work since the document was made, counted: the pieces
    // (lines, blocks of rows) the choices of pages went over and those
    // placed on pages, each chosen or placed again counted again. The
    // benchmarks hold how it grows with the length of what is written.
    std::uint64_t piecesChosen() const { return run_.piecesChosen(); }
    std::uint64_t piecesPlaced() const { return piecesPlaced_; }

    const std::string& fontName() const override { return font_.name; }
    void setFontName(std::string name) override { font_.name = std::move(name); }
    float fontSize() const override { return font_.size; }
    void setFontSize(float points) override;
    bool bold() const override { return font_.bold; }
    void setBold(bool on) override { font_.bold = on; }
    bool italic() const override { return font_.italic; }
    void setItalic(bool on) override { font_.italic = on; }
    bool underline() const override { return font_.underline; }
    void setUnderline(bool on) override { font_.underline = on; }
    bool keepWithNext() const override { return keepWithNext_; }
    void setKeepWithNext(bool on) override { keepWithNext_ = on; }
    void paragraph(std::string_view text) override;
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

    void setHeader(HeaderLine header) override;
    void setFooter(HeaderLine footer) override;
    const HeaderLine& header() const override { return header_; }
    const HeaderLine& footer() const override { return footer_; }
    void setHeaderFont(std::string name, float points) override;

    void startTable() override;
    void endTable() override;
    TableBorder tableBorder() const override { return border_; }
    void setTableBorder(TableBorder border) override { border_ = border; }
    int rows() const override;
    void setRows(int rows) override;
    int columns() const override;
    void setColumns(int columns) override;
    void setCellText(int row, int column, std::string_view text) override;
    void setCellNumber(int row, int column, float value) override;
    void setCellBool(int row, int column, bool value) override;
    const std::string& cellText(int row, int column) const override;
    float cellFontSize(int row, int column) const override;
    double cellTextWidth(int row, int column) const override;
    void setNumberDecimalSeparator(std::string separator) override { decimalSeparator_ = std::move(separator); }
    void setColumnWidth(int column, int twips) override;
    void setColumnWidth(int column, std::string_view measure) override;
    void setColumnSpan(int row, int column, int span) override;
    void setRowSpan(const CellRange& range, int span) override;
    void setAlignment(const CellRange& range, CellAlignment alignment) override;
    void setCellBold(const CellRange& range, bool on) override;
    void setCellItalic(const CellRange& range, bool on) override;
    void setCellUnderline(const CellRange& range, bool on) override;
    void setCellFontSize(const CellRange& range, float points) override;
    void setCellTextColor(const CellRange& range, TextColor color) override;
    void setRowHeight(int row, int twips) override;
    void setHeadingRows(int rows) override;
    void addTable(std::string_view format, std::string_view headers,
                  const std::vector<std::vector<std::string>>& body) override;

    void processPendingEvents() override
    {
        if (pump_)
            pump_();
    }

private:
    void requireOpen() const;
    // A setting of the pages started from now on: the held run closed first.
    void setFrame(int& setting, int value);
    TableDraft& draft();
    const TableDraft& draft() const;
    LaidOutPage& page() { return doc_.pages.back(); }
    const LaidOutPage& page() const { return doc_.pages.back(); }
    // Adds a page of the frame in force.
    void pushPage(PageStart start);
    // Starts the next page after the held run, which it closes first.
    void startPage(PageStart start);
    // Whether something on a page prints (not only empty lines and rows
    // without text of tables without rules).
    bool pagePrints(const LaidOutPage& page) const;
    void goToFreshPage(PageStart start);
    // The block of the flow the next lines join (FlowBlock), opened for a
    // heading or where none is open; the open block ended (after the table
    // with rules `afterTable`, whose closing lines may follow).
    int blockFor(bool heading);
    void closeBlock(int afterTable = -1);

    // The held run (page_breaks.cpp): pieces added to it, the lines they
    // place already held in heldLines_ (rows: none). A heading that begins a
    // block, or a table with rules, first closes the run before it unless it
    // must keep with them (heldKeepsWithNext).
    void hold(std::vector<FlowPiece> pieces, const TableShape* shape = nullptr);
    // Whether what follows the run (a heading, or a table with rules) must
    // keep with it: a heading or a paragraph kept with what follows it has
    // fewer than kLinesAfterHeading lines after it (a heading with a line
    // may end a page before another heading).
    bool heldKeepsWithNext(bool heading) const;
    // The run placed for good from where it began: all of it where the flow
    // ends with it, or all but the empty lines and rows without text at its
    // end, which stay held with what comes next.
    void closeHeld(bool keepEmptyLines = false);
    // The run placed in the document where it would stand (a cache of the
    // document's state: the answers of the const queries); `closed`: as it
    // stands where nothing more of its block follows it
    // (BreakChooser::choose). Only the pieces that stand otherwise than
    // where it was last shown are placed again.
    void show(bool closed = false) const;
    // The lines the held pieces from `from` on placed in the document (moved
    // there where shown) taken back into heldLines_: those pieces are no
    // longer shown, and their items are cut from the document before any is
    // placed again.
    void takeBack(std::size_t from);
    // Where the run begins, the frame of its pages.
    RunFrame runFrame() const;
    // Adds a page of the run after the first (with a table's heading rows
    // shown again at its top).
    void pushRunPage(const BreakChooser::NewPage& next) const;
    // The held pieces that stand on the page being written where it prints
    // nothing (it is given up for a fresh one) taken out of the run, shown
    // closed or not.
    void dropHeldOnBlankPage(bool closed);
    // Of the held run, the first of the headings at its end that go on with
    // what follows them to a fresh page for a block; its size where none
    // do, and kAlone where they are all their page prints (with the lines
    // under them, fewer than kLinesAfterHeading). A table's heading rows
    // count as lines here: a heading over a whole table ends its section
    // with it.
    static constexpr std::size_t kAlone = static_cast<std::size_t>(-1);
    std::size_t headingsGoingOn() const;
    // Room below the position before the bottom margin.
    int pageBottom() const { return pageHeight() - marginBottom_; }
    LaidOutTable layOutTable(const TableDraft& draft, const FontSpec& font) const;
    // Answers the rows, from the first, whose words may not fit within the
    // rules of their columns: none once the columns are fitted to the texts.
    int fitTableToRoom(LaidOutTable& table, float size, std::int64_t room) const;
    bool bodyTextWraps(const LaidOutTable& table) const;
    // Whether a word of a cell of rows 1 to `rows` is wider than the room
    // within its rules.
    bool wordPastItsRules(const LaidOutTable& table, int rows) const;
    // Every cell a point smaller where the document allows: false when none is.
    bool narrowTable(LaidOutTable& table) const;
    // What each column needs at `leastSize` points or the cells' own size,
    // the larger (see kLeastTableType).
    std::vector<double> columnNeeds(const LaidOutTable& table, float leastSize) const;
    // The widest line of a text in a font, or with `words` its widest word.
    double widestPart(const FontSpec& font, std::string_view text, bool words) const;
    void placeTable(LaidOutTable table);

    // Every width and line height the document measures, each measured once.
    TextWidthCache widths_;
    // By table of doc_.tables.
    std::vector<TableRowBlocks> tableRows_;
    std::function<void()> pump_;
    // The pages, with the held run shown where it would stand (show()).
    mutable LaidOutDocument doc_;
    bool open_ = false;

    Orientation orientation_ = Orientation::Portrait;
    int paperWidth_ = kLetterWidth;
    int paperHeight_ = kLetterHeight;
    int marginLeft_ = 1440;
    int marginTop_ = 1440;
    int marginRight_ = 1440;
    int marginBottom_ = 1440;
    int headerDistance_ = 720;
    int footerDistance_ = 720;
    mutable int y_ = 0;

    FontSpec font_;
    FontSpec headerFont_;
    HeaderLine header_;
    HeaderLine footer_;

    std::optional<TableDraft> table_;
    TableBorder border_ = TableBorder::Grid;

    // The open block of the flow (-1: none), and the table with rules the
    // flow has just passed (-1: none).
    int block_ = -1;
    int lastRuledTable_ = -1;
    bool keepWithNext_ = false;
    // The held run: its pieces and their breaks, the lines they place (in
    // the document while shown), and where it begins (the pages before it,
    // the items of its first page before it, the position and whether
    // something prints above it there).
    mutable BreakChooser run_{doc_.blocks};
    std::vector<PlacedLine> heldLines_;
    struct RunStart {
        std::size_t pages = 0;
        std::size_t items = 0;
        int y = 0;
        bool printsAbove = false;
    };
    RunStart heldFrom_;
    // The document cut back to where a run begins.
    void cutBackTo(const RunStart& end);
    mutable bool shown_ = false;
    // Where shown: each held piece's place (page 0: heldFrom_'s), where the
    // run would begin after it, and whether it placed its line there (the
    // last item then).
    struct Shown {
        BreakChooser::Placed placed;
        RunStart after;
        bool line = false;
    };
    mutable std::vector<Shown> heldShown_;
    mutable std::uint64_t piecesPlaced_ = 0;
    std::string decimalSeparator_ = ".";
};

} // namespace zorv
