// The as-fed amount of a ration or of part of it, kg as fed per head per day:
// each feed's quantity fed (kg dry matter) divided by its dry-matter share,
// summed feed by feed in single precision.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"

#include <optional>
#include <string_view>

namespace zorv {

// The group's ration entry for the feed named `feedName`, kg DM per head per
// day; 0 when the ration holds none.
float QuantityFed(const AnimalGroupClass& group, std::string_view feedName);

// The sum over `feeds` (in their order) of the group's QtyFed of each feed
// ÷ (DM ÷ 100). A feed the group does not feed adds nothing, whatever its DM;
// no value when a fed feed's DM is not above 0.
std::optional<float> AsFedTotal(const AnimalGroupClass& group, const FeedCollection& feeds);

// One feed's as-fed amount: quantity ÷ (DM ÷ 100); 0 for a quantity of 0,
// no value when the feed is fed and its DM is not above 0.
std::optional<float> AsFedAmount(float qtyFedDM, float dmPercent);

} // namespace zorv
