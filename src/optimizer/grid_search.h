// The grid search: tries every combination of amounts in the feeds' ranges,
// runs the model once per combination, and keeps the cheapest ration whose
// results satisfy every constraint. Before it starts it tells its host how
// long it will take, and the host says whether to go on; while it runs it
// reports its progress, lets the host deliver events every so often and stops
// when asked. The model run, the estimate, the progress, the events and the
// cancel flag go through GridSearchHost, so the search runs with or without a
// window and words nothing itself.
//
// The estimate is the sum of what the search spends, part by part: BenchMark
// times each part on the group as it stands (the tab does so at its set-up)
// and SearchEstimate adds them up for the search asked for. No part is a
// guess or a factor, so the estimate follows the model when it gets faster
// or slower.
#pragma once

#include "core/animal_group.h"
#include "core/simulation.h"
#include "optimizer/grid_search_amounts.h"
#include "optimizer/grid_search_constraints.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorv {

// Milliseconds on a clock that only moves forward, with fractions.
double MonotonicMilliseconds();

class GridSearchHost {
public:
    virtual ~GridSearchHost() = default;
    // Runs the model for the group on its ration as it stands. True when the
    // group now holds that ration's results; false when the model did not run
    // (an empty ration) or failed, and the group keeps its previous results.
    virtual bool Evaluate(const std::string& groupName) = 0;
    // How long the search will take, in milliseconds, before it begins:
    // true goes on, false ends it there (Declined).
    virtual bool ConfirmSearch(double estimatedMilliseconds) = 0;
    // The progress bar's value and maximum.
    virtual void ShowProgress(std::int32_t value, std::int32_t maximum) = 0;
    // Lets the window system deliver what is pending: repaints and the
    // Cancel click.
    virtual void ProcessEvents() = 0;
    virtual bool CancelRequested() = 0;
    virtual double Milliseconds() { return MonotonicMilliseconds(); }
    // Stands in for one turn of ShowProgress and ProcessEvents while no
    // search runs, for the benchmark to time: it costs what a turn of the
    // search will cost and changes nothing the user sees. A host whose turns
    // cost nothing does nothing.
    virtual void RehearseEventTurn() {}
};

// How often the search lets events through.
inline constexpr double kEventInterval = 50; // milliseconds
// The progress bar's highest maximum. A longer search counts its amounts on
// the bar in proportion: the bar fills once, from empty to full.
inline constexpr std::int32_t kMostProgress = 32000;
// The cost a ration must be below to be kept at all.
inline constexpr float kNoRationCost = 1e8f;

enum class GridSearchOutcome {
    Found,          // a ration satisfies every constraint
    NoRationFound,  // "No Optimal Ration Found"
    Cancelled,      // "Optimizer Cancelled": the user stopped the search
    Declined,       // "Canceled": the host did not confirm it
};

inline constexpr const char* kNoOptimalRationFound = "No Optimal Ration Found";
inline constexpr const char* kOptimizerCancelled = "Optimizer Cancelled";
inline constexpr const char* kSearchDeclined = "Canceled";

// The outcome's text; empty for Found.
const char* OutcomeText(GridSearchOutcome outcome);

// What a search spends, part by part, in milliseconds, as BenchMark
// measures them.
struct SearchCosts {
    double modelRun = 0;       // a model run on a ration, its results stored on the group
    double constraintTest = 0; // one constraint tested on those results
    double keepRation = 0;     // a ration costed and kept as the cheapest so far
    double nextAmount = 0;     // a feed moved to its next amount and the amount counted for the bar
    double eventTurn = 0;      // the bar shown and the events let through (once every kEventInterval)
};

// The milliseconds a search of `evaluations` model runs under `constraints`
// constraints takes: each evaluation runs the model, tests every constraint,
// keeps its ration (at most: only a ration within the constraints is costed)
// and moves on to the next amount; after every kEventInterval of that work
// the events take a turn.
double SearchEstimate(const SearchCosts& costs, double evaluations, std::size_t constraints);

struct GridSearchRequest {
    std::string groupName;
    std::span<const FeedRangeEntry> ranges; // one per feed of the feeds collection, in its order
    std::span<const ConstraintBounds> constraints;
    SearchCosts costs; // BenchMark's, for the estimate
};

struct GridSearchResult {
    GridSearchOutcome outcome = GridSearchOutcome::NoRationFound;
    std::vector<float> ration; // Found: the amounts, feed i at index i - 1
    double plannedEvaluations = 0; // what the estimate counted
    double estimate = 0;           // the milliseconds the host was told
    std::int64_t evaluations = 0;  // the model runs the search made
    std::int32_t progressMaximum = 0;
    std::int32_t progressValue = 0; // where the bar ended: full when every planned evaluation was made
};

// Searches the ranges for the group named in the request. Afterwards:
// - Found: the group is fed the ration found and holds its results;
// - any other outcome: the group is again exactly as it was when the search
//   began: its ration, its stored results and every other field.
// Among rations of equal cost the one evaluated first is kept; only a cost
// strictly below the best so far replaces it. A ration whose model run gives
// no results (an empty one) is skipped. A cancel request is read on entry to
// each feed's level and after each return from the next: on entry the level
// steps the last feed instead of its own and goes no deeper; after a return
// it stops. So the search ends at the latest after one more pass over the
// last feed's amounts.
GridSearchResult RunIterativeOptimizer(Simulation& sim, const GridSearchRequest& request, GridSearchHost& host);

// The cost of the group's ration: each amount (kg DM) times the price of a
// ton of its feed's dry matter, summed in single precision.
float RationCost(const AnimalGroupClass& group, const FeedCollection& feeds);

// Times each part of what a search spends, on the host's clock, on the
// group's ration with its first feed at 1 kg: the model run for some 20
// milliseconds after one run that is not timed, the other parts for a
// millisecond or two each (the event turn on the host's rehearsals). Each
// part is timed in five batches of runs, each batch as a whole so that
// reading the clock does not add to a run, and is the middle batch's mean;
// the model runs are timed as the search makes them, each followed by the
// counting of its amount. The group is left exactly as it was found. All 0
// without feeds.
SearchCosts BenchMark(Simulation& sim, const std::string& groupName, GridSearchHost& host);

} // namespace zorv
