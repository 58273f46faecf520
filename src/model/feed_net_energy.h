// The net energy of one feed, shared by the two energy stages.
#pragma once

#include "model/energy_equations.h"
#include "model/model_arithmetic.h"
#include "model/model_state.h"

#include <utility>

namespace zorv {

// How each energy stage turns ME into NE: Level 1 keeps no concentration
// below 0 and adds its cubics from the cubed term down.
enum class NetEnergyRule { LevelTwo, LevelOne };

// The per-feed net energy arrays of a run and the ME concentrations they
// follow, elements `first` to `last`.
struct FeedNetEnergyArrays {
    ResultArrayRange<const float> MEng_Conc_x;
    ResultArrayRange<float> NEl_Conc_x, NEm_Conc_x, NEg_Conc_x, NEl_x, NEg_x, NEm_x;

    static FeedNetEnergyArrays Of(ModelState& m, int first, int last)
    {
        return {std::as_const(m.MEng_Conc_x).range(first, last),
                m.NEl_Conc_x.range(first, last),
                m.NEm_Conc_x.range(first, last),
                m.NEg_Conc_x.range(first, last),
                m.NEl_x.range(first, last),
                m.NEg_x.range(first, last),
                m.NEm_x.range(first, last)};
    }
};

// Re-creates the net energy arrays zero-filled, for a loop over the feeds;
// the ME concentrations are the run's.
inline FeedNetEnergyArrays NewFeedNetEnergyArrays(ModelState& m)
{
    for (SingleArray* a : {&m.NEl_Conc_x, &m.NEm_Conc_x, &m.NEg_Conc_x, &m.NEl_x, &m.NEg_x, &m.NEm_x})
        m.NewPerFeedArray(*a);
    return FeedNetEnergyArrays::Of(m, 1, m.NumFeeds);
}

// Stores feed i's NEl, NEm and NEg per kg DM from its ME concentration
// (MEng_Conc_x(i)), and per day at `fed` kg DM. A lactating dairy cow's NEm is
// its NEl and it has no NEg; a feed of ME 0 has neither. The arrays are fresh
// (zero) for the run.
inline void StoreFeedNetEnergy(const FeedNetEnergyArrays& a, int i, float fed, bool lactatingDairyCow,
                               NetEnergyRule rule)
{
    const bool levelOne = rule == NetEnergyRule::LevelOne;
    const auto concentration = [levelOne](double value) {
        return levelOne ? NotBelowZero(value) : ToSingle(value);
    };
    const double me = a.MEng_Conc_x(i);
    a.NEl_Conc_x(i) = concentration(NetEnergyForLactation(me));
    if (lactatingDairyCow) {
        a.NEm_Conc_x(i) = a.NEl_Conc_x(i);
    } else if (me != 0) {
        a.NEm_Conc_x(i) =
            concentration(levelOne ? LevelOneNetEnergyForMaintenance(me) : NetEnergyForMaintenance(me));
        a.NEg_Conc_x(i) = concentration(levelOne ? LevelOneNetEnergyForGain(me) : NetEnergyForGain(me));
    }
    a.NEl_x(i) = ToSingle(double(fed) * a.NEl_Conc_x(i));
    a.NEg_x(i) = ToSingle(double(fed) * a.NEg_Conc_x(i));
    a.NEm_x(i) = ToSingle(double(fed) * a.NEm_Conc_x(i));
}

// The same for feed i of the model state's arrays.
inline void StoreFeedNetEnergy(ModelState& m, int i, float fed, bool lactatingDairyCow, NetEnergyRule rule)
{
    StoreFeedNetEnergy(FeedNetEnergyArrays::Of(m, i, i), i, fed, lactatingDairyCow, rule);
}

} // namespace zorv
