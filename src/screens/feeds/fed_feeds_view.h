// What the animal groups are fed, for the Feeds screen's commands that take
// feeds out of the rations: a group is fed a feed when its ration holds the
// feed at a quantity above 0. A plain feed that is only a mix's ingredient
// is not fed by that: the mix keeps its own copy, under the mix feed's name.
#pragma once

#include "core/simulation.h"

#include <string>

namespace zorv {

// The number of animal groups fed the feed named.
int GroupsFedWith(const Simulation& sim, const std::string& feedName);

// Whether any animal group's ration holds any feed, a mix feed included.
bool AnyGroupFed(const Simulation& sim);

// Remove Feed's question for a feed that groups are fed: "<feed> is fed to
// <n> animal group(s). Removing it takes it out of their rations.", an empty
// line, and "Do you wish to remove it?".
std::string RemoveFedFeedText(const std::string& feedName, int groups);

} // namespace zorv
