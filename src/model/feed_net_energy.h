// The net energy of one feed, shared by the two energy stages.
#pragma once

#include "model/energy_equations.h"
#include "model/model_arithmetic.h"
#include "model/model_state.h"

namespace zorv {

// Stores feed i's NEl, NEm and NEg per kg DM from its ME concentration
// (MEng_Conc_x(i)), and per day at `fed` kg DM. A lactating dairy cow's NEm is
// its NEl and it has no NEg; a feed of ME 0 has neither. The arrays are fresh
// (zero) for the run. With `notBelowZero` a negative concentration is 0.
inline void StoreFeedNetEnergy(ModelState& m, int i, float fed, bool lactatingDairyCow, bool notBelowZero)
{
    const auto concentration = [notBelowZero](double value) {
        return notBelowZero ? NotBelowZero(value) : ToSingle(value);
    };
    const double me = m.MEng_Conc_x(i);
    m.NEl_Conc_x(i) = concentration(NetEnergyForLactation(me));
    if (lactatingDairyCow) {
        m.NEm_Conc_x(i) = m.NEl_Conc_x(i);
    } else if (me != 0) {
        m.NEm_Conc_x(i) = concentration(NetEnergyForMaintenance(me));
        m.NEg_Conc_x(i) = concentration(NetEnergyForGain(me));
    }
    m.NEl_x(i) = ToSingle(double(fed) * m.NEl_Conc_x(i));
    m.NEg_x(i) = ToSingle(double(fed) * m.NEg_Conc_x(i));
    m.NEm_x(i) = ToSingle(double(fed) * m.NEm_Conc_x(i));
}

} // namespace zorv
