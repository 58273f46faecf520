// The grid and its user: moving the current cell with the keyboard and the
// mouse, resizing columns, and labels dropped on a cell.
#include "platform/grid/grid.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace zorv {
namespace {

// A point up to 3 pixels either side of a column's right edge, inclusive, counts as on the border,
// which makes the zone 7 pixels wide.
constexpr int kResizeZone = 3; // pixels either side of a column's right edge

} // namespace

// ---- the current cell --------------------------------------------------------

bool Grid::isSelectable(int row, int col) const
{
    // A cell on a fixed row or a fixed column is never current and never edited.
    return data_.contains(row, col) && !data_.isFixed(row, col);
}

int Grid::firstSelectableRow() const
{
    // When every row is fixed, this gives the last row, which isSelectable rejects; with no rows
    // it gives -1. Callers check the result with isSelectable before moving.
    return data_.fixedRows() < data_.rows() ? data_.fixedRows() : data_.rows() - 1;
}

int Grid::firstSelectableCol() const
{
    return data_.fixedCols() < data_.cols() ? data_.fixedCols() : data_.cols() - 1;
}

void Grid::keepCurrentInside()
{
    // Clips row_ to the new count, so row_ 9 becomes 4 after setRows(5). The value is -1 when
    // there are no rows, and an unset -1 becomes the first selectable row. The same holds for
    // columns.
    row_ = data_.rows() == 0 ? -1 : (row_ < 0 ? firstSelectableRow() : std::min(row_, data_.rows() - 1));
    col_ = data_.cols() == 0 ? -1 : (col_ < 0 ? firstSelectableCol() : std::min(col_, data_.cols() - 1));
}

void Grid::setCurrentCell(int row, int col)
{
    // Unlike moveTo, this emits neither leaveCell nor enterCell.
    checkCell(row, col);
    row_ = row;
    col_ = col;
    ensureVisible(row, col);
    refresh();
}

void Grid::moveTo(int row, int col)
{
    if (!isSelectable(row, col) || (row == row_ && col == col_))
        return;
    // leaveCell is sent only when the old current cell still lies inside the grid.
    if (data_.contains(row_, col_))
        emit leaveCell();
    if (!isSelectable(row, col)) // the handler may have changed the grid
        return;
    row_ = row;
    col_ = col;
    ensureVisible(row, col);
    refresh();
    emit enterCell();
}

bool Grid::moveBy(int rows, int cols)
{
    // There is nothing to move to when all rows or all columns are fixed, or when the grid is
    // empty.
    if (!isSelectable(firstSelectableRow(), firstSelectableCol()))
        return false;
    // With no current cell, the step starts from the first selectable cell. With fixedRows 1 and
    // row_ -1, Down gives 1 + 1 = 2.
    const int fromRow = std::max(row_, firstSelectableRow());
    const int fromCol = std::max(col_, firstSelectableCol());
    // Steps stop at the edges rather than wrapping, so Down on the last row returns false and
    // nothing is emitted.
    const int row = std::clamp(fromRow + rows, firstSelectableRow(), data_.rows() - 1);
    const int col = std::clamp(fromCol + cols, firstSelectableCol(), data_.cols() - 1);
    if (row == row_ && col == col_)
        return false;
    moveTo(row, col);
    return true;
}

bool Grid::tabTo(bool forward)
{
    if (!isSelectable(firstSelectableRow(), firstSelectableCol()))
        return false;
    // From no cell or a fixed cell, Tab lands on the first selectable cell.
    if (!isSelectable(row_, col_)) {
        moveTo(firstSelectableRow(), firstSelectableCol());
        return true;
    }
    int row = row_;
    int col = col_ + (forward ? 1 : -1);
    // Tab wraps to the next row's first selectable column, and Shift+Tab to the previous row's
    // last column. With 5 columns and 1 fixed, Tab from (2, 4) goes to (3, 1).
    if (col >= data_.cols()) {
        ++row;
        col = firstSelectableCol();
    } else if (col < firstSelectableCol()) {
        --row;
        col = data_.cols() - 1;
    }
    if (row < firstSelectableRow() || row >= data_.rows())
        return false; // past the last (first) cell: Tab leaves the grid
    moveTo(row, col);
    return true;
}

