// The Mgt/Environment tab: weather, hide and hair coat, heat stress and the
// animals' activity.
#pragma once

#include "screens/groups/input_page.h"

namespace zorv {

class ManagementTab : public BoxesPage {
    Q_OBJECT

  public:
    ManagementTab(const Simulation& sim, NumberBoxes& boxes, QWidget* parent);
};

} // namespace zorv
