// The maintenance requirement of a mineral as the group's last model run
// stored it. The beef scheme stores it as its own part (MinMaint_x, Ca and P
// only); the dairy scheme stores the fecal and urinary losses instead
// (MinFecal_x, MinUrinary_x). Each scheme leaves the other parts at 0, so
// their sum is the maintenance of either scheme, and with pregnancy,
// lactation and growth it makes up the net requirement (MinNetReq_x).
#pragma once

#include "core/animal_group.h"
#include "reports/stored_results.h"

namespace zorv {

inline float MineralMaintenance(const AnimalGroupClass& g, int nutrient)
{
    return static_cast<float>(static_cast<double>(StoredResultOrZero(g.MinMaint_x, nutrient)) +
                              StoredResultOrZero(g.MinFecal_x, nutrient) + StoredResultOrZero(g.MinUrinary_x, nutrient));
}

} // namespace zorv
