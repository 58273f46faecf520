/*
 * Builds the nine summary lines for a group, first writing its animal type's default items while
 * the summary follows the type.
 */
#include "screens/groups/summary_panel_view.h"

#include "reports/summary_result_lines.h"

namespace zorv {

bool LineCentred(const SummaryPanelLines& panel, int line)
{
    return panel.noticeCentred && (line == kNoticeLine1 || line == kNoticeLine2);
}

SummaryPanelLines FillSummaryResults(Simulation& sim, const AnimalGroupClass& group, float totalDMFed)
{
    if (sim.DefaultSummaryResults) {
        // The stored items are replaced only when the type has a default set; otherwise the user's
        // items stay.
        if (const auto set = DefaultSummaryResultItems(group.AnimalType)) {
            for (int i = 0; i < kSummaryLineCount; ++i)
                sim.SummaryResultItems[static_cast<std::size_t>(i)] = std::string((*set)[static_cast<std::size_t>(i)]);
        }
    }
    SummaryPanelLines panel;
    if (totalDMFed == 0) {
        panel.lines[kNoticeLine1] = kNoRationSpecifiedText;
        panel.lines[kNoticeLine2] = kCannotRunComputationsText;
        panel.noticeCentred = true;
        return panel;
    }
    const SummaryLineSettings settings{sim.Metric, sim.LevelOne, sim.numberStyle()};
    for (int i = 0; i < kSummaryLineCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        panel.lines[index] = SummaryResultLine(sim.SummaryResultItems[index], group, settings);
    }
    return panel;
}

} // namespace zorv
