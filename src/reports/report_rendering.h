// The rendering of a report of the Reports screen: for every ticked group
// its ticked group sections, then, over the ticked groups whose model run
// succeeds again, the whole-herd computations and the ticked herd sections.
#pragma once

#include "reports/report_context.h"

#include <functional>
#include <string>
#include <vector>

namespace zorv {

// The module under which the Reports screen's procedures report errors.
inline constexpr const char* kReportsScreenModule = "frmReports";

// What the user ticked, each list in its own order: group names, group
// component texts and herd component texts.
struct ReportSelection {
    std::vector<std::string> groups;
    std::vector<std::string> groupComponents;
    std::vector<std::string> herdComponents;
};

// Runs the model for the named group once more: true when the run
// succeeded and its results are stored on the group.
using GroupModelRun = std::function<bool(const std::string& groupName)>;

// Renders into the started document, from the orientation the document has
// now (BeginRendering). A group starts on a fresh page unless it is the
// first; each herd section starts on a fresh page in its own orientation. A
// page that holds nothing but empty lines takes the next section, so no
// blank page is left between sections. A component without a section
// prints nothing and starts no page.
void RenderDoc(ReportContext& report, const ReportSelection& selection, const GroupModelRun& run);

// Writes the sections of a report into its started document.
using RenderSections = std::function<void(ReportContext&)>;

// A whole document: SetUpDoc, the sections, the end. The document starts in
// the orientation it has when this is called.
void CreateDoc(ReportContext& report, const RenderSections& render);

// CreateDoc with RenderDoc.
void CreateReport(ReportContext& report, const ReportSelection& selection, const GroupModelRun& run);

} // namespace zorv
