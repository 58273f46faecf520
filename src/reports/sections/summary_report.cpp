/*
 * Writes one group's Summary Report. It computes the shared section values once, restores the
 * saved page orientation, checks page space and writes the title. It then calls the block writers
 * in a fixed order, skipping the amino acid ratios at Level 1. The whole sequence runs inside
 * Trapped under the reports module.
 */
#include "reports/sections/summary_report.h"

#include "core/program_error.h"
#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/amino_acid_ratios_block.h"
#include "reports/sections/diet_summary_block.h"
#include "reports/sections/feed_costs_block.h"
#include "reports/sections/long_section.h"
#include "reports/sections/summary_diet_concentrations.h"
#include "reports/sections/summary_inputs_block.h"
#include "reports/sections/summary_requirements_table.h"

namespace zorv {

using namespace sections;

namespace {

void WriteSummaryTitle(ReportContext& report, const AnimalGroupClass& group, const SectionValues& values)
{
    ReportDocument& doc = report.doc;
    const float body = report.sim.BodyFontSize;
    doc.setBold(true);
    doc.setFontSize(body + 4);
    doc.paragraph("Summary Report");
    doc.setFontSize(body + 2);
    // The second title line joins the solution level text, group name, simulation title and report
    // date, and closes with ")" and two line breaks.
    doc.paragraph(values.SolutionLevelText + group.Name + ", " + values.SimulationTitle + ", " +
                  ReportDate(report) + ")" + LineBreaks(2));
    // Bold and font size go back to body text so the blocks that follow are not written in title
    // style.
    doc.setBold(false);
    doc.setFontSize(body);
}

} // namespace

void SummaryReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "SummaryReport", [&] {
        // Computed once and handed to each block that needs the energy factor or title texts.
        const SectionValues values = ComputeSectionValues(report.sim);
        RestoreSavedOrientation(report);
        // The space check comes before the title so that the title does not end a page apart from
        // the requirements table.
        CheckSpace(report.doc, 24, true);
        WriteSummaryTitle(report, group, values);

        SummaryRequirementsTable(report, group, values);
        WriteLineBreaks(report.doc, 3);
        SummaryCostsAndPerformanceTable(report, group, values);
        SummaryDietConcentrationsTable(report, group, values);
        if (!report.sim.LevelOne)
            AminoAcidRatiosBlock(report, group, LongSectionKind::SummaryReport);
        SummaryInputsTable(report, group);
        DietSummaryBlock(report, group, values);
    });
}

} // namespace zorv
