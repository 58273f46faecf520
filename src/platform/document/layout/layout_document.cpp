#include "platform/document/layout/layout_document.h"

#include "core/number_text.h"
#include "core/program_error.h"
#include "platform/document/layout/printed_width.h"
#include "platform/document/layout/text_lines.h"

#include <algorithm>
#include <cmath>

namespace zorv {

LayoutDocument::LayoutDocument(std::shared_ptr<const TextMeasurer> measurer) : widths_(std::move(measurer))
{
    y_ = marginTop_;
}

void LayoutDocument::requireOpen() const
{
    if (!open_)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "The report document has not been started");
}

// --- Document and pages ---

void LayoutDocument::startDoc()
{
    discardDoc();
    widths_.clear();
    open_ = true;
    startPage(PageStart::Command);
}

void LayoutDocument::endDoc()
{
    if (!open_)
        return;
    table_.reset();
    closeHeld();
    closeBlock();
    // Line breaks that closed the last section can run onto a page of their
    // own: such a page would print empty.
    while (doc_.pages.size() > 1 && !pagePrints(page()))
        doc_.pages.pop_back();
    heldFrom_ = RunStart{doc_.pages.size(), page().items.size(), y_, true};
    open_ = false;
}

void LayoutDocument::discardDoc()
{
    doc_.pages.clear();
    doc_.tables.clear();
    doc_.paragraphs.clear();
    doc_.blocks.clear();
    tableRows_.clear();
    heldLines_.clear();
    heldShown_.clear();
    heldFrom_ = {};
    run_.restart(runFrame());
    shown_ = false;
    table_.reset();
    closeBlock();
    open_ = false;
    y_ = marginTop_;
}

void LayoutDocument::setPaperSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "Invalid paper size");
    // No page is larger than the largest measure.
    paperWidth_ = std::min({width, height, kLargestMeasure});
    paperHeight_ = std::min(std::max(width, height), kLargestMeasure);
}

int LayoutDocument::pageWidth() const
{
    const Orientation o = pageOrientation();
    return o == Orientation::Portrait ? paperWidth_ : paperHeight_;
}

int LayoutDocument::pageHeight() const
{
    const Orientation o = pageOrientation();
    return o == Orientation::Portrait ? paperHeight_ : paperWidth_;
}

Orientation LayoutDocument::pageOrientation() const
{
    return doc_.pages.empty() ? orientation_ : page().orientation;
}

void LayoutDocument::setOrientation(Orientation orientation)
{
    if (open_ && orientation != orientation_)
        closeHeld();
    orientation_ = orientation;
}

void LayoutDocument::setFrame(int& setting, int value)
{
    if (open_)
        closeHeld();
    setting = value;
}

void LayoutDocument::setCurrentY(int y)
{
    if (open_)
        closeHeld();
    y_ = y;
    heldFrom_.y = y;
}

void LayoutDocument::newPage()
{
    requireOpen();
    // Empty lines of the held run that would run onto a page of their own
    // before it are left out: no page prints nothing.
    show(true);
    if (!run_.empty() && heldShown_[run_.size() - 1].placed.page > 0)
        dropHeldOnBlankPage(true);
    startPage(PageStart::Command);
}

bool LayoutDocument::pageIsBlank() const
{
    show();
    return doc_.pages.empty() || !pagePrints(page());
}

void LayoutDocument::freshPage()
{
    goToFreshPage(PageStart::Command);
}

void LayoutDocument::freshPageForBlock()
{
    requireOpen();
    // The headings right above the position go on with the block; where
    // they are all the page holds, the block begins under them.
    const std::size_t headings = headingsGoingOn();
    if (headings == kAlone)
        return;
    // The report starts a block of its own: a table's closing lines end
    // here, unless the table goes on with the headings above it.
    if (headings >= run_.size() &&
        (lastRuledTable_ >= 0 || (block_ >= 0 && doc_.blocks[static_cast<std::size_t>(block_)].closes >= 0)))
        closeBlock();
    dropHeldOnBlankPage(false);
    if (!pageIsBlank()) {
        const std::size_t at = std::min(headings, run_.size());
        takeBack(at);
        run_.insertBreak(at);
        heldLines_.insert(heldLines_.begin() + static_cast<std::ptrdiff_t>(at), PlacedLine{});
        return;
    }
    // A blank page starts over as a fresh one; one the report started
    // itself stays so. A blank page the held pieces on it brought went
    // with them: the page before it, which prints, is not begun anew, and
    // the block begins a page of its own after it.
    closeHeld();
    if (pagePrints(page())) {
        startPage(PageStart::Block);
        return;
    }
    if (page().start != PageStart::Command)
        page().start = PageStart::Block;
}

