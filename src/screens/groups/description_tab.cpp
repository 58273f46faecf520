#include "screens/groups/description_tab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorv {

DescriptionTab::DescriptionTab(const Simulation& sim, NumberBoxes& boxes, QWidget* parent)
    : BoxesPage(GroupTab::Description, sim, boxes, parent)
{
    setObjectName(QStringLiteral("pageDescription"));
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addStretch();

    QFormLayout* animal = addFrame(left, "fraAnimal", tr("Animal"));
    addBox(animal, "lblAge", tr("Age"), "txtAge");
    QFormLayout* weight = addFrame(left, "fraBodyWeight", tr("Body Weight"));
    addBox(weight, "lblCurrentWt", tr("Current"), "txtBodyWeight");
    addBox(weight, "lblMatureWt", tr("Mature"), "txtMW");
    left->addStretch();

    QFormLayout* calving = addFrame(right, "fraPregnancy", tr("Pregnancy and Calving"));
    addBox(calving, "lblDaysPregnant", tr("Days Pregnant"), "txtDaysPregnant");
    addBox(calving, "lblDaysSinceCalving", tr("Days Since Calving"), "txtDaysSinceCalving");
    addBox(calving, "lblLactationNumber", tr("Lactation Number"), "txtLactationNumber");
    addBox(calving, "lblCalvingInterval", tr("Calving Interval"), "txtCalvingInterval");
    addBox(calving, "lblExpectedCBW", tr("Exp. Calf Birth Weight"), "txtExpectedCBW");
    addBox(calving, "lblAgeAtFirstCalving", tr("Age At First Calving"), "txtAgeAtFirstCalving");
    right->addStretch();
}

} // namespace zorv
