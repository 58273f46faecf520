// The check boxes of the Options screen's Miscellaneous tab, declared once:
// name, caption, the setting each shows and stores, the state "Reset to
// &Defaults" gives it, and whether it stands in the Advanced Options frame.
// The tab is built from this table, and the set-up, the storing and the
// reset follow it.
#pragma once

#include "core/simulation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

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
const OptionBoxRow& OptionBoxOf(OptionBox box);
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

} // namespace zorv
