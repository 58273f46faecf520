// The eleven constraint rows of the least-cost tab, each bound to one lower
// and one upper factor of the group and to their places in the engine's
// factor list.
#pragma once

#include "core/animal_group.h"
#include "optimizer/least_cost_factors.h"

#include <array>
#include <cstddef>

namespace zorv {

// One row of the constraints grid (rows 1 to 11, in this order).
struct ConstraintRow {
    const char* variable;           // the "Variable" text
    float AnimalGroupClass::*lower; // the group's lower factor field
    float AnimalGroupClass::*upper; // the group's upper factor field
    Factor lowerFactor;             // positions of the pair in the factor list
    Factor upperFactor;
    const char* unsetUpperText;     // the upper factor shown when the group's is not above 0
};
inline constexpr std::size_t kConstraintRowCount = 11;

// Grid row numbers of the two rows that exclude each other.
inline constexpr int kPefRow = 4;
inline constexpr int kNDFRow = 5;

// Row r of the grid is ConstraintRows()[r - 1].
const std::array<ConstraintRow, kConstraintRowCount>& ConstraintRows();
const ConstraintRow& ConstraintRowAt(int gridRow);

// The factor list from the group's 22 fields.
LeastCostFactors FactorList(const AnimalGroupClass& group);

} // namespace zorv
