// The Create Feed dialog: the user picks one of six categories; the new feed
// gets that category's built-in composition and a name no feed bears
// ("Default Grass Forage", "Default Grass Forage #2", ...), stands after the
// last plain feed with 0 in every ration and its node in the tree, and
// becomes the current feed. Cancel, or the close box, changes nothing.
#pragma once

#include "shell/shell_context.h"

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QRadioButton;

namespace zorv {

class ShellServices;

class CreateFeedDialog : public QDialog {
    Q_OBJECT

  public:
    CreateFeedDialog(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // The category of the selected option.
    std::string category() const;

    // The Create Feed button's command; the dialog closes after it. The
    // feed's name, once made.
    void CreateFeed();
    const std::string& createdFeed() const { return created_; }

  private:
    ShellContext& context_;
    ShellServices& shell_;
    std::vector<std::pair<QRadioButton*, std::string>> options_;
    std::string created_;
};

} // namespace zorv
