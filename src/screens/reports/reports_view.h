// What the Reports screen's selection view shows, without widgets: its
// three check lists (the groups whose model run succeeds, the group
// components of the solution level in force and the five herd components)
// with their default ticks, the refusals of an empty selection, and the
// selection handed to the rendering (RenderDoc, reports/report_rendering.h).
#pragma once

#include "core/simulation.h"
#include "reports/report_rendering.h"

#include <optional>
#include <string>
#include <vector>

namespace zorv {

struct CheckList {
    std::vector<std::string> items;
    std::vector<bool> ticked; // one per item

    bool anyTicked() const;
    std::vector<std::string> tickedItems() const;
    void tickAll(bool on);
};

struct ReportLists {
    CheckList groups;
    CheckList groupComponents;
    CheckList herdComponents;

    // "Select All" beside every list: every item ticked.
    void tickAll();
};

// The lists as the screen's set-up fills them: every group of the
// simulation is run once more (`run`) and listed when the run succeeds,
// the current group ticked (its name compared exactly); the group
// components of the level in force and the herd components, ticked from
// GroupReportComponents and HerdReportComponents.
ReportLists FillReportLists(const Simulation& sim, const GroupModelRun& run);

// The two requests of the selection view.
enum class ReportRequest { View, Print };

inline constexpr const char* kSelectionRefusalTitle = "Error";
inline constexpr const char* kNoGroupsSelected = "You have not selected any groups.";
inline constexpr const char* kNoComponentsToView = "You have not selected any components to view.";
inline constexpr const char* kNoComponentsToPrint = "You have not selected any components to print.";

// The message that refuses the request, or none when it may go on.
std::optional<std::string> SelectionRefusal(const ReportLists& lists, ReportRequest request);

// The ticked items of the three lists, in list order.
ReportSelection SelectionOf(const ReportLists& lists);

// The selection of the screen's set-up followed by "Select All" beside every
// list: every group whose model run succeeds (each run once, in the order of
// the simulation), every group component of the solution level in force and
// the five herd components. A report of everything, made without a window,
// starts from it.
ReportSelection WholeReportSelection(const Simulation& sim, const GroupModelRun& run);

// The status bar while a report is made.
inline constexpr const char* kReportsStatusLocation = "Reports";
inline constexpr const char* kGeneratingReport = "Generating Report...";

} // namespace zorv
