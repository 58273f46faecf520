/*
 * Builds the group screen's management page as two columns of framed forms holding lists, check
 * boxes and numeric boxes, and moves a group's values into and out of them. fill takes display
 * texts from FillManagement and puts each into its widget. store checks the focused box, has
 * writeTypedWork gather the widgets into entries that StoreManagement writes into the group, then
 * marks the page's boxes stored. Combo boxes and check boxes are kept as members, while numeric
 * boxes are looked up by their table name through box(), so each name read here must be one given
 * to addBox. Choosing an activity overwrites the four activity boxes with that activity's typical
 * values.
 */
#include "screens/groups/management_tab.h"

#include "platform/numberbox/number_box.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace zorv {
namespace {

// Module name under which both handlers trap their errors and the activity handler is bound.
constexpr const char* kModule = "frmGroups";

} // namespace

ManagementTab::ManagementTab(ShellContext& context, ShellServices& shell, NumberBoxes& boxes, QWidget* parent)
    : BoxesPage(GroupTab::Management, context, shell, boxes, parent)
{
    setObjectName(QStringLiteral("pageManagement"));
    // Frames added to left fill the first column and frames added to right fill the second, each
    // in the order added; within a frame the rows follow the order of the add calls.
    const auto [left, right] = addColumns();

    QFormLayout* management = addFrame(left, "fraManagement", tr("Management"));
    additive_ = addList(management, "lblAdditive", tr("Additive"), "cboAdditive");
    addedFat_ = addCheck(management, "chkAddedFat", tr("Added Fat in Diet"));

    QFormLayout* environment = addFrame(left, "fraEnvironment", tr("Environment"));
    addBox(environment, "lblWindSpeed", tr("Wind Speed"), "txtWindSpeed");
    addBox(environment, "lblPrevTemp", tr("Prev. Temperature"), "txtPrevTemp");
    addBox(environment, "lblPrevRH", tr("Prev. Rel. Humidity"), "txtPrevRH");
    addBox(environment, "lblTemp", tr("Current Temperature"), "txtTemp");
    addBox(environment, "lblRH", tr("Current Rel. Humidity"), "txtRH");
    addBox(environment, "lblHoursOfSunlight", tr("Hours in Sunlight"), "txtHoursOfSunlight");
    stormExposure_ = addCheck(environment, "chkStormExposure", tr("Storm Exposure"));

    QFormLayout* hide = addFrame(right, "fraHideCharacteristics", tr("Hide Characteristics"));
    addBox(hide, "lblHairDepth", tr("Hair Depth"), "txtHairDepth");
    addBox(hide, "lblMudDepth", tr("Mud Depth"), "txtMudDepth");
    hide_ = addList(hide, "lblHide", tr("Hide"), "cboHide");
    hairCoat_ = addList(hide, "lblHairCoat", tr("Hair Coat"), "cboHairCoat");

    QFormLayout* heat = addFrame(right, "fraCattleHeat", tr("Heat Stress"));
    cattlePanting_ = addList(heat, "lblCattlePanting", tr("Cattle Panting"), "cboCattlePanting");
    // The minimum night temperature sits in the heat stress frame but is filled and stored with
    // the other temperatures; its stored value also decides the group's night cooling.
    addBox(heat, "lblMinNightTemp", tr("Minimum Night Temperature"), "txtMinNightTemp");

    QFormLayout* activity = addFrame(right, "fraActivity", tr("Activity"));
    activity_ = addList(activity, "lblActivity", tr("Activity"), "cboActivity");
    addBox(activity, "lblTimeStanding", tr("Time Spent Standing"), "txtTimeStanding");
    addBox(activity, "lblBodyPositionChanges", tr("# of Body Position Changes"), "txtBodyPositionChanges");
    addBox(activity, "lblFlatDistance", tr("Flat Distance Walked"), "txtFlatDistance");
    addBox(activity, "lblSlopedDistance", tr("Sloped Distance Walked"), "txtSlopedDistance");

    // Bound to activated, which Qt emits only when the user picks an item, so showing a group's
    // activity in fill does not replace the group's own four activity values with typical ones.
    ConnectSignal(controls(kModule), *activity_, &QComboBox::activated, "cboActivity_Click",
                  [this](int index) { activityChosen(index); });
}

