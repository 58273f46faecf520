#include "screens/optimizer/optimizer_screen.h"

#include "screens/optimizer/least_cost_tab.h"
#include "shell/event_handler.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace zorv {

OptimizerScreen::OptimizerScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
    : Screen(ScreenKind::Optimizer, parent), context_(context)
{
    setObjectName(QStringLiteral("frmOptimizer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("OptTabs"));
    leastCost_ = new LeastCostTab(context, shell, tabs_);
    tabs_->addTab(leastCost_, tr("Linear Optimization"));
    layout->addWidget(tabs_);
}

void OptimizerScreen::activate()
{
    RunHandler(context_.errorTrap, kOptimizerModule, "Form_Activate", [&] {
        tabs_->setCurrentIndex(0);
        leastCost_->RebuildFeedNameList();
        leastCost_->SetUp();
    });
}

int OptimizerScreen::currentTab() const
{
    return tabs_->currentIndex();
}

void OptimizerScreen::selectTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

Screen* MakeOptimizerScreen(ShellContext& context, ShellServices& shell, QWidget* parent)
{
    return new OptimizerScreen(context, shell, parent);
}

} // namespace zorv
