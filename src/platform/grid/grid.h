// The grid of every screen: a matrix of text cells addressed by row and
// column from 0, with fixed heading rows and columns, fonts, alignment and
// colours by cell, check-box columns, drop-down lists offered per edit, and
// the edit events the screens build on.
//
// One edit of a cell by the user raises, in this order:
//   beforeEdit    before the editor opens (or a check box toggles); the handler
//                 may cancel, may change the cell's text (the editor starts from
//                 it) and may give a drop-down list ("a|b|c"; empty: free text).
//   validateEdit  when the user ends the edit; editText() is the typed text while
//                 the cell still holds the old one. Cancel keeps the old text and
//                 the editor open. A message box shown here does not commit the
//                 edit a second time.
//   afterEdit     once the cell holds the new text (or the box has toggled).
// Moving the current cell raises leaveCell (row() and col() still name the cell
// being left) and then enterCell (they name the new one). An edit ended by a
// move finishes (validateEdit, afterEdit) before the move's leaveCell.
// Check boxes raise beforeEdit and afterEdit only. Nothing that the program
// does through this interface raises an event: events come from the user.
// Handlers run inside Qt's event handling and must not let an exception out:
// a screen catches ProgramError there and hands it to the error routine.
#pragma once

#include "core/twips.h"
#include "platform/grid/drag_label.h"
#include "platform/grid/grid_data.h"
#include "platform/grid/refused_edit.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLineEdit;

namespace zorv {

enum class GridEditMode {
    None,         // nothing is edited
    Keyboard,     // typing, F2, Backspace start an edit; a click only selects
    KeyboardMouse // a click on a cell starts its edit as well
};

enum class GridScrollBars { None, Horizontal, Vertical, Both };

struct GridBeforeEdit {
    int row;
    int col;
    bool cancel = false;
    QString list; // the editor's drop-down list, items joined by "|"
};

struct GridValidateEdit {
    int row;
    int col;
    bool cancel = false;
};

// A mouse button pressed or released over the grid, with the cell under the
// pointer (-1 where there is none) and the point in the grid's coordinates.
struct GridMouse {
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    QPoint pos;
    int row;
    int col;
};

struct GridLabelDrop {
    DragLabel label;
    QPoint pos;
    int row;
    int col;
};

class Grid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Shape. A changed count keeps the cells that remain; an edit in progress
    // is abandoned without events.
    int rows() const { return data_.rows(); }
    void setRows(int rows);
    int cols() const { return data_.cols(); }
    void setCols(int cols);
    int fixedRows() const { return data_.fixedRows(); }
    void setFixedRows(int rows);
    int fixedCols() const { return data_.fixedCols(); }
    void setFixedCols(int cols);

    // Cell text. A row or column outside the grid is a ProgramError 9.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    void setText(int row, int col, const std::string& text) { setText(row, col, QString::fromStdString(text)); }
    void setText(int row, int col, const char* text) { setText(row, col, QString::fromUtf8(text)); }

    // The current cell: the one the user is on.
    int row() const { return row_; }
    int col() const { return col_; }
    void setCurrentCell(int row, int col);

    // Editing.
    GridEditMode editMode() const { return editMode_; }
    void setEditMode(GridEditMode mode) { editMode_ = mode; }
    bool isEditing() const;
    QString editText() const; // the editor's text while an edit is open
    // The cell an open edit is typed into; -1 while none is open.
    int editRow() const { return editor_.row; }
    int editCol() const { return editor_.col; }
    // Ends an open edit as the user's Enter does (validateEdit, afterEdit):
    // for code that is about to read the cells. False when the edit was
    // refused and stays open.
    bool commitEdit();
    // Takes an open edit as the user's Enter does (validateEdit, afterEdit)
    // while the edit stays open with its text, for code that reads the cells
    // and leaves the user typing. False when the edit was refused (nothing
    // taken) or none is open.
    bool storeEdit();
    void cancelEdit(); // closes an open edit without events; the cell keeps its text

    // What the user's commands of the grid itself run under: a drop-down
    // list of a cell from the moment it opens until its choice has been
    // taken, or it closed without one, and a label dropped on the grid.
    // The guard is held for that long (the window's command, which holds
    // back what else waits to be told); without one they run as they are.
    using CommandGuard = std::function<std::shared_ptr<void>()>;
    void setCommandGuard(CommandGuard guard) { commandGuard_ = std::move(guard); }
    std::shared_ptr<void> openCommand() const { return commandGuard_ ? commandGuard_() : nullptr; }

    // Check boxes: every cell of a Boolean column below the fixed rows shows one.
    bool isBooleanColumn(int col) const;
    void setBooleanColumn(int col, bool boolean);
    bool isChecked(int row, int col) const;
    void setChecked(int row, int col, bool checked);

