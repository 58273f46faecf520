/*
 * Holds the one table of the Miscellaneous tab's check boxes and converts between the settings and
 * the plain values the tab shows. kBoxes has one row per box in the tab's order, and
 * OptionBoxIndex finds a box's position by scanning it, so every OptionTicks index is a table
 * position. The Shown... functions read the settings into ticks and texts, and the Store...
 * functions write them back. Storing skips rows not marked storedBack and any number that does not
 * read or lies out of range. Both directions tie the protein B3 box to the ruminal-nitrogen box.
 */
#include "screens/options/miscellaneous_view.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_error.h"

#include <cmath>
#include <limits>

namespace zorv {
namespace {

using S = Simulation;

// clang-format off
constexpr std::array<OptionBoxRow, kOptionBoxCount> kBoxes{{
    {OptionBox::ToolbarText, "chkToolbarText", "Show Captions for Toolbar Buttons?",
     &S::ShowToolbarText, true, true, false, true},
    {OptionBox::ShowIterativeOptimizer, "chkShowIterativeOptimizer", "Show Iterative Optimizer",
     &S::ShowIterativeOptimizer, false, false, false, false},
    {OptionBox::RunCompOnChange, "chkRunCompOnChange", "Re-Run Computations After Ration Change?",
     &S::RunCompOnChange, true, true, false, true},
    {OptionBox::EuropeSettings, "chkEuropeSettings", "Use comma as decimal separator",
     nullptr, std::nullopt, true, false, true},
    {OptionBox::NegRumBalAdj, "chkNegRumBalAdj", "Enable the Adjustment for a Negative Ruminal Nitrogen Balance",
     &S::NegRumBalAdj, true, true, true, true},
    {OptionBox::PrtB3Adjust, "chkPrtB3Adjust", "Adjust Protein B3 Fraction Associated with CHO Escaping the Rumen?",
     &S::PrtB3Adjust, false, true, true, true},
    {OptionBox::AdjustPeptideDeg, "chkAdjustPeptideDeg", "Enable the Adjustment for Undegraded Peptide Escaping the Rumen?",
     &S::AdjustPeptideDeg, true, true, true, true},
    {OptionBox::IonoForAll, "chkIonoForAll", "Enable Ionophores for All Animal Classes?",
     &S::IonoForAll, false, true, true, true},
    {OptionBox::CopyLPMatrix, "chkCopyLPMatrix", "Copy LP Matrices to Clipboard?",
     &S::CopyLPMatrix, false, true, true, true},
    {OptionBox::UseBeefNRC, "chkUseBeefNRC", "Use Beef NRC MP Maintenance Requirements",
     &S::UseBeefNRC, false, true, true, true},
    {OptionBox::UseTraxler, "chkUseTraxler", "Always Use Traxler Equation for Lactating Dairy Cows",
     &S::UseTraxler, false, true, true, true},
    {OptionBox::AdvancedUrinaryN, "chkAdvancedUrinaryN", "Adv. Urinary N ?",
     &S::AdvancedUrinaryN, false, true, true, true},
    {OptionBox::UseCB2ForPB3, "chkUseCB2ForPB3", "Use CHO B2 for Prt B3 ?",
     &S::UseCB2ForPB3, false, true, true, true},
    {OptionBox::MicrobialAsh, "chkMicrobialAsh", "Adv. Microbial Ash ?",
     &S::MicrobialAsh, false, true, true, true},
    {OptionBox::PHYldAdjFC, "chkpHYldAdjFC", "pH Yield Adjustment for FC?",
     &S::pHYldAdjFC, false, true, true, true},
    {OptionBox::UseDetmann, "chkUseDetmann", "Use Detmann et al. (2008) equations to compute TDN for Level 1",
     &S::UseDetmann, std::nullopt, true, true, true},
}};
// clang-format on

// A yield coefficient from its box: a number within the box's range.
void StoreYieldCoefficient(const std::string& text, float& coefficient, const NumberStyle& style)
{
    const auto value = ReadOptionNumber(text, style);
    // The 1e-6 slack lets the bounds' own texts pass: 0.3f widened to double is about
    // 0.3000000119, so a typed "0.30" (0.3) would fall below it without the slack. A value that
    // does not read, or lies outside the range, leaves the coefficient unchanged.
    if (value && *value >= kLeastYieldCoefficient - 1e-6 && *value <= kMostYieldCoefficient + 1e-6)
        coefficient = static_cast<float>(*value);
}

} // namespace

// A view of the static table, so it stays valid for the whole run.
std::span<const OptionBoxRow> OptionBoxes()
{
    return kBoxes;
}

std::size_t OptionBoxIndex(OptionBox box)
{
    // A linear scan over the rows. A value that has no row, such as an int cast to OptionBox out
    // of range, throws SubscriptOutOfRange.
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        if (kBoxes[i].box == box)
            return i;
    }
    throw ProgramError(ErrorNumber::SubscriptOutOfRange, "No such option box");
}

