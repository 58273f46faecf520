// The Description tab: what the animals of the group are (type, sex, age,
// weights, breed type, pregnancy and calving). Choosing another animal type
// gives the group the defaults of that type once the user agrees; the FBW
// and SBW options show the weights on the full or the shrunk basis, a choice
// kept across groups and fills.
#pragma once

#include "screens/groups/description_view.h"
#include "screens/groups/input_page.h"

#include <functional>

namespace zorv {

class DescriptionTab : public BoxesPage {
    Q_OBJECT

  public:
    // fillInputs fills all four tabs from a group (after a change of type).
    DescriptionTab(ShellContext& context, ShellServices& shell, NumberBoxes& boxes,
                   std::function<void(AnimalGroupClass&)> fillInputs,
                   QWidget* parent);

    // FillDescriptionInput and RetrieveDescription.
    void fill(AnimalGroupClass& group) override;
    void store(AnimalGroupClass& group) override;
    void writeTypedWork(Simulation& sim, AnimalGroupClass& group) const override;

    WeightBasis weightBasis() const { return basis_; }

  private:
    void animalTypeChosen(int index);
    void weightBasisChosen(WeightBasis basis);
    void showWeight(NumberBox& box, float stored, bool mature);

    std::function<void(AnimalGroupClass&)> fillInputs_;
    QComboBox* animalType_ = nullptr;
    QComboBox* sex_ = nullptr;
    QComboBox* breedType_ = nullptr;
    QRadioButton* fullWeight_ = nullptr;
    QRadioButton* shrunkWeight_ = nullptr;
    QLabel* matureCaption_ = nullptr;
    QWidget* calvingFrame_ = nullptr;
    WeightBasis basis_ = WeightBasis::Shrunk;
    // The group's weights that the weight boxes stand for until the user
    // changes them.
    float shownSbw_ = 0;
    float shownMw_ = 0;
};

} // namespace zorv
