// What a kilogram of a feed's dry matter costs the optimizers. Amounts are kg
// of dry matter while a feed's Cost is its price per ton as fed, so both
// optimizers price a ton of the feed's dry matter: Cost / (DM / 100). A wet
// feed is thus not made to look cheaper than it is.
#pragma once

#include "core/feed.h"

namespace zorv {

// The price of a ton of the feed's dry matter; the price as it stands for a
// feed without dry matter given.
float DryMatterPrice(const FeedClass& feed);

} // namespace zorv
