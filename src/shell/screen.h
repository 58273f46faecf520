// The protocol between the dispatcher and the screens of the main window.
// A screen fills its controls from the simulation when it is brought forward
// and stores them back when it is left; the dispatcher never reaches into a
// screen's controls. Screens of later parts of the program replace the
// placeholders by deriving from Screen.
#pragma once

#include "core/simulation.h"

#include <QWidget>

#include <string>

namespace zorv {

// The six screens the dispatcher moves between, in the order the program
// tests their flags.
enum class ScreenKind { Parameters, Feeds, Groups, Options, Optimizer, Reports };
inline constexpr ScreenKind kScreenOrder[] = {ScreenKind::Parameters, ScreenKind::Feeds,
                                              ScreenKind::Groups,     ScreenKind::Options,
                                              ScreenKind::Optimizer,  ScreenKind::Reports};

// The screen's name: its toolbar button's key and the dispatcher's
// destination ("Parameters", "Feeds", ...).
const char* ScreenName(ScreenKind kind);
// The screen's title, as the status bar names where the user is ("Simulation
// Parameters", "Feeds", ...) and its messages are titled.
const char* ScreenTitle(ScreenKind kind);

// The Groups screen's input tabs (GroupInputTab): 0 description, 1
// production, 2 management and environment, 3 ration.
inline constexpr int kGroupsRationTab = 3;

// The four display switches of the View menu.
enum class ViewSwitch { Units, Basis, SolutionLevel, EnergyUnits };

class Screen : public QWidget {
    Q_OBJECT

  public:
    explicit Screen(ScreenKind kind, QWidget* parent = nullptr) : QWidget(parent), kind_(kind) {}

    ScreenKind kind() const { return kind_; }

    // The dispatcher brings the screen forward: its set-up call (the
    // Parameters screen refills itself, Feeds shows the current feed, Groups
    // the current group, Options the settings).
    virtual void activate() {}
    // The screen is left for another: it stores what it shows (the default
    // stores the inputs).
    virtual void leave() { storeInputs(); }
    // Stores the screen's edits into the simulation: the Parameters, Feeds
    // and Groups screens' inputs, the Options screen's settings, the
    // Optimizer screen's factors (the Reports screen has none). The
    // dispatcher calls it for the current screen before a save, a report,
    // the Edit Inputs window and a change of units or basis.
    virtual void storeInputs() {}
    // The data behind the screen changed wholesale: fill it again.
    virtual void refresh() { activate(); }
    // A display switch changed: show the stored values again in the units and
    // basis now in force.
    virtual void refill(ViewSwitch) { refresh(); }
    // Tabbed screens: the tab shown (-1 without tabs) and choosing one.
    virtual int currentTab() const { return -1; }
    virtual void selectTab(int) {}
    // Shows the named object on a screen with a selector (the Groups screen's
    // group): the screen stores what it showed first.
    virtual void showItem(const std::string&) {}
    // Leaving the program from this screen: store everything, including
    // work on a sub-screen (the Feeds screen's mix quantities).
    virtual void storeBeforeExit() { storeInputs(); }
    // Writes into sim what leaving the program would store of the screen
    // (storeBeforeExit), with the text of an entry still open in one of its
    // grids or boxes taken as Enter takes it (one its check refuses left
    // out). Nothing of the screen changes: no control, no figure, no mark
    // of what is edited, no message; no model runs. sim is a copy of the
    // simulation in use (CopyOfSimulation), or that simulation itself.
    virtual void writeTypedWork(Simulation&) const {}
    // The user turns to the program tree (a click on any node): the screen,
    // which may stay current, puts away what it shows over its inputs (the
    // Groups screen's quick report), so that the tree, the status bar and
    // the screen name one thing.
    virtual void yieldToTree() {}

  private:
    ScreenKind kind_;
};

} // namespace zorv
