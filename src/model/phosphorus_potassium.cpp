// Phosphorus and potassium fed: kg per day of each feed and in total, and the
// part that comes from purchased (not home-grown) feeds.
#include "model/model_arithmetic.h"
#include "model/model_procedures.h"
#include "model/ration.h"

namespace zorv {

void ComputePhosphorusPotassium(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds)
{
    for (SingleArray* a : {&m.P_Feed_x, &m.K_Feed_x, &m.Purchased_P_Feed_x, &m.Purchased_K_Feed_x})
        m.NewPerFeedArray(*a);
    m.P_Feed_Total = m.K_Feed_Total = m.Purchased_P_Feed_Total = m.Purchased_K_Feed_Total = 0;

    for (int i = 1; i <= m.NumFeeds; ++i) {
        const FeedClass& f = FeedAt(feeds, i);
        const float q = QuantityFedByName(group.QtyFed, i, f.FeedName);
        m.P_Feed_x(i) = ToSingle(f.P / 100.0 * q);
        m.K_Feed_x(i) = ToSingle(f.K / 100.0 * q);
        if (!f.HomeGrown) {
            m.Purchased_P_Feed_x(i) = m.P_Feed_x(i);
            m.Purchased_K_Feed_x(i) = m.K_Feed_x(i);
        }
        AddTo(m.P_Feed_Total, m.P_Feed_x(i));
        AddTo(m.K_Feed_Total, m.K_Feed_x(i));
        AddTo(m.Purchased_P_Feed_Total, m.Purchased_P_Feed_x(i));
        AddTo(m.Purchased_K_Feed_Total, m.Purchased_K_Feed_x(i));
    }

    using R = ResultId;
    m.Publish({R::P_Feed_x, R::K_Feed_x, R::Purchased_P_Feed_x, R::Purchased_K_Feed_x, R::P_Feed_Total,
               R::K_Feed_Total, R::Purchased_P_Feed_Total, R::Purchased_K_Feed_Total});
}

} // namespace zorv
