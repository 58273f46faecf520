// The grid's edit and cell events as the screens rely on them, driven by key
// and mouse events in a shown window.
#include "platform/grid/grid.h"

#include "core/program_error.h"
#include "platform/dialogs/qt_dialogs.h"
#include "common/widget_test_support.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::Focused;
using testing::Press;
using testing::Type;
using Log = std::vector<std::string>;

// Formats a cell as "row,col", the form used in every log line and in position comparisons.
std::string Cell(int row, int col)
{
    return std::to_string(row) + "," + std::to_string(col);
}

// A 4 x 3 grid with a heading row and a name column, beside a text box that
// can take the focus away from it. Every event is written to log with what
// the handler can see at that moment.
class GridEvents : public ::testing::Test {
protected:
    // The window owns the grid and the text box through Qt parenting, and the unique_ptr frees it
    // after each test.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        grid = new Grid(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(grid);
        layout->addWidget(other);
        window->resize(420, 260);

        grid->setRows(4);
        grid->setCols(3);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        const char* texts[4][3] = {
            {"Feed Name", "kg/d", "Sex"}, {"Corn", "a", "Steer"}, {"Hay", "b", "Bull"}, {"Soy", "c", "Heifer"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                grid->setText(r, c, texts[r][c]);
        // Starts on the first editable cell, past the heading row and the name column, before the
        // handlers are connected, so this move is not logged.
        grid->setCurrentCell(1, 1);
        record();
        // The window must be shown and active before focus and key events reach the grid.
        ASSERT_TRUE(testing::ShowActive(*window));
        grid->setFocus();
    }

    void record()
    {
        QObject::connect(grid, &Grid::beforeEdit, [this](GridBeforeEdit& e) {
            log.push_back("before " + Cell(e.row, e.col) + " cell=" + grid->text(e.row, e.col).toStdString());
            // Column 2 gets a list, which makes its editor a drop-down. Every other column gets an
            // empty list and a plain text editor.
            e.list = listFor(e.col);
            // prepare runs before cancel is set, so it can change the cell's text even in a case
            // that refuses the edit.
            if (prepare)
                prepare(e);
            e.cancel = refuseBefore;
        });
        QObject::connect(grid, &Grid::validateEdit, [this](GridValidateEdit& e) {
            log.push_back("validate " + Cell(e.row, e.col) + " edit=" + grid->editText().toStdString() +
                          " cell=" + grid->text(e.row, e.col).toStdString());
            // When a test sets validating, it decides cancel itself and refuseValidate is ignored.
            if (validating)
                validating(e);
            else
                e.cancel = refuseValidate;
        });
        QObject::connect(grid, &Grid::afterEdit, [this](int row, int col) {
            log.push_back("after " + Cell(row, col) + " cell=" + grid->text(row, col).toStdString());
        });
        // leaveCell and enterCell carry no position, so the current row and column are read from
        // the grid when the signal fires.
        QObject::connect(grid, &Grid::leaveCell, [this] { log.push_back("leave " + Cell(grid->row(), grid->col())); });
        QObject::connect(grid, &Grid::enterCell, [this] { log.push_back("enter " + Cell(grid->row(), grid->col())); });
        QObject::connect(grid, &Grid::mouseDown,
                         [this](const GridMouse& m) { log.push_back("down " + Cell(m.row, m.col)); });
        QObject::connect(grid, &Grid::mouseUp, [this](const GridMouse& m) { log.push_back("up " + Cell(m.row, m.col)); });
        QObject::connect(grid, &Grid::labelDropped, [this](const GridLabelDrop& d) {
            log.push_back("drop " + d.label.tag.toStdString() + ":" + d.label.text.toStdString() + " " +
                          Cell(d.row, d.col));
        });
    }

    QString listFor(int col) const { return col == 2 ? QStringLiteral("Bull|Steer|Heifer") : QString(); }

    // cellRect is in the grid's coordinates, but mouse events go to the viewport, so the centre is
    // mapped into the viewport.
    QPoint centreOf(int row, int col) const
    {
        return grid->viewport()->mapFrom(grid, grid->cellRect(row, col).center());
    }
    void click(int row, int col) { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(row, col)); }

