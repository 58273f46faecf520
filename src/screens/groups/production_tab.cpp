/*
 * Builds the Production tab's widgets and moves one animal group in and out of them through the
 * widget-free functions of production_view. fill asks FillProduction for a view and applies it to
 * the widgets, and store gathers the boxes' entries and hands them to StoreProduction. The shown_
 * tracker records each box's text as the group's value, so only boxes the user changed become
 * entries. The scale and protein options rewrite their box in place. shownScore_, shownScale_ and
 * shownProtein_ stand for the group's values behind a box the user has not touched; fill sets them
 * and store refreshes them.
 */
#include "screens/groups/production_tab.h"

#include "core/animal_group_lists.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorv {
namespace {

// Module name for Trapped and for the control site that the handlers below are connected through.
constexpr const char* kModule = "frmGroups";

} // namespace

// Lays out the milk frame in the left column and the condition score and breeding frames in the
// right. Every widget gets the object name that handlers and box() lookups go by. The starting
// state (true protein, dairy scale, a score of 1) stands until the first fill.
ProductionTab::ProductionTab(ShellContext& context, ShellServices& shell, NumberBoxes& boxes, QWidget* parent)
    : BoxesPage(GroupTab::Production, context, shell, boxes, parent)
{
    setObjectName(QStringLiteral("pageProduction"));
    const auto [left, right] = addColumns();

    QFormLayout* milk = addFrame(left, "fraMilk", tr("Milk"));
    grade_ = addList(milk, "lblGrade", tr("Grading System"), "cboGrade");
    for (const char* entry : kGradeEntries)
        grade_->addItem(QString::fromLatin1(entry));
    addBox(milk, "lblRollingHerdAverage", tr("Rolling Herd Average"), "txtRollingHerdAverage");

    // The milk production and, in its place for beef cows, the relative
    // milk production; the estimate under them.
    milkRow_ = new QWidget(milk->parentWidget());
    milkRow_->setObjectName(QStringLiteral("fraMilkProduction"));
    auto* milkBoxes = new QVBoxLayout(milkRow_);
    milkBoxes->setContentsMargins(0, 0, 0, 0);
    NumberBox* production = boxes.make("txtMilkProduction", milkRow_);
    NumberBox* relative = boxes.make("txtRelativeMilkProduction", milkRow_);
    // Starts at 1 and hidden; fill shows it only for lactating beef cows and replaces the text.
    relative->setText(QStringLiteral("1"));
    relative->hide();
    for (NumberBox* box : {production, relative}) {
        // Both boxes are made wide enough for the widest milk figure with its unit.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00 lb/yr")));
        milkBoxes->addWidget(box);
    }
    estimate_ = new QPushButton(tr("Estimate"), milkRow_);
    estimate_->setObjectName(QStringLiteral("cmdEstMilkProd"));
    milkBoxes->addWidget(estimate_, 0, Qt::AlignLeft);
    // A separate label, so fill can retitle it for beef cows and hide it together with the row.
    milkCaption_ = new QLabel(tr("Milk Production"), milk->parentWidget());
    milkCaption_->setObjectName(QStringLiteral("lblMilkProduction"));
    milkCaption_->setBuddy(production);
    milk->addRow(milkCaption_, milkRow_);

    addBox(milk, "lblMilkFat", tr("Milk Fat"), "txtMilkFat");
    auto* proteinFrame = new QGroupBox(tr("Milk Protein"), milk->parentWidget());
    proteinFrame->setObjectName(QStringLiteral("fraMilkProtein"));
    proteinFrame_ = proteinFrame;
    auto* protein = new QHBoxLayout(proteinFrame);
    NumberBox* proteinBox = boxes.make("txtMilkProtein", proteinFrame);
    // The two options beside it would otherwise squeeze the box below its value.
    proteinBox->setMinimumWidth(proteinBox->fontMetrics().horizontalAdvance(QStringLiteral("0000.00 (%)")));
    protein->addWidget(proteinBox);
    crudeProtein_ = addOption(protein, "optMilkCrudeProtein", tr("Crude Protein"));
    trueProtein_ = addOption(protein, "optMilkTrueProtein", tr("True Protein"));
    // Matches protein_'s starting basis; the box is converted only when the user picks the other
    // option.
    trueProtein_->setChecked(true);
    milk->addRow(proteinFrame);
    addBox(milk, "lblMilkPrice", tr("Milk Price"), "txtMilkPrice");

    auto* scoreFrame = new QGroupBox(tr("Condition Score"), this);
    scoreFrame->setObjectName(QStringLiteral("fraCS"));
    auto* score = new QHBoxLayout(scoreFrame);
    NumberBox* cs = boxes.make("txtCS", scoreFrame);
    cs->setText(QStringLiteral("1"));
    score->addWidget(cs);
    auto* scales = new QVBoxLayout;
    beefScale_ = addOption(scales, "optCS9", tr("Beef Scale  (1-9)"));
    dairyScale_ = addOption(scales, "optCS5", tr("Dairy Scale  (1-5)"));
    // Matches scale_'s starting value; fill checks whichever scale the group uses.
    dairyScale_->setChecked(true);
    score->addLayout(scales);
    right->addWidget(scoreFrame);

    QFormLayout* breeding = addFrame(right, "fraBreedingSystem", tr("Breeding"));
    breedingSystem_ = addList(breeding, "lblBreedingSystem", tr("Breeding System"), "cboBreedingSystem");
    for (const char* system : kBreedingSystems)
        breedingSystem_->addItem(QString::fromLatin1(system));
    // Three lists named cboBreedList1 to cboBreedList3, all filled with the same breeds; their
    // captions are kept so that showBreedLists can retitle them for each breeding system.
    for (std::size_t i = 0; i < breedLists_.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        breedLists_[i] = addList(breeding, ("lblBreedList" + n).c_str(), tr("Breed List %1").arg(i + 1),
                                 ("cboBreedList" + n).c_str());
        breedCaptions_[i] = qobject_cast<QLabel*>(breeding->labelForField(breedLists_[i]));
        for (const char* breed : kBreeds)
            breedLists_[i]->addItem(QString::fromLatin1(breed));
    }

    const ControlSite site = controls(kModule);
    // activated fires only on a user's choice, so ChooseText in fill does not rerun the set-up
    // that writes cross breeds into the group.
    ConnectSignal(site, *breedingSystem_, &QComboBox::activated, "cboBreedingSystem_Click",
                  [this] { breedingSystemChosen(); });
    // Each option handler returns at once when its scale or basis is already in force.
    ConnectUnconfirmed(site, *dairyScale_, "optCS5_Click", [this] { scaleChosen(ScoreScale::Dairy); });
    ConnectUnconfirmed(site, *beefScale_, "optCS9_Click", [this] { scaleChosen(ScoreScale::Beef); });
    ConnectUnconfirmed(site, *crudeProtein_, "optMilkCrudeProtein_Click",
                       [this] { proteinBasisChosen(ProteinBasis::Crude); });
    ConnectUnconfirmed(site, *trueProtein_, "optMilkTrueProtein_Click",
                       [this] { proteinBasisChosen(ProteinBasis::True); });
    ConnectUnconfirmed(site, *estimate_, "cmdEstMilkProd_Click", [this] { estimateMilk(); });
}

