// The iteration of a least-cost call: the stages it reports as it goes, the
// heading its record gives each iteration, and the rule that says when the
// amounts have settled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

// How far a call has come.
enum class LeastCostStage {
    AnalyzingCurrentDiet,      // the starting diet is the group's ration
    InitializingStandardDiet,  // the starting diet is the standard diet
    ComputingBiologicalValues, // the model run on the starting diet
    RunningOptimizer,          // the one solve of a single run
    RunningInitialOptimizer,   // the first solve of an iterative run
    Iterating,                 // a re-solve
};

struct LeastCostProgress {
    LeastCostStage stage = LeastCostStage::AnalyzingCurrentDiet;
    int iteration = 0; // Iterating: the iteration, 0 for the first
    bool operator==(const LeastCostProgress&) const = default;
};

// At most this many re-solves after the first solve.
inline constexpr int kMaxReSolves = 11;

// The record's heading of iteration `counter` (0 for the first): "Running
// 1st Iteration", "2nd", "3rd", then "Running  4th Iteration" with the
// number written after a blank, as the screen has always shown it.
std::string IterationHeading(int counter);

// Whether one feed's amount has settled from `previous` to `current`, with
// the tolerance `sensitivity` in percent: the change over the new amount (or
// over the old one when the new is 0) is at most the tolerance; a feed at 0
// both times is settled.
bool AmountSettled(double previous, double current, std::int16_t sensitivity);

// Every feed settled, checked in feed order.
bool SolutionSettled(const std::vector<double>& previous, const std::vector<double>& current,
                     std::int16_t sensitivity);

} // namespace zorv
