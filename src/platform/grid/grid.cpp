// The grid's cells, look and sizes, and its drawing. Moving about, the mouse
// and drops are in grid_input.cpp; editing is in grid_edit.cpp.
#include "platform/grid/grid.h"

#include "core/program_error.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QWheelEvent>

#include <algorithm>

namespace zorv {
namespace {

constexpr int kTextMargin = 3; // pixels between a cell's edge and its text

// The low byte is red, the next green and the next blue, so 0x0000FF gives pure red and 0xFF0000
// pure blue.
QColor ToQColor(GridColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

GridColor FromQColor(const QColor& color)
{
    return GridRgb(color.red(), color.green(), color.blue());
}

// Left and any value not listed fall through to left alignment. Every result is centred
// vertically.
Qt::Alignment ToQt(GridAlignment alignment)
{
    switch (alignment) {
    case GridAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // In a scroll area drops land on the viewport, so both the widget and its viewport accept
    // them.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Tracking makes move events reach the grid while no button is held.
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

Grid::~Grid() = default;

// ---- shape -----------------------------------------------------------------

void Grid::setRows(int rows)
{
    // A negative count is refused, unlike the fixed counts below, which are clamped to 0.
    if (rows < 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall);
    // The open edit is abandoned, without events, before the shape changes.
    cancelEdit();
    data_.setRows(rows);
    // The current cell is adjusted before layoutChanged, so scroll bars and the editor are placed
    // for the new shape.
    keepCurrentInside();
    layoutChanged();
}

void Grid::setCols(int cols)
{
    if (cols < 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall);
    cancelEdit();
    data_.setCols(cols);
    keepCurrentInside();
    layoutChanged();
}

void Grid::setFixedRows(int rows)
{
    cancelEdit();
    data_.setFixedRows(std::max(rows, 0));
    // A current row that falls inside the new fixed rows moves to the first scrolling row, but
    // only if one exists. With 3 rows, setting 1 fixed row moves row 0 to row 1; with 3 fixed
    // rows, row_ stays put.
    if (row_ >= 0 && row_ < data_.fixedRows() && data_.fixedRows() < data_.rows())
        row_ = data_.fixedRows();
    layoutChanged();
}

void Grid::setFixedCols(int cols)
{
    cancelEdit();
    data_.setFixedCols(std::max(cols, 0));
    if (col_ >= 0 && col_ < data_.fixedCols() && data_.fixedCols() < data_.cols())
        col_ = data_.fixedCols();
    layoutChanged();
}

void Grid::checkCell(int row, int col) const
{
    if (!data_.contains(row, col))
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
}

void Grid::checkColumn(int col) const
{
    if (col < 0 || col >= data_.cols())
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
}

QString Grid::text(int row, int col) const
{
    checkCell(row, col);
    return data_.cell(row, col).text;
}

void Grid::setText(int row, int col, const QString& text)
{
    checkCell(row, col);
    data_.cell(row, col).text = text;
    refresh();
}

bool Grid::isBooleanColumn(int col) const
{
    checkColumn(col);
    return data_.column(col).boolean;
}

void Grid::setBooleanColumn(int col, bool boolean)
{
    checkColumn(col);
    data_.column(col).boolean = boolean;
    refresh();
}

bool Grid::isChecked(int row, int col) const
{
    checkCell(row, col);
    return data_.cell(row, col).checked;
}

void Grid::setChecked(int row, int col, bool checked)
{
    checkCell(row, col);
    data_.cell(row, col).checked = checked;
    refresh();
}

// ---- look ------------------------------------------------------------------

template <class Change>
void Grid::changeRange(int row1, int col1, int row2, int col2, Change change)
{
    // Both corners are checked before any cell changes, so an out-of-range corner leaves the whole
    // range untouched.
    checkCell(row1, col1);
    checkCell(row2, col2);
    // The corners may come in either order: (3,2) to (1,4) covers rows 1 to 3 and columns 2 to 4.
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
            change(data_.cell(r, c));
    // The whole range gets one repaint, not one per cell.
    refresh();
}

void Grid::setFontName(const QString& name)
{
    fontName_ = name;
    // The grid font sets the default column widths and row heights, so it needs a full layout and
    // not just a repaint.
    layoutChanged();
}

void Grid::setFontSize(double points)
{
    fontSize_ = points;
    layoutChanged();
}

GridAlignment Grid::columnAlignment(int col) const
{
    checkColumn(col);
    return data_.column(col).alignment;
}

void Grid::setColumnAlignment(int col, GridAlignment alignment)
{
    checkColumn(col);
    data_.column(col).alignment = alignment;
    refresh();
}

void Grid::setCellAlignment(int row1, int col1, int row2, int col2, GridAlignment alignment)
{
    changeRange(row1, col1, row2, col2, [alignment](GridCell& cell) {
        cell.hasAlignment = true;
        cell.alignment = alignment;
    });
}

GridAlignment Grid::cellAlignment(int row, int col) const
{
    checkCell(row, col);
    return data_.alignment(row, col);
}

bool Grid::cellBold(int row, int col) const
{
    checkCell(row, col);
    return data_.cell(row, col).bold;
}

void Grid::setCellBold(int row1, int col1, int row2, int col2, bool bold)
{
    changeRange(row1, col1, row2, col2, [bold](GridCell& cell) { cell.bold = bold; });
}

double Grid::cellFontSize(int row, int col) const
{
    checkCell(row, col);
    const double own = data_.cell(row, col).fontSize;
    // A size of 0 or below means the cell has none of its own; the grid's size is returned
    // instead.
    return own > 0 ? own : fontSize_;
}

void Grid::setCellFontSize(int row1, int col1, int row2, int col2, double points)
{
    changeRange(row1, col1, row2, col2, [points](GridCell& cell) { cell.fontSize = points; });
}

GridColor Grid::cellBackColor(int row, int col) const
{
    checkCell(row, col);
    return data_.cell(row, col).backColor;
}

void Grid::setCellBackColor(int row1, int col1, int row2, int col2, GridColor color)
{
    changeRange(row1, col1, row2, col2, [color](GridCell& cell) { cell.backColor = color; });
}

GridColor Grid::cellForeColor(int row, int col) const
{
    checkCell(row, col);
    return data_.cell(row, col).foreColor;
}

void Grid::setCellForeColor(int row1, int col1, int row2, int col2, GridColor color)
{
    changeRange(row1, col1, row2, col2, [color](GridCell& cell) { cell.foreColor = color; });
}

QColor Grid::fixedColor() const
{
    // 0 selects the palette's Button colour, so GridRgb(0, 0, 0) yields that default and not
    // black. emptyColor follows the same rule with Window.
    return fixedBackColor_ != 0 ? ToQColor(fixedBackColor_) : palette().color(QPalette::Button);
}

QColor Grid::emptyColor() const
{
    return emptyAreaColor_ != 0 ? ToQColor(emptyAreaColor_) : palette().color(QPalette::Window);
}

GridColor Grid::fixedBackColor() const
{
    // This returns the colour in use, which is the palette colour when none is set, rather than
    // the stored 0.
    return FromQColor(fixedColor());
}

void Grid::setFixedBackColor(GridColor color)
{
    fixedBackColor_ = color;
    refresh();
}

void Grid::setEmptyAreaColor(GridColor color)
{
    emptyAreaColor_ = color;
    refresh();
}

void Grid::setScrollBars(GridScrollBars bars)
{
    const bool horizontal = bars == GridScrollBars::Horizontal || bars == GridScrollBars::Both;
    const bool vertical = bars == GridScrollBars::Vertical || bars == GridScrollBars::Both;
    // Even when enabled, a bar shows only when there is something to scroll; None switches both
    // bars off.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QFont Grid::baseFont() const
{
    QFont font(fontName_);
    // A grid size of 0 or below falls back to 8.25 points.
    font.setPointSizeF(fontSize_ > 0 ? fontSize_ : 8.25);
    return font;
}

QFont Grid::cellFont(int row, int col) const
{
    // No bounds check is made here; the callers pass cells already in range.
    const GridCell& cell = data_.cell(row, col);
    QFont font = baseFont();
    if (cell.fontSize > 0)
        font.setPointSizeF(cell.fontSize);
    font.setBold(cell.bold);
    return font;
}

// ---- sizes -----------------------------------------------------------------

int Grid::defaultColWidth() const
{
    // Eight widths of '0' plus the margin on both sides: a '0' of 6 pixels gives 48 + 6 = 54.
    return QFontMetrics(baseFont()).horizontalAdvance(QLatin1Char('0')) * 8 + 2 * kTextMargin;
}

int Grid::defaultRowHeight() const
{
    // A font height of 14 gives a default row of 18.
    return QFontMetrics(baseFont()).height() + 4;
}

GridGeometry Grid::geometry() const
{
    // A geometry is built on each call from the current data and scroll bar values. The scroll
    // values are pixel offsets into the scrolling part, as updateScrollBars sets their ranges.
    return GridGeometry(data_, defaultColWidth(), defaultRowHeight(), horizontalScrollBar()->value(),
                        verticalScrollBar()->value());
}

int Grid::rowHeight(int row) const
{
    if (row < 0 || row >= data_.rows())
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    return geometry().rowHeight(row);
}

void Grid::setRowHeight(int row, int height)
{
    if (row < 0 || row >= data_.rows())
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    // Any negative height is stored as -1, the default marker, so -20 becomes -1.
    data_.setRowHeight(row, std::max(height, -1));
    layoutChanged();
}

int Grid::colWidth(int col) const
{
    checkColumn(col);
    return geometry().colWidth(col);
}

void Grid::setColWidth(int col, int width)
{
    checkColumn(col);
    data_.column(col).width = std::max(width, -1);
    layoutChanged();
}

int Grid::textWidth(int row, int col) const
{
    // Check-box cells below the fixed rows are measured by the indicator, not their text; heading
    // rows are still measured by text.
    if (data_.column(col).boolean && row >= data_.fixedRows())
        return style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2 * kTextMargin + 1;
    const QString& text = data_.cell(row, col).text;
    const int advance = text.isEmpty() ? 0 : QFontMetrics(cellFont(row, col)).horizontalAdvance(text);
    // The extra pixel leaves room for the line that paintCell draws along the cell's right edge.
    return advance + 2 * kTextMargin + 1;
}

void Grid::autoSize(int col1, int col2, int extraSpace)
{
    checkColumn(col1);
    checkColumn(col2);
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
        // An empty column gets the smallest width: both margins plus one pixel, that is 7.
        int width = 2 * kTextMargin + 1;
        for (int r = 0; r < data_.rows(); ++r)
            width = std::max(width, textWidth(r, c));
        // A negative extraSpace counts as 0. A widest cell of 50 with extraSpace 10 gives 60.
        data_.column(c).width = width + std::max(extraSpace, 0);
    }
    layoutChanged();
}

QRect Grid::cellRect(int row, int col) const
{
    checkCell(row, col);
    const GridGeometry geo = geometry();
    // Geometry works in viewport coordinates. Adding the viewport's offset inside the frame gives
    // the grid's coordinates; rowAt and colAt subtract it again.
    return QRect(geo.colX(col), geo.rowY(row), geo.colWidth(col), geo.rowHeight(row))
        .translated(viewport()->geometry().topLeft());
}

int Grid::rowAt(const QPoint& pos) const
{
    return geometry().rowAt(pos.y() - viewport()->geometry().top());
}

int Grid::colAt(const QPoint& pos) const
{
    return geometry().colAt(pos.x() - viewport()->geometry().left());
}

QSize Grid::sizeHint() const
{
    // A fixed size that ignores the rows and columns.
    return QSize(320, 160);
}

// ---- drawing ---------------------------------------------------------------

void Grid::setRedraw(bool on)
{
    redraw_ = on;
    // Disabling viewport updates also holds back Qt's own repaints, such as those after scrolling.
    viewport()->setUpdatesEnabled(on);
    if (on)
        layoutChanged();
}

void Grid::refresh()
{
    // Only schedules a repaint, and only while drawing is on.
    if (redraw_)
        viewport()->update();
}

void Grid::layoutChanged()
{
    // The scroll ranges are set first: a new range can clamp a bar's value, and geometry() reads
    // that value.
    updateScrollBars();
    placeEditor();
    refresh();
}

void Grid::updateScrollBars()
{
    const GridGeometry geo = geometry();
    const QSize area = viewport()->size();
    // Fixed rows and columns do not scroll, so a page is the viewport minus the fixed part,
    // floored at 0.
    const int pageWidth = std::max(area.width() - geo.fixedWidth(), 0);
    const int pageHeight = std::max(area.height() - geo.fixedHeight(), 0);
    // The maximum is the scrolling content minus one page: a scrolling width of 900 with a
    // 300-pixel page gives 0 to 600.
    horizontalScrollBar()->setRange(0, std::max(geo.scrollingWidth() - pageWidth, 0));
    horizontalScrollBar()->setPageStep(std::max(pageWidth, 1));
    // One step is half a default column sideways and one default row downwards, never below 1.
    horizontalScrollBar()->setSingleStep(std::max(defaultColWidth() / 2, 1));
    verticalScrollBar()->setRange(0, std::max(geo.scrollingHeight() - pageHeight, 0));
    verticalScrollBar()->setPageStep(std::max(pageHeight, 1));
    verticalScrollBar()->setSingleStep(std::max(defaultRowHeight(), 1));
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The base class updates the viewport size first; the ranges and editor are then recomputed
    // for it.
    updateScrollBars();
    placeEditor();
}

// With nothing to scroll down (a grid of one line, the mix averages), the
// wheel scrolls the grid sideways; the horizontal scroll bar takes a turn of
// the wheel as a step to the right or left.
void Grid::wheelEvent(QWheelEvent* event)
{
    const QScrollBar* down = verticalScrollBar();
    QScrollBar* across = horizontalScrollBar();
    // Applies only when the vertical bar has no range and the horizontal one has some, as in a
    // one-line grid.
    if (down->maximum() == down->minimum() && across->maximum() > across->minimum())
        QCoreApplication::sendEvent(across, event);
    else
        QAbstractScrollArea::wheelEvent(event);
}

void Grid::scrollContentsBy(int, int)
{
    // The base class's pixel scroll is not used: paintEvent draws from the scroll values, so the
    // whole viewport is repainted and the editor moved.
    placeEditor();
    viewport()->update();
}

QColor Grid::drawnBackColor(int row, int col) const
{
    const GridColor own = data_.cell(row, col).backColor;
    // The order of precedence is the cell's own non-zero colour, then the fixed colour for fixed
    // cells, then the palette's Base colour.
    if (own != 0)
        return ToQColor(own);
    if (data_.isFixed(row, col))
        return fixedColor();
    return palette().color(QPalette::Base);
}

QColor Grid::drawnTextColor(int row, int col) const
{
    const GridColor own = data_.cell(row, col).foreColor;
    // Zero means the palette's Text colour.
    return own != 0 ? ToQColor(own) : palette().color(QPalette::Text);
}

void Grid::paintCell(QPainter& painter, int row, int col, const QRect& rect) const
{
    const bool fixed = data_.isFixed(row, col);
    painter.fillRect(rect, drawnBackColor(row, col));
    // Each cell draws only its right and bottom lines; the neighbouring cells supply the left and
    // top ones.
    painter.setPen(fixed ? palette().color(QPalette::Mid) : palette().color(QPalette::Midlight).darker(115));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());

    // Check-box cells draw no text, only the centred box.
    if (data_.column(col).boolean && row >= data_.fixedRows()) {
        QStyleOptionButton box;
        const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth);
        const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight);
        // A cell centred at (50,10) with a 13x13 indicator puts the box at (44,4).
        box.rect = QRect(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h);
        box.state = QStyle::State_Enabled | (data_.cell(row, col).checked ? QStyle::State_On : QStyle::State_Off);
        box.palette = palette();
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        return;
    }
    const QString& text = data_.cell(row, col).text;
    if (text.isEmpty())
        return;
    painter.setFont(cellFont(row, col));
    painter.setPen(drawnTextColor(row, col));
    // The text is inset by the margin on both sides, plus one pixel at the right and bottom where
    // the dividing lines run.
    painter.drawText(rect.adjusted(kTextMargin, 0, -kTextMargin - 1, -1),
                     static_cast<int>(ToQt(data_.alignment(row, col))) | Qt::TextSingleLine, text);
}

void Grid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The dirty area is filled with the empty colour first, so whatever no cell covers shows it.
    painter.fillRect(event->rect(), emptyColor());

