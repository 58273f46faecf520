// The 22 constraint factors of the least-cost optimizer: where each stands in
// the factor list the engine takes, and the eleven constraint rows of the
// least-cost tab, each bound to one lower and one upper factor of the group.
// Factors are fractions of the requirement (1.0 = 100 %).
#pragma once

#include "core/animal_group.h"

#include <array>
#include <cstddef>

namespace zorv {

// Positions in the engine's factor list.
enum class Factor : std::size_t {
    LowME, UpME, LowMP, UpMP, LowENDF, UpENDF, LowNDF, UpNDF, LowCa, UpCa, LowP, UpP,
    LowRNR, UpRNR, LowRPR, UpRPR, LowDMI, UpDMI, LowMET, UpMET, LowLYS, UpLYS,
};
inline constexpr std::size_t kFactorCount = 22;
using LeastCostFactors = std::array<float, kFactorCount>;

inline float FactorOf(const LeastCostFactors& factors, Factor f)
{
    return factors[static_cast<std::size_t>(f)];
}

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