int Grid::pageRows() const
{
    // Counts whole default-height rows below the fixed rows, at least 1, so PageDown always moves.
    // Rows with their own heights are not measured, and the inner max keeps a zero default height
    // from dividing by zero.
    const int height = viewport()->height() - geometry().fixedHeight();
    return std::max(height / std::max(defaultRowHeight(), 1), 1);
}

void Grid::ensureVisible(int row, int col)
{
    if (!data_.contains(row, col))
        return;
    // Scrolls bar so that the span from `from` to `to` lies between the
    // fixed part, which ends at `start`, and the end of the drawing area.
    const auto bringIn = [](QScrollBar* bar, int from, int to, int start, int end) {
        // Moves forward by the overflow, but never past the point where the span starts at start,
        // so a cell taller than the area shows its top. With start 20, end 200, from 180 and to
        // 230, the overflow is 30 and the bar moves 30.
        if (from < start)
            bar->setValue(bar->value() - (start - from));
        else if (to > end)
            bar->setValue(bar->value() + std::min(to - end, from - start));
    };
    const GridGeometry geo = geometry();
    // Fixed rows and columns never scroll, so only a direction where the cell is not fixed is
    // brought into view.
    if (row >= data_.fixedRows()) {
        const int y = geo.rowY(row);
        bringIn(verticalScrollBar(), y, y + geo.rowHeight(row), geo.fixedHeight(), viewport()->height());
    }
    if (col >= data_.fixedCols()) {
        const int x = geo.colX(col);
        bringIn(horizontalScrollBar(), x, x + geo.colWidth(col), geo.fixedWidth(), viewport()->width());
    }
}

// ---- keyboard ----------------------------------------------------------------