    // rfind with a start position of 0 only matches at the start, so this counts the log lines
    // that begin with prefix.
    int count(const std::string& prefix) const
    {
        int n = 0;
        for (const auto& line : log)
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    std::unique_ptr<QWidget> window;
    Grid* grid = nullptr;
    QLineEdit* other = nullptr;
    Log log;
    bool refuseBefore = false;
    bool refuseValidate = false;
    std::function<void(GridBeforeEdit&)> prepare;
    std::function<void(GridValidateEdit&)> validating;
};

TEST_F(GridEvents, AnAcceptedEditRaisesBeforeValidateAfterThenTheMove)
{
    // Typing on a selected cell opens the editor without F2.
    Type("12");
    ASSERT_TRUE(grid->isEditing());
    // Enter commits the edit, then moves the current cell down.
    Press(Qt::Key_Return);
    // ValidateEdit sees the typed text while the cell still holds the old
    // one; AfterEdit sees it stored; Enter then moves down.
    EXPECT_EQ(log, (Log{"before 1,1 cell=a", "validate 1,1 edit=12 cell=a", "after 1,1 cell=12", "leave 1,1",
                        "enter 2,1"}));
    EXPECT_EQ(grid->text(1, 1), "12");
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(Focused(), grid);
}

TEST_F(GridEvents, ARefusedEditKeepsTheOldTextAndTheEditorUntilEscape)
{
    // With validation refused, Enter leaves the editor open with its text, and nothing moves.
    refuseValidate = true;
    Type("x");
    Press(Qt::Key_Return);
    EXPECT_EQ(log, (Log{"before 1,1 cell=a", "validate 1,1 edit=x cell=a"}));
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->editText(), "x");
    EXPECT_EQ(grid->text(1, 1), "a");
    EXPECT_NE(Focused(), grid); // the editor keeps the focus
    EXPECT_EQ(grid->row(), 1);

    // Escape drops the typed text and hands focus back to the grid without raising another event.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(grid->text(1, 1), "a");
    EXPECT_EQ(log.size(), 2u) << "Escape raises nothing";
    EXPECT_EQ(Focused(), grid);
}

