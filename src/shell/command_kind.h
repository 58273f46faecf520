// The commands that leave the screen shown or store, replace or close the
// simulation, by what a value still being typed does to them. Each first
// takes what the user is typing (ShellServices::ConfirmTypedWork); a value
// a grid refuses stops it, and the status bar says so in the command's own
// words.
#pragma once

#include <string>

namespace zorv {

enum class CommandKind {
    Move,       // another screen, or another object on a screen (the tree)
    Switch,     // a display switch of the View menu or the tree
    OpenInputs, // the Edit Inputs window
    Save,       // the simulation, a feeds collection, a feed into a library
    Load,       // a simulation or a feeds collection
    New,        // a new simulation
    Close,      // the exit
};

// Whether the command saves, replaces or closes the simulation: the Edit
// Inputs window, open beside the main window, then stores its edits too.
bool StoresTheSimulation(CommandKind command);

// What the status bar says when a value being typed stops the command:
// "Not saved: correct the value being typed or press Esc."
std::string StoppedText(CommandKind command);

} // namespace zorv
