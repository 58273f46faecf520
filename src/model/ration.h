// Reading a group's ration in the model. The ration holds one quantity per
// feed of the feeds collection, in the collection's order, so a quantity is
// found by position; where the model asks for it by the feed's name, the
// item at the feed's own position is tried first.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"

#include <string_view>

namespace zorv {

// The feed at `position` (1 to the number of feeds) of the collection.
inline const FeedClass& FeedAt(const FeedCollection& feeds, int position)
{
    return *feeds.at(position);
}

// The ration's quantity for `feedName` (kg DM per head per day), looked up
// first at `position`. A feed without a quantity is error 5.
float QuantityFedByName(const QuantityCollection& ration, int position, std::string_view feedName);

// The ration's quantity at `position`; a position past its end is error 9.
inline float QuantityFedAt(const QuantityCollection& ration, int position)
{
    return ration.at(position);
}

} // namespace zorv
