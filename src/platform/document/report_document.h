// The report document every report section writes into: pages of flowing
// paragraphs and tables under a three-part header and footer. Lengths are
// twips (1/1440 inch), font sizes points. The document is laid out as it is
// written, so the current position, text widths and heights are true at
// every call. This header has no Qt in it: report content is written and
// tested against it alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

enum class Orientation : std::int16_t { Portrait = 0, Landscape = 1 };

// Rules of a table. None: no lines; Grid: a rule around every cell; Box: a
// frame around the table with a rule under its first row.
enum class TableBorder { None, Grid, Box };

// Horizontal placement of a cell's text; every cell is centred vertically in
// its row. Default is left for text.
enum class CellAlignment { Default, Left, Center, Right };

// Text colour as red + 256 × green + 65536 × blue: 0 black, 255 red.
using TextColor = std::uint32_t;
inline constexpr TextColor kBlack = 0;
inline constexpr TextColor kRed = 255;

// A rectangle of table cells, counted from 1, both corners included.
struct CellRange {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;
};

// One part of the header or footer line: a text, or a text with the page
// number between `before` and `after`. Only the page number is a field: any
// character the user typed prints as typed.
struct HeaderPart {
    std::string before;
    bool pageNumber = false;
    std::string after;

    static HeaderPart text(std::string t) { return HeaderPart{std::move(t), false, {}}; }
    static HeaderPart withPageNumber(std::string before, std::string after = {})
    {
        return HeaderPart{std::move(before), true, std::move(after)};
    }
    // The part as it prints on page `page`.
    std::string textOnPage(int page) const
    {
        return pageNumber ? before + std::to_string(page) + after : before;
    }
    bool operator==(const HeaderPart&) const = default;
};

// Left, centre and right part of a header or footer line.
struct HeaderLine {
    HeaderPart left;
    HeaderPart centre;
    HeaderPart right;
    bool operator==(const HeaderLine&) const = default;
};

class ReportDocument {
public:
    virtual ~ReportDocument() = default;

    // The smallest font size the document accepts, in points.
    static constexpr float kMinimumFontSize = 4.0f;
    // Room a table with rules keeps between each rule beside a cell and the
    // cell's text, in twips (2 points): a column's width asked for is the
    // room for its text, and the rules stand this much beyond it on either
    // side.
    static constexpr int kCellTextInset = 40;

    // --- Document ---
    // Starts a new document of one empty page (a document still open is
    // dropped first). Ending lays nothing more out and drops a last page that
    // holds nothing but empty lines, unless it is the only page; a second end
    // changes nothing. Discarding drops the pages and keeps every setting
    // (fonts, margins, orientation, header and footer); start again at once.
    virtual void startDoc() = 0;
    virtual void endDoc() = 0;
    virtual void discardDoc() = 0;
    virtual bool isOpen() const = 0;

    virtual void setDocName(std::string name) = 0;
    virtual const std::string& docName() const = 0;

    // The orientation of the pages started from now on (the page being
    // written keeps its own).
    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;

    // Paper size in portrait, in twips (Letter until the page set-up says
    // otherwise).
    virtual void setPaperSize(int width, int height) = 0;

    // Starts a new page in the orientation in force. Empty lines and rows
    // without text that ran onto a page of their own before it are left
    // out: no page is left behind that prints nothing.
    virtual void newPage() = 0;
    // Number of the page being written (1 on the first) and number of pages.
    virtual int pageNumber() const = 0;
    virtual int pageCount() const = 0;

    // Vertical position from the top edge of the page being written. It
    // equals the top margin after start and after a new page.
    virtual int currentY() const = 0;
    virtual void setCurrentY(int y) = 0;

    // Size of the page being written (before start: of the orientation in
    // force).
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    virtual int marginLeft() const = 0;
    virtual int marginTop() const = 0;
    virtual int marginRight() const = 0;
    virtual int marginBottom() const = 0;
    virtual void setMarginLeft(int twips) = 0;
    virtual void setMarginTop(int twips) = 0;
    virtual void setMarginRight(int twips) = 0;
    virtual void setMarginBottom(int twips) = 0;
    // Distance of the header's top and the footer's bottom from the page edge.
    virtual void setHeaderDistance(int twips) = 0;
    virtual void setFooterDistance(int twips) = 0;

    // True when the page being written prints nothing: it holds empty lines
    // of paragraphs at most, and of tables only rows without text of a table
    // without rules (the empty last rows of a block that ran over the page
    // end). The one rule for an empty page; the page-fit guard and the
    // orientation hand-overs use it.
    virtual bool pageIsBlank() const = 0;

    // Puts the position at the top of a page: a blank page being written is
    // cleared and takes the orientation in force (no page is added);
    // otherwise a new page starts.
    virtual void freshPage() = 0;
    // The same, for a block of lines that would not fit below the position
    // (the page-fit guard's room test): the section flows on over this break,
    // so the page rules may carry lines over it, as over a page that text
    // runs onto. The headings right above the position (with fewer than two
    // lines after them) go on with the block; where they are all the page
    // holds, no fresh page starts and the block begins under them.
    virtual void freshPageForBlock() = 0;

    // Sets the orientation and, when the page being written has another one,
    // goes to a fresh page in it: a blank page is turned, a written page is
    // followed by a new one. Never leaves an empty page behind.
    void useOrientation(Orientation o)
    {
        setOrientation(o);
        if (pageCount() > 0 && pageOrientation() != o)
            freshPage();
    }
    // Orientation of the page being written (before start: the one in force).
    virtual Orientation pageOrientation() const = 0;

