#include "reports/as_fed_total.h"

namespace zorv {

std::optional<float> AsFedAmount(float qtyFedDM, float dmPercent)
{
    if (qtyFedDM == 0)
        return 0.0f;
    if (!(dmPercent > 0))
        return std::nullopt;
    return static_cast<float>(static_cast<double>(qtyFedDM) / (static_cast<double>(dmPercent) / 100.0));
}

std::optional<float> AsFedTotal(const AnimalGroupClass& group, const FeedCollection& feeds)
{
    float total = 0;
    for (const FeedPtr& feed : feeds) {
        const float* qty = group.QtyFed.find(feed->FeedName);
        const auto amount = AsFedAmount(qty ? *qty : 0.0f, feed->DM);
        if (!amount)
            return std::nullopt;
        total = static_cast<float>(static_cast<double>(total) + *amount);
    }
    return total;
}

} // namespace zorv
