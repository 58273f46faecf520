// The Edit Inputs window open from the View menu beside the main window on
// a copy of the dairy sample, and the user's ways of working both: typing
// into the window's grids with Enter, finding a group's row and a feed's
// quantity column by the names they show, and clicking the main window,
// which takes the front from the window without its grids being filled
// again until it comes back.
#pragma once

#include "app/dairy_herd_fixture.h"
#include "common/widget_test_support.h"
#include "platform/grid/grid.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/group_columns_view.h"
#include "shell/main_window.h"

#include <QAction>

#include <string>

namespace zorv::testing {

class InputsWindowTest : public DairyHerdTest {
  public:
    void openTheWindow()
    {
        window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(ShowActive(*edit));
    }
    // The row of the group grid, or of the feed grid, that shows name.
    static int rowOf(const Grid& grid, const std::string& name)
    {
        for (int row = 1; row < grid.rows(); ++row) {
            if (grid.text(row, 0).toStdString() == name)
                return row;
        }
        ADD_FAILURE() << name << " is not in the grid";
        return 1;
    }
    // The group grid's quantity column of the feed named.
    int quantityColumnOf(const std::string& feed) const
    {
        const Grid& grid = edit->groupGrid();
        const QString header = QString::fromStdString(inputs::QuantityHeader(feed, sim.Metric));
        for (int col = 0; col < grid.cols(); ++col) {
            if (grid.text(0, col) == header)
                return col;
        }
        ADD_FAILURE() << feed << " has no quantity column";
        return 0;
    }
    // Typed into a cell and entered: the grid shows it as typed.
    void typeInto(Grid& grid, int row, int col, const QString& text) const
    {
        enter(grid, row, col, text);
        ASSERT_EQ(grid.text(row, col), text);
    }
    // Typed into a cell and entered, the grid showing it in its own format.
    static void enter(Grid& grid, int row, int col, const QString& text)
    {
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Type(text);
        Press(Qt::Key_Return);
        ASSERT_FALSE(grid.isEditing());
    }
    void typeForGroup(const std::string& group, int col, const QString& text) const
    {
        typeInto(edit->groupGrid(), rowOf(edit->groupGrid(), group), col, text);
    }

    // The main window takes the front: the window's grids are not filled
    // again until it comes back.
    void backToTheMainWindow() const
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kLastGuardMs));
        QTest::qWait(5);
    }

    EditInputsWindow* edit = nullptr;
};

} // namespace zorv::testing
