// The 22 constraint factors of the least-cost optimizer and where each stands
// in the factor list the engine takes. Factors are fractions of the
// requirement (1.0 = 100 %).
#pragma once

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

} // namespace zorv
