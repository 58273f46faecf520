/*
 * Makes the texts shown around a least-cost run from its progress, the solver's message, its time
 * and the group's results. These are the progress caption, the failure title, the elapsed time and
 * success message, and the NFC warning for lactating dairy cows. The file also holds the
 * Sensitivity list's items and the reading of a chosen item back into a whole percent.
 */
#include "screens/optimizer/least_cost_run_texts_view.h"

#include "core/animal_group_texts.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "platform/lp/lp_solver.h"

#include <cmath>

namespace zorv {

std::string ProgressCaption(const LeastCostProgress& progress)
{
    // Each stage has a fixed caption, except iterating, whose heading carries the iteration
    // number.
    switch (progress.stage) {
    case LeastCostStage::AnalyzingCurrentDiet:
        return kAnalyzingCurrentDietCaption;
    case LeastCostStage::InitializingStandardDiet:
        return kInitializingStandardDietCaption;
    case LeastCostStage::ComputingBiologicalValues:
        return kComputingBiologicalValuesCaption;
    case LeastCostStage::RunningOptimizer:
        return kRunningOptimizerCaption;
    case LeastCostStage::RunningInitialOptimizer:
        return kRunningInitialOptimizerCaption;
    case LeastCostStage::Iterating:
        return IterationHeading(progress.iteration);
    }
    // A stage value outside the listed cases gives an empty caption.
    return {};
}

const char* FailureTitle(const std::string& solverMessage)
{
    // The solver's message is compared exactly; any other message gets the general title.
    if (solverMessage == lp::kNoFeasibleSolution)
        return kNoFeasibleSolutionTitle;
    if (solverMessage == lp::kUnlimitedSolution)
        return kUnlimitedSolutionTitle;
    return kNoSolutionFoundTitle;
}

std::string ElapsedTimeText(float seconds, const RegionalSettings& regional)
{
    // Under a minute the seconds keep their fraction and use the regional decimal separator.
    if (seconds < 60)
        return "Elapsed Time :  " + SingleText(seconds, regional.decimalSeparator) + " Seconds";
    // Hours, minutes and seconds all come from one whole number of seconds.
    const auto whole = static_cast<long long>(RoundHalfEven(seconds));
    // Example: 3725.4 s rounds to 3725, giving 1 hour, 2 minutes and 5 seconds; 60.4 s gives 1
    // minute and 0 seconds.
    const long long h = whole / 3600;
    const long long m = whole % 3600 / 60;
    const long long s = whole % 60;
    if (h == 0)
        return "Elapsed Time:  " + std::to_string(m) + " Minutes and " + std::to_string(s) + " Seconds";
    return "Elapsed Time:  " + std::to_string(h) + " Hours, " + std::to_string(m) + " Minutes and " +
           std::to_string(s) + " Seconds";
}

std::string SuccessText(float seconds, const RegionalSettings& regional)
{
    return "Ration Found\r\n\r\n" + ElapsedTimeText(seconds, regional);
}

std::optional<MessageRequest> NFCWarning(const AnimalGroupClass& group, const NumberStyle& style)
{
    // Only lactating dairy cows are checked; every other animal type gets no warning.
    if (group.AnimalType != kLactatingDairyCow)
        return std::nullopt;
    const float nfc = group.TotalNFCinRation;
    // Both bounds are inclusive: 0.36 and 0.42 pass. The fraction is shown as a whole percent, so
    // 0.30 reads "30%".
    const bool low = 0.36f > nfc;
    const bool high = nfc > 0.42f;
    if (!low && !high)
        return std::nullopt;
    const std::string text = "The Total NFC in this group's ration is " +
                             FormatValue(static_cast<float>(nfc * 100.0), "0", style) + "%.\r\n\r\n" +
                             "*  Total NFC should be between 36% and 42%\r\n\r\n" +
                             (low ? "*  Consider increasing high NFC feeds in the diet."
                                  : "*  Consider increasing pef or NDF, or set upper limits on high NFC feeds.");
    return MessageRequest{text, low ? "Warning - Total NFC Too Low" : "Warning - Total NFC Too High",
                          MessageIcon::Critical};
}

std::vector<std::string> SensitivityItems()
{
    std::vector<std::string> items;
    // Gives " 1%" to " 100%", each with a leading space.
    for (int i = 1; i <= 100; ++i)
        items.push_back(" " + std::to_string(i) + "%");
    return items;
}

std::int16_t SensitivityOfItem(const std::string& item)
{
    if (item.empty())
        return kStandardSensitivity;
    // Drops the last character, the "%", and parses the rest with default regional settings; "
    // 25%" gives 25.
    const std::optional<double> value = ParseNumber(item.substr(0, item.size() - 1), RegionalSettings{});
    if (!value || *value < 0 || *value > 100)
        return kStandardSensitivity;
    // Rounds half to even, so "12.5%" gives 12.
    return static_cast<std::int16_t>(RoundHalfEven(*value));
}

} // namespace zorv
