// What one kilogram of dry matter of a feed supplies, read from a model run
// at the ration's amount of that feed: the rows of the least-cost matrix are
// built from these coefficients.
#pragma once

#include "core/animal_group_results.h"
#include "core/feed.h"

#include <vector>

namespace zorv {

struct FeedCoefficients {
    float ME = 0;   // Mcal/kg DM
    float MP = 0;   // g/kg DM
    float eNDF = 0; // kg/kg DM
    float NDF = 0;  // kg/kg DM
    float Ca = 0;   // g/kg DM
    float P = 0;    // g/kg DM
    float MET = 0;  // g absorbed methionine/kg DM
    float LYS = 0;  // g absorbed lysine/kg DM
    float Cost = 0; // price per ton of the feed's dry matter
    float YieldCA = 0, YieldCB1 = 0, YieldCB2 = 0; // microbial yields
    float RumCA = 0, RumCB1 = 0, RumCB2 = 0;       // carbohydrate degraded in the rumen, per kg DM
    float RumPA = 0, RumPB1 = 0, RumPB2 = 0, RumPB3 = 0; // protein degraded in the rumen, per kg DM
    float BactCP = 0;     // bacterial crude protein, per kg DM
    float RDP = 0;        // ruminally degraded protein, per kg DM
    float PepReq = 0;     // bacterial peptide need, per kg DM
    float PepSupply = 0;  // ruminal peptide supply, per kg DM
};

// Feed i (1-based position) of the run whose results are `run`, fed `fed` kg
// DM. A feed counts as fed when fed > 0; the coefficients taken "when fed"
// are 0 otherwise. The methionine and lysine coefficients divide by `fed`
// whether or not the feed is fed.
FeedCoefficients FeedCoefficientsAt(const AnimalGroupResults& run, const FeedClass& feed, int i, float fed);

// The share of a pool degraded in the rumen, kd / (kd + kp), per kg DM.
double RuminallyDegraded(float pool, float fed, float ratePercent, float passage);

using FeedCoefficientTable = std::vector<FeedCoefficients>; // feed i at index i - 1

} // namespace zorv
