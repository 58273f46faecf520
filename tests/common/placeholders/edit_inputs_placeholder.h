// Stands in for the Edit Inputs window (all inputs of all groups and feeds):
// its Return button refreshes the current screen, as the real window does
// after storing its grids.
#pragma once

#include "shell/shell_context.h"

#include <QDialog>

namespace zorv {

class ShellServices;

class EditInputsPlaceholder : public QDialog {
    Q_OBJECT

  public:
    EditInputsPlaceholder(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);
};

} // namespace zorv
