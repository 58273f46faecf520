// The one-line summary of a mix's composition that the Mix Feeds screen
// shows under its quantities: eleven feed values, each averaged over the
// mix's feeds with the feeds' as-fed amounts in the batch as weights.
//
// A feed's weight is MixPercent x MixTotal / (DM / 100), its kilograms as
// fed (0 when its DM is not above 0). Every column is weighted so: for DM
// this gives the batch's dry matter as a share of its as-fed weight, while
// the other columns, held as shares of dry matter (SolP as a share of crude
// protein), are averaged with as-fed weights as well, which leans them
// towards the wetter feeds.
#pragma once

#include "core/feed.h"
#include "core/mix.h"

#include <array>
#include <optional>

namespace zorv {

struct MixAverageColumn {
    const char* label;
    float FeedClass::*field;
};
inline constexpr int kMixAverageColumns = 11;
extern const std::array<MixAverageColumn, kMixAverageColumns> kMixAverageColumnList;

// The eleven means in the order of kMixAverageColumnList, computed in single
// precision; no value when the weights sum to 0 (no batch amount, or no feed
// with dry matter).
std::optional<std::array<float, kMixAverageColumns>> MixAverages(const MixClass& mix);

} // namespace zorv
