// What the quick reports of the Ration tab decide before a report is made:
// a group without a ration gets none, and is told why.
#pragma once

#include "core/animal_group.h"
#include "core/dialogs.h"

#include <optional>

namespace zorv {

inline constexpr const char* kNoRationText = "Reports cannot be generated for an animal group without a ration.";
inline constexpr const char* kNoRationTitle = "No Ration Defined";

// The message that refuses View and Print for the group shown (null when
// the simulation has none); none when the group is fed.
std::optional<MessageRequest> QuickReportRefusal(const AnimalGroupClass* group);

} // namespace zorv
