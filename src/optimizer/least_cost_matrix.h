// The linear program of a least-cost call: one column per feed, the cost as
// objective, and its rows in the solver's order: the nine nutrient maxima and
// one maximum per feed ("<="), then the nine nutrient minima, the four
// ruminal balance rows and one minimum per feed with a minimum above 0 (">=").
#pragma once

#include "optimizer/feed_coefficients.h"
#include "optimizer/least_cost_factors.h"
#include "optimizer/least_cost_requirements.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zorv {

// One nutrient bound twice, above and below: its coefficient per feed (none
// for the intake row, whose coefficient is 1), its requirement and factors.
struct NutrientRow {
    const char* label; // in the matrix record
    float FeedCoefficients::*coefficient;
    float LeastCostRequirements::*requirement;
    Factor lowerFactor;
    Factor upperFactor;
};
inline constexpr int kNutrientRowCount = 9;
const std::array<NutrientRow, kNutrientRowCount>& NutrientRows();

inline constexpr int kRuminalRowCount = 4;
inline constexpr const char* kRuminalNitrogenLabel = "[RNR]   ";
inline constexpr const char* kRuminalPeptideLabel = "[RPR]   ";

struct LeastCostProblem {
    std::vector<std::vector<double>> matrix; // row r (from 0), feed j (from 0)
    std::vector<double> rightSides;
    std::vector<double> costs;
    std::array<std::int16_t, 3> rowCounts{}; // "<=", "=", ">=" rows
    int feeds() const { return static_cast<int>(costs.size()); }
    int rows() const { return static_cast<int>(matrix.size()); }
};

// The feeds (positions from 1, in feed order) whose minimum is above 0.
std::vector<int> MinimumFeedList(const std::vector<float>& minLimits);

// minLimits and maxLimits hold feed i at index i - 1, kg DM/d, as the
// coefficient table does. The requirements and the minimum list stay those
// of the call's first matrix.
LeastCostProblem BuildLeastCostProblem(const FeedCoefficientTable& feeds, const LeastCostRequirements& required,
                                       const LeastCostFactors& factors, const std::vector<float>& minLimits,
                                       const std::vector<float>& maxLimits, const std::vector<int>& minFeedList);

} // namespace zorv
