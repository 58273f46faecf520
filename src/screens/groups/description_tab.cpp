#include "screens/groups/description_tab.h"

#include <QFormLayout>

namespace zorv {

DescriptionTab::DescriptionTab(const Simulation& sim, NumberBoxes& boxes, QWidget* parent)
    : BoxesPage(GroupTab::Description, sim, boxes, parent)
{
    setObjectName(QStringLiteral("pageDescription"));
    const auto [left, right] = addColumns();

    QFormLayout* animal = addFrame(left, "fraAnimal", tr("Animal"));
    addBox(animal, "lblAge", tr("Age"), "txtAge");
    QFormLayout* weight = addFrame(left, "fraBodyWeight", tr("Body Weight"));
    addBox(weight, "lblCurrentWt", tr("Current"), "txtBodyWeight");
    addBox(weight, "lblMatureWt", tr("Mature"), "txtMW");

    QFormLayout* calving = addFrame(right, "fraPregnancy", tr("Pregnancy and Calving"));
    addBox(calving, "lblDaysPregnant", tr("Days Pregnant"), "txtDaysPregnant");
    addBox(calving, "lblDaysSinceCalving", tr("Days Since Calving"), "txtDaysSinceCalving");
    addBox(calving, "lblLactationNumber", tr("Lactation Number"), "txtLactationNumber");
    addBox(calving, "lblCalvingInterval", tr("Calving Interval"), "txtCalvingInterval");
    addBox(calving, "lblExpectedCBW", tr("Exp. Calf Birth Weight"), "txtExpectedCBW");
    addBox(calving, "lblAgeAtFirstCalving", tr("Age At First Calving"), "txtAgeAtFirstCalving");
}

} // namespace zorv
