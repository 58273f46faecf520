// The Iterative Optimization tab's Run: everything the command decides
// between the click and the ration the group is left with. It refuses a
// group whose model run fails and ranges without a step, stops without a word
// when no constraint is chosen, reads the ranges (in kg of dry matter) and
// the chosen constraints from the grids' texts, asks the user to begin with
// the search's estimate, runs the grid search and tells how it ended. The
// questions and messages go through Dialogs; what a window does during the
// search (progress, events, Cancel) goes through GridSearchRunHost, so the
// sequence runs without a window too.
#pragma once

#include "core/dialogs.h"
#include "core/program_error.h"
#include "core/simulation.h"
#include "model/model_state.h"
#include "optimizer/grid_search.h"
#include "screens/optimizer/iterative_grids_view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

inline constexpr const char* kNoStepText =
    "You must have a non-zero step size for at least one feed to run an interative Optimizer.";
inline constexpr const char* kOptimizerCancelledText = "Optimizer Cancelled.";

// The tab's grids as a run reads them.
struct GridSearchTabTexts {
    std::vector<FeedRangeTexts> ranges;             // one row per feed, in the feeds' order
    std::vector<ChosenConstraintTexts> constraints; // the chosen constraints' rows, in order
};

class GridSearchRunHost {
  public:
    virtual ~GridSearchRunHost() = default;
    // Told of a model run that failed. A failure during the search is told
    // once, after it: every later ration might fail the same way.
    virtual void ReportModelError(const ProgramError& error, const std::string& groupName) = 0;

    // Before the user is asked to begin: false ends the run there, unasked
    // (the search is Declined). A window lets the user decide.
    virtual bool SearchMayTake(double /*estimatedMilliseconds*/) { return true; }

    // What a window does along the way.
    // The user has answered the question with OK: the search begins. From
    // here to SearchEnds nothing is told or asked, only the search works.
    virtual void SearchStarts() {}
    virtual void ShowProgress(std::int32_t /*value*/, std::int32_t /*maximum*/) {}
    virtual void ProcessEvents() {}
    virtual bool CancelRequested() { return false; }
    virtual double Milliseconds() { return MonotonicMilliseconds(); }
    // The benchmark's stand-in for a turn of ShowProgress and ProcessEvents
    // (GridSearchHost::RehearseEventTurn).
    virtual void RehearseEventTurn() {}
    // The ration found is in the group, with its results: it has replaced
    // the group's ration whole (a search cancelled, declined or without a
    // ration leaves the group as it was). Right after the search, before
    // SearchEnds.
    virtual void RationPutIn() {}
    // After SearchStarts, on every way out, before the outcome is told: the
    // group holds what the search leaves it.
    virtual void SearchEnds() {}
};

enum class GridSearchRunEnd {
    NoGroup,       // no current group: nothing happened
    Refused,       // refused before the search; the refusal is the message shown
    NoConstraints, // no constraint chosen: nothing happened and nothing was said
    Searched,      // the search ran or was declined at its question; search says which
};

struct GridSearchRunResult {
    GridSearchRunEnd end = GridSearchRunEnd::NoGroup;
    std::string refusal;
    // Searched: the chosen constraints as their rows read, with their final
    // values when a ration was found.
    std::vector<ConstraintEntry> chosen;
    GridSearchResult search;
};

// Runs the grid search on the current group as the tab's Run command does,
// with the model runs on `state` and the costs the set-up measured for the
// estimate. Afterwards the group holds the ration found with its results, or
// is as it was before the search.
GridSearchRunResult RunGridSearch(Simulation& sim, ModelState& state, const GridSearchTabTexts& texts,
                                  const SearchCosts& benchMark, Dialogs& dialogs, GridSearchRunHost& host);

// What a search spends for the group, part by part, as the tab's set-up
// times it (BenchMark); a model run that failed is told once, after.
SearchCosts SearchBenchMark(Simulation& sim, ModelState& state, const std::string& groupName,
                            GridSearchRunHost& host);

} // namespace zorv
