/*
 * Paints a laid-out page in twips with a QPainter. It draws the rules of each table slice on the
 * page first, then every text where PageTexts places it, so the texts lie over the rules. Colours
 * arrive as packed values and texts as UTF-8 strings, and each is turned into its Qt form here.
 */
#include "platform/document/qt/page_painter.h"

#include "platform/document/layout/page_texts.h"
#include "platform/document/qt/qt_report_document.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace zorv {

namespace {

QColor ToQColor(TextColor c)
{
    // The low byte is red, the next byte green and the byte after that blue.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The rules of a slice: around every cell of a grid, or a frame around a
// box with a rule under its first row. A cell that a page break cuts shows
// on both pages, each part boxed.
void PaintRules(QPainter& painter, const LaidOutTable& table, const PlacedTableSlice& slice)
{
    if (table.border == TableBorder::None)
        return;
    // Rows are numbered from 1, and rowTops holds only the tops of the slice's own rows, starting
    // at firstRow.
    auto rowTop = [&](int row) { return slice.rowTops[row - slice.firstRow]; };
    QPen rule(Qt::black);
    rule.setWidthF(10); // half a point
    painter.setPen(rule);
    painter.setBrush(Qt::NoBrush);
    if (table.border == TableBorder::Grid) {
        for (const LaidOutCell& cell : table.cells) {
            const int lastRow = cell.row + cell.rowSpan - 1;
            if (lastRow < slice.firstRow || cell.row > slice.lastRow)
                continue;
            // A cell that spans rows is boxed only over the rows it has on this slice. Rows 3 to 5
            // on a slice of rows 4 to 10 give a box from the top of row 4 to the bottom of row 5.
            const int firstShown = std::max(cell.row, slice.firstRow);
            const int lastShown = std::min(lastRow, slice.lastRow);
            const double x = slice.x + table.columnOffset(cell.column);
            const double w = table.columnOffset(cell.column + cell.columnSpan) - table.columnOffset(cell.column);
            const double y = rowTop(firstShown);
            const double h = rowTop(lastShown) + table.rowHeights[lastShown - 1] - y;
            painter.drawRect(QRectF(x, y, w, h));
        }
        return;
    }
    const double top = slice.top();
    const int bottom = rowTop(slice.lastRow) + table.rowHeights[slice.lastRow - 1];
    painter.drawRect(QRectF(slice.x, top, table.width(), bottom - top));
    // The rule under the first row shows only on the slice that begins the table.
    if (slice.firstRow == 1) {
        const double y = top + table.rowHeights[0];
        painter.drawLine(QPointF(slice.x, y), QPointF(slice.x + table.width(), y));
    }
}

} // namespace

void PaintPage(QPainter& painter, const LaidOutDocument& doc, int index)
{
    const LaidOutPage& page = doc.pages.at(static_cast<std::size_t>(index));
    // Saved and restored, so the caller's pen, font and hints come back as they were.
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QtTextMeasurer& measurer = *QtReportDocument::sharedMeasurer();
    for (const PageItem& item : page.items)
        if (const auto* slice = std::get_if<PlacedTableSlice>(&item))
            PaintRules(painter, doc.tables.at(static_cast<std::size_t>(slice->table)), *slice);
    for (const PlacedText& text : PageTexts(doc, index, measurer)) {
        painter.setFont(ReportFont(text.font));
        painter.setPen(ToQColor(text.color));
        // drawText takes the baseline, so the font's ascent is added to the top where PageTexts
        // placed the text.
        painter.drawText(QPointF(text.x, text.y + measurer.ascent(text.font)), ToQString(text.text));
    }
    painter.restore();
}

} // namespace zorv