bool Grid::event(QEvent* event)
{
    // Plain Tab and Shift+Tab are caught here because the base event handling moves focus with
    // them before keyPressEvent runs. When tabTo cannot move past the first or last cell, the base
    // handling passes the focus on.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (tabTo(forward)) {
                key->accept();
                return true;
            }
        }
    }
    return QAbstractScrollArea::event(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool shift = mods & Qt::ShiftModifier;
    // A Boolean column takes no text: Space toggles its box, and Backspace, Delete and typed
    // characters do nothing.
    const bool checkBox = isSelectable(row_, col_) && data_.column(col_).boolean;
    switch (event->key()) {
    case Qt::Key_Left: moveBy(0, -1); break;
    case Qt::Key_Right: moveBy(0, 1); break;
    case Qt::Key_Up: moveBy(-1, 0); break;
    case Qt::Key_Down:
        if (alt)
            startEdit(EditStart::DropDown);
        else
            moveBy(1, 0);
        break;
    case Qt::Key_Home:
        // Home and End keep the row unless Ctrl is held. moveTo ignores a target that is fixed or
        // outside the grid, such as -1 on an empty grid.
        moveTo(ctrl ? firstSelectableRow() : row_, firstSelectableCol());
        break;
    case Qt::Key_End: moveTo(ctrl ? data_.rows() - 1 : row_, data_.cols() - 1); break;
    case Qt::Key_PageUp: moveBy(-pageRows(), 0); break;
    case Qt::Key_PageDown: moveBy(pageRows(), 0); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: moveBy(shift ? -1 : 1, 0); break;
    case Qt::Key_F2: startEdit(EditStart::Key); break;
    case Qt::Key_F4: startEdit(EditStart::DropDown); break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Backspace and Delete open the editor empty.
        if (!checkBox)
            startEdit(EditStart::Typing, QString());
        break;
    case Qt::Key_Space:
        if (checkBox)
            toggleCheck(row_, col_);
        else
            startEdit(EditStart::Typing, QStringLiteral(" "));
        break;
    // Escape is ignored so that it goes on to the parent widgets.
    case Qt::Key_Escape: event->ignore(); return;
    default: {
        const QString typed = event->text();
        // Ctrl and Alt combinations and keys without printable text go to the scroll area's own
        // key handling.
        if (ctrl || alt || typed.isEmpty() || !typed.at(0).isPrint()) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        if (!checkBox)
            startEdit(EditStart::Typing, typed);
        break;
    }
    }
    event->accept();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// ---- mouse -------------------------------------------------------------------

GridMouse Grid::mouseAt(const QMouseEvent* event) const
{
    const QPoint inArea = event->position().toPoint();
    const GridGeometry geo = geometry();
    // The row and column come from the viewport position, while the point passed on is shifted
    // into the grid widget's coordinates by the viewport's offset.
    return GridMouse{event->button(), event->modifiers(), inArea + viewport()->geometry().topLeft(),
                     geo.rowAt(inArea.y()), geo.colAt(inArea.x())};
}

int Grid::resizeBorderAt(const QPoint& inArea) const
{
    const GridGeometry geo = geometry();
    // With fixed rows, borders can be dragged only in the heading rows; without fixed rows, any
    // row offers them.
    if (data_.fixedRows() > 0 && inArea.y() >= geo.fixedHeight())
        return -1;
    for (int c = 0; c < data_.cols(); ++c) {
        const int right = geo.colX(c) + geo.colWidth(c);
        // A scrolling column whose right edge lies under the fixed columns is skipped. The first
        // column within the zone wins.
        const bool hidden = c >= data_.fixedCols() && right <= geo.fixedWidth();
        if (!hidden && std::abs(inArea.x() - right) <= kResizeZone)
            return c;
    }
    return -1;
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    const QPoint inArea = event->position().toPoint();
    // A press on a border only starts a resize: the cell does not move and no mouseDown is
    // emitted.
    if (event->button() == Qt::LeftButton && allowUserResizing_ && !isEditing()) {
        const int border = resizeBorderAt(inArea);
        if (border >= 0) {
            resizingCol_ = border;
            resizeStartX_ = inArea.x();
            resizeStartWidth_ = geometry().colWidth(border);
            return;
        }
    }
    // A click beside an open edit ends it first; a refused edit keeps the
    // user where he is.
    if (isEditing() && !finishEdit())
        return;
    const GridMouse mouse = mouseAt(event);
    if (event->button() == Qt::LeftButton) {
        moveTo(mouse.row, mouse.col);
        // Remembered so that the release can tell a click on one cell from a drag across cells.
        pressRow_ = mouse.row;
        pressCol_ = mouse.col;
    }
    setFocus(Qt::MouseFocusReason);
    emit mouseDown(mouse);
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint inArea = event->position().toPoint();
    if (resizingCol_ >= 0) {
        // The width follows the drag and never goes below 0. A column 80 pixels wide pressed at x
        // 200 and dragged to x 170 becomes 50.
        setColWidth(resizingCol_, std::max(resizeStartWidth_ + inArea.x() - resizeStartX_, 0));
        return;
    }
    // The split cursor shows only while no button is held.
    const bool onBorder = allowUserResizing_ && event->buttons() == Qt::NoButton && resizeBorderAt(inArea) >= 0;
    if (onBorder)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    if (resizingCol_ >= 0) {
        // Releasing after a resize emits no mouseUp.
        resizingCol_ = -1;
        return;
    }
    const GridMouse mouse = mouseAt(event);
    const bool click = event->button() == Qt::LeftButton && mouse.row == pressRow_ && mouse.col == pressCol_;
    pressRow_ = -1;
    pressCol_ = -1;
    emit mouseUp(mouse);
    // An edit or toggle happens only on the current cell, so a press whose move a handler refused
    // starts nothing. A text edit opens on a click only in KeyboardMouse mode.
    if (!click || isEditing() || !isSelectable(mouse.row, mouse.col) || mouse.row != row_ || mouse.col != col_)
        return;
    if (data_.column(mouse.col).boolean)
        toggleCheck(mouse.row, mouse.col);
    else if (editMode_ == GridEditMode::KeyboardMouse)
        startEdit(EditStart::Mouse);
}

// ---- dropped labels ----------------------------------------------------------

void Grid::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering is judged the same way as moving over the grid.
    dragMoveEvent(event);
}

void Grid::dragMoveEvent(QDragMoveEvent* event)
{
    // Only data that DragLabelFrom recognises is accepted, and always as a move.
    if (DragLabelFrom(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void Grid::dropEvent(QDropEvent* event)
{
    const auto label = DragLabelFrom(event->mimeData());
    if (!label) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const QPoint inArea = event->position().toPoint();
    const GridGeometry geo = geometry();
    // The command stays open while the labelDropped handlers run and is released when this method
    // returns.
    const std::shared_ptr<void> command = openCommand();
    // The row or column is -1 when the drop is beyond the last one.
    emit labelDropped(GridLabelDrop{*label, inArea + viewport()->geometry().topLeft(), geo.rowAt(inArea.y()),
                                    geo.colAt(inArea.x())});
}

} // namespace zorv