void LayoutDocument::goToFreshPage(PageStart start)
{
    requireOpen();
    dropHeldOnBlankPage(true);
    closeHeld();
    if (pagePrints(page())) {
        startPage(start);
        return;
    }
    // A blank page starts over as if it had just been started (its empty
    // lines gone, the orientation in force); one the report started itself
    // stays so.
    if (page().start == PageStart::Command)
        start = PageStart::Command;
    doc_.pages.pop_back();
    startPage(start);
}

// --- Text ---

void LayoutDocument::setFontSize(float points)
{
    if (!(points >= kMinimumFontSize) || !std::isfinite(points))
        return;
    font_.size = points;
}

double LayoutDocument::textWidth(std::string_view text) const
{
    return widestPart(font_, text, false);
}

double LayoutDocument::textHeight(std::string_view text) const
{
    return static_cast<double>(SplitLines(text).size()) * widths_.lineHeight(font_);
}

void LayoutDocument::paragraph(std::string_view text)
{
    requireOpen();
    const int paragraph = static_cast<int>(doc_.paragraphs.size());
    const bool heading = IsHeadingFont(font_) && !IsBlankText(text);
    // A heading that begins a block may begin where the run held before it
    // ends.
    const bool startsApart = heading && (block_ < 0 || doc_.blocks[static_cast<std::size_t>(block_)].lines > 0);
    if (startsApart && !heldKeepsWithNext(true))
        closeHeld(true);
    const int block = blockFor(heading);
    doc_.paragraphs.push_back(WrittenParagraph{std::string(text), font_, block, keepWithNext_});
    const double room = std::max(1, pageWidth() - marginLeft_ - marginRight_);
    const int height = static_cast<int>(std::lround(widths_.lineHeight(font_)));
    std::vector<std::string> wrapped = WrapText(widths_, font_, text, room);
    std::vector<FlowPiece> pieces;
    pieces.reserve(wrapped.size());
    int printed = 0;
    for (std::string& text : wrapped) {
        FlowPiece piece;
        piece.height = height;
        piece.lines = IsBlankText(text) ? 0 : 1;
        piece.heading = heading && piece.lines > 0;
        piece.paragraph = paragraph;
        piece.block = block;
        printed += piece.lines;
        pieces.push_back(piece);
        // The line it places, held with it.
        PlacedLine& line = heldLines_.emplace_back();
        line.x = marginLeft_;
        line.width = static_cast<int>(std::lround(PrintedWidth(widths_, font_, text)));
        line.height = height;
        line.text = std::move(text);
        line.font = font_;
        line.paragraph = paragraph;
    }
    // The last line that prints of a paragraph kept with what follows it.
    for (auto piece = pieces.rbegin(); keepWithNext_ && piece != pieces.rend(); ++piece)
        if (piece->lines > 0) {
            piece->keptWithNext = true;
            break;
        }
    for (FlowPiece& piece : pieces)
        piece.paragraphLines = printed;
    if (!heading)
        doc_.blocks[static_cast<std::size_t>(block)].lines += printed;
    hold(std::move(pieces));
}

// --- Header and footer: a change applies to the pages begun from now on,
// and to the page being written where it prints nothing yet; the held run is
// placed first. ---

namespace {

// A header or footer line with each tab of its parts a blank: the line
// places its three parts itself, at its left, centre and right.
HeaderLine WithTabsAsBlanks(HeaderLine line)
{
    for (HeaderPart* part : {&line.left, &line.centre, &line.right}) {
        std::replace(part->before.begin(), part->before.end(), '\t', ' ');
        std::replace(part->after.begin(), part->after.end(), '\t', ' ');
    }
    return line;
}

} // namespace

void LayoutDocument::setHeader(HeaderLine header)
{
    if (open_)
        closeHeld();
    header_ = WithTabsAsBlanks(std::move(header));
    if (open_ && pageIsBlank())
        page().header = header_;
}

void LayoutDocument::setFooter(HeaderLine footer)
{
    if (open_)
        closeHeld();
    footer_ = WithTabsAsBlanks(std::move(footer));
    if (open_ && pageIsBlank())
        page().footer = footer_;
}

void LayoutDocument::setHeaderFont(std::string name, float points)
{
    if (open_)
        closeHeld();
    headerFont_.name = std::move(name);
    if (points >= kMinimumFontSize && std::isfinite(points))
        headerFont_.size = points;
    if (open_ && pageIsBlank())
        page().headerFont = headerFont_;
}

// --- Tables ---

TableDraft& LayoutDocument::draft()
{
    if (!table_)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "No table has been started");
    return *table_;
}

const TableDraft& LayoutDocument::draft() const
{
    if (!table_)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "No table has been started");
    return *table_;
}

void LayoutDocument::startTable()
{
    requireOpen();
    table_.emplace();
}

void LayoutDocument::endTable()
{
    requireOpen();
    TableDraft finished = std::move(draft());
    table_.reset();
    placeTable(layOutTable(finished, font_));
}

