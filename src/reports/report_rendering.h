// The rendering of a report of the Reports screen: for every ticked group
// its ticked group sections, then, over the ticked groups whose model run
// succeeds again, the whole-herd computations and the ticked herd sections.
// The screen's preview, print and export and a report made without a window
// all come from here.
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

// One group's part: the group's header and footer, then the sections of the
// component texts in their order. A text that names no section writes
// nothing and starts no page.
void RenderGroupSections(ReportContext& report, const AnimalGroupClass& group,
                         const std::vector<std::string>& componentTexts);

// Writes the sections of a report into its started document.
using RenderSections = std::function<void(ReportContext&)>;

// A whole document: SetUpDoc, the sections, the end. The document starts in
// the orientation it has when this is called.
void CreateDoc(ReportContext& report, const RenderSections& render);

// CreateDoc with RenderDoc.
void CreateReport(ReportContext& report, const ReportSelection& selection, const GroupModelRun& run);

// The whole report of a selection written into `doc`, a document not started
// yet that holds the paper and the orientation the report starts from (the
// Reports screen starts in portrait unless its page set-up chose landscape),
// with the dates and times in the forms of the simulation's regional
// settings: what the Reports screen renders, without a window.
void WriteReport(const Simulation& sim, ReportDocument& doc, const ReportSelection& selection,
                 const GroupModelRun& run);

} // namespace zorv