void ProductionTab::fill(AnimalGroupClass& group)
{
    // FillProduction may change the group itself before any widget is set.
    Trapped(kModule, "FillProductionInput", [&] {
        const ProductionView view = FillProduction(group, display(), protein_);
        setRowShown(grade_, view.gradeShown);
        grade_->setEnabled(view.gradeShown);
        // A hidden list keeps its previous index.
        if (view.gradeShown)
            grade_->setCurrentIndex(view.gradeIndex);

        showBox(box("txtRollingHerdAverage"), view.rollingHerdAverage);
        milkCaption_->setText(QString::fromStdString(view.milkCaption));
        milkCaption_->setVisible(view.milkCaptionShown);
        milkRow_->setVisible(view.milkCaptionShown);
        showBox(box("txtMilkProduction"), view.milkProduction);
        showBox(box("txtRelativeMilkProduction"), view.relativeMilkProduction);
        estimate_->setVisible(view.estimateShown);
        estimate_->setEnabled(view.estimateEnabled);
        showBox(box("txtMilkFat"), view.milkFat);
        // Taken after FillProduction, which zeroes a replacement heifer's protein, so the baseline
        // matches the text shown.
        shownProtein_ = group.MilkProtein;
        // The bound follows the screen's basis, which is kept from one group to the next.
        box("txtMilkProtein").setMaxValue(MilkProteinMaximum(protein_));
        shown_.show(box("txtMilkProtein"), view.milkProtein.text);
        box("txtMilkProtein").setEnabled(view.milkProtein.enabled);
        proteinFrame_->setVisible(view.milkProtein.visible);
        showBox(box("txtMilkPrice"), view.milkPrice);

        // scale_ is what the options and store use; shownScale_ and shownScore_ keep the group's
        // score as filled, the baseline that scaleChosen converts while the box is untouched.
        scale_ = view.scale;
        shownScale_ = view.scale;
        shownScore_ = ScoreOn(group, view.scale);
        (view.scale == ScoreScale::Dairy ? dairyScale_ : beefScale_)->setChecked(true);
        NumberBox& cs = box("txtCS");
        // 1 to 5 on the dairy scale, 1 to 9 on the beef scale.
        cs.setMinValue(1);
        cs.setMaxValue(ScoreMaximum(view.scale));
        shown_.show(cs, view.score);

        ChooseText(*breedingSystem_, view.breedingSystem);
        showBreedLists(view.breeds);
    });
}

