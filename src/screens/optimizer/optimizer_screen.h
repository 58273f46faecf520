// The Optimizer screen: the least-cost optimizer on its first page and, when
// the option ShowIterativeOptimizer is set, the grid search on its second.
// Every visit starts on the first page, set up for the current group, with
// the grid search's constraints started afresh; changing pages sets the page
// shown up again. The least-cost factors the first page shows are stored
// into the group when the user goes to the second page, leaves the screen
// or ends the program from the first page.
#pragma once

#include "shell/screen.h"
#include "shell/shell_context.h"

class QTabWidget;

namespace zorv {

class IterativeTab;
class LeastCostTab;
class ShellServices;

class OptimizerScreen : public Screen {
    Q_OBJECT

  public:
    OptimizerScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    void activate() override;
    void storeInputs() override;
    void writeTypedWork(Simulation& sim) const override;
    // The units and basis cannot change here, and nothing else the screen
    // shows depends on the display switches.
    void refill(ViewSwitch) override {}
    int currentTab() const override;
    // The second page only while it is offered.
    void selectTab(int tab) override;

    LeastCostTab& leastCost() const { return *leastCost_; }
    IterativeTab& iterative() const { return *iterative_; }

  private:
    void tabChosen(int tab);

    ShellContext& context_;
    ShellServices& shell_;
    QTabWidget* tabs_ = nullptr;
    LeastCostTab* leastCost_ = nullptr;
    IterativeTab* iterative_ = nullptr;
    int shownTab_ = 0;       // the page set up last
    bool settingUp_ = false; // the visit's set-up chooses the first page itself
};

inline constexpr int kLeastCostPage = 0;
inline constexpr int kIterativePage = 1;

// The factory the program hands the main window.
Screen* MakeOptimizerScreen(ShellContext& context, ShellServices& shell, QWidget* parent);

} // namespace zorv
