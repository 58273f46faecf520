// The least-cost tab of the Optimizer screen: the group and its ration with
// the limits the optimizer may give each feed, the constraints with their
// factors and balances, the run options, and the commands that run the
// least-cost engine on the group, put a ration back and open it on the Groups
// screen. What the grids show comes from least_cost_constraints_view.h and
// least_cost_ration_view.h, and what Run decides from least_cost_run_view.h;
// this class wires them to the widgets and to the shell.
#pragma once

#include "screens/optimizer/least_cost_run_view.h"
#include "screens/optimizer/optimizer_tab.h"
#include "shell/shell_context.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zorv {

class Grid;
class ShellServices;
struct GridBeforeEdit;
struct GridValidateEdit;

class LeastCostTab : public OptimizerTab {
    Q_OBJECT

  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    LeastCostTab(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // Fills the tab for the current group: the lists, both grids, the ration
    // kept for Reset and for a failed run, and the constraint balances.
    void SetUp();
    // The feed list the Min and Max cells belong to becomes the feeds
    // collection's (the screen does this when it is brought forward).
    void RebuildFeedNameList();
    // Runs the model on the group and fills "Required" and "Current".
    void FillConstraintBalances();

    // The commands.
    void RunOptimization();
    void Reset();
    void ChooseGroup(const std::string& name);
    void EditRation();

    // Stores the factors the grid shows into the current group, leaving the
    // group's NDF factors as they were when the set-up switched the NDF row
    // off beside pef and nobody touched it since.
    void StoreFactors();
    // The same into sim's current group, an entry still open in the
    // constraints grid taken as its check and Enter take it, the tab left as
    // it is (Screen::writeTypedWork).
    void writeTypedFactors(Simulation& sim) const;

    // The ration the engine puts back when no ration is found, and the one of
    // the set-up; whether no run has succeeded since the set-up.
    const std::vector<float>& lastRation() const { return rations_.last; }
    const std::vector<float>& setUpRation() const { return rations_.setUp; }
    bool noRunYet() const { return rations_.noRunYet; }
    bool running() const { return running_; }

    // The clock the elapsed time is read from and the LP solver; tests give their own.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setSolver(LeastCostSolver solver) { solver_ = std::move(solver); }

    Grid& constraintsGrid() const { return *constraints_; }
    Grid& rationGrid() const { return *ration_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    class RunHost;

    void buildControls();
    void connectHandlers();

    // Grid texts to and from the plain rules.
    LeastCostTabTexts tabTexts() const;
    ConstraintTexts constraintTexts() const;
    void showConstraintTexts(const ConstraintTexts& texts);
    // The rows of the feeds (without a "Total" row), or the first `count` rows.
    std::vector<FeedRowTexts> rationRows() const;
    std::vector<FeedRowTexts> rationRows(int count) const;
    void showRationRows(const std::vector<FeedRowTexts>& rows);

    void fillLists();
    void fillConstraintsGrid(const AnimalGroupClass& group);
    void fillRationGrid(const AnimalGroupClass& group);
    void layOut();
    void fitGrid(Grid& grid, double fontStep, double spareTwips, double extraTwips);
    void fitConstraintsGrid();
    void fitRationGrid();

    // The amounts the group is fed, in the grid.
    void showAmounts();
    void showAmount(int row, float kgDM);
    // A run's start and end on the tab, and its "Total" row.
    void startRun();
    void endRun();
    void showTotal(const std::string& total);

    // Grid events.
    void constraintBeforeEdit(GridBeforeEdit& edit);
    void constraintValidateEdit(GridValidateEdit& edit);
    void constraintAfterEdit(int row, int col);
    void rationBeforeEdit(GridBeforeEdit& edit);
    void rationValidateEdit(GridValidateEdit& edit);
    void rationAfterEdit(int row, int col);

    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    LeastCostSolver solver_;

    LeastCostRations rations_;
    std::vector<std::string> feedNameList_;
    UseSwitchMemory switches_;
    bool running_ = false;
    double scale_ = 1;

    QLabel* groupLabel_ = nullptr;
    QComboBox* groups_ = nullptr;
    QLabel* progress_ = nullptr;
    QTabWidget* innerTabs_ = nullptr;
    int shownPage_ = 0; // the page of innerTabs_ shown
    Grid* ration_ = nullptr;
    Grid* constraints_ = nullptr;
    QPushButton* optimize_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* editRation_ = nullptr;
    QGroupBox* dmiFrame_ = nullptr;
    QGroupBox* dietFrame_ = nullptr;
    QGroupBox* typeFrame_ = nullptr;
    QRadioButton* currentDMI_ = nullptr;
    QRadioButton* predictedDMI_ = nullptr;
    QRadioButton* currentDiet_ = nullptr;
    QRadioButton* standardDiet_ = nullptr;
    QRadioButton* singleRun_ = nullptr;
    QRadioButton* iterative_ = nullptr;
    QLabel* sensitivityLabel_ = nullptr;
    QComboBox* sensitivity_ = nullptr;
};

} // namespace zorv
