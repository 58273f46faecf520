/*
 * Maps each CommandKind to whether it stores the simulation and to the status text shown when a
 * typed value stops it.
 */
#include "shell/command_kind.h"

namespace zorv {

bool StoresTheSimulation(CommandKind command)
{
    // The switch lists every enumerator and has no default. Save, Load, New and Close break out to
    // the final true, and any value outside the enum ends there too.
    switch (command) {
    case CommandKind::Move:
    case CommandKind::Switch:
    case CommandKind::OpenInputs:
        return false;
    case CommandKind::Save:
    case CommandKind::Load:
    case CommandKind::New:
    case CommandKind::Close:
        break;
    }
    return true;
}

std::string StoppedText(CommandKind command)
{
    // Move keeps this default, giving "Still here: correct the value being typed or press Esc."
    const char* what = "Still here";
    switch (command) {
    case CommandKind::Move: break;
    case CommandKind::Switch: what = "Not switched"; break;
    case CommandKind::OpenInputs: what = "Not opened"; break;
    case CommandKind::Save: what = "Not saved"; break;
    case CommandKind::Load: what = "Not loaded"; break;
    case CommandKind::New: what = "No new simulation"; break;
    case CommandKind::Close: what = "Not closed"; break;
    }
    return std::string(what) + ": correct the value being typed or press Esc.";
}

} // namespace zorv
