/*
 * Builds the rows of the diet sheets' ration tables and turns a row's dry matter into an as-fed
 * weight. RationRows takes the fed plain feeds from FedFeeds, then adds each mix whose feeds'
 * summed quantities are above 0. RowAsFed sends mix rows through their recipe, and plain rows
 * straight through AsFedAmount with the feed's DM.
 */
#include "reports/sections/diet_sheet_rations.h"

#include "reports/as_fed_total.h"
#include "reports/section_frame.h"

namespace zorv::sections::diet_sheets {

float MixDryMatterFed(const AnimalGroupClass& group, const MixClass& mix)
{
    float total = 0;
    for (const FeedPtr& feed : mix.MixFeeds)
        total += QuantityFed(group, feed->FeedName);
    return total;
}

std::vector<RationRow> RationRows(const Simulation& sim, const AnimalGroupClass& group)
{
    std::vector<RationRow> rows;
    for (const FedFeed& fed : FedFeeds(sim, group)) {
        // Mix feeds are skipped here because their quantities reach the table through their mix's
        // row instead.
        if (fed.feed->MixFeed)
            continue;
        rows.push_back(RationRow{fed.feed->FeedName, fed.feed, fed.index, nullptr, fed.qtyFed});
    }
    for (const MixPtr& mix : sim.MixesCollection) {
        const float dryMatter = MixDryMatterFed(group, *mix);
        // A mix with none of its feeds fed sums to 0 and gets no row; a mix row carries a null
        // feed pointer and feed index 0.
        if (dryMatter > 0)
            rows.push_back(RationRow{mix->MixName, nullptr, 0, mix.get(), dryMatter});
    }
    return rows;
}

std::optional<float> MixAsFedByRecipe(const MixClass& mix, float dryMatter)
{
    float total = 0;
    for (const FeedPtr& feed : mix.MixFeeds) {
        const float share = static_cast<float>(static_cast<double>(feed->MixPercent) * dryMatter);
        const auto asFed = AsFedAmount(share, feed->DM);
        // One feed with no as-fed value makes the whole mix's weight no value, rather than that
        // feed being dropped from the sum.
        if (!asFed)
            return std::nullopt;
        total = static_cast<float>(static_cast<double>(total) + *asFed);
    }
    return total;
}

std::optional<float> RowAsFed(const RationRow& row, float dryMatter)
{
    if (row.mix)
        return MixAsFedByRecipe(*row.mix, dryMatter);
    return AsFedAmount(dryMatter, row.feed->DM);
}

} // namespace zorv::sections::diet_sheets
