// The report components: every group section and herd section a report can
// hold, with the text that selects it on the Reports screen, the Groups
// screen's quick-report list and the Options screen's default lists. One
// table serves all three; a screen never keeps its own copy of the texts.
#pragma once

#include "core/animal_group.h"
#include "platform/document/report_document.h"
#include "reports/report_context.h"
#include "reports/report_groups.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zorv {

using GroupSection = void (*)(ReportContext&, const AnimalGroupClass&);
using HerdSection = void (*)(ReportContext&, const HerdSectionInput&);

// A component absent from a solution level's list.
inline constexpr std::int8_t kNotListed = -1;

struct GroupComponent {
    const char* text;
    std::int8_t levelOnePosition; // kNotListed when Level 1 does not offer it
    std::int8_t levelTwoPosition;
    GroupSection section;         // nullptr prints nothing
};

struct HerdComponent {
    const char* text;
    Orientation orientation;
    HerdSection section;          // nullptr prints nothing
};

// Every group component, in Level 2 order.
std::span<const GroupComponent> AllGroupComponents();
// The group components of a solution level, in list order (15 on Level 1,
// 24 on Level 2).
std::vector<const GroupComponent*> GroupComponents(bool levelOne);
// The group component a list text selects; nullptr for an unknown text.
const GroupComponent* FindGroupComponent(std::string_view text);

// The five herd components, in list order; bit i of HerdReportComponents is
// item i.
std::span<const HerdComponent> HerdComponents();
const HerdComponent* FindHerdComponent(std::string_view text);

// A default mask onto a list of `count` items: item i is ticked exactly when
// bit i is set; bits beyond the list are ignored.
std::vector<bool> DecodeComponentMask(std::int32_t mask, std::size_t count);
// The ticks of a list as a mask (bit i for item i; lists hold at most 31).
std::int32_t EncodeComponentMask(const std::vector<bool>& ticked);

} // namespace zorv
