// zorv-eval --grid-search GROUP [--range FEED MIN MAX STEP]... [--constraint NAME MIN MAX]...
//           [--max-seconds N]
// the Iterative Optimization tab's Run on one group, as the tab runs it after
// its set-up with the texts given typed into its grids and "Begin Optimizer?"
// answered OK, and what came of it:
//   <group>\t#estimate-ms\t<n>          the milliseconds the search will take, as the
//                                      tab estimates them before it asks (9 significant
//                                      digits); only when the run comes as far as that
//   <group>\t#grid-search\t<outcome>   "Ration Found", "No Optimal Ration Found",
//                                      "No Constraints" or "Refused: <the message shown>";
//                                      a search estimated to take longer than
//                                      N seconds (600 unless told) is not begun:
//                                      "Refused: This Optimizer will take <the estimate>."
//   <group>\t#evaluations\t<the model runs of the search>
//   <group>\tQtyFed(<i>)\t<kg DM of feed i>   every feed: the ration found, else the one the group holds
// FEED is a feed's name; a feed without --range keeps the texts of the
// set-up (its amount fed as Min and Max, no step). NAME is a constraint as
// the Constraints List names it, chosen in the order given, its bounds then
// typed. MIN, MAX and STEP are texts as a user types them into the grids: in
// lb of dry matter with English units, with the decimal comma when that
// option is set.
#pragma once

#include "core/simulation.h"
#include "model/model_state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorv {

inline constexpr const char* kNoConstraints = "No Constraints";

// The longest search zorv-eval begins unless told otherwise.
inline constexpr double kMostSearchSeconds = 600;

struct GridSearchArguments {
    std::optional<std::string> group;
    std::vector<std::array<std::string, 4>> ranges;      // FEED MIN MAX STEP
    std::vector<std::array<std::string, 3>> constraints; // NAME MIN MAX
    std::optional<std::string> mostSeconds;              // N of --max-seconds, as given
};

enum class OptionTaken {
    No,          // args[i] is none of --grid-search, --range and --constraint
    Taken,       // it was, with its values; i is on the last of them
    LacksValues, // it was, without all its values
};

// Takes args[i] when it is one of the grid search's options (--grid-search,
// --range, --constraint, --max-seconds).
OptionTaken TakeGridSearchOption(const std::vector<std::string>& args, std::size_t& i,
                                 GridSearchArguments& parsed);

// What is wrong with the grid search's options, if anything: --range,
// --constraint and --max-seconds go with --grid-search; N is a number of
// seconds from 0.001 (a millisecond, the least the estimate tells).
std::optional<std::string> GridSearchArgumentsProblem(const GridSearchArguments& parsed);

// False, with the reason on `errors`, when the simulation has no such group,
// a feed or constraint is not there or comes twice, or a grid would refuse a
// text typed into it (nothing has run then, and the reason names the text
// and the grid's rule it breaks), or when the search was refused for its
// estimate or the tab's Run refused it (its lines are printed).
bool EvaluateGridSearch(Simulation& sim, ModelState& state, const GridSearchArguments& arguments,
                        std::ostream& out, std::ostream& errors);

} // namespace zorv
