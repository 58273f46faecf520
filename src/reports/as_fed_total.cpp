/*
 * Converts each feed's dry-matter quantity in a group's ration to kg as fed and sums the results,
 * with QuantityFed looking up each entry and AsFedAmount dividing it by the feed's dry-matter
 * share.
 */
#include "reports/as_fed_total.h"

namespace zorv {

float QuantityFed(const AnimalGroupClass& group, std::string_view feedName)
{
    const float* qty = group.QtyFed.find(feedName);
    return qty ? *qty : 0.0f;
}

std::optional<float> AsFedAmount(float qtyFedDM, float dmPercent)
{
    // This returns before the DM test, so an unfed feed with DM 0 still counts as 0.
    if (qtyFedDM == 0)
        return 0.0f;
    if (!(dmPercent > 0))
        return std::nullopt;
    // Example: 10 kg DM at 40 % DM gives 10 ÷ 0.4 = 25 kg as fed.
    return static_cast<float>(static_cast<double>(qtyFedDM) / (static_cast<double>(dmPercent) / 100.0));
}

std::optional<float> AsFedTotal(const AnimalGroupClass& group, const FeedCollection& feeds)
{
    float total = 0;
    for (const FeedPtr& feed : feeds) {
        const auto amount = AsFedAmount(QuantityFed(group, feed->FeedName), feed->DM);
        // One unusable feed leaves the whole total without a value.
        if (!amount)
            return std::nullopt;
        total = static_cast<float>(static_cast<double>(total) + *amount);
    }
    return total;
}

} // namespace zorv
