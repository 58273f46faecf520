/*
 * Fills a PerformanceValues from a group's stored results. Each mass per day is scaled by the
 * simulation's mass factor and the energy balance by the given energy factor, while values read
 * from result arrays fall back to 0 when unfilled.
 */
#include "reports/performance_values.h"

#include "reports/section_frame.h"
#include "reports/stored_results.h"

namespace zorv {

namespace {

// The MP allowable gain less the conceptus gain (g/d → kg/d), kept as a
// Single in kg/d before any unit conversion.
float MPGainWithoutConceptus(const AnimalGroupClass& g)
{
    // The gain is in kg/d and ADGPreg in g/d, hence the ÷ 1000: 1.2 kg/d less 150 g/d gives 1.05
    // kg/d. The sum is done in double and rounded once to float.
    return static_cast<float>(static_cast<double>(g.MPAllowableGain) - static_cast<double>(g.ADGPreg) / 1000);
}

} // namespace

PerformanceValues ComputePerformanceValues(const Simulation& sim, const AnimalGroupClass& g, float energyFactor)
{
    const float mass = MassFactor(sim);
    const auto perDay = [mass](float kg) { return Times(kg, mass); };
    // Reads amino-acid allowances, where index 0 fills the methionine field and index 1 the lysine
    // field.
    const auto acid = [&](const SingleArray& allowed, int index) {
        return perDay(StoredResultOrZero(allowed, index));
    };

    PerformanceValues v;
    v.actualDMI = perDay(g.ActualDMI);
    v.predictedDMI = perDay(g.PredictedDMI);
    v.predictedMaxForageIntake = perDay(g.PredMaxForageIntake);
    v.actualForageIntake = perDay(g.ActualForageIntake);

    v.milkProduction = perDay(g.MilkProduction);
    v.meAllowableMilk = perDay(g.MEAllowableMilk);
    v.mpAllowableMilk = perDay(g.MPAllowableMilk);
    v.metAllowableMilk = acid(g.AALactAllowed_x, 0);
    v.lysAllowableMilk = acid(g.AALactAllowed_x, 1);
    v.reserves = perDay(g.Reserves_WG);

    v.meBalance = Times(StoredResultOrZero(g.MEDiff_x, 0), energyFactor);
    // The MP balance stays in g/d and gets no mass factor.
    v.mpBalance = StoredResultOrZero(g.MPDiff_x, 0);

    v.targetADGWithConceptus = perDay(g.TargetADGwConceptus);
    v.targetADGWithoutConceptus = perDay(g.TargetADGwoConceptus);
    v.meAllowableGain = perDay(g.MEAllowableGain);
    v.meAllowableGainWithoutConceptus = perDay(g.SWG);
    v.mpAllowableGain = perDay(g.MPAllowableGain);
    v.mpAllowableGainWithoutConceptus = perDay(MPGainWithoutConceptus(g));
    v.metAllowableGain = acid(g.AAGainAllowed_x, 0);
    v.lysAllowableGain = acid(g.AAGainAllowed_x, 1);
    return v;
}

} // namespace zorv
