// The run the least-cost tab makes when nothing on it was edited: the
// group's factors as its set-up shows them, the feed limits it sets up, the
// current intake and diet, iterative, at the standard sensitivity.
#pragma once

#include "core/simulation.h"
#include "optimizer/linear_optimizer.h"

namespace zorv {

LeastCostRequest UneditedLeastCostRequest(const Simulation& sim, const AnimalGroupClass& group);

} // namespace zorv
