// Changes of the feeds collection as a whole, kept in step with every
// group's ration and with the mixes: a feed created, renamed, removed or
// moved, and the default bioavailabilities. Plain feeds stand before the mix
// feeds, and a group's ration (QtyFed) holds one quantity per feed in the
// order of the collection; a ration that lacks a feed is taken as feeding 0
// of it, so no change fails on a group loaded without one.
#pragma once

#include "core/created_feed.h"
#include "core/simulation.h"

#include <array>
#include <string>
#include <vector>

namespace zorv {

// Rebuilds a ration in the order of feeds: each feed's quantity as it was,
// 0 for a feed the ration lacks; entries of feeds that are gone are dropped.
void AlignRation(QuantityCollection& ration, const FeedCollection& feeds);
void AlignRations(Simulation& sim);
// Drops the feed's entry from every group's ration that holds one.
void RemoveFromRations(Simulation& sim, const std::string& feedName);

// The position (from 1) of the last plain feed, 0 when there is none.
int LastPlainFeedPosition(const FeedCollection& feeds);
// Adds a plain feed under its name after the last plain feed (at the end
// when there is none), so that it stands before every mix feed.
void AddAfterPlainFeeds(FeedCollection& feeds, const FeedPtr& feed);
// The position (from 1) of the first mix feed, 0 when there is none.
int FirstMixFeedPosition(const FeedCollection& feeds);

// A feed brought in from a feed library: as a plain feed, just before the
// first mix feed (at the end when there is none); as a feed of a mix, at the
// end of the mix's feeds and, in the collection, right after the mix's last
// feed (at the end when the mix has none yet), one record in both places.
// Either way every ration gets 0 of it. A name the collection (or the mix)
// holds already is a ProgramError and changes nothing.
void AddPlainFeed(Simulation& sim, FeedPtr feed);
void AddMixFeed(Simulation& sim, MixClass& mix, FeedPtr feed);

// The plain feeds named, as from holds them, added to to as AddPlainFeed
// adds them (each a record of its own); a name to holds already, or from
// does not, is passed over.
void CopyPlainFeeds(const Simulation& from, Simulation& to, const std::vector<std::string>& names);

// The Create Feed dialog's feed: the category's built-in composition under
// "Default <category>" made unique, added after the last plain feed (at the
// end when there is none) with 0 in every ration, and made current. Answers
// its name.
std::string AddCreatedFeed(Simulation& sim, const std::string& category);

// Gives a feed a new name everywhere at once: its record, its place in the
// collection (kept), every ration's entry (kept in place), a mix feed's
// entry in its mix (kept in place) and CurrentFeedName when it named the
// feed. The new name may differ from the old in letter case only; a name
// another feed bears is a ProgramError (callers check first).
void RenameFeed(Simulation& sim, const std::string& oldName, const std::string& newName);

// Takes a feed out of the collection and out of every ration; no mix is
// touched. The feed after it becomes current, or the one before it when it
// was the last. Removing the only feed brings the built-in default feed in
// (AddDefaultFeed), current, with 0 in every ration.
void RemoveFeed(Simulation& sim, const std::string& name);

// The position of the feed next above (up) or below the one named, 0 when
// there is none (or no such feed).
int NeighbourPosition(const FeedCollection& feeds, const std::string& name, bool up);
// Swaps the feed named with that neighbour, which exists.
void SwapWithNeighbour(FeedCollection& feeds, const std::string& name, bool up);

// Moves a feed one place up or down in the collection and in every ration.
// False, changing nothing, at either end and for a move that would put a
// mix feed before a plain feed (a mix feed up, or a plain feed down, past
// the other kind).
bool MoveFeed(Simulation& sim, const std::string& name, bool up);

// The seventeen default bioavailabilities of a feed of the category, in the
// order of kBioavailabilityFields (calcium and phosphorus depend on whether
// the category, compared exactly, is a forage or a by-product feed).
std::array<float, 17> DefaultBioavailabilities(const std::string& category);
// Gives every feed of the collection, mix feeds included, its defaults.
void SetDefaultBioavailabilities(Simulation& sim);

} // namespace zorv
