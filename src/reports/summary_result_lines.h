// The one-line texts of the summary result items: caption, value and units
// of each of the 43 items of kSummaryResultItems, built from the results the
// last model run stored on a group, and the nine items a group shows by its
// animal type when the summary follows the animal type.
#pragma once

#include "core/animal_group.h"
#include "core/regional_settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// What a line depends on besides the group: the unit system and the solution
// level. Energy is always shown in Mcal and intakes on a dry-matter basis,
// whatever the energy units and the basis in force.
struct SummaryLineSettings {
    bool metric = true;
    bool levelOne = false;
    NumberStyle style;
};

// The line of the item named `item` (compared exactly, letter case and blanks
// included) for the group; the empty text for a name that is none of the 43.
// A group that was never computed holds no per-function or per-amino-acid
// values: the lines that read them show "N/A" in place of the value.
std::string SummaryResultLine(std::string_view item, const AnimalGroupClass& group,
                              const SummaryLineSettings& settings);

// The nine item names a group of the animal type shows while the summary
// follows the animal type (an empty name is an empty line); no value for a
// type outside the five.
using SummaryResultSet = std::array<std::string_view, 9>;
std::optional<SummaryResultSet> DefaultSummaryResultItems(std::string_view animalType);

} // namespace zorv
