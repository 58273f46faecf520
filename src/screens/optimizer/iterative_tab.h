// The iterative tab of the Optimizer screen: the group, the range of amounts
// searched for each feed, the constraints a searched ration must keep (moved
// between the Constraints List and the grid by dragging), and the commands
// that run the grid search on the group, cancel it, put the ration back and
// switch the group. What the grids show comes from iterative_grids_view.h and
// what Run decides from iterative_run_view.h; this class wires them to the
// widgets and to the shell.
#pragma once

#include "platform/grid/drag_label.h"
#include "screens/optimizer/iterative_run_view.h"
#include "screens/optimizer/optimizer_tab.h"
#include "shell/shell_context.h"

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace zorv {

class Grid;
class ShellServices;
struct GridBeforeEdit;
struct GridValidateEdit;
struct GridMouse;

inline constexpr const char* kFromConstraintsList = "Constraints List";
inline constexpr const char* kFromConstraintsGrid = "Optimizer Grid";

class IterativeTab : public OptimizerTab {
    Q_OBJECT

  public:
    IterativeTab(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // A new visit of the screen: the next set-up starts the constraints
    // afresh.
    void StartVisit() { firstSetUp_ = true; }
    // Fills the tab for the current group: the group list, the feed ranges
    // at the amounts fed, the ration kept for Reset, the chosen constraints
    // evaluated again (or, on a visit's first set-up, none chosen and all 29
    // listed), and the benchmark of one evaluation.
    void SetUp();

    // The commands.
    void RunOptimization();
    void CancelSearch() { cancelRequested_ = true; }
    void Reset();
    void ChooseGroup(const std::string& name);

    // A label dropped on the constraint grid (from the list: the constraint
    // is chosen) or on the list (from the grid: it is put back).
    void DropOnConstraintsGrid(const DragLabel& label);
    void DropOnConstraintsList(const DragLabel& label);

    const std::vector<ConstraintEntry>& chosen() const { return chosen_; }
    const std::vector<float>& lastRation() const { return lastRation_; }
    const SearchCosts& benchMark() const { return benchMark_; }
    bool searching() const { return searching_; }

    Grid& feedsGrid() const { return *feeds_; }
    Grid& constraintsGrid() const { return *constraints_; }
    QListWidget& constraintsList() const { return *list_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class SearchHost;

    void buildControls();
    void connectHandlers();
    // Runs the model for the current group: its results, or null when the
    // model did not run (no ration, no group).
    const AnimalGroupResults* evaluateCurrentGroup();

    void fillGroups();
    void fillFeeds(const AnimalGroupClass* group);
    void startConstraints();
    void refreshConstraints();
    void fillConstraintsList();
    void showConstraintRows();
    void appendConstraintRow();
    void removeConstraintRow(int row);
    void layOut();
    void fitFeeds();
    void fitConstraints();

    GridSearchTabTexts gridTexts() const;
    std::vector<FeedRangeTexts> feedRows() const;
    ChosenConstraintTexts constraintRow(int row) const;
    void showFeedRow(int row, const FeedRangeTexts& texts);

    void showRationFound(const std::vector<float>& ration);
    void setSearching(bool searching);

    void startDragFromList();
    void startDragFromGrid(const GridMouse& mouse);

    // Grid events.
    void feedsBeforeEdit(GridBeforeEdit& edit);
    void feedsValidateEdit(GridValidateEdit& edit);
    void constraintsBeforeEdit(GridBeforeEdit& edit);
    void constraintsValidateEdit(GridValidateEdit& edit);

    bool firstSetUp_ = true;
    std::vector<ConstraintEntry> chosen_;
    std::vector<float> lastRation_;
    SearchCosts benchMark_;
    bool searching_ = false;
    bool cancelRequested_ = false;

    QLabel* groupLabel_ = nullptr;
    QComboBox* groups_ = nullptr;
    QLabel* rationLabel_ = nullptr;
    Grid* feeds_ = nullptr;
    QLabel* constraintsLabel_ = nullptr;
    Grid* constraints_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* listLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    // What a drop on the constraints list runs under.
    DropCommand listDrop_;
    QPushButton* optimize_ = nullptr;
    QPushButton* reset_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

} // namespace zorv
