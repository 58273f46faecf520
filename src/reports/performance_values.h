// A group's animal performance in the report's units, worked out once for
// the three blocks that print it: the One Page Summary's performance table,
// the Summary Report's performance column and the Diet Evaluation's intake
// and performance predictions. Each block lays the values out its own way.
#pragma once

#include "core/animal_group.h"
#include "core/simulation.h"

namespace zorv {

// Masses per day in kg or lb (as the simulation's units say), the energy
// balance in Mcal or MJ per day, the protein balance in g per day. A value
// read from a result array the group's last run did not fill is 0.
struct PerformanceValues {
    float actualDMI = 0;
    float predictedDMI = 0;
    float predictedMaxForageIntake = 0;
    float actualForageIntake = 0;

    float milkProduction = 0;
    float meAllowableMilk = 0;
    float mpAllowableMilk = 0;
    float metAllowableMilk = 0;
    float lysAllowableMilk = 0;
    // Daily weight change due to reserves.
    float reserves = 0;

    float meBalance = 0;
    float mpBalance = 0;

    float targetADGWithConceptus = 0;
    float targetADGWithoutConceptus = 0;
    float meAllowableGain = 0;
    float meAllowableGainWithoutConceptus = 0;
    float mpAllowableGain = 0;
    float mpAllowableGainWithoutConceptus = 0;
    float metAllowableGain = 0;
    float lysAllowableGain = 0;
};

// The values of the group's stored results. `energyFactor` turns Mcal into
// the energy unit shown (1 with Mcal, 4.1868 with MJ).
PerformanceValues ComputePerformanceValues(const Simulation& sim, const AnimalGroupClass& group,
                                           float energyFactor);

} // namespace zorv
