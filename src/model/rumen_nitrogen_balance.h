// The rumen nitrogen balance: whether the nitrogen available in the rumen
// covers what the bacteria grown on the ration need, and, when it falls short
// and the run asks for it, the cut-back of the bacteria to the yield that the
// nitrogen allows. Ruminal degradation calls StoreRumenNitrogenResults once
// per run, after its first bacteria pass; the balance may lower the bacteria,
// the degraded carbohydrate B2 and the degraded protein B1 to B3 that the
// ruminal stage and intestinal digestion then use.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "model/model_state.h"

namespace zorv {

// Computes the balance into the model state; writes the group's SBW (1 when
// it is not above 0).
void ComputeRumenNitrogenBalance(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);

// Computes the balance and publishes its 35 results.
void StoreRumenNitrogenResults(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds);

} // namespace zorv
