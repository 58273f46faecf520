/*
 * Prints a grid across as many pages as it needs, through a ReportPrinter. PrintGrid runs the
 * print dialog and sets a page inside half-inch margins. ScaleFor gives one factor from screen
 * pixels to device units, shrunk so that all columns fit the page width. The row heights, in
 * device units, go to PaginateGridRows, which splits the rows below the fixed ones into pages.
 * Each page then draws the title (on the first page only), the fixed rows and its own rows, row by
 * row through PrintRow and cell by cell through PrintCell.
 */
#include "platform/grid/grid_print.h"

#include "platform/document/qt/report_printer.h"
#include "platform/grid/grid.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <numeric>

namespace zorv {
namespace {

constexpr double kMarginInches = 0.5;
constexpr double kTitlePoints = 12;
constexpr double kTextMarginPixels = 3; // as on screen

// Left, and any value not listed, falls through to left alignment; every case is centred
// vertically.
Qt::Alignment AlignmentOf(GridAlignment alignment)
{
    switch (alignment) {
    case GridAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Screen pixels to printer device units, with the grid shrunk to the page
// width when it is wider.
struct PrintScale {
    double units; // device units per screen pixel
    double font;  // font size factor (1 unless the grid was shrunk)
};

// Example: a printer at 600 dpi and a screen at 96 dpi give natural 6.25. Columns totalling 1000
// pixels then need 6250 units. On a 4500-unit page, shrink is 0.72, so units is 4.5 and fonts
// print at 0.72 of their size. A grid that fits keeps shrink at 1.
PrintScale ScaleFor(const Grid& grid, const QPrinter& printer, double pageWidth)
{
    const double screenDpi = grid.logicalDpiX() > 0 ? grid.logicalDpiX() : 96;
    const double natural = printer.resolution() / screenDpi;
    int width = 0;
    // Negative widths count as 0, as in PrintRow, so the measured width matches the drawn one.
    for (int c = 0; c < grid.cols(); ++c)
        width += std::max(0, grid.colWidth(c));
    const double needed = width * natural;
    const double shrink = needed > pageWidth && needed > 0 ? pageWidth / needed : 1.0;
    return {natural * shrink, shrink};
}

void PrintCell(QPainter& painter, const Grid& grid, int row, int col, const QRectF& rect,
               const PrintScale& scale)
{
    painter.fillRect(rect, grid.drawnBackColor(row, col));
    // A width of 0 gives a cosmetic pen, one device pixel wide whatever the scale.
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawRect(rect);
    painter.setPen(grid.drawnTextColor(row, col));
    QFont font(grid.fontName());
    font.setPointSizeF(grid.cellFontSize(row, col) * scale.font);
    font.setBold(grid.cellBold(row, col));
    painter.setFont(font);
    // Boolean columns print a text box only below the fixed rows, so their fixed rows keep their
    // header text; the whole column is centred.
    const QString text = grid.isBooleanColumn(col) && row >= grid.fixedRows()
                             ? (grid.isChecked(row, col) ? QStringLiteral("[X]") : QStringLiteral("[ ]"))
                             : grid.text(row, col);
    const Qt::Alignment alignment =
        grid.isBooleanColumn(col) ? Qt::AlignCenter : AlignmentOf(grid.cellAlignment(row, col));
    const double margin = kTextMarginPixels * scale.units;
    painter.drawText(rect.adjusted(margin, 0, -margin, 0), static_cast<int>(alignment) | Qt::TextSingleLine,
                     text);
}

void PrintRow(QPainter& painter, const Grid& grid, int row, double top, double left, const PrintScale& scale)
{
    const double height = grid.rowHeight(row) * scale.units;
    double x = left;
    for (int c = 0; c < grid.cols(); ++c) {
        const double width = std::max(0, grid.colWidth(c)) * scale.units;
        // Zero-width columns are skipped and take no space.
        if (width > 0)
            PrintCell(painter, grid, row, c, QRectF(x, top, width, height), scale);
        x += width;
    }
}

} // namespace

// Fills pages greedily. Example: heights {20,30,30,30}, one fixed row, firstPageHeight 80 and
// pageHeight 100. fixedHeight is 20 and room is 60, so page one takes rows 1 and 2 (60) and stops
// before row 3. Room then becomes 80, and page two takes row 3. The result is {1,3}, {3,4}.
std::vector<GridPageRows> PaginateGridRows(const std::vector<int>& rowHeights, int fixedRows,
                                           int firstPageHeight, int pageHeight)
{
    const int rows = static_cast<int>(rowHeights.size());
    // The clamp keeps a fixed count above the row count, or below 0, from reading past the
    // heights.
    const int fixed = std::clamp(fixedRows, 0, rows);
    const int fixedHeight = std::accumulate(rowHeights.begin(), rowHeights.begin() + fixed, 0);
    std::vector<GridPageRows> pages;
    int first = fixed;
    int room = firstPageHeight - fixedHeight;
    do {
        int end = first;
        int used = 0;
        // The end == first test lets a row taller than the room, or a negative room, still fill a
        // page, so the loop always advances.
        while (end < rows && (end == first || used + rowHeights[static_cast<std::size_t>(end)] <= room))
            used += rowHeights[static_cast<std::size_t>(end++)];
        pages.push_back({first, end});
        first = end;
        room = pageHeight - fixedHeight;
    } while (first < rows);
    return pages;
}

GridPrintResult PrintGrid(const Grid& grid, const QString& title, ReportPrinter& printer, QWidget* parent)
{
    if (!printer.printDialog(parent))
        return GridPrintResult::Cancelled;
    QPrinter& device = printer.printer();
    device.setDocName(title);
    const double resolution = device.resolution();
    const QRectF paper = device.paperRect(QPrinter::DevicePixel);
    const double margin = kMarginInches * resolution;
    const QRectF page = paper.adjusted(margin, margin, -margin, -margin);
    const PrintScale scale = ScaleFor(grid, device, page.width());

    QFont titleFont(grid.fontName());
    titleFont.setPointSizeF(kTitlePoints);
    titleFont.setBold(true);
    // When title is empty the title takes no height, so the first page gets the full height.
    const double titleHeight = title.isEmpty() ? 0 : QFontMetricsF(titleFont, &device).height() * 1.5;

    std::vector<int> heights;
    for (int r = 0; r < grid.rows(); ++r)
        heights.push_back(static_cast<int>(grid.rowHeight(r) * scale.units));
    const auto pages =
        PaginateGridRows(heights, grid.fixedRows(), static_cast<int>(page.height() - titleHeight),
                         static_cast<int>(page.height()));

    QPainter painter;
    if (!printer.begin(painter))
        return GridPrintResult::Failed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            printer.newPage();
        double top = page.top();
        if (p == 0 && !title.isEmpty()) {
            painter.setFont(titleFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(page.left(), top, page.width(), titleHeight),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
            top += titleHeight;
        }
        // The fixed rows repeat at the top of every page, under the title on the first page.
        for (int r = 0; r < std::min(grid.fixedRows(), grid.rows()); ++r) {
            PrintRow(painter, grid, r, top, page.left(), scale);
            top += heights[static_cast<std::size_t>(r)];
        }
        for (int r = pages[p].first; r < pages[p].end; ++r) {
            PrintRow(painter, grid, r, top, page.left(), scale);
            top += heights[static_cast<std::size_t>(r)];
        }
    }
    return printer.end(painter) ? GridPrintResult::Printed : GridPrintResult::Failed;
}

} // namespace zorv
