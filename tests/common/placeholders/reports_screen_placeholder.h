// Stands in for the Reports screen until it is built.
#pragma once

#include "shell/screen.h"

namespace zorv {

class ReportsScreenPlaceholder : public Screen {
    Q_OBJECT

  public:
    explicit ReportsScreenPlaceholder(QWidget* parent = nullptr);

    void refill(ViewSwitch) override {}
};

} // namespace zorv
