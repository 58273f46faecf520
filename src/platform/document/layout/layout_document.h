// The report document laid out as it is written, with the metrics of a
// TextMeasurer. Holds no Qt: the Qt document gives it the printer's metrics
// and an event pump; tests give it fixed-pitch metrics.
#pragma once

#include "platform/document/layout/laid_out_document.h"
#include "platform/document/layout/table_draft.h"
#include "platform/document/layout/text_measurer.h"
#include "platform/document/layout/text_width_cache.h"
#include "platform/document/report_document.h"

#include <functional>
#include <memory>
#include <optional>

namespace zorv {

// A part of a page that the page rules move as a whole (page_breaks.cpp).
struct PagePiece;

// The blocks of rows (LaidOutTable::blockEnds) and the rows with text
// (LaidOutTable::rowsWithText) of a table laid out, worked out once for the
// page rules.
struct TableRowBlocks {
    std::vector<int> blockEnds;
    std::vector<char> withText;
};

// Lines of the open block of the flow still to be placed where a page breaks
// inside what is being written: the rest of a paragraph, or the rows with
// text of a table still to come.
struct LinesToCome {
    int lines = 0;
    int paragraph = -1; // the paragraph they end; -1: rows of a table, each moving on its own
    int height = 0;     // twips, empty lines and rows without text among them
    int printed = 0;    // twips down to the last of them that prints
};

// US Letter in twips.
inline constexpr int kLetterWidth = 12240;
inline constexpr int kLetterHeight = 15840;

class LayoutDocument : public ReportDocument {
public:
    explicit LayoutDocument(std::shared_ptr<const TextMeasurer> measurer);

    // The pages written so far (the whole report once it has ended).
    const LaidOutDocument& laidOut() const { return doc_; }

    // What processPendingEvents runs; nothing by default.
    void setEventPump(std::function<void()> pump) { pump_ = std::move(pump); }

    // The page rules within the flow of a section (a new page or a fresh
    // page the report asks for ends the flow; a block that goes on a fresh
    // page for want of room, or text running over the page's end, does not),
    // over the blocks of the flow (FlowBlock):
    // - a block of up to kLongestKeptBlock lines is never split: where it
    //   does not fit, it goes whole to the next page;
    // - a longer block leaves kLeastLinesBeforeBreak lines before a break
    //   and carries kLeastLinesAfterBreak lines after it;
    // - the lines of a paragraph (a label wrapped away from its value or
    //   unit) move as one: a paragraph of up to kLongestKeptBlock lines is
    //   never split, a longer one only with kLeastLinesBeforeBreak of its
    //   lines before a break and kLeastLinesAfterBreak after it;
    // - the closing lines of a table with rules (a block without a heading
    //   right after it, of up to kLongestKeptBlock lines) go with the table:
    //   where they do not fit below it, a table kept whole goes on with
    //   them, with the headings above it, and a longer one carries
    //   kLeastLinesAfterBreak blocks of rows onto their page while its page
    //   before keeps kLeastLinesBeforeBreak (one where the table went on to
    //   that page); lines that grow past kLongestKeptBlock are no longer
    //   closing lines: the rows carried to them go back to the table, whole
    //   again, and its lines that fit under it follow them;
    // - a heading keeps kLinesAfterHeading lines after it on its page or goes
    //   on with them to the next page; where the headings that would go on
    //   are all their page prints, the empty lines on it give way to what
    //   follows them (and, where they are not enough, the rows without text
    //   that end a table without rules), rows without text that would begin
    //   the next page under them are left out, and a fresh page for a block
    //   starts none; where the next page must still begin, the headings with
    //   no line after them go on, those above keeping the line after them;
    // - a block that begins its page (it cannot go on whole) breaks between
    //   its paragraphs; one that went on whole to a page the flow ran onto
    //   and grows past kLongestKeptBlock lines after a later break breaks
    //   again where the page above has room, as a longer block does;
    // - no other line leaves a page it fits on, and no line or row is
    //   placed past the bottom margin: what the rules carry onto a page
    //   leaves room there for the line being placed (and for the rest of the
    //   closing lines a table's last rows go on with), or that line goes on
    //   to the next page.
    // A table with rules that fits on a page under the headings right above
    // it (those that go on with it to a new page) is kept whole
    // (LaidOutTable::keptWhole), on the next page with its headings when it
    // does not fit below the position; where no heading goes on with it,
    // the paragraphs of empty lines right above it give way where it then
    // fits below the lines above them. A longer one, and one that fits on a
    // page only without those headings (a heading never ends a page),
    // starts where its heading rows and two more rows fit, shows its heading
    // rows again on each page it goes on on and carries
    // kLeastLinesAfterBreak rows besides them onto its last page (where they
    // fit there), a page it went on to keeping one. Where a table too short
    // to split went on whole with its closing lines and they no longer fit
    // with it, it comes back and they go on alone.
    static constexpr int kLinesAfterHeading = 2;
    static constexpr int kLongestKeptBlock = 8;
    static constexpr int kLeastLinesBeforeBreak = 2;
    static constexpr int kLeastLinesAfterBreak = 3;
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
    void setOrientation(Orientation orientation) override { orientation_ = orientation; }
    void setPaperSize(int width, int height) override;
    void newPage() override;
    int pageNumber() const override { return static_cast<int>(doc_.pages.size()); }
    int pageCount() const override { return static_cast<int>(doc_.pages.size()); }
    int currentY() const override { return y_; }
    void setCurrentY(int y) override { y_ = y; }
    int pageWidth() const override;
    int pageHeight() const override;
    int marginLeft() const override { return marginLeft_; }
    int marginTop() const override { return marginTop_; }
    int marginRight() const override { return marginRight_; }
    int marginBottom() const override { return marginBottom_; }
    void setMarginLeft(int twips) override { marginLeft_ = twips; }
    void setMarginTop(int twips) override { marginTop_ = twips; }
    void setMarginRight(int twips) override { marginRight_ = twips; }
    void setMarginBottom(int twips) override { marginBottom_ = twips; }
    void setHeaderDistance(int twips) override { headerDistance_ = twips; }
    void setFooterDistance(int twips) override { footerDistance_ = twips; }
    bool pageIsBlank() const override;
    void freshPage() override;
    void freshPageForBlock() override;
    Orientation pageOrientation() const override;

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
    void addTable(std::string_view format, std::string_view headers,
                  const std::vector<std::vector<std::string>>& body) override;

