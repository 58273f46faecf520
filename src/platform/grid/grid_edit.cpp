// Editing a cell: the editor over the cell (a line for free text, a list for
// a drop-down), its keys, and the events of one edit. The grid opens and ends
// its editor itself, so one edit is validated and stored exactly once, also
// when a handler shows a message box while the editor is open.
#include "platform/grid/grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <limits>

namespace zorv {
namespace {

// How often an edit left by a click looks again whether the mouse button is
// up, in milliseconds.
constexpr int kMouseUpPoll = 20;

// The item a drop-down starts on: the cell's text, or the first item that
// begins with what the user typed.
int StartingItem(const QStringList& items, const QString& text, bool typed)
{
    for (int i = 0; i < items.size(); ++i) {
        const bool match = typed ? items[i].startsWith(text, Qt::CaseInsensitive) : items[i] == text;
        if (match)
            return i;
    }
    if (!typed) {
        for (int i = 0; i < items.size(); ++i)
            if (items[i].compare(text, Qt::CaseInsensitive) == 0)
                return i;
    }
    return -1;
}

// True when inner is outer or lies inside it, also in a window of its own
// such as a drop-down's list.
bool IsPartOf(const QWidget* inner, const QWidget* outer)
{
    for (const QWidget* w = inner; w != nullptr; w = w->parentWidget())
        if (w == outer)
            return true;
    return false;
}

// A drop-down editor that knows whether an item was chosen from its open
// list (which ends the edit) rather than stepped to with the arrow keys. The
// grid's command is open from the list's opening until its choice has been
// taken.
class ListEditor : public QComboBox {
public:
    ListEditor(const Grid& grid, QWidget* parent) : QComboBox(parent), grid_(grid) {}

    bool listOpen() const { return listOpen_; }

