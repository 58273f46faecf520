// Changes of the simulation's mixes. A mix feed is one record that stands in
// its mix's MixFeeds and, under the same name, in the feeds collection after
// the plain feeds, and every group's ration (QtyFed) holds a quantity for it:
// every change here keeps those places in step. A feeds collection left
// without feeds receives the built-in default feed.
#pragma once

#include "core/mix.h"
#include "core/simulation.h"

#include <string>
#include <vector>

namespace zorv {

// Whether a mix of the simulation holds a feed of that name (letter case
// aside, as the keys compare). A mix feed that none holds, as one read from
// a feeds-collection file saved while its mix still existed, belongs to no
// mix any more.
bool HeldByAMix(const MixCollection& mixes, const std::string& feedName);

// A new mix without feeds, added at the end of the mixes collection under
// name (which no mix bears yet).
MixPtr AddNewMix(Simulation& sim, const std::string& name);

// Gives the mix oldName the name newName: its MixName, the MixName of its
// feeds (also of any feed of the collection that still names oldName
// exactly), CurrentMixName, and its key, under which it moves to the end of
// the mixes collection. The feeds keep their names. newName may differ from
// oldName in letter case only; a name another mix bears is a ProgramError
// (callers check first).
void ChangeMixName(Simulation& sim, const std::string& oldName, const std::string& newName);

// Whether an edit took the last feed out of the feeds collection, so that
// the default feed was brought in (the user is told).
enum class FeedsLeft { Some, DefaultFeedAdded };

// Takes the mix out of the simulation with its feeds: they leave the feeds
// collection and every ration.
FeedsLeft DeleteMix(Simulation& sim, const std::string& mixName);

// Takes one feed out of its mix, the feeds collection and every ration. The
// other feeds keep their shares (the Mix Feeds screen works them out again).
FeedsLeft RemoveMixFeed(Simulation& sim, const std::string& mixName, const std::string& feedName);

// Moves a feed one place up or down within its mix (only the mix's order
// changes). False, changing nothing, at either end.
bool MoveMixFeed(MixClass& mix, const std::string& feedName, bool up);

// A total of shares in percent makes a whole mix when it lies strictly
// between 99.99 and 100.01.
bool ShareTotalMakesWholeMix(float percentTotal);

// The quantities of a mix as the Mix Feeds screen shows them: the batch's
// dry matter in kg and, for each feed, its shares of the batch's dry matter
// and of its as-fed weight in percent.
struct MixFeedShares {
    std::string feedName;
    float dryMatterPercent = 0;
    float asFedPercent = 0;
};
struct MixQuantities {
    float totalKg = 0;
    std::vector<MixFeedShares> feeds;
};

// Gives every group that lacks an entry for a feed of the mix one of 0.
void CompleteMixRations(Simulation& sim, const MixClass& mix);

// Stores the quantities into the mix (MixTotal) and its feeds (MixPercent
// and MixAFPercent as fractions), then splits every group's amount of the
// mix (the sum of its quantities of the mix's feeds) by the new dry-matter
// shares. The split needs shares that make a whole mix: otherwise every
// group keeps its quantities of the mix's feeds, so amounts set to 0 for a
// while lose no ration. A group lacking an entry for a mix feed counts 0 for
// it and receives one.
void StoreMixQuantities(Simulation& sim, MixClass& mix, const MixQuantities& quantities);

} // namespace zorv
