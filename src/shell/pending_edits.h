// A window beside the main window that holds edits of the simulation it has
// not stored yet: the Edit Inputs window opened from the View menu. The
// commands that save the simulation or put another in its place reach it
// through ShellServices (ConfirmTypedWork, ShowReplacedData), and the end the
// system asks for through the main window.
#pragma once

#include "core/simulation.h"
#include "platform/grid/refused_edit.h"

#include <string>

namespace zorv {

class PendingEdits {
  public:
    virtual ~PendingEdits() = default;

    // Stores what the window holds, an entry still open in it taken as its
    // own Enter takes it, and shows the data stored: the main window's
    // screen and the window's own controls alike. True when there was
    // nothing to store. False when the window refused the open entry: the
    // entry stays open with the window in front, and nothing was stored.
    // With RefusedEdit::Dropped a refused entry is left out and the rest is
    // stored, asking nothing.
    virtual bool storePendingEdits(RefusedEdit refused) = 0;
    // Writes the window's edits into sim as the window's own write-back
    // stores them, an entry still open taken as Enter takes it (a refused
    // one left out), asking nothing and changing nothing of the window: its
    // cells, its open entry and its edits stay as they are. sim is a copy
    // of the simulation in use (CopyOfSimulation), or that simulation.
    virtual void writePendingEdits(Simulation& sim) const = 0;
    // A command replaced the group's ration whole: the window's quantity
    // edits for the group give way at its next fill.
    virtual void rationReplaced(const std::string& groupName) = 0;
    // The data behind the window was replaced (Load, New, a feeds
    // collection): the window shows it as it now is.
    virtual void showReplacedData() = 0;
};

} // namespace zorv
