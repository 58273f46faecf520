// Typing into the program's grids as the tests of the whole program type:
// the Edit Inputs window opened from View > All Inputs, a group's row found
// there by its name, a text typed into a cell and ended with Enter.
#pragma once

#include "common/widget_test_support.h"
#include "platform/grid/grid.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/group_columns_view.h"
#include "shell/main_window.h"

#include <QAction>

namespace zorv::testing {

// The Edit Inputs window, opened from View > All Inputs where none is open,
// shown and active; null where it is not.
inline EditInputsWindow* ShownEditInputs(MainWindow& window)
{
    if (window.editInputsWindow() == nullptr)
        window.action(QStringLiteral("mnuEditSimulation"))->trigger();
    auto* edit = qobject_cast<EditInputsWindow*>(window.editInputsWindow());
    return edit != nullptr && ShowActive(*edit) ? edit : nullptr;
}

// The row of the group of that name in the window's group grid; -1 for
// none.
inline int GroupRow(const Grid& groups, const char* name)
{
    for (int row = 1; row < groups.rows(); ++row) {
        if (groups.text(row, inputs::kName) == QLatin1String(name))
            return row;
    }
    return -1;
}

// The text typed into the cell, ended with Enter.
inline void TypeIntoCell(Grid& grid, int row, int col, const char* text)
{
    grid.setFocus();
    grid.setCurrentCell(row, col);
    Type(QString::fromLatin1(text));
    Press(Qt::Key_Return);
}

} // namespace zorv::testing
