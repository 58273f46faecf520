// The Feedlot sample with soybean meal's NDF at 1000 % and its Lys at 1E+30:
// values the program takes, and on which the LP solver cannot finish the
// steers' first least-cost program. It is made from the sample where a test
// needs it, not kept in tests/data: every herd there goes through the
// report page check, and this one is about the solver alone.
#pragma once

#include "core/simulation.h"

#include <string>

namespace zorv::testing {

inline const std::string kFeedlotSample = std::string(ZORV_SOURCE_DIR) + "/docs/samples/Feedlot.zsim";

inline void MakeSoybeanMealExtreme(Simulation& sim)
{
    FeedClass& soybeanMeal = *sim.FeedsCollection.at("Soybean meal, solvent 48CP");
    soybeanMeal.NDF = 1000;
    soybeanMeal.Lys = 1e30f;
}

} // namespace zorv::testing
