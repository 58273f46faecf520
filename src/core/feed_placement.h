// Where a feed that enters the collection from outside stands: a plain feed
// as the last plain feed, ahead of every mix feed; a mix feed after the last
// feed of its mix, so the feeds of one mix stay together in the mix's order.
// Every group's ration gets 0 of the new feed at the place the feed has in
// the collection.
#pragma once

#include "core/simulation.h"

#include <string>

namespace zorv {

// The position (from 1) of the first mix feed of the collection, 0 when it
// has none.
int FirstMixFeedPosition(const FeedCollection& feeds);

// Adds a plain feed just before the first mix feed (at the end when there is
// none), keyed by its name, with 0 in every ration.
void AddPlainFeed(Simulation& sim, FeedPtr feed);

// Adds a feed at the end of the mix's feeds; in the feeds collection, right
// after the mix's last feed (at the end when the mix has none yet). The same
// record stands in both. 0 in every ration.
void AddMixFeed(Simulation& sim, MixClass& mix, FeedPtr feed);

// Gives every group 0 of the feed at the feed's place in the collection:
// before the ration's entry of the first feed after it that the ration
// holds, otherwise at the end. A ration that has the feed already keeps it.
void AddZeroToRations(Simulation& sim, const std::string& feedName);

} // namespace zorv