void ManagementTab::fill(AnimalGroupClass& group)
{
    Trapped(kModule, "FillManagementInput", [&] {
        // FillManagement may overwrite the group's additive when its type is offered a single one,
        // which is why fill takes the group without const; the ionophore option widens the
        // additive list.
        const ManagementView view = FillManagement(group, display(), context_.sim.IonoForAll);
        ShowList(*additive_, view.additive);
        addedFat_->setChecked(view.addedFat);
        shown_.show(box("txtWindSpeed"), view.windSpeed);
        shown_.show(box("txtPrevTemp"), view.prevTemp);
        shown_.show(box("txtTemp"), view.temp);
        shown_.show(box("txtMinNightTemp"), view.minNightTemp);
        shown_.show(box("txtPrevRH"), view.prevRH);
        shown_.show(box("txtRH"), view.rh);
        shown_.show(box("txtHoursOfSunlight"), view.hoursOfSunlight);
        stormExposure_->setChecked(view.stormExposure);
        shown_.show(box("txtHairDepth"), view.hairDepth);
        ShowList(*hide_, view.hide);
        ShowList(*hairCoat_, view.hairCoat);
        shown_.show(box("txtMudDepth"), view.mudDepth);
        ShowList(*cattlePanting_, view.cattlePanting);
        ShowList(*activity_, view.activity);
        shown_.show(box("txtTimeStanding"), view.timeStanding);
        shown_.show(box("txtBodyPositionChanges"), view.bodyPositionChanges);
        shown_.show(box("txtFlatDistance"), view.flatDistance);
        shown_.show(box("txtSlopedDistance"), view.slopedDistance);
    });
}

void ManagementTab::store(AnimalGroupClass& group)
{
    Trapped(kModule, "RetrieveManagement", [&] {
        CheckFocusedBox(pageBoxes());
        // The group gets the entries before the boxes are marked stored, so if writing throws,
        // Trapped catches it and the boxes stay unmarked.
        writeTypedWork(context_.sim, group);
        shown_.stored(pageBoxes());
    });
}

void ManagementTab::writeTypedWork(Simulation& sim, AnimalGroupClass& group) const
{
    // Only reads the widgets and gathers their contents in the units shown; StoreManagement
    // converts them using the simulation's unit flag.
    ManagementEntries entries;
    entries.additive = ChosenEntry(*additive_);
    entries.addedFat = addedFat_->isChecked();
    entries.windSpeed = shown_.entry(box("txtWindSpeed"));
    entries.prevTemp = shown_.entry(box("txtPrevTemp"));
    entries.temp = shown_.entry(box("txtTemp"));
    entries.minNightTemp = shown_.entry(box("txtMinNightTemp"));
    entries.prevRH = shown_.entry(box("txtPrevRH"));
    entries.rh = shown_.entry(box("txtRH"));
    entries.hoursOfSunlight = shown_.entry(box("txtHoursOfSunlight"));
    entries.stormExposure = stormExposure_->isChecked();
    entries.hairDepth = shown_.entry(box("txtHairDepth"));
    entries.hide = ChosenEntry(*hide_);
    entries.hairCoat = ChosenEntry(*hairCoat_);
    entries.mudDepth = shown_.entry(box("txtMudDepth"));
    entries.cattlePanting = ChosenEntry(*cattlePanting_);
    entries.activity = ChosenEntry(*activity_);
    entries.timeStanding = shown_.entry(box("txtTimeStanding"));
    entries.bodyPositionChanges = shown_.entry(box("txtBodyPositionChanges"));
    entries.flatDistance = shown_.entry(box("txtFlatDistance"));
    entries.slopedDistance = shown_.entry(box("txtSlopedDistance"));
    StoreManagement(group, entries, sim.Metric);
}

// An activity picked by the user brings its typical values into the four
// activity boxes; the group takes them when the tab is stored.
void ManagementTab::activityChosen(int index)
{
    // The index is a position in the activity list, and positions in both the dairy and the beef
    // list match positions in the activity table; an index outside the table gives zero for all
    // four texts.
    const ActivityTexts texts = ActivityChoiceTexts(index, display());
    box("txtTimeStanding").setText(QString::fromStdString(texts.timeStanding));
    box("txtBodyPositionChanges").setText(QString::fromStdString(texts.bodyPositionChanges));
    box("txtFlatDistance").setText(QString::fromStdString(texts.flatDistance));
    box("txtSlopedDistance").setText(QString::fromStdString(texts.slopedDistance));
}

} // namespace zorv
