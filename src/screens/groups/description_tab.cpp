/*
 * Builds the Description page of the group screen: an Animal frame, a Body Weight frame with the
 * FBW/SBW choice, and a Pregnancy and Calving frame. fill shows a group through the view
 * FillDescription works out for the display and the weight basis basis_. store reads the page back
 * through StoreDescription and marks the boxes stored in shown_. shownSbw_ and shownMw_ hold the
 * group's weights as last filled or stored, so that choosing the other basis can show them again.
 * Choosing another animal type replaces the group's inputs and calls fillInputs_ to show them.
 */
#include "screens/groups/description_tab.h"

#include "core/animal_group_lists.h"
#include "platform/numberbox/number_box.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace zorv {
namespace {

// Errors in this page's handlers are reported under this module name.
constexpr const char* kModule = "frmGroups";
// The caption over the mature weight of growing cattle takes two lines.
constexpr int kTallCaptionLines = 2;

} // namespace

// fillInputs_ is the callback that shows a group's inputs again; animalTypeChosen calls it after a
// new type is applied.
DescriptionTab::DescriptionTab(ShellContext& context, ShellServices& shell, NumberBoxes& boxes,
                               std::function<void(AnimalGroupClass&)> fillInputs, QWidget* parent)
    : BoxesPage(GroupTab::Description, context, shell, boxes, parent), fillInputs_(std::move(fillInputs))
{
    setObjectName(QStringLiteral("pageDescription"));
    const auto [left, right] = addColumns();

    QFormLayout* animal = addFrame(left, "fraAnimal", tr("Animal"));
    animalType_ = addList(animal, "lblAnimalType", tr("Animal Type"), "cboAnimalType");
    // The animal types form a fixed list filled once here. The sex and breed lists are filled for
    // each group in fill.
    for (const char* type : kAnimalTypes)
        animalType_->addItem(QString::fromLatin1(type));
    sex_ = addList(animal, "lblSex", tr("Sex"), "cboSex");
    addBox(animal, "lblAge", tr("Age"), "txtAge");
    breedType_ = addList(animal, "lblBreedType", tr("Breed Type"), "cboBreedType");

    QFormLayout* weight = addFrame(left, "fraBodyWeight", tr("Body Weight"));
    addBox(weight, "lblCurrentWt", tr("Current"), "txtBodyWeight");
    addBox(weight, "lblMatureWt", tr("Mature"), "txtMW");
    // The caption is reached through the form's label for txtMW so that fill can change its text.
    // Word wrap lets the two-line caption break.
    matureCaption_ = qobject_cast<QLabel*>(weight->labelForField(&box("txtMW")));
    matureCaption_->setWordWrap(true);
    auto* options = new QHBoxLayout;
    fullWeight_ = addOption(options, "optFBW", tr("FBW"));
    shrunkWeight_ = addOption(options, "optSBW", tr("SBW"));
    shrunkWeight_->setChecked(true);
    weight->addRow(options);

    QFormLayout* calving = addFrame(right, "fraPregnancy", tr("Pregnancy and Calving"));
    // The frame widget that holds the form is kept so fill can hide the whole Pregnancy and
    // Calving frame.
    calvingFrame_ = calving->parentWidget();
    addBox(calving, "lblDaysPregnant", tr("Days Pregnant"), "txtDaysPregnant");
    addBox(calving, "lblDaysSinceCalving", tr("Days Since Calving"), "txtDaysSinceCalving");
    addBox(calving, "lblLactationNumber", tr("Lactation Number"), "txtLactationNumber");
    addBox(calving, "lblCalvingInterval", tr("Calving Interval"), "txtCalvingInterval");
    addBox(calving, "lblExpectedCBW", tr("Exp. Calf Birth Weight"), "txtExpectedCBW");
    addBox(calving, "lblAgeAtFirstCalving", tr("Age At First Calving"), "txtAgeAtFirstCalving");

    const ControlSite site = controls(kModule);
    // QComboBox::activated is emitted only for a choice the user makes. ChooseText in fill or in
    // animalTypeChosen therefore does not run animalTypeChosen again.
    ConnectSignal(site, *animalType_, &QComboBox::activated, "cboAnimalType_Click",
                  [this](int index) { animalTypeChosen(index); });
    ConnectUnconfirmed(site, *fullWeight_, "optFBW_Click", [this] { weightBasisChosen(WeightBasis::Full); });
    ConnectUnconfirmed(site, *shrunkWeight_, "optSBW_Click", [this] { weightBasisChosen(WeightBasis::Shrunk); });
}

