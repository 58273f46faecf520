// A copy of the whole working state, apart from the one in use: what is
// being typed, or a simulation as it was, is written into it and then saved
// or kept, while the simulation in use, and every screen that shows it, stay
// as they are.
#pragma once

#include "core/simulation.h"

#include <map>
#include <memory>

namespace zorv {

// Every field of sim, with groups, feeds and mixes that are records of the
// copy's own, under the same keys and in the same order; a mix's feeds are
// the copy's records of the feeds collection, as in sim they are sim's.
std::unique_ptr<Simulation> CopyOfSimulation(const Simulation& sim);

// The copies of feed records, by the record each was copied from.
using CopiedFeeds = std::map<const FeedClass*, FeedPtr>;
// The mix's feeds become the copies of its records (a record no copy was
// made of gets a copy of its own), so that the mix shares them with the
// copied feeds collection as the original shares its own.
void UseCopiedFeeds(MixClass& mix, const CopiedFeeds& copies);

} // namespace zorv
