// The built-in defaults: the corn-silage feed, the default animal group (a
// lactating Holstein cow), the new simulation, and the copy of a group.
#pragma once

#include "core/animal_group.h"
#include "core/dialogs.h"
#include "core/feed.h"
#include "core/main_window_services.h"
#include "core/simulation.h"

namespace zorv {

inline constexpr const char* kDefaultFeedName = "Corn Sil. 40% GR - Medium grnd (308)";
inline constexpr const char* kDefaultAnimalGroupName = "Default Animal Group";
inline constexpr const char* kCopyOfPrefix = "Copy of ";

// A new record of the built-in corn silage.
FeedPtr DefaultFeed();

// Appends the built-in feed to the feeds collection (unless a feed of that
// name is there), gives every group that lacks one a quantity 0 for it, and
// makes it the current feed.
void AddDefaultFeed(Simulation& sim);

// A new default group, not added anywhere, with a quantity 0 for every feed
// of feeds in their order.
AnimalGroupPtr DefaultAnimalGroup(const FeedCollection& feeds);

// Replaces the simulation by a new one: one default group, the built-in
// feed, no mixes, the standard switches and the options a new simulation
// resets. Calls the main window's StartUp when the window is not shown yet.
void CreateDefaultSimulation(Simulation& sim, MainWindowServices& window);

// A copy of source named "Copy of " and its name, with the same inputs and a
// ration in the order of feeds. A feed that source's ration lacks gets 0 and
// the "Copy Error" message asks the user to check the copy.
AnimalGroupPtr CopyAnimalGroup(const AnimalGroupClass& source, const FeedCollection& feeds, Dialogs& dialogs);

inline constexpr const char* kCopyErrorText =
    "An error has occurred during the copying of this group.\r\nPlease check this new group carefully for "
    "discrepancies.";
inline constexpr const char* kCopyErrorTitle = "Copy Error";

} // namespace zorv
