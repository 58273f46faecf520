#include "common/placeholders/tabbed_screen_placeholder.h"

#include "common/placeholders/placeholder_panel.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace zorv {

TabbedScreenPlaceholder::TabbedScreenPlaceholder(ScreenKind kind, const QString& objectName,
                                                 const QString& tabsName, const QStringList& tabs,
                                                 const QString& note, QWidget* parent)
    : Screen(kind, parent)
{
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(tabsName);
    for (const QString& caption : tabs) {
        auto* page = new QWidget(tabs_);
        AddPlaceholderPanel(page, caption, note);
        tabs_->addTab(page, caption);
    }
    layout->addWidget(tabs_);
}

int TabbedScreenPlaceholder::currentTab() const
{
    // With an empty tab list no page is added, and this gives -1.
    return tabs_->currentIndex();
}

void TabbedScreenPlaceholder::selectTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

OptionsScreenPlaceholder::OptionsScreenPlaceholder(QWidget* parent)
    : TabbedScreenPlaceholder(
          ScreenKind::Options, QStringLiteral("frmOptions"), QStringLiteral("OptionTabs"),
          {tr("Summary Results"), tr("Reports"), tr("Feed Libraries"), tr("Miscellaneous")},
          tr("These options are set here in a later version."), parent)
{
}

OptimizerScreenPlaceholder::OptimizerScreenPlaceholder(QWidget* parent)
    : TabbedScreenPlaceholder(ScreenKind::Optimizer, QStringLiteral("frmOptimizer"),
                              QStringLiteral("OptTabs"), {tr("Least-Cost Optimizer")},
                              tr("Rations are formulated here in a later version."), parent)
{
}

} // namespace zorv
