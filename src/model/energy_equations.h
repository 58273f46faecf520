// The energy equations the model shares between the stages that work out the
// diet's energy: ME from an apparent TDN fraction, and net energy from ME.
#pragma once

#include <cmath>

namespace zorv {

// Mcal of digestible energy per kg of TDN.
inline constexpr double kMcalPerKgTDN = 4.409;

// ME (Mcal per kg DM) from an apparent TDN fraction of the dry matter: the
// dairy equation for a lactating dairy cow, the beef equation for every
// other animal.
inline double MetabolizableEnergyConcentration(bool lactatingDairyCow, double tdnFraction)
{
    if (lactatingDairyCow)
        return tdnFraction * kMcalPerKgTDN * 1.01 - 0.45;
    return tdnFraction * kMcalPerKgTDN * 0.82;
}

// NEl, NEm and NEg (Mcal per kg DM) from ME (Mcal per kg DM); the NEm and NEg
// equations serve every animal but the lactating dairy cow.
inline double NetEnergyForLactation(double me)
{
    return me * 0.644;
}

inline double NetEnergyForMaintenance(double me)
{
    return 1.37 * me - 0.138 * std::pow(me, 2) + 0.0105 * std::pow(me, 3) - 1.12;
}

inline double NetEnergyForGain(double me)
{
    return 1.42 * me - 0.174 * std::pow(me, 2) + 0.0122 * std::pow(me, 3) - 1.65;
}

} // namespace zorv
