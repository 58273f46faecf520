// What the screens ask of the main window: the services the simulation core
// uses, and the navigation helpers every screen shares (the dispatcher, the
// toolbar, the program tree, the Mix Feeds screen's lock on toolbar and tree).
#pragma once

#include "core/main_window_services.h"
#include "shell/screen.h"

#include <string>

namespace zorv {

class ProgramTree;

class ShellServices : public MainWindowServices {
  public:
    // Presses the toolbar button keyed name and releases the others; "Tree"
    // changes nothing, an empty name releases every button.
    virtual void SetUpButtons(const std::string& name) = 0;
    // Shows or hides the captions under the toolbar buttons.
    virtual void SetToolbarText(bool show) = 0;
    // Fills the current screen again after the data behind it changed.
    virtual void SetUpCurrentScreen() = 0;
    // The program tree with its node procedures; they do nothing while the
    // tree is switched off.
    virtual ProgramTree& Tree() = 0;
    virtual void SelectCurrentTreeNode() = 0;
    virtual Screen& ScreenOf(ScreenKind kind) = 0;
    // The Feeds screen opens (true) or closes (false) its Mix Feeds screen:
    // toolbar and tree are locked while it is up.
    virtual void ShowMixFeedsScreen(bool shown) = 0;
};

} // namespace zorv
