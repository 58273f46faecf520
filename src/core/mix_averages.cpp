/*
 * Averages the eleven listed feed fields over a mix's feeds, weighting each feed by its as-fed
 * kilograms in the batch.
 */
#include "core/mix_averages.h"

namespace zorv {

const std::array<MixAverageColumn, kMixAverageColumns> kMixAverageColumnList = {{
    {"DM", &FeedClass::DM},
    {"Fat", &FeedClass::Fat},
    {"CP", &FeedClass::CP},
    {"Sol-P", &FeedClass::SolP},
    {"NDF", &FeedClass::NDF},
    {"Ca", &FeedClass::Ca},
    {"P", &FeedClass::P},
    {"K", &FeedClass::K},
    {"Mg", &FeedClass::Mg},
    {"Na", &FeedClass::Na},
    {"Cl", &FeedClass::Cl},
}};

std::optional<std::array<float, kMixAverageColumns>> MixAverages(const MixClass& mix)
{
    std::array<float, kMixAverageColumns> sums{};
    float weights = 0;
    for (const FeedPtr& feed : mix.MixFeeds) {
        // MixPercent is a fraction, so a feed holding 0.4 of a 10 kg DM batch at DM 80 weighs 0.4
        // x 10 / 0.8 = 5 kg as fed.
        const float weight = feed->DM > 0 ? feed->MixPercent * mix.MixTotal / (feed->DM / 100.0f) : 0.0f;
        for (int k = 0; k < kMixAverageColumns; ++k)
            sums[k] += (*feed).*kMixAverageColumnList[k].field * weight;
        weights += weight;
    }
    // Written as a negation so that a NaN sum of weights also gives no value.
    if (!(weights > 0))
        return std::nullopt;
    for (float& sum : sums)
        sum /= weights;
    return sums;
}

} // namespace zorv
