#include "screens/groups/production_tab.h"

#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes.h"

#include <QFormLayout>

namespace zorv {

ProductionTab::ProductionTab(const Simulation& sim, NumberBoxes& boxes, QWidget* parent)
    : BoxesPage(GroupTab::Production, sim, boxes, parent)
{
    setObjectName(QStringLiteral("pageProduction"));
    const auto [left, right] = addColumns();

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

    QFormLayout* score = addFrame(right, "fraCS", tr("Condition Score"));
    NumberBox* cs = addBox(score, "lblCS", tr("Score"), "txtCS");
    cs->setText(QStringLiteral("1"));
}

} // namespace zorv