    // --- Text ---
    virtual const std::string& fontName() const = 0;
    virtual void setFontName(std::string name) = 0;
    virtual float fontSize() const = 0;
    // A size below kMinimumFontSize leaves the size unchanged.
    virtual void setFontSize(float points) = 0;
    virtual bool bold() const = 0;
    virtual void setBold(bool on) = 0;
    virtual bool italic() const = 0;
    virtual void setItalic(bool on) = 0;
    virtual bool underline() const = 0;
    virtual void setUnderline(bool on) = 0;
    // A paragraph written while this is on keeps with what follows it, as a
    // heading does: a label over its table or its value never ends a page
    // without it (the page rules keep it with the first line or row of what
    // follows, a table's heading rows with the first row below them).
    virtual bool keepWithNext() const = 0;
    virtual void setKeepWithNext(bool on) = 0;

    // Writes a paragraph at the current position in the current font between
    // the margins: each CR LF ends a line (a leading or trailing pair gives an
    // empty line), long lines wrap at blanks and before tabs (a word wider
    // than the line between its characters), a full page continues on a new
    // page. A tab takes the text after it to the next tab stop, every half
    // inch from the left margin (a cell's from where its text begins), and
    // goes on to the next line with that text where it does not fit. The
    // position moves below it.
    virtual void paragraph(std::string_view text) = 0;

    // Size of a text in the current font. The width counts trailing blanks
    // and takes each tab to its stop;
    // the height is one line per CR LF-separated line, and the height of "A"
    // is one line.
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight(std::string_view text) const = 0;

    // --- Header and footer, repeated on every page until changed. A change
    // made while the page being written is blank applies to it as well. A
    // tab in a part prints as a blank.
    virtual void setHeader(HeaderLine header) = 0;
    virtual void setFooter(HeaderLine footer) = 0;
    virtual const HeaderLine& header() const = 0;
    virtual const HeaderLine& footer() const = 0;
    virtual void setHeaderFont(std::string name, float points) = 0;

    // --- Tables: one at a time, defined between start and end ---
    virtual void startTable() = 0;
    // Lays the table out at the current position, across pages as needed
    // (rows joined by a row span stay together), with the border in force now,
    // and moves the position below it.
    virtual void endTable() = 0;

    // The border is a document setting: a table that sets none keeps the
    // border of the table before.
    virtual TableBorder tableBorder() const = 0;
    virtual void setTableBorder(TableBorder border) = 0;

    virtual int rows() const = 0;
    virtual void setRows(int rows) = 0;
    virtual int columns() const = 0;
    virtual void setColumns(int columns) = 0;

    // Cells are addressed (row, column), both from 1. A CR LF in a text gives
    // a cell of several lines; a text wider than its column wraps.
    virtual void setCellText(int row, int column, std::string_view text) = 0;
    // A number shows in the document's own number form (the standard 7-digit
    // text with the document's decimal separator); a Boolean as True/False.
    virtual void setCellNumber(int row, int column, float value) = 0;
    virtual void setCellBool(int row, int column, bool value) = 0;
    virtual const std::string& cellText(int row, int column) const = 0;
    // The size (points) and the width (twips, of its widest line) of a
    // cell's text as the table would be laid out now: in the document's font
    // with the cell's own bold, italic, underline and size.
    virtual float cellFontSize(int row, int column) const = 0;
    virtual double cellTextWidth(int row, int column) const = 0;
    virtual void setNumberDecimalSeparator(std::string separator) = 0;

    // Column width in twips, or as a measure text: "3.5in", "2cm", "20mm",
    // "72pt", "1440tw" or a plain number of twips. Columns left unset share
    // what remains of the width between the margins.
    virtual void setColumnWidth(int column, int twips) = 0;
    virtual void setColumnWidth(int column, std::string_view measure) = 0;

    // The cell covers `span` columns (rows) from its own to the right (down).
    virtual void setColumnSpan(int row, int column, int span) = 0;
    virtual void setRowSpan(const CellRange& range, int span) = 0;

    virtual void setAlignment(const CellRange& range, CellAlignment alignment) = 0;
    virtual void setCellBold(const CellRange& range, bool on) = 0;
    virtual void setCellItalic(const CellRange& range, bool on) = 0;
    virtual void setCellUnderline(const CellRange& range, bool on) = 0;
    virtual void setCellFontSize(const CellRange& range, float points) = 0;
    virtual void setCellTextColor(const CellRange& range, TextColor color) = 0;
    // Height of a row, in twips: the row keeps it unless the lines of one
    // of its cells need more. A row without a height of its own is as high
    // as its tallest cell with a little room above and below the lines.
    virtual void setRowHeight(int row, int twips) = 0;
    // The rows from the first that head the table's columns (at most its
    // rows; 0: none), as the report knows them: they hold no figure and no
    // label. They keep with the first row below them and show again at the
    // top of each page the table goes on to. A table that names none has
    // them found by the layout from its texts.
    virtual void setHeadingRows(int rows) = 0;

    // Defines the whole table at once. `format` holds one code per column,
    // separated by "|": an optional alignment ("<" left, "^" centre, ">"
    // right), optional flags ("+" and "~" are accepted and ignored) and a
    // width measure ("^+1.5in"). `headers` holds the column headings
    // separated by "|" (an empty text gives no heading row). `body` is indexed
    // [column][row] with row 0 first; columns beyond the format are ignored.
    virtual void addTable(std::string_view format, std::string_view headers,
                          const std::vector<std::vector<std::string>>& body) = 0;

    // --- While a report is built ---
    // Lets pending window events run (painting and timers, never user input,
    // so no other command can start while a report is built).
    virtual void processPendingEvents() = 0;
};

} // namespace zorv
