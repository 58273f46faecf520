// Stands in for the Feeds screen until it is built: shows the current feed
// and opens the Mix Feeds screen's placeholder.
#pragma once

#include "shell/screen.h"
#include "shell/shell_context.h"

class QLabel;

namespace zorv {

class ShellServices;

class FeedsScreenPlaceholder : public Screen {
    Q_OBJECT

  public:
    FeedsScreenPlaceholder(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // Shows the feed CurrentFeedName, as the Feeds screen's set-up does.
    void activate() override;
    void refill(ViewSwitch) override {}

  private:
    ShellContext& context_;
    ShellServices& shell_;
    QLabel* feed_;
};

} // namespace zorv
