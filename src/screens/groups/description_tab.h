// The Description tab: what the animals of the group are (age, weights,
// pregnancy and calving).
#pragma once

#include "screens/groups/input_page.h"

namespace zorv {

class DescriptionTab : public BoxesPage {
    Q_OBJECT

  public:
    DescriptionTab(const Simulation& sim, NumberBoxes& boxes, QWidget* parent);
};

} // namespace zorv
