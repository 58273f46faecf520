// The model call: the one operation through which the program evaluates an
// animal group. It totals the group's ration, runs the model on the group
// with the simulation's feeds, environment and options, and stores every
// result on the group.
#pragma once

#include "core/animal_group_results.h"
#include "core/error_routine.h"
#include "core/program_error.h"
#include "core/simulation.h"
#include "model/model_state.h"
#include "model/results_collection.h"

#include <functional>
#include <string>

namespace zorv {

inline constexpr const char* kModelRunOK = "OK";
inline constexpr const char* kModelRunError = "Error";
inline constexpr const char* kModelCallModule = "ReportsCode";
inline constexpr const char* kModelCallProcedure = "GroupOutputComputations";

// Told of an error that ended a model run, with the group's name.
using ModelErrorReport = std::function<void(const ProgramError& error, const std::string& groupName)>;

// Reports a failed run through the error routine's message and one log line
// naming the group, and lets the program go on.
ModelErrorReport ReportModelErrorsTo(ErrorTrap& trap);

// Evaluates the group named `groupName` (a Name of sim.AnimalGroupsCollection).
// Sets its TotalDMFed to the ration total, then:
// - "Error" when the ration totals exactly 0: the model does not run and no
//   result changes;
// - "OK" when the model ran: every result field of the level in use holds this
//   run's value;
// - "Error" when the run failed (a group or ration item that does not exist,
//   an overflow, a division by zero...): `report` is told, and the group keeps
//   its previous results and the inputs the run would have changed.
// `callerName` names the caller ("frmGroups.cmdCompute") and has no effect.
std::string GroupOutputComputations(Simulation& sim, ModelState& state, const std::string& groupName,
                                    const std::string& callerName, const ModelErrorReport& report);

// Copies a run's results into a group's fields: every keyed field expected on
// the level, then the 17 nutrients' keys into the mineral arrays. A key that
// is missing is error 5, raised before anything is copied.
void CopyResultsIntoGroup(const ResultsCollection& results, AnimalGroupResults& group, bool levelOne);

} // namespace zorv