TEST_F(GridEvents, AMessageBoxInsideValidateEditDoesNotCommitASecondTime)
{
    // As the ration grid does: tell the user, then refuse.
    QtDialogs dialogs(window.get());
    // The message box is answered by clicking OK as soon as it opens, so the test does not block.
    // Only a leading minus is refused.
    validating = [&](GridValidateEdit& e) {
        testing::WhenModalOpens([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
        dialogs.message({"This value cannot be negative.", "Error", MessageIcon::Critical, MessageButtons::OK, 1});
        e.cancel = grid->editText().startsWith(QLatin1Char('-'));
    };
    Type("-5");
    Press(Qt::Key_Return);
    // The wait lets events queued behind the modal message run, so a second commit would show in
    // the counts.
    QTest::qWait(50);
    EXPECT_EQ(count("validate"), 1);
    EXPECT_EQ(count("after"), 0);
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->text(1, 1), "a");

    // The user corrects the entry: one more validation, then the store.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Type("5");
    Press(Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(count("validate"), 2);
    EXPECT_EQ(count("after"), 1);
    EXPECT_EQ(grid->text(1, 1), "5");
}

TEST_F(GridEvents, LeavingTheGridDuringAnEditCommitsItOnceEvenWithAMessage)
{
    QtDialogs dialogs(window.get());
    validating = [&](GridValidateEdit&) {
        testing::WhenModalOpens([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
        dialogs.message({"Checked.", "Note", MessageIcon::Information, MessageButtons::OK, 1});
    };
    Type("7");
    // Clicking the text box takes focus from the editor, which commits the edit without Enter.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count("after") == 1; }, testing::kLastGuardMs));
    // After the commit, a further short wait confirms that the focus change did not raise a second
    // validation.
    QTest::qWait(50);
    EXPECT_EQ(count("validate"), 1);
    EXPECT_EQ(grid->text(1, 1), "7");
    EXPECT_FALSE(grid->isEditing());
}

TEST_F(GridEvents, LeavingTheGridCommitsInAModalWindowToo)
{
    // The Edit Inputs window is modal when the toolbar opens it.
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    ASSERT_TRUE(testing::ShowActive(*window));
    grid->setFocus();
    Type("7");
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count("after") == 1; }, testing::kLastGuardMs));
    EXPECT_EQ(grid->text(1, 1), "7");
}

// A click elsewhere whose edit the grid refuses with a message: once the
// message is gone the keyboard is back in the open cell, not in the control
// clicked (the window is active again only after the message has closed).
TEST_F(GridEvents, ARefusalWithAMessageGivesTheKeyboardBackToTheOpenCell)
{
    QtDialogs dialogs(window.get());
    validating = [&](GridValidateEdit& e) {
        testing::WhenModalOpens([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
        dialogs.message({"Not a number.", "Error", MessageIcon::Critical, MessageButtons::OK, 1});
        e.cancel = true;
    };
    Type("x");
    QTest::mouseClick(other, Qt::LeftButton);
    // Waits both for the validation and for the window to be active again after the message
    // closes, so the focus checks below see the restored state.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count("validate") == 1 && window->isActiveWindow(); }, testing::kLastGuardMs));
    QTest::qWait(50);
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->editText(), "x");
    const QWidget* focus = Focused();
    EXPECT_TRUE(focus != nullptr && grid->isAncestorOf(focus));
    EXPECT_EQ(count("validate"), 1);
}

// What the screens call before the user leaves them: every open edit of the
// grids in an area ends as Enter ends it; a refusal keeps its cell open and
// answers false.
TEST_F(GridEvents, CommitOpenEditsEndsTheEditsOfAnAreaOrSaysWhichWasRefused)
{
    // With no open edit, there is nothing to refuse, so the answer is true.
    EXPECT_TRUE(CommitOpenEdits(*window)) << "nothing open";
    Type("3");
    EXPECT_TRUE(CommitOpenEdits(*window));
    EXPECT_EQ(grid->text(1, 1), "3");
    EXPECT_FALSE(grid->isEditing());

    refuseValidate = true;
    // Focus goes out and back so that the typing below reaches the grid on its current cell.
    other->setFocus();
    grid->setFocus();
    Type("x");
    other->setFocus(); // the keyboard went elsewhere, as to the program tree
    // The refused edit keeps its cell open with the old stored text, and the keyboard returns to
    // that cell's editor.
    EXPECT_FALSE(CommitOpenEdits(*window));
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->text(1, 1), "3");
    const QWidget* focus = Focused();
    EXPECT_TRUE(focus != nullptr && grid->isAncestorOf(focus));
}

TEST_F(GridEvents, ClickingAnotherCellEndsTheEditBeforeMoving)
{
    Type("7");
    // The edit is committed before the current cell moves, and the mouse events come only after
    // the move.
    click(2, 2);
    EXPECT_EQ(log, (Log{"before 1,1 cell=a", "validate 1,1 edit=7 cell=a", "after 1,1 cell=7", "leave 1,1", "enter 2,2",
                        "down 2,2", "up 2,2"}));
}

TEST_F(GridEvents, ADropDownEditOffersTheListAndStoresTheChosenItem)
{
    grid->setCurrentCell(1, 2);
    // F2 raises BeforeEdit, which gives column 2 its list, so the editor is a combo box.
    Press(Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(Focused());
    ASSERT_NE(combo, nullptr) << "the list given in BeforeEdit makes a drop-down editor";
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "Steer"); // it starts on the cell's text
    // Down moves from Steer to Heifer, the next item in "Bull|Steer|Heifer".
    Press(Qt::Key_Down);                      // steps to the next item; ends nothing
    EXPECT_TRUE(grid->isEditing());
    Press(Qt::Key_Return);
    EXPECT_EQ(log, (Log{"before 1,2 cell=Steer", "validate 1,2 edit=Heifer cell=Steer", "after 1,2 cell=Heifer",
                        "leave 1,2", "enter 2,2"}));

    // Typing a letter picks the first item that begins with it.
    log.clear();
    // The current cell is now 2,2, which holds Bull. Typing "s" opens the editor on the first item
    // starting with s, and Escape drops the choice.
    Type("s");
    EXPECT_EQ(grid->editText(), "Steer");
    Press(Qt::Key_Escape);
    EXPECT_EQ(grid->text(2, 2), "Bull");
}

TEST_F(GridEvents, ChoosingFromTheOpenListEndsTheEdit)
{
    grid->setCurrentCell(1, 2);
    // F4 opens the editor with its list already shown.
    Press(Qt::Key_F4);
    ASSERT_TRUE(grid->isEditing());
    // QPointer becomes null if the combo is destroyed, so the later checks fail cleanly instead of
    // using a freed widget.
    QPointer<QComboBox> combo = grid->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, testing::kLastGuardMs));
    QTest::qWait(QApplication::doubleClickInterval() + 50); // the list ignores the click that opened it
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(log, (Log{"before 1,2 cell=Steer"})) << "the open list ends nothing by itself";
    QAbstractItemView* list = combo->view();
    const QRect item = list->visualRect(combo->model()->index(0, 0));
    const QPoint onFirstItem(4, item.center().y()); // near the left: the offscreen list is narrow
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onFirstItem);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !grid->isEditing(); }, testing::kLastGuardMs));
    EXPECT_EQ(grid->text(1, 2), "Bull");
    // Clicking the first item commits Bull through the usual validate-then-after sequence, once.
    EXPECT_EQ(count("validate 1,2 edit=Bull"), 1);
    EXPECT_EQ(count("after 1,2 cell=Bull"), 1);
}