int LayoutDocument::rows() const { return draft().rows(); }
void LayoutDocument::setRows(int rows) { draft().setRows(rows); }
int LayoutDocument::columns() const { return draft().columns(); }
void LayoutDocument::setColumns(int columns) { draft().setColumns(columns); }

void LayoutDocument::setCellText(int row, int column, std::string_view text)
{
    draft().cell(row, column).text = std::string(text);
}

void LayoutDocument::setCellNumber(int row, int column, float value)
{
    draft().cell(row, column).text = SingleText(value, decimalSeparator_);
}

void LayoutDocument::setCellBool(int row, int column, bool value)
{
    draft().cell(row, column).text = value ? "True" : "False";
}

const std::string& LayoutDocument::cellText(int row, int column) const
{
    return draft().cell(row, column).text;
}

float LayoutDocument::cellFontSize(int row, int column) const
{
    return DraftCellFont(draft().cell(row, column), font_).size;
}

double LayoutDocument::cellTextWidth(int row, int column) const
{
    const DraftCell& cell = draft().cell(row, column);
    return widestPart(DraftCellFont(cell, font_), cell.text, false);
}

void LayoutDocument::setColumnWidth(int column, int twips)
{
    draft().setColumnWidth(column, twips);
}

void LayoutDocument::setColumnWidth(int column, std::string_view measure)
{
    const auto twips = ParseMeasure(measure);
    if (!twips)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "Invalid column width \"" + std::string(measure) + "\"");
    draft().setColumnWidth(column, *twips);
}

void LayoutDocument::setColumnSpan(int row, int column, int span)
{
    draft().cell(row, column).columnSpan = std::max(1, span);
}

void LayoutDocument::setRowSpan(const CellRange& range, int span)
{
    draft().forRange(range, [span](DraftCell& cell) { cell.rowSpan = std::max(1, span); });
}

void LayoutDocument::setAlignment(const CellRange& range, CellAlignment alignment)
{
    draft().forRange(range, [alignment](DraftCell& cell) { cell.alignment = alignment; });
}

void LayoutDocument::setCellBold(const CellRange& range, bool on)
{
    draft().forRange(range, [on](DraftCell& cell) { cell.bold = on; });
}

void LayoutDocument::setCellItalic(const CellRange& range, bool on)
{
    draft().forRange(range, [on](DraftCell& cell) { cell.italic = on; });
}

void LayoutDocument::setCellUnderline(const CellRange& range, bool on)
{
    draft().forRange(range, [on](DraftCell& cell) { cell.underline = on; });
}

void LayoutDocument::setCellFontSize(const CellRange& range, float points)
{
    if (!(points >= kMinimumFontSize) || !std::isfinite(points))
        return;
    draft().forRange(range, [points](DraftCell& cell) { cell.fontSize = points; });
}

void LayoutDocument::setCellTextColor(const CellRange& range, TextColor color)
{
    draft().forRange(range, [color](DraftCell& cell) { cell.color = color; });
}

void LayoutDocument::setRowHeight(int row, int twips)
{
    draft().setRowHeight(row, twips);
}

void LayoutDocument::setHeadingRows(int rows)
{
    draft().setHeadingRows(rows);
}

void LayoutDocument::addTable(std::string_view format, std::string_view headers,
                              const std::vector<std::vector<std::string>>& body)
{
    TableDraft& table = draft();
    const std::vector<ColumnFormat> formats = ParseColumnFormats(format);
    const int columns = static_cast<int>(formats.size());
    const std::vector<std::string> headings = headers.empty() ? std::vector<std::string>{} : SplitAtBars(headers);
    int bodyRows = 0;
    for (int c = 0; c < columns && c < static_cast<int>(body.size()); ++c)
        bodyRows = std::max(bodyRows, static_cast<int>(body[c].size()));
    const int first = table.rows() + 1;
    const int headingRows = headings.empty() ? 0 : 1;
    table.setColumns(std::max(columns, table.columns()));
    table.setRows(table.rows() + headingRows + bodyRows);
    for (int c = 1; c <= columns; ++c) {
        if (headingRows == 1 && c <= static_cast<int>(headings.size()))
            table.cell(first, c).text = headings[c - 1];
        if (c <= static_cast<int>(body.size())) {
            const auto& column = body[c - 1];
            for (int r = 0; r < static_cast<int>(column.size()); ++r)
                table.cell(first + headingRows + r, c).text = column[r];
        }
        const ColumnFormat& f = formats[c - 1];
        if (f.width)
            table.setColumnWidth(c, *f.width);
        if (f.alignment != CellAlignment::Default && table.rows() >= first)
            table.forRange({first, c, table.rows(), c}, [&f](DraftCell& cell) { cell.alignment = f.alignment; });
    }
}

} // namespace zorv
