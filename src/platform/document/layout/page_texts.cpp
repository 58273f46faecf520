/*
 * Turns a laid-out page into the boxes its texts fill. PageTexts places the header line at
 * headerDistance from the top and the footer line so its bottom is footerDistance above the page's
 * bottom edge. It then walks the page's items in their written order: paragraph lines stand where
 * the layout put them, and each table slice's cell lines are placed within that slice's rows.
 * Every text goes through AddText, which splits it at its tabs and measures each run with
 * PlacedWidth, so no width is measured past kLargestMeasure.
 */
#include "platform/document/layout/page_texts.h"

#include "platform/document/layout/printed_width.h"
#include "platform/document/layout/table_draft.h"

#include <algorithm>
#include <variant>

namespace zorv {

namespace {

// The widest a placed text is measured: none is wider than the largest
// measure.
double PlacedWidth(const TextMeasurer& measurer, const FontSpec& font, std::string_view text)
{
    // A text wider than kLargestMeasure gets some width above it rather than its full width, so
    // however long a line is, measuring it costs no more than that.
    return PrintedWidthWithin(measurer, font, text, static_cast<double>(kLargestMeasure));
}

// A text placed at `x`: each of its runs between tabs where its tab stop
// takes it, those without a character left out.
void AddText(std::vector<PlacedText>& out, const TextMeasurer& measurer, const FontSpec& font, double x,
             double y, const std::string& text, TextPlace place, TextColor color = kBlack)
{
    for (const TabbedRun& run : TabbedRuns(measurer, font, text)) {
        // Empty runs (between two adjacent tabs, or before a leading tab) get no box, but the runs
        // after them keep the offsets their tab stops give.
        if (run.text.empty())
            continue;
        PlacedText placed;
        placed.x = x + run.offset;
        placed.y = y;
        placed.width = PlacedWidth(measurer, font, run.text);
        placed.height = measurer.lineHeight(font);
        placed.text = std::string(run.text);
        placed.font = font;
        placed.color = color;
        placed.place = place;
        out.push_back(std::move(placed));
    }
}

// Left part at the left margin, centre part centred between the margins,
// right part ending at the right margin.
void AddHeaderLine(std::vector<PlacedText>& out, const TextMeasurer& measurer, const LaidOutPage& page,
                   const HeaderLine& line, int number, double top, TextPlace place)
{
    const FontSpec& font = page.headerFont;
    const double left = page.marginLeft;
    const double right = page.width - page.marginRight;
    const std::string centre = line.centre.textOnPage(number);
    const std::string rightText = line.right.textOnPage(number);
    AddText(out, measurer, font, left, top, line.left.textOnPage(number), place);
    const double centreWidth = PlacedWidth(measurer, font, centre);
    // The centre part's box is centred between the margins: for a 1000-twip part between margins
    // at 1440 and 10800, it starts at (1440 + 10800 - 1000) / 2 = 5620.
    AddText(out, measurer, font, (left + right - centreWidth) / 2, top, centre, place);
    // The right part starts at the right margin less its measured width, so its box ends exactly
    // at that margin.
    AddText(out, measurer, font, right - PlacedWidth(measurer, font, rightText), top, rightText, place);
}

void AddSliceTexts(std::vector<PlacedText>& out, const TextMeasurer& measurer, const LaidOutTable& table,
                   const PlacedTableSlice& slice)
{
    // Rows count from 1, and rowTops holds one top per row starting at firstRow, so row firstRow
    // is index 0.
    auto rowTop = [&](int row) { return slice.rowTops[row - slice.firstRow]; };
    for (const LaidOutCell& cell : table.cells) {
        // The text stays with the cell's first row: a cell a page break cuts
        // shows its text on the first page only.
        if (cell.row < slice.firstRow || cell.row > slice.lastRow)
            continue;
        // A span that runs past the slice is cut at the slice's last row, so the text is centred
        // in the part of the cell on this page.
        const int lastShown = std::min(cell.row + cell.rowSpan - 1, slice.lastRow);
        const double x = slice.x + table.columnOffset(cell.column);
        const double w = table.columnOffset(cell.column + cell.columnSpan) - table.columnOffset(cell.column);
        const double y = rowTop(cell.row);
        // Height from the first row's top to the bottom of the last row shown; rowHeights is
        // indexed from 0, hence lastShown - 1.
        const double h = rowTop(lastShown) + table.rowHeights[lastShown - 1] - y;
        const double textHeight = static_cast<double>(cell.lines.size()) * cell.lineHeight;
        // The lines are centred vertically as one block; where they are taller than the rows,
        // lineTop starts above the cell's top.
        double lineTop = y + (h - textHeight) / 2;
        for (const std::string& line : cell.lines) {
            const double tw = PlacedWidth(measurer, cell.font, line);
            // Padding is kCellPaddingH at most, shrinks to half the spare width, and is zero where
            // the line is wider than the cell: a 2000-twip cell with a 1940-twip line gets 30 on
            // each side.
            const double pad = std::min<double>(kCellPaddingH, std::max(0.0, (w - tw) / 2));
            double lx = x + pad;
            if (cell.alignment == CellAlignment::Center)
                lx = x + (w - tw) / 2;
            else if (cell.alignment == CellAlignment::Right)
                lx = x + w - pad - tw;
            AddText(out, measurer, cell.font, lx, lineTop, line, TextPlace::Body, cell.color);
            lineTop += cell.lineHeight;
        }
    }
}

} // namespace

std::vector<PlacedText> PageTexts(const LaidOutDocument& doc, int index, const TextMeasurer& measurer)
{
    const LaidOutPage& page = doc.pages.at(static_cast<std::size_t>(index));
    // The page number shown in the header and footer counts from 1, while index counts from 0.
    const int number = index + 1;
    std::vector<PlacedText> out;
    AddHeaderLine(out, measurer, page, page.header, number, page.headerDistance, TextPlace::Header);
    AddHeaderLine(out, measurer, page, page.footer, number,
                  page.height - page.footerDistance - measurer.lineHeight(page.headerFont), TextPlace::Footer);
    for (const PageItem& item : page.items) {
        if (const auto* line = std::get_if<PlacedLine>(&item)) {
            AddText(out, measurer, line->font, line->x, line->y, line->text, TextPlace::Body);
        } else {
            const auto& slice = std::get<PlacedTableSlice>(item);
            AddSliceTexts(out, measurer, doc.tables.at(static_cast<std::size_t>(slice.table)), slice);
        }
    }
    return out;
}

} // namespace zorv