void DescriptionTab::fill(AnimalGroupClass& group)
{
    Trapped(kModule, "FillDescriptionInput", [&] {
        const InputDisplay shownIn = display();
        // The view is worked out with the current basis_, so the weights appear on the basis the
        // option buttons show.
        const DescriptionView view = FillDescription(group, shownIn, basis_);
        ChooseText(*animalType_, group.AnimalType);
        ShowList(*sex_, {view.sex.items, view.sex.text});
        ShowList(*breedType_, {view.breedType.items, view.breedType.text});
        box("txtAge").setMaxValue(view.ageMaximum);
        shown_.show(box("txtAge"), view.age);
        // The group's stored SBW and MW are kept for weightBasisChosen, which shows them again on
        // the other basis.
        shownSbw_ = group.SBW;
        shownMw_ = group.MW;
        shown_.show(box("txtBodyWeight"), view.bodyWeight);
        shown_.show(box("txtMW"), view.matureWeight);
        matureCaption_->setText(QString::fromStdString(view.matureCaption));
        const int lines = view.matureCaptionTall ? kTallCaptionLines : 1;
        // The caption needs room for its lines: a tall caption gets a minimum of 2 × lineSpacing,
        // any other caption 1 × lineSpacing.
        matureCaption_->setMinimumHeight(lines * matureCaption_->fontMetrics().lineSpacing());
        shown_.show(box("txtDaysPregnant"), view.daysPregnant);
        shown_.show(box("txtDaysSinceCalving"), view.daysSinceCalving);
        shown_.show(box("txtLactationNumber"), view.lactationNumber);
        shown_.show(box("txtCalvingInterval"), view.calvingInterval);
        shown_.show(box("txtExpectedCBW"), view.expectedCBW);
        shown_.show(box("txtAgeAtFirstCalving"), view.ageAtFirstCalving);
        // Each pregnancy box's row follows pregnancyShown, and so does the frame around them.
        for (const char* name : kPregnancyBoxes)
            setRowShown(&box(name), view.pregnancyShown);
        calvingFrame_->setVisible(view.pregnancyShown);
        box("txtDaysSinceCalving").setEnabled(view.daysSinceCalvingEnabled);
        box("txtLactationNumber").setEnabled(view.lactationNumberEnabled);
        box("txtCalvingInterval").setEnabled(view.calvingIntervalEnabled);
    });
}

void DescriptionTab::store(AnimalGroupClass& group)
{
    Trapped(kModule, "RetrieveDescription", [&] {
        CheckFocusedBox(pageBoxes());
        writeTypedWork(context_.sim, group);
        shown_.stored(pageBoxes());
        // The weights are read back after StoreDescription has written the group, so a later basis
        // switch starts from what was stored.
        shownSbw_ = group.SBW;
        shownMw_ = group.MW;
    });
}

void DescriptionTab::writeTypedWork(Simulation& sim, AnimalGroupClass& group) const
{
    DescriptionEntries entries;
    entries.sex = ChosenEntry(*sex_);
    entries.breedType = ChosenEntry(*breedType_);
    entries.age = shown_.entry(box("txtAge"));
    entries.bodyWeight = shown_.entry(box("txtBodyWeight"));
    entries.matureWeight = shown_.entry(box("txtMW"));
    entries.daysPregnant = shown_.entry(box("txtDaysPregnant"));
    entries.daysSinceCalving = shown_.entry(box("txtDaysSinceCalving"));
    entries.lactationNumber = shown_.entry(box("txtLactationNumber"));
    entries.calvingInterval = shown_.entry(box("txtCalvingInterval"));
    entries.expectedCBW = shown_.entry(box("txtExpectedCBW"));
    entries.ageAtFirstCalving = shown_.entry(box("txtAgeAtFirstCalving"));
    // StoreDescription converts the entries with the simulation's unit system and the current
    // weight basis.
    StoreDescription(group, entries, sim.Metric, basis_);
}

// Another animal type replaces the group's inputs with that type's
// defaults once the user agrees; Cancel puts the list back.
void DescriptionTab::animalTypeChosen(int index)
{
    AnimalGroupClass* group = currentGroup();
    // Without a current group or a chosen item, nothing happens.
    if (group == nullptr || index < 0)
        return;
    const std::string chosen = animalType_->itemText(index).toStdString();
    // Choosing the group's own type again asks nothing and changes nothing.
    if (group->AnimalType == chosen)
        return;
    if (context_.dialogs.message(ReplaceSettingsQuestion()) != Answer::OK) {
        // Cancel selects the group's type again; being a programmatic choice, this does not emit
        // activated.
        ChooseText(*animalType_, group->AnimalType);
        return;
    }
    ApplyAnimalType(*group, chosen);
    fillInputs_(*group);
}

// The weights on the other basis. A box the user has not changed shows the
// group's weight on that basis; a typed weight is converted as shown.
void DescriptionTab::weightBasisChosen(WeightBasis basis)
{
    if (basis == basis_)
        return;
    // basis_ is set first because showWeight formats both the group's weight and the converted
    // text with it.
    basis_ = basis;
    showWeight(box("txtBodyWeight"), shownSbw_, false);
    showWeight(box("txtMW"), shownMw_, true);
}

void DescriptionTab::showWeight(NumberBox& target, float stored, bool mature)
{
    const InputDisplay shownIn = display();
    const std::string groupText =
        mature ? MatureWeightText(stored, shownIn, basis_) : BodyWeightText(stored, shownIn, basis_);
    // A box the user has not changed shows the group's weight on the new basis and stays
    // unchanged.
    if (!shown_.changed(target)) {
        shown_.show(target, groupText);
        return;
    }
    // A changed box keeps its own text unless SwitchedWeightText gives a converted one. In either
    // case, rebase is then given the group's weight text on the new basis.
    if (const auto switched =
            SwitchedWeightText(target.text().toStdString(), target.objectName().toStdString(), shownIn, basis_))
        target.setText(QString::fromStdString(*switched));
    shown_.rebase(target, groupText);
}

} // namespace zorv
