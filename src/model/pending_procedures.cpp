// Procedures whose stages are still to be built. Each does nothing and
// publishes nothing, and result_sources.h marks it as not built, so the copy
// into the group leaves its fields alone. Building a stage means moving its
// procedure from here to a file of its own and marking it built.
#include "model/model_procedures.h"

namespace zorv {

void ComputeMineralsAndVitamins(ModelState&, AnimalGroupClass&, const FeedCollection&) {}
void ComputeLevelOneEnergy(ModelState&, AnimalGroupClass&, const FeedCollection&, bool) {}
void ComputeAminoAcidSupply(ModelState&, AnimalGroupClass&, const FeedCollection&) {}
void ComputeFecalNitrogen(ModelState&, AnimalGroupClass&, const FeedCollection&) {}
void ComputeProteinBalance(ModelState&, AnimalGroupClass&, const FeedCollection&, const ModelEnvironment&, bool) {}
void PredictDryMatterIntake(ModelState&, AnimalGroupClass&, const ModelEnvironment&, bool) {}
void ComputeNitrogenExcretion(ModelState&, AnimalGroupClass&, const FeedCollection&, bool) {}
void ComputeAminoAcidRequirements(ModelState&, AnimalGroupClass&, bool) {}
void ComputeTotalNitrogenExcretion(ModelState&, bool) {}
void ComputeBalancesAndAllowables(ModelState&, AnimalGroupClass&, const FeedCollection&, bool) {}

} // namespace zorv
