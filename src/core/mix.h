// A feed mix: a named blend of feeds fed as one item of a ration.
#pragma once

#include "core/feed.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zorv {

struct MixClass {
    std::string MixName;
    std::int16_t NumMixFds = 0; // always MixFeeds.size()
    FeedCollection MixFeeds;    // records shared with the feeds collection
    float MixTotal = 0;         // kg DM
};

using MixPtr = std::shared_ptr<MixClass>;
using MixCollection = KeyedCollection<MixPtr>;

// The suffix every mix feed's name ends in.
inline constexpr const char* kMixFeedSuffix = " (M)";

} // namespace zorv
