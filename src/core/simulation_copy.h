// A copy of the whole working state, apart from the one in use: what is
// being typed, or a simulation as it was, is written into it and then saved
// or kept, while the simulation in use, and every screen that shows it, stay
// as they are.
#pragma once

#include "core/simulation.h"

#include <memory>

namespace zorv {

// Every field of sim, with groups, feeds and mixes that are records of the
// copy's own, under the same keys and in the same order; a mix's feeds are
// the copy's records of the feeds collection, as in sim they are sim's.
std::unique_ptr<Simulation> CopyOfSimulation(const Simulation& sim);

// The mixes' feeds become the records of `copied` (a copy, record for
// record, of `feeds`) that stand where theirs stand in `feeds`; a feed not in
// `feeds` gets a copy of its own. So the mixes share the copied feeds
// collection's records as the originals share theirs.
void ShareCopiedFeeds(MixCollection& mixes, const FeedCollection& feeds, const FeedCollection& copied);

} // namespace zorv
