#include "screens/groups/production_tab.h"

#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorv {

ProductionTab::ProductionTab(const Simulation& sim, NumberBoxes& boxes, QWidget* parent)
    : BoxesPage(GroupTab::Production, sim, boxes, parent)
{
    setObjectName(QStringLiteral("pageProduction"));
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addStretch();

    QFormLayout* milk = addFrame(left, "fraMilk", tr("Milk"));
    addBox(milk, "lblRollingHerdAverage", tr("Rolling Herd Average"), "txtRollingHerdAverage");
    addBox(milk, "lblMilkProduction", tr("Milk Production"), "txtMilkProduction");
    // The beef cows' relative milk production stands in the same place,
    // shown by its tab for them only.
    NumberBox* relative = boxes.make("txtRelativeMilkProduction", milk->parentWidget());
    relative->setText(QStringLiteral("1"));
    relative->hide();
    addBox(milk, "lblMilkFat", tr("Milk Fat"), "txtMilkFat");
    addBox(milk, "lblMilkProtein", tr("Milk Protein"), "txtMilkProtein");
    addBox(milk, "lblMilkPrice", tr("Milk Price"), "txtMilkPrice");
    left->addStretch();

    QFormLayout* score = addFrame(right, "fraCS", tr("Condition Score"));
    NumberBox* cs = addBox(score, "lblCS", tr("Score"), "txtCS");
    cs->setText(QStringLiteral("1"));
    right->addStretch();
}

} // namespace zorv
