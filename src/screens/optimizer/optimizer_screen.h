// The Optimizer screen: its tabs, of which the least-cost optimizer is the
// first. Bringing the screen forward sets the least-cost tab up for the
// current group.
#pragma once

#include "shell/screen.h"
#include "shell/shell_context.h"

class QTabWidget;

namespace zorv {

class LeastCostTab;
class ShellServices;

class OptimizerScreen : public Screen {
    Q_OBJECT

  public:
    OptimizerScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    void activate() override;
    // The units and basis cannot change here, and nothing else the screen
    // shows depends on the display switches.
    void refill(ViewSwitch) override {}
    int currentTab() const override;
    void selectTab(int tab) override;

    LeastCostTab& leastCost() const { return *leastCost_; }

  private:
    ShellContext& context_;
    QTabWidget* tabs_ = nullptr;
    LeastCostTab* leastCost_ = nullptr;
};

// The factory the program hands the main window.
Screen* MakeOptimizerScreen(ShellContext& context, ShellServices& shell, QWidget* parent);

} // namespace zorv
