// The least-cost ration engine. It linearises the nutrition model around a
// starting diet (one model run gives the group's requirements and every
// feed's supply per kg of dry matter), solves the linear program of the feed
// costs under those rows and, unless one solve is asked for, evaluates every
// feed again at each solution and solves again until no amount moves by more
// than the sensitivity, or eleven re-solves have been made.
//
// It works on the group named CurrentGroupName: during a call the group's
// ration holds the starting diet, then the amounts of the iteration, and its
// results are those of the engine's latest model run. The caller writes the
// amounts of a solution into the ration; after any failure the engine has put
// a ration back itself.
#pragma once

#include "core/simulation.h"
#include "model/group_output_computations.h"
#include "model/model_state.h"
#include "optimizer/least_cost_factors.h"
#include "optimizer/least_cost_iteration.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorv {

struct LeastCostRequest {
    LeastCostFactors factors{};
    std::vector<float> minLimits; // kg DM/d, feed i at index i - 1
    std::vector<float> maxLimits;
    bool currentDMI = true;   // the intake base: TotalDMFed (true) or PredDMI
    bool currentDiet = true;  // start from the group's ration (true) or the standard diet
    bool singleRun = false;   // solve once (true) or iterate
    std::int16_t sensitivity = 5; // percent
    // The ration put back when no ration is found: the last successful run's,
    // or the one the screen was set up with (kg DM/d, feed order).
    std::vector<float> lastRation;
    // The caller reads the call's record (outcome.record). It is written only
    // then, or while the "Copy LP Matrices to Clipboard?" option is set.
    bool keepRecord = false;
};

enum class LeastCostStatus {
    Solved,     // amounts holds the new ration
    NoSolution, // the solver found none; message is its first message
    Refused,    // a requirement cannot be computed; message says why; nothing changed
    Failed,     // an error ended the run (a model run that failed, an overflow...)
};

struct LeastCostOutcome {
    LeastCostStatus status = LeastCostStatus::Failed;
    std::vector<double> amounts; // kg DM/d, feed i at index i - 1
    double objective = 0;        // the cost the last solve minimised: sum of Cost x amount
    std::string message;
    int errorNumber = 0;          // Failed: the error's number
    bool errorReported = false;   // Failed: the model call has already told the user
    std::string record;           // the matrices, solutions and headings of the call, when written
    int modelRuns = 0;
    int solves = 0;
};

// The solver: lp::Solve unless a test gives its own.
using LeastCostSolver = std::function<void(
    const std::vector<std::vector<double>>& matrix, const std::vector<double>& costs,
    const std::vector<double>& rightSides, const std::array<std::int16_t, 3>& rowCounts, std::int32_t unused,
    std::string& firstMessage, std::string& secondMessage, std::vector<double>& solution, double& objective,
    bool& success)>;

struct LeastCostServices {
    ModelErrorReport modelErrors;                   // told of a model run that failed
    std::function<void(const LeastCostProgress&)> progress; // told of each stage
    std::function<void()> yield;                    // lets the event loop run once (once per iteration)
    // The clipboard, used only while CopyLPMatrix is set.
    std::function<void()> clearClipboard;
    std::function<void(const std::string&)> copyRecord;
    LeastCostSolver solve;
};

inline constexpr const char* kOptimizerCaller = "LinearOptimizer";

LeastCostOutcome LinearOptimizer(Simulation& sim, ModelState& state, const LeastCostRequest& request,
                                 const LeastCostServices& services = {});

} // namespace zorv
