// The diet summary that ends both long group sections: the plain feeds fed,
// then the feed mixes fed, each with its daily quantity per head on a
// dry-matter and on an as-fed basis.
#pragma once

#include "core/animal_group.h"
#include "reports/report_context.h"
#include "reports/sections/long_section.h"

#include <array>
#include <string>
#include <vector>

namespace zorv::sections {

// One row of either table: name, dry matter, as fed ("N/A" when a fed feed
// has no dry matter).
using DietSummaryRow = std::array<std::string, 3>;

// The fed plain feeds, in collection order.
std::vector<DietSummaryRow> DietSummaryFeedRows(const ReportContext& report, const AnimalGroupClass& group);
// The fed mixes, in collection order: a mix's dry matter is what the group is
// fed of its feeds; its as-fed quantity applies the mix's own shares to it.
std::vector<DietSummaryRow> DietSummaryMixRows(const ReportContext& report, const AnimalGroupClass& group);

// The feed table and two line breaks, then the mix table when a mix is fed.
void DietSummaryBlock(ReportContext& report, const AnimalGroupClass& group, const SectionValues& values);

} // namespace zorv::sections
