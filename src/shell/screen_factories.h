// Where the main window gets the screens of the later parts of the program:
// one factory each. The program passes the real screens as they are built;
// until then the placeholders stand in.
#pragma once

#include "shell/screen.h"
#include "shell/shell_context.h"

#include <QDialog>

#include <functional>

namespace zorv {

class ShellServices;

struct ScreenFactories {
    using MakeScreen = std::function<Screen*(ShellContext&, ShellServices&, QWidget* parent)>;
    using MakeWidget = std::function<QWidget*(ShellContext&, ShellServices&, QWidget* parent)>;
    using MakeDialog = std::function<QDialog*(ShellContext&, ShellServices&, QWidget* parent)>;

    MakeScreen feeds;
    MakeScreen groups;
    MakeScreen options;
    MakeScreen optimizer;
    MakeScreen reports;
    MakeWidget mixFeeds;
    // The Edit Inputs window, made each time it is shown.
    MakeDialog editInputs;
};

ScreenFactories PlaceholderScreens();

} // namespace zorv
