#include "screens/groups/management_tab.h"

#include <QFormLayout>

namespace zorv {

ManagementTab::ManagementTab(const Simulation& sim, NumberBoxes& boxes, QWidget* parent)
    : BoxesPage(GroupTab::Management, sim, boxes, parent)
{
    setObjectName(QStringLiteral("pageManagement"));
    const auto [left, right] = addColumns();

    QFormLayout* environment = addFrame(left, "fraEnvironment", tr("Environment"));
    addBox(environment, "lblWindSpeed", tr("Wind Speed"), "txtWindSpeed");
    addBox(environment, "lblPrevTemp", tr("Prev. Temperature"), "txtPrevTemp");
    addBox(environment, "lblPrevRH", tr("Prev. Rel. Humidity"), "txtPrevRH");
    addBox(environment, "lblTemp", tr("Current Temperature"), "txtTemp");
    addBox(environment, "lblRH", tr("Current Rel. Humidity"), "txtRH");
    addBox(environment, "lblHoursOfSunlight", tr("Hours in Sunlight"), "txtHoursOfSunlight");

    QFormLayout* hide = addFrame(right, "fraHideCharacteristics", tr("Hide Characteristics"));
    addBox(hide, "lblHairDepth", tr("Hair Depth"), "txtHairDepth");
    addBox(hide, "lblMudDepth", tr("Mud Depth"), "txtMudDepth");
    QFormLayout* heat = addFrame(right, "fraCattleHeat", tr("Heat Stress"));
    addBox(heat, "lblMinNightTemp", tr("Minimum Night Temperature"), "txtMinNightTemp");
    QFormLayout* activity = addFrame(right, "fraActivity", tr("Activity"));
    addBox(activity, "lblTimeStanding", tr("Time Spent Standing"), "txtTimeStanding");
    addBox(activity, "lblBodyPositionChanges", tr("# of Body Position Changes"), "txtBodyPositionChanges");
    addBox(activity, "lblFlatDistance", tr("Flat Distance Walked"), "txtFlatDistance");
    addBox(activity, "lblSlopedDistance", tr("Sloped Distance Walked"), "txtSlopedDistance");
}

} // namespace zorv