    void showPopup() override
    {
        listOpen_ = true;
        if (!command_)
            command_ = grid_.openCommand();
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        // The list reports its choice right after it closes, and the grid
        // ends its edit with it after that.
        QMetaObject::invokeMethod(
            this,
            [this] {
                listOpen_ = false;
                QMetaObject::invokeMethod(this, [this] { command_.reset(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

private:
    const Grid& grid_;
    bool listOpen_ = false;
    std::shared_ptr<void> command_;
};

} // namespace

bool Grid::isEditing() const
{
    return editor_.widget != nullptr;
}

QString Grid::editText() const
{
    if (editor_.line != nullptr)
        return editor_.line->text();
    if (editor_.combo != nullptr) {
        if (editor_.combo->currentIndex() >= 0)
            return editor_.combo->currentText();
        return data_.cell(editor_.row, editor_.col).text; // nothing chosen: the text stays
    }
    return QString();
}

void Grid::startEdit(EditStart how, const QString& typed)
{
    if (editMode_ == GridEditMode::None || isEditing() || !isSelectable(row_, col_) ||
        data_.column(col_).boolean)
        return;
    const int row = row_;
    const int col = col_;
    GridBeforeEdit before{row, col, false, QString()};
    emit beforeEdit(before);
    if (before.cancel || isEditing() || !isSelectable(row, col))
        return;

    const QString cellText = data_.cell(row, col).text;
    QWidget* widget = nullptr;
    if (!before.list.isEmpty()) {
        const QStringList items = before.list.split(QLatin1Char('|'));
        auto* combo = new ListEditor(*this, viewport());
        combo->addItems(items);
        int item = how == EditStart::Typing && !typed.isEmpty() ? StartingItem(items, typed, true) : -1;
        if (item < 0)
            item = StartingItem(items, cellText, false);
        combo->setCurrentIndex(item);
        connect(combo, &QComboBox::activated, this, [this, combo](int) {
            if (!combo->listOpen())
                return;
            // Choosing an item from the list ends the edit once the list has closed.
            QMetaObject::invokeMethod(
                this,
                [this, combo] {
                    if (editor_.combo == combo)
                        finishEdit();
                },
                Qt::QueuedConnection);
        });
        editor_.combo = combo;
        widget = combo;
    } else {
        auto* line = new QLineEdit(viewport());
        line->setFrame(false);
        // No bound of the editor's own (QLineEdit cuts a text at 32,767
        // characters without a word): a text too long for the cell is the
        // ValidateEdit handler's to refuse, with its message.
        line->setMaxLength(std::numeric_limits<int>::max());
        line->setText(how == EditStart::Typing ? typed : cellText);
        line->setAlignment(data_.alignment(row, col) == GridAlignment::Left    ? Qt::AlignLeft | Qt::AlignVCenter
                           : data_.alignment(row, col) == GridAlignment::Right ? Qt::AlignRight | Qt::AlignVCenter
                                                                               : Qt::AlignCenter);
        // A click opens the cell with its text selected, so typing replaces
        // it; typing and F2 leave the caret at the end.
        if (how == EditStart::Mouse) {
            line->selectAll();
        } else {
            line->deselect();
            line->end(false);
        }
        editor_.line = line;
        widget = line;
    }
    editor_.row = row;
    editor_.col = col;
    editor_.widget = widget;
    widget->setFont(cellFont(row, col));
    widget->installEventFilter(this);
    placeEditor();
    widget->show();
    widget->setFocus(Qt::OtherFocusReason);
    refresh();
    if (editor_.combo != nullptr && (how == EditStart::Mouse || how == EditStart::DropDown))
        editor_.combo->showPopup();
}

void Grid::toggleCheck(int row, int col)
{
    if (editMode_ == GridEditMode::None || !isSelectable(row, col))
        return;
    GridBeforeEdit before{row, col, false, QString()};
    emit beforeEdit(before);
    if (before.cancel || !isSelectable(row, col))
        return;
    GridCell& cell = data_.cell(row, col);
    cell.checked = !cell.checked;
    refresh();
    emit afterEdit(row, col);
}

bool Grid::commitEdit()
{
    return finishEdit();
}

bool Grid::editAccepted()
{
    if (!isEditing() || editor_.validating)
        return false;
    GridValidateEdit validate{editor_.row, editor_.col, false};
    editor_.validating = true;
    emit validateEdit(validate);
    editor_.validating = false;
    // The handler may have abandoned the edit.
    return isEditing() && !validate.cancel;
}

bool Grid::finishEdit()
{
    if (!isEditing() || editor_.validating)
        return false;
    const int row = editor_.row;
    const int col = editor_.col;
    if (!editAccepted()) {
        // The keyboard comes back to the open cell, at once or, while a
        // message or another window is in front, as soon as the grid's
        // window is active again (also after a click elsewhere took it).
        if (isEditing())
            editor_.widget->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString text = editText();
    closeEditor();
    data_.cell(row, col).text = text;
    refresh();
    emit afterEdit(row, col);
    return true;
}

bool Grid::storeEdit()
{
    if (!editAccepted())
        return false;
    const int row = editor_.row;
    const int col = editor_.col;
    data_.cell(row, col).text = editText();
    emit afterEdit(row, col);
    return true;
}

bool CommitOpenEdits(QWidget& area, RefusedEdit refused)
{
    for (Grid* grid : area.findChildren<Grid*>()) {
        // A handler that abandons the edit refuses nothing.
        if (!grid->isEditing() || grid->commitEdit() || !grid->isEditing())
            continue;
        if (refused == RefusedEdit::Stays)
            return false;
        grid->cancelEdit();
    }
    return true;
}

void Grid::cancelEdit()
{
    closeEditor();
}

void Grid::closeEditor()
{
    QWidget* widget = editor_.widget;
    QComboBox* combo = editor_.combo;
    editor_ = Editor{};
    if (widget == nullptr)
        return;
    widget->removeEventFilter(this);
    if (combo != nullptr)
        combo->hidePopup();
    // Take the focus back before the editor goes, so it does not wander off
    // to the next control of the window.
    if (IsPartOf(QApplication::focusWidget(), widget))
        setFocus(Qt::OtherFocusReason);
    widget->hide();
    widget->deleteLater();
    refresh();
}

void Grid::placeEditor()
{
    if (!isEditing())
        return;
    const GridGeometry geo = geometry();
    const int row = editor_.row;
    const int col = editor_.col;
    const QRect cell(geo.colX(col), geo.rowY(row), geo.colWidth(col), geo.rowHeight(row));
    const QRect scrolling(geo.fixedWidth(), geo.fixedHeight(), viewport()->width() - geo.fixedWidth(),
                          viewport()->height() - geo.fixedHeight());
    const QRect shown = cell.adjusted(0, 0, -1, -1).intersected(scrolling);
    if (shown.isEmpty()) {
        // Scrolled out of sight: the editor keeps its text and the focus.
        editor_.widget->setGeometry(QRect(QPoint(-cell.width() - 100, -cell.height() - 100), cell.size()));
        return;
    }
    editor_.widget->setGeometry(cell.adjusted(0, 0, -1, -1));
    const QRect mask = shown.translated(-editor_.widget->pos());
    if (mask == editor_.widget->rect())
        editor_.widget->clearMask();
    else
        editor_.widget->setMask(mask);
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (isEditing() && watched == editor_.widget) {
        if (event->type() == QEvent::KeyPress)
            return editorKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut)
            editorLostFocus(static_cast<QFocusEvent*>(event));
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool Grid::editorKey(QKeyEvent* key)
{
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    switch (key->key()) {
    case Qt::Key_Escape: closeEditor(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (finishEdit())
            moveBy(shift ? -1 : 1, 0);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool forward = key->key() == Qt::Key_Tab && !shift;
        if (finishEdit() && !tabTo(forward))
            focusNextPrevChild(forward);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (editor_.line == nullptr)
            return false; // a drop-down steps through its items
        if (finishEdit())
            moveBy(key->key() == Qt::Key_Up ? -1 : 1, 0);
        return true;
    default: return false;
    }
}

void Grid::editorLostFocus(QFocusEvent* event)
{
    // A message box or a window switch takes the focus for a while; the
    // drop-down's own list takes it while it is open; a click on the grid
    // ends the edit in the grid's mouse handling.
    const QWidget* modal = QApplication::activeModalWidget();
    if (editor_.validating || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason || (modal != nullptr && modal != window()))
        return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus == this || IsPartOf(focus, editor_.widget))
        return;
    QMetaObject::invokeMethod(this, &Grid::commitAfterFocusLoss, Qt::QueuedConnection);
}

// A click elsewhere ends the edit once its mouse button is up: the button
// or list clicked handles the click first (a command takes what is being
// typed itself), and the check's refusal, which takes the keyboard back,
// does not cancel the click it came with.
void Grid::commitAfterFocusLoss()
{
    if (!isEditing() || editor_.validating || editor_.widget->hasFocus())
        return;
    if (QApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(kMouseUpPoll, this, &Grid::commitAfterFocusLoss);
        return;
    }
    finishEdit();
}

} // namespace zorv
