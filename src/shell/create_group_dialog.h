// The Create Animal Group dialog: the user picks one of the five animal
// types; the new group gets the program's default inputs with that type's
// defaults and a unique name, becomes the current group, and is at once
// offered for renaming.
#pragma once

#include "shell/shell_context.h"

#include <QDialog>

class QRadioButton;

namespace zorv {

class ParametersScreen;
class ShellServices;

class CreateGroupDialog : public QDialog {
    Q_OBJECT

  public:
    CreateGroupDialog(ShellContext& context, ShellServices& shell, ParametersScreen& parameters,
                      QWidget* parent = nullptr);

    // The animal type of the selected option.
    std::string animalType() const;
    // Selects the option of an animal type ("Growing/Finishing", ...).
    void selectAnimalType(const std::string& animalType);

    // The Create Group button's command; the dialog closes after it.
    void CreateGroup();

  private:
    ShellContext& context_;
    ShellServices& shell_;
    ParametersScreen& parameters_;
    std::vector<std::pair<QRadioButton*, std::string>> options_;
};

} // namespace zorv