// Shows and enables each row together. A row that is kept but not set up (rowShown without shown)
// keeps its caption and breed. For a two-way cross, list 1 reads Dam Breed, list 2 reads Sire
// Breed, and list 3 is hidden.
void ProductionTab::showBreedLists(const BreedListsView& view)
{
    if (!view.known)
        return; // a breeding system none of the three: the lists stay
    for (std::size_t i = 0; i < breedLists_.size(); ++i) {
        const BreedListView& list = view.lists[i];
        setRowShown(breedLists_[i], list.rowShown);
        breedLists_[i]->setEnabled(list.rowShown);
        if (!list.shown)
            continue;
        breedCaptions_[i]->setText(QString::fromStdString(list.caption));
        ChooseText(*breedLists_[i], list.breed);
    }
}

void ProductionTab::store(AnimalGroupClass& group)
{
    Trapped(kModule, "RetrieveProduction", [&] {
        // The box being edited is checked first, so that its text counts among the entries.
        CheckFocusedBox(pageBoxes());
        // Read before the group is written and the boxes are marked stored, after which the typed
        // score is the box's new shown value.
        const bool scored = shown_.entry(box("txtCS")).has_value();
        writeTypedWork(context_.sim, group);
        shown_.stored(pageBoxes());
        // Only a typed score moves the baseline to the scale in force; otherwise the score as
        // filled stays the baseline.
        if (scored) {
            shownScale_ = scale_;
            shownScore_ = ScoreOn(group, scale_);
        }
        // StoreProduction holds protein as true protein, the basis shownProtein_ is kept on.
        shownProtein_ = group.MilkProtein;
    });
}

// A box with no change gives an empty entry, and a hidden breed list gives none. The grade index
// is passed only when the list has a current entry, since -1 means none. Only the group is
// written.
void ProductionTab::writeTypedWork(Simulation& sim, AnimalGroupClass& group) const
{
    ProductionEntries entries;
    entries.milkProduction = shown_.entry(box("txtMilkProduction"));
    entries.relativeMilkProduction = shown_.entry(box("txtRelativeMilkProduction"));
    entries.milkFat = shown_.entry(box("txtMilkFat"));
    entries.milkProtein = shown_.entry(box("txtMilkProtein"));
    entries.milkPrice = shown_.entry(box("txtMilkPrice"));
    entries.rollingHerdAverage = shown_.entry(box("txtRollingHerdAverage"));
    entries.score = shown_.entry(box("txtCS"));
    entries.breedingSystem = ChosenEntry(*breedingSystem_);
    for (std::size_t i = 0; i < breedLists_.size(); ++i) {
        if (!breedLists_[i]->isHidden())
            entries.breeds[i] = ChosenEntry(*breedLists_[i]);
    }
    entries.gradeShown = !grade_->isHidden();
    if (grade_->currentIndex() >= 0)
        entries.grade = grade_->currentIndex();
    // sim.Metric tells StoreProduction which units the boxes showed.
    StoreProduction(group, entries, sim.Metric, scale_, protein_);
}

