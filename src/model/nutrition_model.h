// The model's entry: runs the stages for one group and its ration and
// returns the run's results.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "model/model_procedures.h"
#include "model/model_state.h"
#include "model/results_collection.h"

namespace zorv {

// Runs the eight stages in order: diet and animal, rumen, phosphorus and
// potassium, intestine, energy and maintenance (with the Level 1 loop), then
// growth, balances and summary twice, computing only and then publishing.
// Returns m.ModelResults. May change the group's SBW and milk inputs. Any
// error ends the run at once and propagates; `m` then holds a partial run.
const ResultsCollection& RunNutritionModel(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                                           const ModelEnvironment& environment, const ModelOptions& options,
                                           const ModelSettings& settings,
                                           const ModelProcedures& procedures = ModelProcedures{});

} // namespace zorv
