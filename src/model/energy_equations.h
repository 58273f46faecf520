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

// The Level 1 energy stage adds the same cubics from the cubed term down. The
// order shows only in the last bit of a Single, at a few ME values whose
// result lies halfway between two Singles (NEg at 2.8515625 Mcal/kg).
inline double LevelOneNetEnergyForMaintenance(double me)
{
    return 0.0105 * std::pow(me, 3) + 1.37 * me - 0.138 * std::pow(me, 2) - 1.12;
}

inline double LevelOneNetEnergyForGain(double me)
{
    return 0.0122 * std::pow(me, 3) + 1.42 * me - 0.174 * std::pow(me, 2) - 1.65;
}

} // namespace zorv
