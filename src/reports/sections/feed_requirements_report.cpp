/*
 * Writes the Whole Herd Feed Requirements table. It has one row per feed of the feeds collection
 * plus a Totals row. Its columns are the feed name, one column per report group, and a Group Total
 * column. Every value comes from WholeHerdResults, scaled by the FeedTonsUnits factor and shown to
 * one decimal. FeedRequirementsReport turns to landscape, reserves space, writes the title with
 * its unit, fits the width samples, then writes the table and a closing note.
 */
#include "reports/sections/feed_requirements_report.h"

#include "core/program_error.h"
#include "reports/section_frame.h"
#include "reports/sections/herd_table_columns.h"
#include "reports/sections/herd_units.h"

#include <cmath>
#include <string>

namespace zorv {

namespace {

constexpr const char* kGroupTotal = "Group Total";

// The first and last samples size the name and total columns. Every entry, the group samples
// included, goes through FitSamples.
SampleRow FeedRequirementSamples(const Simulation& sim, const ReportGroups& groups)
{
    SampleRow samples{LongestFeedName(sim.FeedsCollection) + Blanks(9)};
    for (const AnimalGroupClass* g : groups)
        samples.push_back(GroupColumnSample(*g));
    samples.push_back("");
    samples.push_back(std::string(kGroupTotal) + Blanks(6));
    return samples;
}

void WriteFeedRequirementTable(ReportContext& report, const HerdSectionInput& input, const SampleRow& samples)
{
    ReportDocument& doc = report.doc;
    const FeedCollection& feeds = report.sim.FeedsCollection;
    const WholeHerdResults& herd = input.herd;
    const int groupCount = static_cast<int>(input.groups.size());
    const int feedCount = feeds.size();
    // Example: 3 groups and 10 feeds give group columns 2–4, the total in column 5, feeds in rows
    // 2–11 and Totals in row 12.
    const int totalColumn = groupCount + 2;
    const int totalsRow = feedCount + 2;
    const float factor = FeedTonsUnits(report.sim.Metric).factor;
    // Each value is scaled by the unit factor before formatting, for example "12.5".
    const auto tons = [&](float value) { return report.format(Times(value, factor), "0.0"); };

    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(totalColumn);
    doc.setRows(totalsRow);
    doc.setCellText(1, 1, "Feed Name");
    doc.setCellText(1, totalColumn, kGroupTotal);
    for (int f = 1; f <= feedCount; ++f) {
        // Feeds and the per-group results are both indexed from 1 in collection order, so feed f
        // and result f belong together.
        doc.setCellText(f + 1, 1, feeds.at(f)->FeedName);
        for (int g = 1; g <= groupCount; ++g)
            doc.setCellText(f + 1, g + 1, tons(herd.FeedRequirementByGroup(g)(f)));
        doc.setCellText(f + 1, totalColumn, tons(herd.FeedRequirementTotal(f)));
    }
    doc.setCellText(totalsRow, 1, "Totals");
    for (int g = 1; g <= groupCount; ++g)
        doc.setCellText(totalsRow, g + 1, tons(herd.GroupFeedRequirementTotal(g)));
    doc.setCellText(totalsRow, totalColumn, tons(herd.HerdFeedRequirementTotal));
    doc.setAlignment(CellRange{1, 1, totalsRow, totalColumn}, kGridAlignment);

    // Only the name and total columns get fixed widths. GroupColumnWidth splits the rest among the
    // groups, given the summed width of the 2 fixed columns.
    const double nameWidth = doc.textWidth(samples.front());
    const double totalWidth = doc.textWidth(samples.back());
    doc.setColumnWidth(1, static_cast<int>(std::lround(nameWidth)));
    doc.setColumnWidth(totalColumn, static_cast<int>(std::lround(totalWidth)));
    WriteGroupColumnHeadings(doc, input.groups, GroupColumnWidth(doc, nameWidth + totalWidth, 2, groupCount));
    doc.endTable();
}

} // namespace

void FeedRequirementsReport(ReportContext& report, const HerdSectionInput& input)
{
    Trapped(kReportsModule, "FeedRequirementsReport", [&] {
        ReportDocument& doc = report.doc;
        EnterLandscape(report);
        // Reserves the feed count + 9 lines, with true as the third argument, before the title is
        // written.
        CheckSpace(doc, report.sim.FeedsCollection.size() + 9, true);
        WriteSectionTitle(report, std::string("Whole Herd Feed Requirements  (") +
                                      FeedTonsUnits(report.sim.Metric).unit + ")");
        const SampleRow samples = FeedRequirementSamples(report.sim, input.groups);
        FitSamples(doc, samples);
        WriteFeedRequirementTable(report, input, samples);
        // The body font size is set again after the table, before the line breaks and the note.
        doc.setFontSize(report.sim.BodyFontSize);
        WriteLineBreaks(doc, 2);
        doc.paragraph("Note :  These values do not include shrinkage or feeding losses.");
    });
}

} // namespace zorv
