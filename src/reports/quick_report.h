// A quick report of the Groups screen: one group section, chosen by its text
// in the list of report components, under the group's own header and
// footer.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <string>

namespace zorv {

// Renders into the started document, from the orientation it has now
// (BeginRendering): the header and footer of the group, then the section
// the text selects. A text that selects no section writes nothing more.
void RenderQuickReport(ReportContext& report, const AnimalGroupClass& group, const std::string& componentText);

} // namespace zorv
