#include "screens/optimizer/optimizer_screen.h"

#include "screens/optimizer/iterative_tab.h"
#include "screens/optimizer/least_cost_tab.h"
#include "shell/event_handler.h"
#include "shell/command_binder.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace zorv {

OptimizerScreen::OptimizerScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Optimizer, parent), context_(context), shell_(shell)
{
    setObjectName(QStringLiteral("frmOptimizer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("OptTabs"));
    leastCost_ = new LeastCostTab(context, shell, tabs_);
    tabs_->addTab(leastCost_, tr("Linear Optimization"));
    iterative_ = new IterativeTab(context, shell, tabs_);
    tabs_->addTab(iterative_, tr("Iterative Optimization"));
    tabs_->setTabVisible(kIterativePage, false);
    layout->addWidget(tabs_);
    // The other page leaves what the page shown holds: what is being typed
    // in its grids is taken first.
    const ControlSite controls{this, shell_, [this](const char* procedure, const std::function<void()>& body) {
                                   RunHandler(context_.errorTrap, kOptimizerModule, procedure, body);
                               }};
    ConnectChoice(
        controls, *tabs_, "OptTabs_Click", [this](int tab) { tabChosen(tab); },
        [this] { tabs_->setCurrentIndex(shownTab_); });
}

// A visit: the second page offered with the option, the first page set up
// for the current group, the grid search's constraints to start afresh.
void OptimizerScreen::activate()
{
    RunHandler(context_.errorTrap, kOptimizerModule, "Form_Activate", [&] {
        settingUp_ = true;
        tabs_->setTabVisible(kIterativePage, context_.sim.ShowIterativeOptimizer);
        tabs_->setCurrentIndex(kLeastCostPage);
        settingUp_ = false;
        shownTab_ = kLeastCostPage;
        leastCost_->RebuildFeedNameList();
        iterative_->StartVisit();
        leastCost_->SetUp();
    });
}

void OptimizerScreen::tabChosen(int tab)
{
    if (settingUp_)
        return;
    // Factors typed on the first page reach the group before it is left.
    if (shownTab_ == kLeastCostPage && tab != kLeastCostPage)
        leastCost_->StoreFactors();
    shownTab_ = tab;
    if (tab == kLeastCostPage)
        leastCost_->SetUp();
    else if (tab == kIterativePage)
        iterative_->SetUp();
}

// Leaving the screen, a save, a report or the exit: the factors of the first
// page when it is the one shown.
void OptimizerScreen::storeInputs()
{
    if (shownTab_ == kLeastCostPage)
        leastCost_->StoreFactors();
}

void OptimizerScreen::writeTypedWork(Simulation& sim) const
{
    if (shownTab_ == kLeastCostPage)
        leastCost_->writeTypedFactors(sim);
}

int OptimizerScreen::currentTab() const
{
    return tabs_->currentIndex();
}

void OptimizerScreen::selectTab(int tab)
{
    if (tab == kIterativePage && !tabs_->isTabVisible(kIterativePage))
        return;
    tabs_->setCurrentIndex(tab);
}

Screen* MakeOptimizerScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    return new OptimizerScreen(context, shell, parent);
}

} // namespace zorv
