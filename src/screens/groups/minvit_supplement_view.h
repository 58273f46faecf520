// "Create Min/Vit" of the Ration tab without its widgets: asks the daily
// amount of a mineral and vitamin supplement for the current group, puts a
// trial feed of that amount into the ration, runs the model and turns the
// group's shortfalls into the supplement's contents; too small an amount is
// told and asked again. The supplement takes the trial feed's place in the
// feeds collection and in every ration (the amount for the current group, 0
// for the others). A group's earlier supplement is replaced.
//
// Cancel, or an empty answer, in any round leaves the simulation as it was
// before the command: the earlier supplement back in its place with every
// group's quantity, no trial feed, the group's results as they were.
#pragma once

#include "core/dialogs.h"
#include "core/simulation.h"

#include <functional>
#include <string>

namespace zorv {

inline constexpr const char* kMinVitCaption = "Create Min/Vit";
inline constexpr const char* kMinVitTitle = "Create Min/Vit Feed";
inline constexpr const char* kInvalidEntryTitle = "Invalid Entry";
inline constexpr const char* kNonNumericAmountText = "You entered a non-numeric value.  Please try again.";
inline constexpr const char* kAmountNotPositiveText = "This value must be greater than zero.  Please try again.";
inline constexpr const char* kInvalidFeedAmountTitle = "Invalid Feed Amount";

// The question, for the group named, in kg or lb.
std::string MinVitPrompt(const std::string& groupName, bool metric);

// What the command asks of the Ration tab and the program tree, always for
// the current group.
struct MinVitTab {
    std::function<void()> fillRation;  // FillRationInput
    std::function<void()> storeRation; // GetTotals, RetrieveRation (which may run the model)
    std::function<bool()> runModel;    // the group's model run and its summary; true when it ran
    std::function<void(const std::string&)> removeFeedNode;
    std::function<void(const std::string&)> addFeedNode;
    std::function<void()> setUpTree;   // rebuilt and its node selected
};

void CreateMinVitFeed(Simulation& sim, Dialogs& dialogs, const MinVitTab& tab);

} // namespace zorv
