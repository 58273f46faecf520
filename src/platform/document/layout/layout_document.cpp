#include "platform/document/layout/layout_document.h"

#include "core/number_text.h"
#include "core/program_error.h"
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
    addPage(PageStart::Command);
}

void LayoutDocument::endDoc()
{
    if (!open_)
        return;
    table_.reset();
    closeBlock();
    // Line breaks that closed the last section can run onto a page of their
    // own: such a page would print empty.
    while (doc_.pages.size() > 1 && pageIsBlank())
        doc_.pages.pop_back();
    open_ = false;
}

void LayoutDocument::discardDoc()
{
    doc_.pages.clear();
    doc_.tables.clear();
    doc_.paragraphs.clear();
    doc_.blocks.clear();
    tableRows_.clear();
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

void LayoutDocument::addPage(PageStart start)
{
    std::vector<PageItem> carried;
    if (!doc_.pages.empty() && start != PageStart::Command)
        carried = takeHeadingsAtFoot();
    if (!carried.empty())
        start = PageStart::Block;
    pushPage(start, std::move(carried));
}

void LayoutDocument::pushPage(PageStart start, std::vector<PageItem> carried)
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
    y_ = marginTop_ + putOnTop(page(), std::move(carried));
    // A page the report starts ends the flow and its block.
    if (start == PageStart::Command)
        closeBlock();
    else
        noteBlockBreak();
}

void LayoutDocument::newPage()
{
    requireOpen();
    addPage(PageStart::Command);
}

bool LayoutDocument::pageIsBlank() const
{
    if (doc_.pages.empty())
        return true;
    return std::all_of(page().items.begin(), page().items.end(), [this](const PageItem& item) {
        if (const auto* line = std::get_if<PlacedLine>(&item))
            return IsBlankText(line->text);
        const auto& slice = std::get<PlacedTableSlice>(item);
        const LaidOutTable& table = doc_.tables.at(static_cast<std::size_t>(slice.table));
        if (table.border != TableBorder::None)
            return false;
        const std::vector<char>& withText = tableRows_[static_cast<std::size_t>(slice.table)].withText;
        return std::none_of(withText.begin() + slice.firstRow, withText.begin() + slice.lastRow + 1,
                            [](char row) { return row != 0; });
    });
}

void LayoutDocument::freshPage()
{
    goToFreshPage(PageStart::Command);
}

void LayoutDocument::freshPageForBlock()
{
    requireOpen();
    // The headings that would go on with the block are all this page holds:
    // the block begins under them.
    if (footHeadings() == FootHeadings::Alone)
        return;
    goToFreshPage(PageStart::Block);
}

void LayoutDocument::goToFreshPage(PageStart start)
{
    requireOpen();
    // The table with rules whose closing lines the flow is writing.
    const int closes = lastRuledTable_ >= 0 ? lastRuledTable_
                       : block_ >= 0        ? doc_.blocks[static_cast<std::size_t>(block_)].closes
                                            : -1;
    if (pageIsBlank()) {
        // The blank page starts over as if it had just been started; one the
        // report started itself stays so.
        if (page().start == PageStart::Command)
            start = PageStart::Command;
        doc_.pages.pop_back();
        pushPage(start, {});
    } else {
        addPage(start);
    }
    // The report starts a block of its own: a table's closing lines end
    // here, unless the table went on to this page with the headings above it.
    const auto onThisPage = [this, closes](const PageItem& item) {
        const auto* slice = std::get_if<PlacedTableSlice>(&item);
        return slice != nullptr && slice->table == closes;
    };
    if (closes >= 0 && start == PageStart::Block && std::none_of(page().items.begin(), page().items.end(), onThisPage))
        closeBlock();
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
    const int block = blockFor(heading);
    doc_.paragraphs.push_back(WrittenParagraph{std::string(text), font_, block});
    const double room = std::max(1, pageWidth() - marginLeft_ - marginRight_);
    const int height = static_cast<int>(std::lround(widths_.lineHeight(font_)));
    std::vector<std::string> lines = WrapText(widths_, font_, text, room);
    // The block counts the paragraph's lines as it is written; those not yet
    // placed are still to come where a page breaks inside it.
    const auto printing = [](const std::string& line) { return !IsBlankText(line); };
    const auto printed = static_cast<int>(std::count_if(lines.begin(), lines.end(), printing));
    int pending = heading ? 0 : printed;
    doc_.blocks[static_cast<std::size_t>(block)].lines += pending;
    // A paragraph kept whole: its lines that print, up to the last.
    const bool keptWhole = printed <= kLongestKeptBlock;
    const auto end =
        static_cast<std::size_t>(lines.rend() - std::find_if(lines.rbegin(), lines.rend(), printing));
    // The lines from line `n` on still to be placed.
    const auto toCome = [&](std::size_t n) {
        return LinesToCome{pending, paragraph, static_cast<int>(lines.size() - n) * height,
                           static_cast<int>(std::max(end, n) - n) * height};
    };
    // The block's last break looked at again with all of them to come.
    keepBlockTogether(toCome(0));
    // Whether a line of it that prints stands on the page being written.
    const auto begunHere = [this, paragraph] {
        return std::any_of(page().items.begin(), page().items.end(), [paragraph](const PageItem& item) {
            const auto* placed = std::get_if<PlacedLine>(&item);
            return placed != nullptr && placed->paragraph == paragraph && !IsBlankText(placed->text);
        });
    };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string& line = lines[n];
        if (y_ + height > pageBottom() && !atTopOfPage()) {
            // Empty lines that would begin a page under headings that stand
            // alone at the foot of this one are left out: what follows may
            // still find room under the headings.
            if (!printing(line) && footHeadings() == FootHeadings::Alone)
                continue;
            // A paragraph kept whole that has begun on this page under
            // nothing but headings (and fewer than kLinesAfterHeading lines
            // under them), so that it cannot go on whole: the empty lines on
            // the page give way to the rest of it.
            const bool whole = printing(line) && keptWhole && begunHere() && onlyHeadingsAbove(paragraph) &&
                               emptyLinesGiveWay(static_cast<int>(end - n) * height);
            // An empty line the headings taken along to the new page leave
            // no room for is left out there too.
            if (!whole && !breakFlowPage(height, toCome(n), printing(line) ? height : 0))
                continue;
        }
        if (!heading && printing(line))
            --pending;
        PlacedLine placed;
        placed.x = marginLeft_;
        placed.y = y_;
        placed.width = static_cast<int>(std::lround(widths_.width(font_, line)));
        placed.height = height;
        placed.text = std::move(line);
        placed.font = font_;
        placed.paragraph = paragraph;
        page().items.emplace_back(std::move(placed));
        y_ += height;
    }
    keepBlockTogether();
}

// --- Header and footer ---

void LayoutDocument::setHeader(HeaderLine header)
{
    header_ = std::move(header);
    if (open_ && pageIsBlank())
        page().header = header_;
}

void LayoutDocument::setFooter(HeaderLine footer)
{
    footer_ = std::move(footer);
    if (open_ && pageIsBlank())
        page().footer = footer_;
}

void LayoutDocument::setHeaderFont(std::string name, float points)
{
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