TEST_F(GridEvents, BeforeEditCanRefuseOrPrepareTheCellItStartsFrom)
{
    refuseBefore = true;
    // Typing raises BeforeEdit, which cancels, so no editor opens and the key is not stored.
    Type("9");
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(log, (Log{"before 1,1 cell=a"}));

    // As the share column does: the editor starts from the bare number.
    refuseBefore = false;
    grid->setText(1, 1, "25 %");
    // prepare rewrites the cell before the editor reads it, so the editor starts from "25" instead
    // of "25 %".
    prepare = [&](GridBeforeEdit& e) { grid->setText(e.row, e.col, "25"); };
    Press(Qt::Key_F2);
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->editText(), "25");
}

TEST_F(GridEvents, ARefusedCheckBoxChangeLeavesTheBox)
{
    // Column 2 becomes a check box column, so a click there toggles instead of opening an editor.
    grid->setBooleanColumn(2, true);
    grid->setChecked(1, 2, false);
    refuseBefore = true;
    click(1, 2);
    // The click first moves to the cell, then asks BeforeEdit. The refusal leaves the box
    // unchecked.
    EXPECT_EQ(log, (Log{"leave 1,1", "enter 1,2", "down 1,2", "up 1,2", "before 1,2 cell=Steer"}));
    EXPECT_FALSE(grid->isChecked(1, 2));

    log.clear();
    refuseBefore = false;
    // Space toggles the box. A check box change raises BeforeEdit and AfterEdit but no
    // ValidateEdit.
    Press(Qt::Key_Space);
    EXPECT_EQ(log, (Log{"before 1,2 cell=Steer", "after 1,2 cell=Steer"}));
    EXPECT_TRUE(grid->isChecked(1, 2));
    // With refusal off, a click on the current cell toggles the box back.
    click(1, 2);
    EXPECT_FALSE(grid->isChecked(1, 2));
}

TEST_F(GridEvents, WritesFromCodeRaiseNoEvents)
{
    // None of these calls is a user action, so none raises an edit, cell or mouse event.
    grid->setText(2, 1, "x");
    grid->setCurrentCell(3, 2);
    grid->setRows(6);
    grid->setCols(4);
    grid->setBooleanColumn(3, true);
    grid->setChecked(2, 3, true);
    grid->setCellBold(0, 0, 0, 3, true);
    grid->setCellBackColor(1, 0, 1, 0, 65535);
    grid->setColWidth(1, 80);
    grid->autoSize(0, 3);
    grid->setFixedRows(2);
    grid->setRows(3);
    EXPECT_TRUE(log.empty());

    // Nor while the user is editing another cell.
    grid->setCurrentCell(2, 1);
    Type("4");
    // The log is cleared after the BeforeEdit raised by typing, so only the calls below are
    // checked.
    log.clear();
    grid->setText(2, 2, "y");
    grid->cancelEdit();
    EXPECT_TRUE(log.empty());
    // cancelEdit drops the typed "4", and the cell keeps the "x" written from code.
    EXPECT_EQ(grid->text(2, 1), "x");
}

TEST_F(GridEvents, CodeCanCommitAnOpenEditBeforeItReadsTheCells)
{
    Type("3");
    // commitEdit returns true when it ends an open edit. It raises the three edit events but no
    // cell move.
    EXPECT_TRUE(grid->commitEdit());
    EXPECT_EQ(log, (Log{"before 1,1 cell=a", "validate 1,1 edit=3 cell=a", "after 1,1 cell=3"}));
    EXPECT_FALSE(grid->commitEdit()) << "nothing left to commit";
}

