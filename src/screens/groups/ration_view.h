// What the Ration tab decides apart from its grid (ration_sheet_view.h):
// when a fill, a store and "Run Computations" run the group's model, whether
// "Run Computations" is offered, and the entries of the quick-report list.
#pragma once

#include "core/animal_group.h"
#include "core/simulation.h"

#include <string>
#include <vector>

namespace zorv {

// The quick report chosen after every fill of the tab.
inline constexpr const char* kSummaryReportText = "Summary Report";
// The quick reports of a solution level: the group report components'
// texts, in list order.
std::vector<std::string> QuickReportEntries(bool levelOne);

// "Run Computations" is shown and enabled only while the model does not run
// on every change.
bool ComputeButtonShown(const Simulation& sim);

// A store of the tab (or another change of the ration) runs the model when
// RunCompOnChange is on and the group is fed.
bool RunsOnChange(const Simulation& sim, const AnimalGroupClass& group);

// A fill of the tab runs the model while the screen is being set up.
// Otherwise the current group's TotalDMFed becomes the total of its stored
// ration (showing a ration writes none of it) and the model runs as on a
// change; without a current group nothing runs.
bool FillRunsModel(const Simulation& sim, AnimalGroupClass* current, bool startingUp);

// "Run Computations": the group's TotalDMFed becomes the total of its stored
// ration; the model runs when the group is fed.
bool ComputationsRun(const Simulation& sim, AnimalGroupClass& group);

} // namespace zorv