    const GridGeometry geo = geometry();
    const QRect area = viewport()->rect();
    // The clamp keeps fixed counts larger than the grid from indexing rows or columns that do not
    // exist.
    const int fixedRows = std::min(data_.fixedRows(), data_.rows());
    const int fixedCols = std::min(data_.fixedCols(), data_.cols());
    const int fixedWidth = geo.fixedWidth();
    const int fixedHeight = geo.fixedHeight();

    // The four parts, scrolling cells first so the fixed ones cover them.
    struct Part {
        int firstRow, lastRow, firstCol, lastCol;
        QRect clip;
    };
    const Part parts[] = {
        {fixedRows, data_.rows(), fixedCols, data_.cols(),
         QRect(fixedWidth, fixedHeight, area.width() - fixedWidth, area.height() - fixedHeight)},
        {0, fixedRows, fixedCols, data_.cols(), QRect(fixedWidth, 0, area.width() - fixedWidth, fixedHeight)},
        {fixedRows, data_.rows(), 0, fixedCols, QRect(0, fixedHeight, fixedWidth, area.height() - fixedHeight)},
        {0, fixedRows, 0, fixedCols, QRect(0, 0, fixedWidth, fixedHeight)},
    };
    for (const Part& part : parts) {
        const QRect clip = part.clip.intersected(event->rect());
        if (clip.isEmpty())
            continue;
        painter.setClipRect(clip);
        // A part with no rows starts at 0; its loop then does nothing.
        int y = part.firstRow < data_.rows() ? geo.rowY(part.firstRow) : 0;
        // QRect's bottom is top + height - 1, hence the +1. The loop stops once a row starts below
        // the clip.
        for (int r = part.firstRow; r < part.lastRow && y < clip.bottom() + 1; ++r) {
            const int h = geo.rowHeight(r);
            // Rows wholly above the clip are skipped, but their height still advances y.
            if (y + h > clip.top()) {
                int x = part.firstCol < data_.cols() ? geo.colX(part.firstCol) : 0;
                for (int c = part.firstCol; c < part.lastCol && x < clip.right() + 1; ++c) {
                    const int w = geo.colWidth(c);
                    // Zero-width or zero-height cells, and cells left of the clip, are not
                    // painted.
                    if (x + w > clip.left() && w > 0 && h > 0)
                        paintCell(painter, r, c, QRect(x, y, w, h));
                    x += w;
                }
            }
            y += h;
        }
    }

    // The current cell's frame.
    if (isSelectable(row_, col_)) {
        // The frame is clipped to the scrolling part, so a current cell partly under fixed cells
        // shows only its visible part.
        painter.setClipRect(parts[0].clip);
        const QRect rect(geo.colX(col_), geo.rowY(row_), geo.colWidth(col_), geo.rowHeight(row_));
        // While editing, focus sits in the editor widget, so an open edit also counts as focused.
        const bool focused = hasFocus() || isEditing();
        QPen pen(focused ? palette().color(QPalette::Highlight) : palette().color(QPalette::Dark),
                 focused ? 2 : 1, focused ? Qt::SolidLine : Qt::DotLine);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A 2-pixel pen is centred on the path, so the rectangle is inset by 1 to keep it inside
        // the cell. A 1-pixel pen only needs the right and bottom pulled in.
        painter.drawRect(focused ? rect.adjusted(1, 1, -1, -1) : rect.adjusted(0, 0, -1, -1));
    }
}

} // namespace zorv
