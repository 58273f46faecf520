// The iteration of a least-cost call: its progress captions and the rule
// that says when the amounts have settled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

inline constexpr const char* kAnalyzingCurrentDietCaption = "Analyzing Current Diet";
inline constexpr const char* kInitializingStandardDietCaption = "Initializing Standard Diet";
inline constexpr const char* kComputingBiologicalValuesCaption = "Computing Feed Biological Values";
inline constexpr const char* kRunningOptimizerCaption = "Running Optimizer";
inline constexpr const char* kRunningInitialOptimizerCaption = "Running Initial Optimizer";

// At most this many re-solves after the first solve.
inline constexpr int kMaxReSolves = 11;

// The heading of iteration `counter` (0 for the first): "Running 1st
// Iteration", "2nd", "3rd", then "Running  4th Iteration" with the number
// written after a blank, as the screen has always shown it.
std::string IterationCaption(int counter);

// Whether one feed's amount has settled from `previous` to `current`, with
// the tolerance `sensitivity` in percent: the change over the new amount (or
// over the old one when the new is 0) is at most the tolerance; a feed at 0
// both times is settled.
bool AmountSettled(double previous, double current, std::int16_t sensitivity);

// Every feed settled, checked in feed order.
bool SolutionSettled(const std::vector<double>& previous, const std::vector<double>& current,
                     std::int16_t sensitivity);

} // namespace zorv
