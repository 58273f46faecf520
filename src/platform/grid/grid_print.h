// Printing a grid: every cell, not only those in view, as the grid draws
// them (texts, fonts, alignment, back and text colours, check boxes), under a
// title, after the system's print dialog. The Mix Feeds screen prints its
// quantities this way:
//     ReportPrinter printer(context.printDialogs);
//     PrintGrid(grid, "Herd A.zsim - Grower", printer, this);
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace zorv {

class Grid;
class ReportPrinter;

enum class GridPrintResult { Printed, Cancelled, Failed };

// Shows the print dialog of printer and, when the user prints, prints the
// grid: the document (the print job) is named title, and title heads the
// first page. Columns keep their widths relative to each other and shrink
// together when the grid is wider than the page; rows run onto further
// pages, each repeating the grid's fixed rows. Failed, with the printer's
// errorString(), when the printer cannot be started or the PDF file chosen
// cannot be written (the file printed before is then kept).
GridPrintResult PrintGrid(const Grid& grid, const QString& title, ReportPrinter& printer, QWidget* parent);

// The rows of each page: the heights of every row, the number of fixed rows
// (printed at the top of every page and not listed), the height left for rows
// on the first page and on every other page. Each page gets at least one row,
// however tall; a grid without rows below the fixed ones prints one page of
// fixed rows only (an empty list entry {fixedRows, fixedRows}).
struct GridPageRows {
    int first; // the first row of the page below the fixed rows
    int end;   // one past its last row
    bool operator==(const GridPageRows&) const = default;
};
std::vector<GridPageRows> PaginateGridRows(const std::vector<int>& rowHeights, int fixedRows,
                                           int firstPageHeight, int pageHeight);

} // namespace zorv
