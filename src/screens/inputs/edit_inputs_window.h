// The Edit Inputs window: every input of every animal group and the
// composition of every feed side by side in two editable grids. "Return"
// stores the edited cells, runs the model for the current group and
// refreshes the main window; "Cancel" and closing drop the edits after a
// question. Opened from the View menu it is modeless: each time it comes
// back to the front it takes the main window's unsaved edits into the data
// and shows the data again, keeping the cells the user has edited here
// unless a value has been stored over them since they were edited. A
// save, the exit, a Load, a New or a Load Collection on the main window
// has its edits stored first, and the data a Load, a New or a Load
// Collection puts in place is shown at once.
#pragma once

#include "screens/inputs/feed_grid_view.h"
#include "screens/inputs/group_grid_view.h"
#include "shell/pending_edits.h"
#include "shell/shell_context.h"

#include <QDialog>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;

namespace zorv {

class Grid;
class ShellServices;

class EditInputsWindow : public QDialog, public PendingEdits {
    Q_OBJECT

public:
    EditInputsWindow(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    Grid& groupGrid() const { return *groupGrid_; }
    Grid& feedGrid() const { return *feedGrid_; }
    QComboBox& fontSizeList() const { return *fontSizes_; }
    QPushButton& returnButton() const { return *return_; }
    QPushButton& cancelButton() const { return *cancel_; }
    // The font size of both grids, in points.
    int fontSize() const { return fontSize_; }

    // What the grids hold apart from their widgets (for tests).
    const inputs::GroupGrid& groups() const { return groups_; }
    const inputs::FeedGrid& feeds() const { return feeds_; }

    // Escape asks as closing does.
    void reject() override;

    // --- PendingEdits ---
    bool storePendingEdits(RefusedEdit refused) override;
    void writePendingEdits(Simulation& sim) const override;
    void rationReplaced(const std::string& groupName) override;
    void showReplacedData() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    void connectGrids();
    void fillGroups(bool keepEdits);
    void fillFeeds(bool keepEdits, bool tellTooMany);
    void placeGrids();
    void fillAgain();
    void comeBack();
    void followTheData(bool tellTooManyFeeds);
    bool holdsEdits() const;
    bool commitEdits();
    void showRefusal();
    void writeBack();
    // The edited cells into the data, as the grids hold them.
    void storeEditedCells();
    void showStoredDataOnMainScreen();
    void storeAndFillAgain();
    void showFontSize();
    void fontSizeChosen(int index);
    void returnClicked();
    void cancelClicked();

    ShellContext& context_;
    ShellServices& shell_;
    inputs::GroupGrid groups_;
    inputs::FeedGrid feeds_;
    QLabel* groupLabel_ = nullptr;
    QLabel* feedLabel_ = nullptr;
    QSpacerItem* gap_ = nullptr; // between the group grid and "Feed Data"
    QHBoxLayout* sizeRow_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    Grid* groupGrid_ = nullptr;
    Grid* feedGrid_ = nullptr;
    QComboBox* fontSizes_ = nullptr;
    QPushButton* return_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int fontSize_ = 0;
    // Return, or Cancel answered OK: the window closes without asking.
    bool okToUnload_ = false;
    // The window lost the front to another window since its grids were
    // filled: coming back fills them again. Its own message boxes do not
    // count.
    bool stale_ = false;
};

// The Edit Inputs window as ScreenFactories::editInputs makes it.
QDialog* MakeEditInputsWindow(ShellContext& context, ShellServices& shell, QWidget* parent);

} // namespace zorv
