// The computing procedures of the model, each in its own file, called by the
// stages of RunNutritionModel in a fixed order. Every procedure reads and
// writes the ModelState `m`, reads the group (and writes the few inputs its
// stage says), and publishes its results into m.ModelResults. A procedure
// that runs more than once per run takes `computeOnly`: true computes without
// publishing, false computes and publishes; nothing else depends on it.
//
// No procedure handles errors: an error ends the run and reaches the model
// call (GroupOutputComputations).
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "model/model_state.h"

namespace zorv {

// Stage 1: diet and animal.
void ComputeDietComposition(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
void ComputePregnancyRequirements(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
void ComputeLactationRequirements(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
void ComputeTargetWeights(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
void ComputeBodyReserves(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
// Stage 2: rumen. Ruminal degradation publishes the rumen nitrogen balance
// (StoreRumenNitrogenResults, once per run, after its first bacteria pass)
// and its own results.
void ComputeRuminalDegradation(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                               bool includeB3CB2);
// Runs with the rumen stage (compute only: the intakes and fecal losses the
// first summary pass reads) and again after the last growth stage, whose gain
// its growth parts take.
void ComputeMineralsAndVitamins(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                                bool computeOnly);
// Stage 3.
void ComputePhosphorusPotassium(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
// Stage 4.
void ComputeIntestinalDigestion(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
// Stage 5: energy and maintenance.
void ComputeEnergyValues(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
void ComputeLevelOneEnergy(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds, bool computeOnly);
void ComputeMaintenanceRequirements(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                                    const ModelEnvironment& environment, bool computeOnly);
void ComputeAminoAcidSupply(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
void ComputeFecalNitrogen(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);
// Stage 6: growth.
void ComputeGrowthRequirements(ModelState& m, AnimalGroupClass& group, bool computeOnly);
// Stage 7: balances.
void ComputeProteinBalance(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                           const ModelEnvironment& environment, bool computeOnly);
void PredictDryMatterIntake(ModelState& m, AnimalGroupClass& group, const ModelEnvironment& environment,
                            bool computeOnly);
void ComputeNitrogenExcretion(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                              bool computeOnly);
void ComputeAminoAcidRequirements(ModelState& m, AnimalGroupClass& group, bool computeOnly);
// Stage 8: summary.
void ComputeTotalNitrogenExcretion(ModelState& m, bool computeOnly);
void ComputeBalancesAndAllowables(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                                  bool computeOnly);

// The procedures the stages call. RunNutritionModel uses the standard set;
// tests may pass another to watch the order of the calls.
struct ModelProcedures {
    using Plain = void (*)(ModelState&, AnimalGroupClass&, const FeedCollection&);
    using Repeated = void (*)(ModelState&, AnimalGroupClass&, const FeedCollection&, bool);

    Plain DietComposition = ComputeDietComposition;
    Plain PregnancyRequirements = ComputePregnancyRequirements;
    Plain LactationRequirements = ComputeLactationRequirements;
    Plain TargetWeights = ComputeTargetWeights;
    Plain BodyReserves = ComputeBodyReserves;
    Repeated RuminalDegradation = ComputeRuminalDegradation;
    Repeated MineralsAndVitamins = ComputeMineralsAndVitamins;
    Plain PhosphorusPotassium = ComputePhosphorusPotassium;
    Plain IntestinalDigestion = ComputeIntestinalDigestion;
    Plain EnergyValues = ComputeEnergyValues;
    Repeated LevelOneEnergy = ComputeLevelOneEnergy;
    void (*MaintenanceRequirements)(ModelState&, AnimalGroupClass&, const FeedCollection&, const ModelEnvironment&,
                                    bool) = ComputeMaintenanceRequirements;
    Plain AminoAcidSupply = ComputeAminoAcidSupply;
    Plain FecalNitrogen = ComputeFecalNitrogen;
    void (*GrowthRequirements)(ModelState&, AnimalGroupClass&, bool) = ComputeGrowthRequirements;
    void (*ProteinBalance)(ModelState&, AnimalGroupClass&, const FeedCollection&, const ModelEnvironment&,
                           bool) = ComputeProteinBalance;
    void (*DryMatterIntake)(ModelState&, AnimalGroupClass&, const ModelEnvironment&,
                            bool) = PredictDryMatterIntake;
    Repeated NitrogenExcretion = ComputeNitrogenExcretion;
    void (*AminoAcidRequirements)(ModelState&, AnimalGroupClass&, bool) = ComputeAminoAcidRequirements;
    void (*TotalNitrogenExcretion)(ModelState&, bool) = ComputeTotalNitrogenExcretion;
    Repeated BalancesAndAllowables = ComputeBalancesAndAllowables;
};

} // namespace zorv
