/*
 * Writes the Diet Summary Sheet section of one group. WorkingValues first gathers the values that
 * several blocks share. DietSummaryReport then writes the opening title and the five blocks in a
 * fixed order. It does all of this inside Trapped, under kReportsModule and the section's name.
 */
#include "reports/sections/diet_summary_report.h"

#include "core/program_error.h"
#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_summary_blocks.h"

namespace zorv {

using namespace sections;

namespace sections::diet_summary {

// Computes the shared values once, before anything is written. fedFeeds keeps only the count of
// FedFeeds, which WriteOpening uses to reserve space.
DietSummaryValues WorkingValues(const Simulation& sim, const AnimalGroupClass& group)
{
    DietSummaryValues values;
    values.longestFeedName = LongestFeedName(sim.FeedsCollection);
    values.fedFeeds = static_cast<int>(FedFeeds(sim, group).size());
    values.rows = diet_sheets::RationRows(sim, group);
    values.titleSimulationName = TitleSimulationName(sim.SimulationName);
    // The text opens the parenthesis that TitleText closes after the date.
    values.levelText = sim.LevelOne ? "  (Level One Solution, " : "  (Level Two Solution, ";
    return values;
}

std::string TitleText(const ReportContext& report, const AnimalGroupClass& group, const DietSummaryValues& values)
{
    // For example, "Diet Summary Sheet  (Level Two Solution, Heifers, Farm A, " followed by
    // today's short date and ")".
    return "Diet Summary Sheet" + values.levelText + group.Name + ", " + values.titleSimulationName + ", " +
           report.dates.shortDate(report.dates.now()) + ")";
}

// The section frame's opening with a title that ends in one line break.
void WriteOpening(ReportContext& report, const AnimalGroupClass& group, const DietSummaryValues& values)
{
    ReportDocument& doc = report.doc;
    RestoreSavedOrientation(report);
    // Reserves fedFeeds + 11 lines before the title, with true as the third argument. For example,
    // 5 fed feeds ask for 16 lines.
    CheckSpace(doc, values.fedFeeds + 11, true);
    doc.setBold(true);
    doc.setFontSize(report.sim.BodyFontSize + 4);
    doc.paragraph(TitleText(report, group, values) + LineBreaks(1));
    // Bold and font size go back to body settings, so the blocks that follow do not inherit the
    // title style.
    doc.setBold(false);
    doc.setFontSize(report.sim.BodyFontSize);
}

} // namespace sections::diet_summary

void DietSummaryReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "DietSummaryReport", [&] {
        using namespace diet_summary;
        // Values are taken before any writing and handed to the three blocks that use the shared
        // rows and counts.
        DietSummaryValues values = WorkingValues(report.sim, group);
        WriteOpening(report, group, values);
        WriteRationSummary(report, group, values);
        WriteNutrientProfile(report, group);
        WritePredictions(report, group);
        WriteGroupRationSummary(report, group, values);
        WriteRationCosts(report, group, values);
    });
}

} // namespace zorv
