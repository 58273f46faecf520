// The rows of the diet summary sheets' ration tables: every fed feed that
// belongs to no mix, then every fed mix, with the dry matter fed and its
// as-fed weight. A mix's as-fed weight follows its recipe (each feed's share
// of the mix's dry matter over that feed's own dry matter).
#pragma once

#include "core/animal_group.h"
#include "core/mix.h"
#include "core/simulation.h"

#include <optional>
#include <string>
#include <vector>

namespace zorv::sections::diet_sheets {

struct RationRow {
    std::string name;                // FeedName or MixName
    const FeedClass* feed = nullptr; // the plain feed; nullptr for a mix
    int feedIndex = 0;               // the plain feed's position in FeedsCollection, from 1
    const MixClass* mix = nullptr;   // the mix; nullptr for a plain feed
    float dryMatter = 0;             // kg DM per head per day
};

// A mix's dry matter fed per head per day: its feeds' quantities summed in
// single precision.
float MixDryMatterFed(const AnimalGroupClass& group, const MixClass& mix);

// Fed plain feeds in feeds-collection order, then fed mixes in mixes order.
// Mix feeds never have rows of their own.
std::vector<RationRow> RationRows(const Simulation& sim, const AnimalGroupClass& group);

// The as-fed weight of `dryMatter` kg of the mix made by its recipe: the sum
// over its feeds of MixPercent × dryMatter ÷ (DM ÷ 100). No value when a
// feed with a share has no dry matter.
std::optional<float> MixAsFedByRecipe(const MixClass& mix, float dryMatter);

// The as-fed weight of `dryMatter` kg of the row's feed or mix.
std::optional<float> RowAsFed(const RationRow& row, float dryMatter);

} // namespace zorv::sections::diet_sheets
