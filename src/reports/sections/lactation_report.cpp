/*
 * Writes the lactation block for one group. A subheading introduces the milk production, fat and
 * protein inputs as paragraphs, followed by a borderless 3 × 2 table of the ME and MP requirements
 * and the milk yields. Milk masses are scaled by the simulation's mass factor and ME by its energy
 * factor, while fat, protein and MP are shown as held.
 */
#include "reports/sections/lactation_report.h"

#include "reports/section_frame.h"
#include "reports/sections/requirement_table_rows.h"

namespace zorv {

using namespace sections;

void LactationReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "LactationReport", [&] {
        ReportDocument& doc = report.doc;
        const Simulation& sim = report.sim;
        const float m = MassFactor(sim);
        const float e = EnergyFactor(sim);
        const std::string unit = sim.Metric ? "kg/d" : "lb/d";
        // Every milk figure (production, peak, adjusted peak, yield) goes through this: mass
        // factor, one decimal.
        const auto milk = [&](float value) { return report.format(value * m, "0.0"); };

        OpenSection(report, 18, "Lactation Requirements");
        WriteSubHeading(report, "Major Inputs Used to Compute Lactation Requirements", 2, true);
        // The production line's unit is a bare mass, " (kg)" or " (lb)", while the table's yields
        // use the per-day unit.
        doc.paragraph("Milk Production :  " + milk(group.MilkProduction) + (sim.Metric ? " (kg)" : " (lb)") +
                      LineBreaks(1));
        doc.paragraph("Milk Fat :  " + report.format(group.MilkFat, "0.00") + "%" + LineBreaks(1));
        doc.paragraph("Milk Protein :  " + report.format(group.MilkProtein, "0.00") + "%");
        WriteLineBreaks(doc, 3);

        WriteSubHeading(report, "Calculation of Lactation Requirements", 2, true);
        doc.startTable();
        doc.setTableBorder(TableBorder::None);
        doc.setColumns(2);
        doc.setRows(3);
        // ME uses the context's EnergyFormat pattern and names Mcal or MJ per day according to
        // CalorieUnits; MP stays in g/d with no conversion.
        SetRowTexts(
            doc, 1,
            {"ME Requirement for Lactation :  " + report.format(group.MELact * e, report.state.EnergyFormat) +
                 (sim.CalorieUnits ? " Mcal/d" : " MJ/d"),
             "Peak Milk Yield :  " + milk(group.PKYD) + " " + unit});
        SetRowTexts(doc, 2,
                    {"MP Requirement for Lactation :  " + report.format(group.MPLact, "0") + " g/d",
                     "Adjusted Peak Milk Yield :  " + milk(group.PKYDAdj) + " " + unit});
        // Row 3's second cell gets an empty text, so the row still passes two entries.
        SetRowTexts(doc, 3, {"Milk Yield :  " + milk(group.MilkYield) + "  " + unit, ""});
        // Both columns take kTwoColumnEntryWidth, set before endTable closes the table.
        SetEntryColumnWidths(doc, {kTwoColumnEntryWidth, kTwoColumnEntryWidth});
        doc.endTable();
        WriteLineBreaks(doc, 4);
    });
}

} // namespace zorv
