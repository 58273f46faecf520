#include "platform/document/qt/page_painter.h"

#include "platform/document/qt/qt_report_document.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace zorv {

namespace {

QColor ToQColor(TextColor c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QString ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void DrawTextAt(QPainter& painter, const FontSpec& font, double x, double top, const std::string& text,
                TextColor color = kBlack)
{
    const auto& measurer = *QtReportDocument::sharedMeasurer();
    painter.setFont(ReportFont(font));
    painter.setPen(ToQColor(color));
    painter.drawText(QPointF(x, top + measurer.ascent(font)), ToQString(text));
}

void PaintHeaderLine(QPainter& painter, const LaidOutPage& page, const HeaderLine& line, int number, double top)
{
    const auto& measurer = *QtReportDocument::sharedMeasurer();
    const double left = page.marginLeft;
    const double right = page.width - page.marginRight;
    const std::string l = line.left.textOnPage(number);
    const std::string c = line.centre.textOnPage(number);
    const std::string r = line.right.textOnPage(number);
    DrawTextAt(painter, page.headerFont, left, top, l);
    DrawTextAt(painter, page.headerFont, (left + right - measurer.width(page.headerFont, c)) / 2, top, c);
    DrawTextAt(painter, page.headerFont, right - measurer.width(page.headerFont, r), top, r);
}

void PaintSlice(QPainter& painter, const LaidOutTable& table, const PlacedTableSlice& slice)
{
    const auto& measurer = *QtReportDocument::sharedMeasurer();
    auto rowTop = [&](int row) { return slice.rowTops[row - slice.firstRow]; };
    const int bottom = rowTop(slice.lastRow) + table.rowHeights[slice.lastRow - 1];
    QPen rule(Qt::black);
    rule.setWidthF(10); // half a point
    for (const LaidOutCell& cell : table.cells) {
        const int lastRow = cell.row + cell.rowSpan - 1;
        if (lastRow < slice.firstRow || cell.row > slice.lastRow)
            continue;
        // A cell that a page break cuts shows on both pages, each part boxed.
        const int firstShown = std::max(cell.row, slice.firstRow);
        const int lastShown = std::min(lastRow, slice.lastRow);
        const double x = slice.x + table.columnOffset(cell.column);
        const double w = table.columnOffset(cell.column + cell.columnSpan) - table.columnOffset(cell.column);
        const double y = rowTop(firstShown);
        const double h = rowTop(lastShown) + table.rowHeights[lastShown - 1] - y;
        if (table.border == TableBorder::Grid) {
            painter.setPen(rule);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(x, y, w, h));
        }
        if (firstShown != cell.row)
            continue; // the text stays with the cell's first row
        const double textHeight = static_cast<double>(cell.lines.size()) * cell.lineHeight;
        double lineTop = y + (h - textHeight) / 2;
        for (const std::string& line : cell.lines) {
            const double tw = measurer.width(cell.font, line);
            const double pad = std::min<double>(kCellPaddingH, std::max(0.0, (w - tw) / 2));
            double lx = x + pad;
            if (cell.alignment == CellAlignment::Center)
                lx = x + (w - tw) / 2;
            else if (cell.alignment == CellAlignment::Right)
                lx = x + w - pad - tw;
            DrawTextAt(painter, cell.font, lx, lineTop, line, cell.color);
            lineTop += cell.lineHeight;
        }
    }
    if (table.border == TableBorder::Box) {
        painter.setPen(rule);
        painter.setBrush(Qt::NoBrush);
        const double top = slice.top();
        painter.drawRect(QRectF(slice.x, top, table.width(), bottom - top));
        if (slice.firstRow == 1) {
            const double y = top + table.rowHeights[0];
            painter.drawLine(QPointF(slice.x, y), QPointF(slice.x + table.width(), y));
        }
    }
}

} // namespace

void PaintPage(QPainter& painter, const LaidOutDocument& doc, int index)
{
    const LaidOutPage& page = doc.pages.at(static_cast<std::size_t>(index));
    const int number = index + 1;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto& measurer = *QtReportDocument::sharedMeasurer();
    PaintHeaderLine(painter, page, page.header, number, page.headerDistance);
    PaintHeaderLine(painter, page, page.footer, number,
                    page.height - page.footerDistance - measurer.lineHeight(page.headerFont));
    for (const PageItem& item : page.items) {
        if (const auto* line = std::get_if<PlacedLine>(&item))
            DrawTextAt(painter, line->font, line->x, line->y, line->text);
        else {
            const auto& slice = std::get<PlacedTableSlice>(item);
            PaintSlice(painter, doc.tables.at(static_cast<std::size_t>(slice.table)), slice);
        }
    }
    painter.restore();
}

} // namespace zorv
