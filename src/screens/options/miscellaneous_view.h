// What the Options screen's Miscellaneous tab shows, as plain values: its
// check boxes, declared once (name, caption, the setting each shows and
// stores, the state "Reset to &Defaults" gives it, and whether it stands in
// the Advanced Options frame), and the three model numbers of the Advanced
// Options frame. The tab is built from the table, and the set-up, the
// storing and the reset follow it. Shown... fills the controls' values from
// the settings, Store... puts them back; a number that does not read, or
// lies outside its box's range, leaves its setting as it was.
#pragma once

#include "core/simulation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorv {

enum class OptionBox {
    ToolbarText,
    ShowIterativeOptimizer,
    RunCompOnChange,
    EuropeSettings,
    NegRumBalAdj,
    PrtB3Adjust,
    AdjustPeptideDeg,
    IonoForAll,
    CopyLPMatrix,
    UseBeefNRC,
    UseTraxler,
    AdvancedUrinaryN,
    UseCB2ForPB3,
    MicrobialAsh,
    PHYldAdjFC,
    UseDetmann,
};
inline constexpr std::size_t kOptionBoxCount = 16;

struct OptionBoxRow {
    OptionBox box;
    const char* name;    // the control's name, "chkToolbarText"
    const char* caption;
    // The Boolean setting the box shows; nullptr for EuropeSettings, a
    // number that the box shows as checked when it is not 0.
    bool Simulation::*setting;
    std::optional<bool> reset; // none: "Reset to &Defaults" leaves the box alone
    bool storedBack;           // false: shown from its setting, never stored
    bool advanced;             // inside the Advanced Options frame
    bool visible;
};

// The boxes in the tab's order.
std::span<const OptionBoxRow> OptionBoxes();
std::size_t OptionBoxIndex(OptionBox box);

using OptionTicks = std::array<bool, kOptionBoxCount>;

// The state of every box as the set-up gives it. The protein B3 box is
// unchecked while the ruminal-nitrogen box is.
OptionTicks ShownOptionTicks(const Simulation& sim);
// Stores the boxes into their settings: the protein B3 adjustment only
// while the ruminal-nitrogen adjustment is on, the decimal-comma option as 1
// or 0; the iterative optimizer's box is not stored.
void StoreOptionTicks(const OptionTicks& ticks, Simulation& sim);
// The boxes after "Reset to &Defaults", from the boxes before it.
OptionTicks ResetOptionTicks(const OptionTicks& ticks);

struct MiscellaneousNumbers {
    std::string yieldFC;  // "0.40"
    std::string yieldNFC;
    std::string mpUtilMilkFactor; // the shortest text of the value, "0.65"
};

// The microbial yield coefficients' range, which their boxes enforce.
inline constexpr float kLeastYieldCoefficient = 0.3f;
inline constexpr float kMostYieldCoefficient = 0.6f;

MiscellaneousNumbers ShownMiscellaneousNumbers(const Simulation& sim);
void StoreMiscellaneousNumbers(const MiscellaneousNumbers& numbers, Simulation& sim);
// A number box's text read as a number (its leading number, in either
// notation of the decimal-comma option).
std::optional<double> ReadOptionNumber(std::string_view text, const NumberStyle& style);

} // namespace zorv
