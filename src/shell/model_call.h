// The one model call of the program's windows: the group's model run on the
// program's one ModelState, with the caller's name, and a failed run told
// through the error routine's message and log while the program goes on.
// A screen computes a group with
//     if (GroupOutputComputations(context_, sim.CurrentGroupName, "frmGroups.cmdCompute") == kModelRunOK)
// and reads the results stored on the group. No screen, report or optimizer
// makes a ModelState of its own.
#pragma once

#include "model/group_output_computations.h"
#include "shell/shell_context.h"

#include <string>

namespace zorv {

// Totals the ration of the group named groupName into its TotalDMFed and runs
// the model on it. kModelRunOK ("OK") when every result was stored on the
// group; kModelRunError ("Error") when the ration is empty (the model does
// not run and nothing is told) or the run failed (the user is told, the log
// names the group, and the group keeps its previous results). callerName
// ("frmInputs.cmdReturn") names who asked.
std::string GroupOutputComputations(ShellContext& context, const std::string& groupName,
                                    const std::string& callerName);

} // namespace zorv
