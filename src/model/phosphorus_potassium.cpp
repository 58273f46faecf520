// Phosphorus and potassium fed: kg per day of each feed and in total, and the
// part that comes from purchased (not home-grown) feeds.
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"

namespace zorv {

// Each feed's P and K fed is its macro-mineral constant times its kg fed. The four totals are
// summed in feed order.
void ComputePhosphorusPotassium(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    const auto P_Feed_x = m.NewPerFeedArray(m.P_Feed_x);
    const auto K_Feed_x = m.NewPerFeedArray(m.K_Feed_x);
    // Purchased elements are written only for feeds that are not home-grown. For home-grown feeds
    // they keep whatever the new array starts with, and that value still goes into the purchased
    // totals.
    const auto Purchased_P_Feed_x = m.NewPerFeedArray(m.Purchased_P_Feed_x);
    const auto Purchased_K_Feed_x = m.NewPerFeedArray(m.Purchased_K_Feed_x);
    // The totals are reset before summing, so running this stage again does not add onto the
    // earlier sums.
    m.P_Feed_Total = m.K_Feed_Total = m.Purchased_P_Feed_Total = m.Purchased_K_Feed_Total = 0;

    // Quantities and constants come from the run's ration index when there is one; otherwise they
    // are looked up now.
    const auto fed = QuantitiesFedByName(m, group, feeds);
    const FeedConstantsTable& constants = ConstantsOfFeeds(m, feeds);
    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const FeedConstants& c = constants.at(i);
        const float q = fed(i);
        P_Feed_x(i) = ToSingle(c.MacroMinerals[kPhosphorus] * q);
        K_Feed_x(i) = ToSingle(c.MacroMinerals[kPotassium] * q);
        if (!f.HomeGrown) {
            Purchased_P_Feed_x(i) = P_Feed_x(i);
            Purchased_K_Feed_x(i) = K_Feed_x(i);
        }
        AddTo(m.P_Feed_Total, P_Feed_x(i));
        AddTo(m.K_Feed_Total, K_Feed_x(i));
        AddTo(m.Purchased_P_Feed_Total, Purchased_P_Feed_x(i));
        AddTo(m.Purchased_K_Feed_Total, Purchased_K_Feed_x(i));
    }

    using R = ResultId;
    // All eight fields are published as one list.
    m.Publish<R::P_Feed_x, R::K_Feed_x, R::Purchased_P_Feed_x, R::Purchased_K_Feed_x, R::P_Feed_Total,
              R::K_Feed_Total, R::Purchased_P_Feed_Total, R::Purchased_K_Feed_Total>();
}

} // namespace zorv
