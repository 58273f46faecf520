// The Mgt/Environment tab: the additive and added fat, the weather, the hide
// and hair coat, heat stress, and the activity, whose entries bring their
// typical standing time, position changes and distances when the user
// picks one.
#pragma once

#include "screens/groups/input_page.h"
#include "screens/groups/management_view.h"

namespace zorv {

class ManagementTab : public BoxesPage {
    Q_OBJECT

  public:
    ManagementTab(ShellContext& context, ShellServices& shell, NumberBoxes& boxes, QWidget* parent);

    // FillManagementInput and RetrieveManagement.
    void fill(AnimalGroupClass& group) override;
    void store(AnimalGroupClass& group) override;
    void writeTypedWork(Simulation& sim, AnimalGroupClass& group) const override;

  private:
    void activityChosen(int index);

    QComboBox* additive_ = nullptr;
    QCheckBox* addedFat_ = nullptr;
    QCheckBox* stormExposure_ = nullptr;
    QComboBox* hide_ = nullptr;
    QComboBox* hairCoat_ = nullptr;
    QComboBox* cattlePanting_ = nullptr;
    QComboBox* activity_ = nullptr;
};

} // namespace zorv
