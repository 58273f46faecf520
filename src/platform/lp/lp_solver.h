// The LP solver the least-cost optimizer calls: it minimises the cost of a
// ration, sum of costs[j] x amount[j], under linear rows, every amount >= 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zorv::lp {

// The two failure texts the optimizer knows.
inline constexpr const char* kNoFeasibleSolution = "No feasible solution";
inline constexpr const char* kUnlimitedSolution = "Unlimited solution";

// What one solve may take. A program the solver cannot finish within it
// (extreme coefficients can keep it turning for ever) has no solution, with
// the text below; such a program reaches it in well under a second. The
// sample herds' least-cost programs, of about 30 rows, take fewer than 20
// iterations. There is no time limit: the solver's would read the wall
// clock, which a suspend and resume or a clock correction steps forward in
// the middle of a normal solve.
inline constexpr int kIterationLimit = 100000;
inline constexpr const char* kIterationLimitReached = "The LP solver reached its iteration limit.";

// matrix holds R rows of N coefficients: matrix[r][j] is the coefficient of
// feed j in row r (both from 0). The rows stand in the order "<=" rows, "="
// rows, ">=" rows, as many of each as rowCounts gives; rightSides[r] is row
// r's limit; costs[j] is feed j's cost. The 32-bit number is not used.
//
// On success, success is true, solution[j] is the amount of feed j (N values,
// none below 0) and objective the least cost. Otherwise success is false,
// solution is empty and firstMessage says why: kNoFeasibleSolution,
// kUnlimitedSolution, kIterationLimitReached, or another text (inputs that
// do not fit together, or a number that is not finite, are refused before the
// solver sees them).
// secondMessage tells the solver's final status in a few words.
void Solve(const std::vector<std::vector<double>>& matrix, const std::vector<double>& costs,
           const std::vector<double>& rightSides, const std::array<std::int16_t, 3>& rowCounts,
           std::int32_t unused, std::string& firstMessage, std::string& secondMessage, std::vector<double>& solution,
           double& objective, bool& success);

} // namespace zorv::lp
