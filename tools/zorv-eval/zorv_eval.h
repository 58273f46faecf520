// zorv-eval [--settings FILE.def] [--save OUT.zsim] [--least-cost GROUP [--lp-record FILE]] FILE.zsim
// zorv-eval [--settings FILE.def] --grid-search GROUP [--range FEED MIN MAX STEP]...
//           [--constraint NAME MIN MAX]... [--max-seconds N] FILE.zsim
// zorv-eval [--settings FILE.def] --report OUT.pdf [--rtf OUT.rtf] [--paper a4|letter] FILE.zsim
// Loads the simulation with the program's reader, runs the model for every
// group in order and prints every result (see eval_output.h); with
// --least-cost, runs the least-cost engine on that group instead and prints
// its outcome (see least_cost_eval.h); with --grid-search, the grid search
// (see grid_search_eval.h); with --report, makes the whole report instead
// (see report_eval.h). An output that is the same file as a file read or
// another output is refused before anything is written (same_file_check.h).
// Exit status: 0 when the file was read (whatever the runs gave), 2 when the
// simulation or settings file cannot be read, 1 for a wrong command line, an
// output refused as the same file as another, a failed save, a grid search's
// texts that its tab would not take or a search refused for its estimate, a
// report without a group that could be run or a report file not written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zorv {

inline constexpr int kEvalExitOK = 0;
inline constexpr int kEvalExitUsage = 1;
inline constexpr int kEvalExitUnreadable = 2;

// `args` are the arguments after the program name.
int ZorvEvalMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zorv
