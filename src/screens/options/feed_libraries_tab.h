// The Options screen's Feed Libraries tab: the list of feed libraries with
// Add Library and Remove Library (Update Library Entry and Cancel in their
// places while a new library is entered), and the name, file name and folder
// of the library shown. FeedLibraryList holds what the tab does.
#pragma once

#include "screens/options/feed_libraries_view.h"
#include "shell/shell_context.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zorv {

class ShellServices;

class FeedLibrariesTab : public QWidget {
    Q_OBJECT

  public:
    FeedLibrariesTab(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    void setUp();
    FeedLibraryList& model() { return model_; }

    QListWidget* list() const { return list_; }
    QLineEdit* libraryName() const { return name_; }
    QLineEdit* fileName() const { return fileName_; }
    QLineEdit* folder() const { return folder_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* updateButton() const { return update_; }
    QPushButton* cancelButton() const { return cancel_; }

  private:
    // Shows the model: the list, the library shown, the buttons of the state.
    void show();
    template <class Body> void handle(const char* procedure, Body&& body);

    ShellContext& context_;
    FeedLibraryList model_;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace zorv
