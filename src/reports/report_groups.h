// What a herd section receives: the groups of a herd report (the ticked
// groups whose model run succeeded, in the order of the Reports screen's
// group list) and the whole-herd results computed over exactly those groups
// and the feeds collection.
#pragma once

#include "core/animal_group.h"
#include "reports/whole_herd_results.h"

#include <vector>

namespace zorv {

using ReportGroups = std::vector<const AnimalGroupClass*>;

struct HerdSectionInput {
    const ReportGroups& groups;
    const WholeHerdResults& herd;
};

} // namespace zorv
