/*
 * Writes the Predicted Dry Matter Intake section inside Trapped as a borderless two-column,
 * five-row table. The intake adjustment factors fill rows 1 to 3, with the lag factor beside the
 * temperature effect. Row 4 stays empty, and the predicted intake stands alone in row 5.
 */
#include "reports/sections/predicted_dmi_report.h"

#include "reports/section_frame.h"
#include "reports/sections/requirement_table_rows.h"

namespace zorv {

using namespace sections;

void PredictedDMIReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "PredictedDMIReport", [&] {
        ReportDocument& doc = report.doc;
        // Only the intake is scaled by MassFactor and given kg/d or lb/d; the factors are printed
        // as stored with "0.0".
        const float m = MassFactor(report.sim);
        const std::string unit = report.sim.Metric ? "kg/d" : "lb/d";
        const auto factor = [&report](float value) { return report.format(value, "0.0"); };
        const std::string intake =
            "Predicted Dry Matter Intake :  " + factor(group.PredDMI * m) + " (" + unit + ")";
        const std::string lag = "Lag Factor for Lactation :  " + factor(group.lag);

        OpenSection(report, 12, "Predicted Dry Matter Intake");
        // Column 1 is sized from the intake line plus 7 blanks and column 2 from the lag line plus
        // 9 blanks, because these are the texts the table prints.
        const SampleRow samples{intake + Blanks(7), lag + Blanks(9)};
        FitSamples(doc, samples);

        doc.startTable();
        doc.setTableBorder(TableBorder::None);
        doc.setColumns(2);
        doc.setRows(5);
        SetRowTexts(doc, 1,
                    {"Empty Body Fat Effect (BFAF) :  " + factor(group.BFAF),
                     "Breed Type Effect (BI) :  " + factor(group.BI)});
        SetRowTexts(
            doc, 2,
            {"Additive Effect (ADTV) :  " + factor(group.ADTV), "Mud Depth Effect :  " + factor(group.MUD)});
        SetRowTexts(doc, 3, {"Temperature Effect :  " + factor(group.TEMP1), lag});
        SetRowTexts(doc, 5, {intake});
        SetColumnWidthsFromSamples(doc, samples);
        doc.endTable();
        WriteLineBreaks(doc, 3);
    });
}

} // namespace zorv
