// The Production tab: grading, milk (with its estimate), herd average, fat,
// protein on the true or crude basis, price, the condition score on the
// dairy or beef scale, the breeding system and its breeds. The scale and
// the protein basis convert the value shown; the protein basis is a choice
// of the screen, the scale follows each group shown.
#pragma once

#include "screens/groups/input_page.h"
#include "screens/groups/production_view.h"

#include <array>

class QPushButton;

namespace zorv {

class ProductionTab : public BoxesPage {
    Q_OBJECT

  public:
    ProductionTab(ShellContext& context, ShellServices& shell, NumberBoxes& boxes, QWidget* parent);

    // FillProductionInput and RetrieveProduction.
    void fill(AnimalGroupClass& group) override;
    void store(AnimalGroupClass& group) override;
    void writeTypedWork(Simulation& sim, AnimalGroupClass& group) const override;

    ScoreScale scoreScale() const { return scale_; }
    ProteinBasis proteinBasis() const { return protein_; }

  private:
    void showBreedLists(const BreedListsView& view);
    void breedingSystemChosen();
    void scaleChosen(ScoreScale scale);
    void proteinBasisChosen(ProteinBasis basis);
    void estimateMilk();

    QComboBox* grade_ = nullptr;
    QLabel* milkCaption_ = nullptr;
    QWidget* milkRow_ = nullptr;
    QPushButton* estimate_ = nullptr;
    QWidget* proteinFrame_ = nullptr;
    QRadioButton* crudeProtein_ = nullptr;
    QRadioButton* trueProtein_ = nullptr;
    QRadioButton* beefScale_ = nullptr;
    QRadioButton* dairyScale_ = nullptr;
    QComboBox* breedingSystem_ = nullptr;
    std::array<QLabel*, 3> breedCaptions_{};
    std::array<QComboBox*, 3> breedLists_{};

    ScoreScale scale_ = ScoreScale::Dairy;
    ProteinBasis protein_ = ProteinBasis::True;
    // The group's values that the score and protein boxes stand for until
    // the user changes them: the score on the scale the fill chose, and the
    // (true) milk protein.
    float shownScore_ = 0;
    ScoreScale shownScale_ = ScoreScale::Dairy;
    float shownProtein_ = 0;
};

} // namespace zorv
