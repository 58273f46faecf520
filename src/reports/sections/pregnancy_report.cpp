/*
 * Writes the Pregnancy Requirements section inside Trapped. Three paragraphs give days pregnant,
 * expected calf birth weight and breed. A borderless two-by-two table follows, with conceptus gain
 * and weight on the left and the ME and MP requirements for pregnancy on the right.
 */
#include "reports/sections/pregnancy_report.h"

#include "reports/section_frame.h"
#include "reports/sections/requirement_table_rows.h"

namespace zorv {

using namespace sections;

void PregnancyReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "PregnancyReport", [&] {
        ReportDocument& doc = report.doc;
        const Simulation& sim = report.sim;
        // Calf and conceptus weights are scaled by m, and ME by e in the report's energy format
        // with Mcal/d or MJ/d. Pregnancy gain and MP are printed in g/d without scaling.
        const float m = MassFactor(sim);
        const float e = EnergyFactor(sim);

        OpenSection(report, 20, "Pregnancy Requirements");
        WriteSubHeading(report, "Major Inputs Used to Compute Pregnancy Requirements", 2, true);
        doc.paragraph("Days Pregnant :  " + report.format(group.DaysPregnant, "0") + " (days)" +
                      LineBreaks(1));
        doc.paragraph("Expected Calf Birth Weight :  " + report.format(group.CBW * m, "0.00") +
                      (sim.Metric ? " (kg)" : " (lb)") + LineBreaks(1));
        doc.paragraph("Breed :  " + group.Breed);
        WriteLineBreaks(doc, 3);

        WriteSubHeading(report, "Calculation of Pregnancy Requirements", 2, true);
        doc.startTable();
        doc.setTableBorder(TableBorder::None);
        doc.setColumns(2);
        doc.setRows(2);
        SetRowTexts(
            doc, 1,
            {"Average Daily Gain for Pregnancy :  " + report.format(group.ADGPreg, "0") + " g/d",
             "ME Requirement for Pregnancy :  " + report.format(group.MEPreg * e, report.state.EnergyFormat) +
                 (sim.CalorieUnits ? " Mcal/d" : " MJ/d")});
        SetRowTexts(doc, 2,
                    {"Conceptus and Tissue Weight :  " + report.format(group.CW * m, "0") +
                         (sim.Metric ? " kg" : " lb"),
                     "MP Requirement for Pregnancy :  " + report.format(group.MPPreg, "0") + " g/d"});
        // Both columns take the fixed kTwoColumnEntryWidth instead of widths measured from sample
        // texts.
        SetEntryColumnWidths(doc, {kTwoColumnEntryWidth, kTwoColumnEntryWidth});
        doc.endTable();
        WriteLineBreaks(doc, 3);
    });
}

} // namespace zorv
