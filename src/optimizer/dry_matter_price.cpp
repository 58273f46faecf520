/*
 * Prices a ton of dry matter: Cost 50 at DM 25 gives 200.
 */
#include "optimizer/dry_matter_price.h"

#include "model/model_arithmetic.h"

namespace zorv {

float DryMatterPrice(const FeedClass& feed)
{
    return feed.DM > 0 ? ToSingle(feed.Cost / (feed.DM / 100.0)) : feed.Cost;
}

} // namespace zorv