    void processPendingEvents() override
    {
        if (pump_)
            pump_();
    }

private:
    void requireOpen() const;
    TableDraft& draft();
    const TableDraft& draft() const;
    LaidOutPage& page() { return doc_.pages.back(); }
    const LaidOutPage& page() const { return doc_.pages.back(); }
    // Ends the page being written, keeping the page rules, and starts the
    // next one.
    void addPage(PageStart start);
    // Starts the next page with `carried` at its top, the page rules left
    // out.
    void pushPage(PageStart start, std::vector<PageItem> carried);
    void goToFreshPage(PageStart start);
    // The page rules (page_breaks.cpp). The block the flow's next lines
    // join, opened for a heading or for lines where none is open; where the
    // flow breaks inside the open block, the block's lines before the break;
    // the open block kept together over the last break as far as it has
    // been written, with `pending` of its lines still to be placed (the
    // rest of a paragraph, or of a table's rows); the break in the flow
    // before something `height` twips high that does not fit below the
    // position, with `pending` lines of the open block to be placed from it
    // on (the last break is looked at again first: lines going back to the
    // page before may leave room, and then no page is added; `untilPrinted`
    // twips from it down to the end of the first of them that prints, 0
    // where none does, are what headings that would stand alone keep under
    // them where the empty lines on their page give way; the page rules may
    // carry so much onto the new page that it no longer fits there, and it
    // goes on to the next); the height of
    // the headings right above the position that go on with what follows
    // them to a new page (with the lines below them, fewer than
    // kLinesAfterHeading); the
    // headings at the foot of the page being written that must go on with
    // the lines after them; items put at the top of a page above what it
    // holds (their height is returned), or at its foot.
    int blockFor(bool heading);
    void closeBlock(int afterTable = -1);
    // What a cut of keepBlockTogether moves over the break: lines of the
    // open block, a table with rules whole with the headings above it, or a
    // table's last rows. The items of `pieces` (those of the page before,
    // `now` of them, then those of this page) from `cut` to this page, with
    // `toCome` twips still to follow them, or those from this page's top to
    // `cut` back to the page before: false where they do not fit.
    enum class Carry { Lines, WholeTable, TableRows };
    bool carryOver(const std::vector<PagePiece>& pieces, std::size_t now, std::size_t cut, Carry carry, int toCome);
    bool carryBack(const std::vector<PagePiece>& pieces, std::size_t now, std::size_t cut, Carry carry);
    // The last rows of the table that went on with the open block, under its
    // heading rows shown again at the top of the page before, back under the
    // rest of it on the page above, where they fit there (what stays under
    // them follows them where none of it prints, and their page goes; the
    // break inside the block then falls after its lines that fit under the
    // table): false where they stay.
    bool rejoinCarriedRows();
    // The table that went on whole with the open block, and the headings
    // that went on with it, back at the foot of the page above where they
    // fit there (the break inside the block then falls after its lines that
    // fit under the table): false where they stay.
    bool returnCarriedTable(LinesToCome pending);
    // The break inside the open block, looked at again where the page
    // before has room: after its lines there and those of this page that
    // fit under them.
    void breakAfterLinesFittingAbove();
    // Where the page before has room for all that page `p` holds, a page
    // the flow ran onto, it goes back there and its page goes: the break it
    // followed no longer stands.
    void followOnPageBefore(std::size_t p);
    // Where the open block went on whole to the page before and this page
    // holds nothing but more of its lines (or nothing of it that prints),
    // its break with the page above is looked at again, the lines of the
    // page before that fit above going back as the rules allow (those of
    // this page counted with those still to come) and what this page holds
    // following them: false where nothing moves (the break stays where it
    // was).
    bool takeBackWholeBlock(LinesToCome pending);
    void noteBlockBreak();
    void keepBlockTogether(LinesToCome pending = {});
    // Goes on to a new page for `height` more of the flow (`untilPrinted`
    // of it down to its first that prints); false where none of it prints
    // and the headings the new page took along stand alone with no room
    // for it under them: it is left out, as under headings alone at a
    // page foot.
    bool breakFlowPage(int height, LinesToCome pending, int untilPrinted);
    int headingsAbove() const;
    // The headings at the foot of the page that would go on with what
    // follows them to a new page: none, some with something above them that
    // stays, or all the page prints (a new page would leave them alone, or
    // take them along and leave the page empty).
    enum class FootHeadings { None, GoOn, Alone };
    FootHeadings footHeadings() const;
    // Paragraphs of nothing but empty lines at the foot of the page give way,
    // from the last, to something `height` twips high that does not fit
    // below them: true where it then fits (they are taken off the page),
    // false where it would not (nothing changes). Only a paragraph written
    // on this page goes, and only whole.
    bool emptyParagraphsGiveWay(int height);
    // Under headings that would stand alone: every empty line of the page,
    // from the last up, gives way as far as something `height` twips high
    // needs to fit below the position (the lines under them move up); where
    // they are not enough, the rows without text that end a table without
    // rules give way with them (the table is left without them); false
    // where it would not fit without them all (nothing changes).
    bool emptyLinesGiveWay(int height);
    // Whether nothing prints on the page being written above paragraph
    // `paragraph` but headings and fewer than kLinesAfterHeading lines under
    // the last of them: it cannot go on to the next page whole, for the
    // headings would go with it and leave the page empty.
    bool onlyHeadingsAbove(int paragraph) const;
    std::vector<PageItem> takeHeadingsAtFoot();
    int putOnTop(LaidOutPage& target, std::vector<PageItem> items) const;
    void putAtFoot(LaidOutPage& target, std::vector<PageItem> items) const;
    // The page being written made ready for a table that must start at the
    // top of a page: a blank page is cleared, a written one followed by a
    // new page, unless the headings that would go on with the table are all
    // it holds.
    void startTableOnFreshPage();
    // Room left below the position before the bottom margin.
    int pageBottom() const { return pageHeight() - marginBottom_; }
    bool atTopOfPage() const { return y_ <= marginTop_; }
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
    LaidOutDocument doc_;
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
    int y_ = 0;

    FontSpec font_;
    FontSpec headerFont_;
    HeaderLine header_;
    HeaderLine footer_;

    std::optional<TableDraft> table_;
    TableBorder border_ = TableBorder::Grid;

    // The open block of the flow (-1: none), the table with rules the flow
    // has just passed (-1: none), and the break inside the open block: the
    // page after it and the block's lines that stood before it.
    int block_ = -1;
    int lastRuledTable_ = -1;
    struct BlockBreak {
        std::size_t page = 0;
        int linesBefore = 0;
    };
    std::optional<BlockBreak> blockBreak_;
    // The table with rules that went on to the page of its closing lines,
    // the open block: whole, or with its last rows (it was kept whole until
    // then). Where the block grows past kLongestKeptBlock lines they go
    // back, and the table is whole again, or the whole table goes back to
    // the page above with its headings; where the closing lines no longer
    // fit below a whole table that went on, it goes back and carries its
    // last rows to them.
    struct CarriedTable {
        int table = -1;
        bool split = false;
    };
    CarriedTable carried_;
    std::string decimalSeparator_ = ".";
};

} // namespace zorv
