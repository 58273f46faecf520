// Mixes made from a group's ration and dissolved again, as simulation edits.
//
// Defining a mix copies some single feeds of the ration into new mix feeds
// ("<mix> - <feed> (M)"), each record shared by the feeds collection and the
// mix, and moves the group's quantities of those feeds onto the copies: the
// group is then fed them through one mix. Decomposing a mix gives the
// quantities of its feeds back to the single feeds in every group (or, where
// a single feed has left the collection, turns the mix feed back into it)
// and removes the mix and its feeds.
#pragma once

#include "core/simulation.h"

#include <optional>
#include <string>
#include <vector>

namespace zorv {

// Refusals of a definition: the message and its title. None changes the
// simulation.
struct MixRefusal {
    std::string text;
    std::string title;
};

inline constexpr const char* kCreateMixCanceledTitle = "Create Mix Canceled";
inline constexpr const char* kMixTotalZeroText = "The sum of the quantities fed of the mix feeds must be positive.";
inline constexpr const char* kMixTotalZeroTitle = "Mix Feeds Total Zero";

// One marked row of the ration: the single feed's name and its quantity as
// shown, in kg per head per day on the basis shown (no value when the row
// shows no number: a feed without dry matter on the as-fed basis).
struct MixSourceRow {
    std::string feedName;
    std::optional<float> quantity;
};

// The dry-matter and as-fed quantities of one source row (kg per head per
// day, single precision) and their totals over the rows.
struct MixSourceAmounts {
    std::vector<float> dryMatter;
    std::vector<float> asFed;
    float dryMatterTotal = 0;
    float asFedTotal = 0;
};
MixSourceAmounts MixAmounts(const Simulation& sim, const std::vector<MixSourceRow>& rows, bool dryMatterBasis);

// "<mix> - <feed> (M)".
std::string MixFeedNameFor(const std::string& mixName, const std::string& feedName);

// Defines the mix `mixName` (already made unique) from the rows, in row order,
// for `group`, unless it is refused; answers the refusal. Refused, in this
// order: a row whose feed already lies in a mix (a mix feed named after it
// with " (M)"; the message names the last such pair), a row whose feed has
// no dry matter on the dry-matter basis or shows no quantity, a new mix
// feed's name that a feed already bears, and rows whose dry matter sums to 0.
// Otherwise: the group feeds 0 of the source feeds and each mix feed's dry
// matter; every other group gets 0 of each mix feed; the mix feeds stand at
// the end of the feeds collection and the mix at the end of the mixes.
std::optional<MixRefusal> DefineMixFromRation(Simulation& sim, AnimalGroupClass& group, const std::string& mixName,
                                              const std::vector<MixSourceRow>& rows, bool dryMatterBasis);

// The single feed a mix feed was copied from: its name without " (M)" and
// without the mix's name and " - " in front.
std::string MixFeedSourceName(const std::string& mixFeedName, const std::string& mixName);

// Decomposes the mix named (it must exist). For each of its feeds in order:
// when a single feed bears the source name (compared as the collection
// compares), every group's quantity of the mix feed is added to that feed's
// and the mix feed leaves the collection; otherwise the mix feed becomes that
// single feed again under the source name, placed after the last single feed
// (at the head of the collection when there is none), several in the mix's
// order. The mix is removed; CurrentFeedName names the last feed touched
// (the collection's first feed after a merge).
void DecomposeMix(Simulation& sim, const std::string& mixName);

} // namespace zorv
