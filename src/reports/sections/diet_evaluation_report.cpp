/*
 * Writes one animal group's diet evaluation section. It computes the shared section values once,
 * restores the saved orientation, moves to a fresh page unless the writer is already at the top
 * margin, and prints the title. It then calls the section's blocks in a fixed order. All of this
 * runs inside Trapped under the reports module and this function's name, so a failure in any block
 * is handled there.
 */
#include "reports/sections/diet_evaluation_report.h"

#include "core/program_error.h"
#include "reports/as_fed_total.h"
#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/amino_acid_ratios_block.h"
#include "reports/sections/diet_evaluation_concentrations.h"
#include "reports/sections/diet_summary_block.h"
#include "reports/sections/feed_costs_block.h"
#include "reports/sections/intake_performance_block.h"
#include "reports/sections/long_section.h"
#include "reports/sections/nutrients_supplied_table.h"
#include "reports/sections/predicted_excretion_block.h"

namespace zorv {

using namespace sections;

namespace {

// The title is bold and not underlined, at four points above the body size. Bold and size are put
// back afterwards so the blocks that follow start in body text.
void WriteDietEvaluationTitle(ReportContext& report, const AnimalGroupClass& group,
                              const SectionValues& values)
{
    ReportDocument& doc = report.doc;
    doc.setBold(true);
    doc.setUnderline(false);
    doc.setFontSize(report.sim.BodyFontSize + 4);
    doc.paragraph("Diet Evaluation (" + group.Name + ", " + values.SimulationTitle + ", " +
                  ReportDate(report) + ")");
    doc.setBold(false);
    doc.setFontSize(report.sim.BodyFontSize);
    WriteLineBreaks(doc, 2);
}

} // namespace

void DietEvaluationReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "DietEvaluationReport", [&] {
        ReportDocument& doc = report.doc;
        // Computed once and handed to the nutrients table, the concentration blocks (their energy
        // factor) and the diet summary (its longest feed name), so all of them work from the same
        // values.
        SectionValues values = ComputeSectionValues(report.sim);
        RestoreSavedOrientation(report);
        // A page that already has text on it is left behind, so the section always starts at the
        // top margin; the 40-line space check comes after that.
        if (doc.currentY() > doc.marginTop())
            doc.freshPage();
        CheckSpace(doc, 40, true);
        WriteDietEvaluationTitle(report, group, values);

        NutrientsSuppliedTable(report, group, values);
        WriteLineBreaks(doc, 2);
        IntakePerformanceBlock(report, group);
        DietEvaluationConcentrationBlocks(report, group, values.EnergyFactor);
        // The concentrations show the ration's dry matter from the same
        // as-fed total.
        DietEvaluationFeedCostsBlock(report, group, AsFedTotal(group, report.sim.FeedsCollection));
        PredictedExcretionBlock(report, group);
        AminoAcidRatiosBlock(report, group, LongSectionKind::DietEvaluation);
        DietSummaryBlock(report, group, values);
    });
}

} // namespace zorv
