// The Production tab: milk, its fat, protein and price, the herd average and
// the body condition score.
#pragma once

#include "screens/groups/input_page.h"

namespace zorv {

class ProductionTab : public BoxesPage {
    Q_OBJECT

  public:
    ProductionTab(const Simulation& sim, NumberBoxes& boxes, QWidget* parent);
};

} // namespace zorv
