// Stands in for the Mix Feeds screen, which the Feeds screen opens: while it
// is up the toolbar and the program tree are locked.
#pragma once

#include "shell/shell_context.h"

#include <QWidget>

namespace zorv {

class ShellServices;

class MixFeedsScreenPlaceholder : public QWidget {
    Q_OBJECT

  public:
    MixFeedsScreenPlaceholder(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);
};

} // namespace zorv
