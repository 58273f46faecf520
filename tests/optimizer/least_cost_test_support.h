// Small inputs for the least-cost tests: a coefficient table of two feeds,
// requirements and a factor list written out by hand.
#pragma once

#include "optimizer/feed_coefficients.h"
#include "optimizer/least_cost_factors.h"
#include "optimizer/least_cost_requirements.h"

namespace zorv::testing {

inline void SetFactor(LeastCostFactors& f, Factor lower, float low, float up)
{
    f[static_cast<std::size_t>(lower)] = low;
    f[static_cast<std::size_t>(lower) + 1] = up;
}

// ME 100-110 %, MP 100-110 %, pef 100-1000 %, NDF off (0 / 99.99), Ca and P
// 100-110 %, RNR 80-110 %, RPR 100-1000 %, DMI 100 %, MET and LYS 100-110 %.
inline LeastCostFactors HandFactors()
{
    LeastCostFactors f{};
    SetFactor(f, Factor::LowME, 1, 1.1f);
    SetFactor(f, Factor::LowMP, 1, 1.1f);
    SetFactor(f, Factor::LowENDF, 1, 10);
    SetFactor(f, Factor::LowNDF, 0, 99.99f);
    SetFactor(f, Factor::LowCa, 1, 1.1f);
    SetFactor(f, Factor::LowP, 1, 1.1f);
    SetFactor(f, Factor::LowRNR, 0.8f, 1.1f);
    SetFactor(f, Factor::LowRPR, 1, 10);
    SetFactor(f, Factor::LowDMI, 1, 1);
    SetFactor(f, Factor::LowMET, 1, 1.1f);
    SetFactor(f, Factor::LowLYS, 1, 1.1f);
    return f;
}

// A forage and a concentrate.
inline FeedCoefficientTable TwoFeeds()
{
    FeedCoefficients hay;
    hay.ME = 2.5f;
    hay.MP = 90;
    hay.eNDF = 0.4f;
    hay.NDF = 0.5f;
    hay.Ca = 3;
    hay.P = 2.5f;
    hay.MET = 2;
    hay.LYS = 6;
    hay.Cost = 40;
    hay.BactCP = 100;
    hay.RDP = 110;
    hay.PepReq = 50;
    hay.PepSupply = 60;
    FeedCoefficients corn;
    corn.ME = 3.2f;
    corn.MP = 120;
    corn.eNDF = 0.05f;
    corn.NDF = 0.1f;
    corn.Ca = 0.5f;
    corn.P = 3.5f;
    corn.MET = 2.5f;
    corn.LYS = 5;
    corn.Cost = 250;
    corn.BactCP = 120;
    corn.RDP = 90;
    corn.PepReq = 70;
    corn.PepSupply = 40;
    return {hay, corn};
}

inline LeastCostRequirements HandRequirements()
{
    LeastCostRequirements q;
    q.DMI = 20;
    q.MEReq = 50;
    q.MPReq = 2000;
    q.pefReq = 4;
    q.NDFReq = 5.6f;
    q.CaReq = 100;
    q.PReq = 60;
    q.METBase = 45;
    q.LYSBase = 130;
    return q;
}

} // namespace zorv::testing