// The breed lists of the system chosen; an empty cross breed of the group
// takes its breed at once.
void ProductionTab::breedingSystemChosen()
{
    AnimalGroupClass* group = currentGroup();
    if (group == nullptr)
        return;
    // SetUpBreedLists fills an empty parent breed of the group at once, before any store.
    showBreedLists(SetUpBreedLists(*group, breedingSystem_->currentText().toStdString()));
}

// The score on the other scale: a score the user has not changed shows the
// group's on that scale; a typed one is converted as shown.
void ProductionTab::scaleChosen(ScoreScale scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    NumberBox& cs = box("txtCS");
    const NumberStyle style = context_.sim.numberStyle();
    // The group's score converted from the scale it was filled on. For example, 3.5 held on the
    // dairy scale gives "6.0" on the beef scale, and back on the dairy scale it gives "3.50".
    const std::string groupText = ScoreText(shownScore_, shownScale_, scale, style);
    // The maximum is raised before the larger beef text arrives and lowered only after the dairy
    // text replaces it, so the text never exceeds the bound in force.
    if (scale == ScoreScale::Beef)
        cs.setMaxValue(ScoreMaximum(scale));
    if (!shown_.changed(cs)) {
        shown_.show(cs, groupText);
    } else {
        // A typed 3 on the dairy scale becomes 5.0 on the beef scale; text with no number is left
        // as typed.
        if (const auto switched = SwitchedScoreText(cs.text().toStdString(), scale, style))
            cs.setText(QString::fromStdString(*switched));
        // The baseline becomes the group's score on the new scale, so the converted text still
        // counts as changed against it.
        shown_.rebase(cs, groupText);
    }
    if (scale == ScoreScale::Dairy)
        cs.setMaxValue(ScoreMaximum(scale));
}

void ProductionTab::proteinBasisChosen(ProteinBasis basis)
{
    if (basis == protein_)
        return;
    protein_ = basis;
    NumberBox& protein = box("txtMilkProtein");
    protein.setMaxValue(MilkProteinMaximum(basis));
    const NumberStyle style = context_.sim.numberStyle();
    // For example, 3.10 true protein shows as "3.33 (%)" on the crude basis.
    const std::string groupText = MilkProteinText(shownProtein_, basis, style);
    if (!shown_.changed(protein)) {
        shown_.show(protein, groupText);
        return;
    }
    // A typed 3.33 crude switched to true reads "3.10 (%)"; text with no number stays as it is.
    if (const auto switched = SwitchedProteinText(protein.text().toStdString(), basis, style))
        protein.setText(QString::fromStdString(*switched));
    shown_.rebase(protein, groupText);
}

// "Estimate": the lactation curve's milk for the herd average shown and the
// group's lactation, written into the milk box, where the box checks it as
// a typed value. The group takes it when the tab is stored.
void ProductionTab::estimateMilk()
{
    const AnimalGroupClass* group = currentGroup();
    if (group == nullptr)
        return;
    // Empty when the box holds no number.
    const auto herdAverage = box("txtRollingHerdAverage").number();
    if (const auto refusal = MilkEstimateRefusal(herdAverage)) {
        context_.dialogs.message(*refusal);
        return;
    }
    NumberBox& milk = box("txtMilkProduction");
    // Replacing the whole text by an insert makes it a typed change, so store takes it; check()
    // applies the box's own validation to it.
    milk.selectAll();
    milk.insert(QString::fromStdString(MilkEstimateText(*group, *herdAverage, display())));
    milk.check();
}

} // namespace zorv