TEST_F(GridEvents, TheKeyboardMovesAsInASpreadsheet)
{
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, col;
    };
    // Moves start from 1,1. Left and Up stop at the fixed name column and heading row, Down stops
    // at row 3, and Home goes to column 1, the first column that is not fixed.
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 1, 1},     // the name column is fixed
        {Qt::Key_Up, Qt::NoModifier, 1, 1},       // so is the heading row
        {Qt::Key_Right, Qt::NoModifier, 1, 2},
        {Qt::Key_Tab, Qt::NoModifier, 2, 1},      // Tab wraps to the next row
        {Qt::Key_Backtab, Qt::ShiftModifier, 1, 2},
        {Qt::Key_Return, Qt::NoModifier, 2, 2},
        {Qt::Key_Down, Qt::NoModifier, 3, 2},
        {Qt::Key_Down, Qt::NoModifier, 3, 2},
        {Qt::Key_Home, Qt::NoModifier, 3, 1},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},
        {Qt::Key_End, Qt::ControlModifier, 3, 2},
    };
    for (const Step& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(Cell(grid->row(), grid->col()), Cell(step.row, step.col)) << "after key " << step.key;
    }
    // Keyboard moves only change the current cell; none of them starts an edit.
    EXPECT_EQ(count("before"), 0);
    // Tab on the last cell hands the focus on.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), other);
}

TEST_F(GridEvents, F2EditsTheTextAndEscapeLeavesItAsItWas)
{
    // F2 opens the editor on the cell's text with the cursor at the end, so typing appends: "a"
    // becomes "ax".
    Press(Qt::Key_F2);
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->editText(), "a");
    Type("x");
    EXPECT_EQ(grid->editText(), "ax");
    Press(Qt::Key_Escape);
    EXPECT_EQ(grid->text(1, 1), "a");
    EXPECT_EQ(log, (Log{"before 1,1 cell=a"}));
}

TEST_F(GridEvents, AClickSelectsOnlyUnlessTheMouseEditsToo)
{
    // In the default edit mode, a click only moves the current cell.
    click(2, 1);
    EXPECT_EQ(log, (Log{"leave 1,1", "enter 2,1", "down 2,1", "up 2,1"}));
    EXPECT_FALSE(grid->isEditing());

    log.clear();
    grid->setEditMode(GridEditMode::KeyboardMouse);
    click(3, 1);
    // In KeyboardMouse mode, the click also starts an edit after the mouse events, with the text
    // selected.
    EXPECT_EQ(log, (Log{"leave 2,1", "enter 3,1", "down 3,1", "up 3,1", "before 3,1 cell=c"}));
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->editText(), "c");
    // The clicked cell's text is selected: typing replaces it.
    Type("7");
    EXPECT_EQ(grid->editText(), "7");
}

TEST_F(GridEvents, MouseEventsNameTheCellUnderThePointerFixedCellsIncluded)
{
    // Mouse events report fixed cells too, but the current cell stays at 1,1.
    click(2, 0);
    EXPECT_EQ(log, (Log{"down 2,0", "up 2,0"})) << "a fixed cell never becomes the current cell";
    EXPECT_EQ(Cell(grid->row(), grid->col()), "1,1");
    // A point near the bottom left of the viewport lies below the last row but inside column 0, so
    // the row is reported as -1.
    const QPoint below = grid->viewport()->rect().bottomLeft() + QPoint(2, -2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(log.back(), "up -1,0");
}

TEST_F(GridEvents, ADroppedLabelNamesItsSourceAndTheCell)
{
    // The unique_ptr keeps the mime data alive; the drag and drop events only point to it.
    std::unique_ptr<QMimeData> label(DragLabelMimeData({"Constraints List", "ME Req."}));
    QDragEnterEvent enter(centreOf(2, 1), Qt::MoveAction, label.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(centreOf(2, 1), Qt::MoveAction, label.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &drop);
    EXPECT_EQ(log, (Log{"drop Constraints List:ME Req. 2,1"}));

    QMimeData text;
    text.setText("plain text from another program");
    QDragEnterEvent foreign(centreOf(2, 1), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &foreign);
    // Data not made by DragLabelMimeData is refused at drag enter, so no drop can follow.
    EXPECT_FALSE(foreign.isAccepted());
}

TEST_F(GridEvents, ACellOutsideTheGridIsAProgramError)
{
    try {
        // The grid has rows 0 to 3, so row 4 is out of range and throws SubscriptOutOfRange.
        grid->setText(4, 0, "x");
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
    }
    // Column 3 is one past the last of the 3 columns. A cell range reaching row 9 also throws.
    EXPECT_THROW(grid->text(0, 3), ProgramError);
    EXPECT_THROW(grid->setCellBold(0, 0, 9, 0, true), ProgramError);
}

} // namespace
} // namespace zorv