    // Look. Ranges name two corner cells, in either order.
    QString fontName() const { return fontName_; }
    void setFontName(const QString& name);
    double fontSize() const { return fontSize_; }
    void setFontSize(double points);
    GridAlignment columnAlignment(int col) const;
    void setColumnAlignment(int col, GridAlignment alignment);
    void setCellAlignment(int row1, int col1, int row2, int col2, GridAlignment alignment);
    GridAlignment cellAlignment(int row, int col) const;
    bool cellBold(int row, int col) const;
    void setCellBold(int row1, int col1, int row2, int col2, bool bold);
    double cellFontSize(int row, int col) const; // the grid's size where the cell has none of its own
    void setCellFontSize(int row1, int col1, int row2, int col2, double points);
    GridColor cellBackColor(int row, int col) const; // 0 when the cell has the default
    void setCellBackColor(int row1, int col1, int row2, int col2, GridColor color);
    // The colour of a cell's text, 0 for the default (black). A highlighted
    // cell is white on blue: setCellBackColor(r, c, r, c, GridRgb(0, 0, 255))
    // and setCellForeColor(r, c, r, c, GridRgb(255, 255, 255)); both back to
    // 0 (or white and black) to end it.
    GridColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row1, int col1, int row2, int col2, GridColor color);
    // The colour of fixed cells, and of the area beyond the last cells: the
    // colour in use, which a cell can be given to look fixed. Setting 0
    // restores the default.
    GridColor fixedBackColor() const;
    void setFixedBackColor(GridColor color);
    void setEmptyAreaColor(GridColor color);
    void setScrollBars(GridScrollBars bars);
    bool allowUserResizing() const { return allowUserResizing_; }
    void setAllowUserResizing(bool allow) { allowUserResizing_ = allow; }

    // Sizes in pixels.
    int rowHeight(int row) const;
    void setRowHeight(int row, int height); // a negative height restores the default
    int colWidth(int col) const;
    void setColWidth(int col, int width);   // a negative width restores the default
    // Fits columns col1 to col2 to their widest content, fixed rows included,
    // plus extraSpace.
    void autoSize(int col1, int col2, int extraSpace = 0);
    // Where a cell stands in the grid's coordinates (it may lie outside the
    // visible part), and the cell at a point (-1 for none).
    QRect cellRect(int row, int col) const;
    int rowAt(const QPoint& pos) const;
    int colAt(const QPoint& pos) const;

    // Drawing off holds back every repaint until it is switched on again.
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);

    QSize sizeHint() const override;

    // The colours a cell is drawn with, its defaults resolved (for printing).
    QColor drawnBackColor(int row, int col) const;
    QColor drawnTextColor(int row, int col) const;

signals:
    void beforeEdit(zorv::GridBeforeEdit& edit);
    void validateEdit(zorv::GridValidateEdit& edit);
    void afterEdit(int row, int col);
    void enterCell();
    void leaveCell();
    void mouseDown(const zorv::GridMouse& mouse);
    void mouseUp(const zorv::GridMouse& mouse);
    void labelDropped(const zorv::GridLabelDrop& drop);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class EditStart { Typing, Key, Mouse, DropDown };
    struct Editor {
        int row = -1;
        int col = -1;
        QPointer<QWidget> widget;
        QLineEdit* line = nullptr;
        QComboBox* combo = nullptr;
        bool validating = false;
    };

    // Shape and look.
    void checkCell(int row, int col) const;
    void checkColumn(int col) const;
    template <class Change>
    void changeRange(int row1, int col1, int row2, int col2, Change change);
    QFont baseFont() const;
    QFont cellFont(int row, int col) const;
    int defaultColWidth() const;
    int defaultRowHeight() const;
    GridGeometry geometry() const;
    int textWidth(int row, int col) const;
    void layoutChanged();
    void updateScrollBars();
    void refresh();

    // Drawing.
    void paintCell(QPainter& painter, int row, int col, const QRect& rect) const;
    QColor fixedColor() const;
    QColor emptyColor() const;

    // The current cell and moving it.
    bool isSelectable(int row, int col) const;
    int firstSelectableRow() const;
    int firstSelectableCol() const;
    void keepCurrentInside();
    void moveTo(int row, int col);
    bool moveBy(int rows, int cols);
    int pageRows() const;
    bool tabTo(bool forward);
    void ensureVisible(int row, int col);

    // Editing.
    void startEdit(EditStart how, const QString& typed = QString());
    void toggleCheck(int row, int col);
    bool finishEdit();
    // The open edit's check: false when refused, or when its handler
    // abandoned the edit.
    bool editAccepted();
    void closeEditor();
    void placeEditor();
    bool editorKey(QKeyEvent* key);
    void editorLostFocus(QFocusEvent* event);
    void commitAfterFocusLoss();

    // Mouse.
    GridMouse mouseAt(const QMouseEvent* event) const;
    int resizeBorderAt(const QPoint& pos) const;

    GridData data_;
    QString fontName_ = QStringLiteral("Arial");
    double fontSize_ = 8.25;
    GridColor fixedBackColor_ = 0;
    GridColor emptyAreaColor_ = 0;
    GridEditMode editMode_ = GridEditMode::Keyboard;
    bool allowUserResizing_ = true;
    bool redraw_ = true;
    int row_ = -1; // -1 while the grid has no rows (columns)
    int col_ = -1;
    Editor editor_;
    // Mouse state: the cell pressed (for a click) and a column being resized.
    int pressRow_ = -1;
    int pressCol_ = -1;
    int resizingCol_ = -1;
    int resizeStartX_ = 0;
    int resizeStartWidth_ = 0;
    CommandGuard commandGuard_;
};

// Ends the open edit of every grid inside area as the user's Enter does
// (validateEdit, afterEdit), so that what was typed counts before the area
// is left or its cells are read. False when a grid refused what was typed:
// that cell stays open with the keyboard, and the user stays where it is.
// With RefusedEdit::Dropped a refused entry is dropped instead (its cell
// keeps the text it had), the other grids' entries still count, and the
// answer is true.
bool CommitOpenEdits(QWidget& area, RefusedEdit refused = RefusedEdit::Stays);

} // namespace zorv
