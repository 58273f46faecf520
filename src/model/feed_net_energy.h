// The net energy of one feed, shared by the two energy stages.
#pragma once

#include "model/energy_equations.h"
#include "model/model_arithmetic.h"
#include "model/model_state.h"

namespace zorv {

// How each energy stage turns ME into NE: Level 1 keeps no concentration
// below 0 and adds its cubics from the cubed term down.
enum class NetEnergyRule { LevelTwo, LevelOne };

// Stores feed i's NEl, NEm and NEg per kg DM from its ME concentration
// (MEng_Conc_x(i)), and per day at `fed` kg DM. A lactating dairy cow's NEm is
// its NEl and it has no NEg; a feed of ME 0 has neither. The arrays are fresh
// (zero) for the run.
inline void StoreFeedNetEnergy(ModelState& m, int i, float fed, bool lactatingDairyCow, NetEnergyRule rule)
{
    const bool levelOne = rule == NetEnergyRule::LevelOne;
    const auto concentration = [levelOne](double value) {
        return levelOne ? NotBelowZero(value) : ToSingle(value);
    };
    const double me = m.MEng_Conc_x(i);
    m.NEl_Conc_x(i) = concentration(NetEnergyForLactation(me));
    if (lactatingDairyCow) {
        m.NEm_Conc_x(i) = m.NEl_Conc_x(i);
    } else if (me != 0) {
        m.NEm_Conc_x(i) =
            concentration(levelOne ? LevelOneNetEnergyForMaintenance(me) : NetEnergyForMaintenance(me));
        m.NEg_Conc_x(i) = concentration(levelOne ? LevelOneNetEnergyForGain(me) : NetEnergyForGain(me));
    }
    m.NEl_x(i) = ToSingle(double(fed) * m.NEl_Conc_x(i));
    m.NEg_x(i) = ToSingle(double(fed) * m.NEg_Conc_x(i));
    m.NEm_x(i) = ToSingle(double(fed) * m.NEm_Conc_x(i));
}

} // namespace zorv
