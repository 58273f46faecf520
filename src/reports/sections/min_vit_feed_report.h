// "Min/Vit Feed Report": the mineral-and-vitamin supplement the Groups screen
// made for the group (the feed named after the group with " Min/Vit"), with
// its amount fed and its seventeen concentrations; one sentence when the
// group has none.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"

#include <string>

namespace zorv {

void MinVitFeedReport(ReportContext& report, const AnimalGroupClass& group);

namespace sections {

// The name of a group's supplement feed.
std::string MinVitFeedName(const AnimalGroupClass& group);

} // namespace sections

} // namespace zorv
