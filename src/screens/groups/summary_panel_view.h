// The nine summary lines of the Ration tab, without their labels: which items
// the panel shows (the user's choice, or the set of the group's animal type
// while the summary follows the animal type) and the line of each, or why a
// group without a ration has none.
#pragma once

#include "core/animal_group.h"
#include "core/simulation.h"

#include <array>
#include <string>

namespace zorv {

inline constexpr int kSummaryLineCount = 9;
inline constexpr const char* kNoRationSpecifiedText = "No Ration Specified";
inline constexpr const char* kCannotRunComputationsText = "Cannot Run Computations";
// The two lines that carry the empty-ration notice.
inline constexpr int kNoticeLine1 = 3;
inline constexpr int kNoticeLine2 = 4;

struct SummaryPanelLines {
    std::array<std::string, kSummaryLineCount> lines;
    // Lines 3 and 4 centred (the empty-ration notice) rather than left.
    bool noticeCentred = false;
};

// Whether a line is centred (the empty-ration notice) rather than left.
bool LineCentred(const SummaryPanelLines& panel, int line);

// The panel for the group with totalDMFed of dry matter fed. While
// DefaultSummaryResults is on, a group of one of the five animal types first
// writes its type's set into sim.SummaryResultItems (the Options screen then
// lists it).
SummaryPanelLines FillSummaryResults(Simulation& sim, const AnimalGroupClass& group, float totalDMFed);

} // namespace zorv
