/*
 * Snapshots the group's weather fields and the simulation's options and settings into plain value
 * structs, taken at the moment of each call.
 */
#include "model/model_state.h"

#include "core/animal_group.h"
#include "core/simulation.h"

namespace zorv {

ModelEnvironment EnvironmentOf(const AnimalGroupClass& group)
{
    return ModelEnvironment{group.WindSpeed, group.PrevTemp, group.Temp, group.PrevRH, group.RH};
}

ModelOptions ModelOptionsOf(const Simulation& sim)
{
    return ModelOptions{sim.NegRumBalAdj, sim.PrtB3Adjust, sim.AdjustPeptideDeg, sim.LevelOne, sim.Metric};
}

ModelSettings ModelSettingsOf(const Simulation& sim)
{
    // Every field is assigned, so no struct default, such as MPUtilMilkFactor's 0.65, carries into
    // a run.
    ModelSettings s;
    s.pHYldAdjFC = sim.pHYldAdjFC;
    s.YG_FC = sim.YG_FC;
    s.YG_NFC = sim.YG_NFC;
    s.UseCB2ForPB3 = sim.UseCB2ForPB3;
    s.MicrobialAsh = sim.MicrobialAsh;
    s.MPUtilMilkFactor = sim.MPUtilMilkFactor;
    s.UseBeefNRC = sim.UseBeefNRC;
    s.UseTraxler = sim.UseTraxler;
    s.AdvancedUrinaryN = sim.AdvancedUrinaryN;
    s.UseDetmann = sim.UseDetmann;
    return s;
}

} // namespace zorv