OptionTicks ShownOptionTicks(const Simulation& sim)
{
    OptionTicks ticks{};
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const OptionBoxRow& row = kBoxes[i];
        // The decimal-comma row has no bool setting: any nonzero EuropeSettings, such as 2, shows
        // as checked.
        ticks[i] = row.setting != nullptr ? sim.*row.setting : sim.EuropeSettings != 0;
    }
    // Only the shown tick is cleared; PrtB3Adjust itself keeps its value until the ticks are
    // stored.
    if (!ticks[OptionBoxIndex(OptionBox::NegRumBalAdj)])
        ticks[OptionBoxIndex(OptionBox::PrtB3Adjust)] = false;
    return ticks;
}

void StoreOptionTicks(const OptionTicks& ticks, Simulation& sim)
{
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        const OptionBoxRow& row = kBoxes[i];
        // The iterative optimizer's row is not stored back, so its tick never reaches its setting.
        if (!row.storedBack)
            continue;
        if (row.setting != nullptr)
            sim.*row.setting = ticks[i];
        else
            sim.EuropeSettings = ticks[i] ? 1 : 0;
    }
    // This runs after the loop so that it overrides the PrtB3 tick the loop has just stored.
    if (!ticks[OptionBoxIndex(OptionBox::NegRumBalAdj)])
        sim.PrtB3Adjust = false;
}

OptionTicks ResetOptionTicks(const OptionTicks& ticks)
{
    OptionTicks reset = ticks;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
        // Rows with no reset value (decimal comma, Detmann) keep their current tick. For example,
        // the ruminal-nitrogen box becomes checked and the protein B3 box unchecked.
        if (kBoxes[i].reset)
            reset[i] = *kBoxes[i].reset;
    }
    return reset;
}

MiscellaneousNumbers ShownMiscellaneousNumbers(const Simulation& sim)
{
    // The style follows EuropeSettings as it stands now. The coefficients show two decimals, and
    // the milk factor shows its shortest text with the current decimal separator.
    const NumberStyle style = sim.numberStyle();
    return {FormatValue(sim.YG_FC, "0.00", style), FormatValue(sim.YG_NFC, "0.00", style),
            SingleText(sim.MPUtilMilkFactor, sim.Regional.decimalSeparator)};
}

void StoreMiscellaneousNumbers(const MiscellaneousNumbers& numbers, Simulation& sim)
{
    const NumberStyle style = sim.numberStyle();
    // The milk factor has no range of its own. Only a magnitude that a float cannot hold, such as
    // "1e40", is refused, so the cast never overflows.
    if (const auto factor = ReadOptionNumber(numbers.mpUtilMilkFactor, style); factor && std::fabs(*factor) <= std::numeric_limits<float>::max())
        sim.MPUtilMilkFactor = static_cast<float>(*factor);
    StoreYieldCoefficient(numbers.yieldFC, sim.YG_FC, style);
    StoreYieldCoefficient(numbers.yieldNFC, sim.YG_NFC, style);
}

std::optional<double> ReadOptionNumber(std::string_view text, const NumberStyle& style)
{
    // The leading number is taken out of the text first, then read in the given style.
    return ReadShownNumber(ExtractNumberText(text), style);
}

} // namespace zorv
