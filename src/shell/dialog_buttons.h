// The command row at the foot of the program's small dialogs: the dialog's
// own command on the left (the default button) and Cancel on the right.
#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace zorv {

struct DialogButtons {
    QPushButton* command;
    QPushButton* cancel; // "&Cancel", named "cmdCancel"
};

DialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout& layout, const QString& caption,
                               const char* objectName);

} // namespace zorv
