/*
 * Writes the target weights section for one group. It opens the section, writes a borderless
 * two-column table of inputs and, unless the group is growing/finishing, two grid tables built
 * from kTargetStages. Each kTargetStages entry supplies one row to each grid through member
 * pointers: stage with age and weight for the first grid, period with gain for the second. Mass
 * values are multiplied by the simulation's mass factor and labelled kg or lb by the Metric flag.
 */
#include "reports/sections/target_weights_report.h"

#include "core/animal_group_texts.h"
#include "core/number_text.h"
#include "reports/section_frame.h"
#include "reports/sections/requirement_table_rows.h"

#include <array>

namespace zorv {

using namespace sections;

namespace {

// The rows 2 to 6 of both grids: a reproductive stage with its target age
// and weight, and a period with its target daily gain.
struct TargetStage {
    const char* stage;
    // Member pointers let one loop read a different AnimalGroupClass field for each stage.
    float AnimalGroupClass::*age;
    float AnimalGroupClass::*weight;
    const char* period;
    float AnimalGroupClass::*gain;
};

// The order here is the row order of both grids. The stage and period of one entry belong to
// different grids and do not match: entry 1 pairs "1st Lactation" with "Pre-Breeding".
constexpr std::array<TargetStage, 5> kTargetStages{{
    {"1st Lactation", &AnimalGroupClass::Age1stCalf, &AnimalGroupClass::TW1stCalf, "Pre-Breeding",
     &AnimalGroupClass::ADGPreBred},
    {"2nd Lactation", &AnimalGroupClass::Age2ndCalf, &AnimalGroupClass::TW2ndCalf, "Post-Breeding",
     &AnimalGroupClass::ADG1stBred},
    {"3rd Lactation", &AnimalGroupClass::Age3rdCalf, &AnimalGroupClass::TW3rdCalf, "1st Lactation",
     &AnimalGroupClass::ADG1stCalf},
    {"4th Lactation", &AnimalGroupClass::Age4thCalf, &AnimalGroupClass::TW4thCalf, "2nd Lactation",
     &AnimalGroupClass::ADG2ndCalf},
    {"1st Breeding", &AnimalGroupClass::Age1stBred, &AnimalGroupClass::TW1stBred, "3rd Lactation",
     &AnimalGroupClass::ADG3rdCalf},
}};

void WriteTargetWeightInputs(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    // Ages and months use SingleText with the regional decimal separator, while weights go through
    // report.format.
    const std::string& separator = sim.Regional.decimalSeparator;
    const float m = MassFactor(sim);
    const std::string unit = sim.Metric ? " (kg)" : " (lb)";

    WriteSubHeading(report, "Inputs Used to Compute Target Weights", 2, true);
    // Four rows; the last holds one text, so SetRowTexts leaves its second cell unset.
    WriteTwoColumnLabelTable(
        doc, {{"Animal Type :  " + group.AnimalType,
               "Days Pregnant :  " + IntegerText(group.DaysPregnant) + " (days)"},
              {"Age :  " + SingleText(group.Age, separator) + " (months)",
               "Calving Interval :  " + SingleText(group.CalvingInterval, separator) + " (months)"},
              {"Body Weight :  " + report.format(group.SBW * m, "0") + unit,
               "Age at First Calving :  " + SingleText(group.AgeAtFirstCalving, separator) + " (months)"},
              {"Mature Weight :  " + report.format(group.MW * m, "0") + unit}});
    WriteLineBreaks(doc, 2);
}

// A full grid of `columns` columns of 3000 twips: the header row, then one
// row per stage.
void WriteStageGrid(ReportContext& report, const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& stageRows)
{
    ReportDocument& doc = report.doc;
    const int columns = static_cast<int>(header.size());
    // One header row plus one row per stage: 6 rows for the five stages.
    const int rows = static_cast<int>(stageRows.size()) + 1;
    doc.startTable();
    doc.setColumns(columns);
    doc.setRows(rows);
    SetRowTexts(doc, 1, header);
    for (int r = 2; r <= rows; ++r)
        SetRowTexts(doc, r, stageRows[static_cast<std::size_t>(r - 2)]);
    doc.setTableBorder(TableBorder::Grid);
    doc.setAlignment(CellRange{1, 1, rows, columns}, kGridAlignment);
    // Every column gets the same fixed width, with no fitting to samples or page as the other
    // tables use.
    for (int c = 1; c <= columns; ++c)
        doc.setColumnWidth(c, 3000);
    doc.endTable();
}

void WriteTargetWeights(ReportContext& report, const AnimalGroupClass& group)
{
    const float m = MassFactor(report.sim);
    WriteSubHeading(report, "Calculation of Target Weight and Age", 2, true);
    std::vector<std::vector<std::string>> rows;
    for (const TargetStage& s : kTargetStages)
        rows.push_back(
            {s.stage, report.format(group.*s.age, "0.00"), report.format(group.*s.weight * m, "0")});
    WriteStageGrid(report,
                   {"Reproductive Status", "Age (mon)",
                    std::string("Target Weight (") + (report.sim.Metric ? "kg" : "lb") + ")"},
                   rows);
    WriteLineBreaks(report.doc, 3);
}

void WriteTargetGains(ReportContext& report, const AnimalGroupClass& group)
{
    const float m = MassFactor(report.sim);
    WriteSubHeading(report, "Calculation of Target Daily Gain", 2, true);
    std::vector<std::vector<std::string>> rows;
    for (const TargetStage& s : kTargetStages)
        rows.push_back({s.period, report.format(group.*s.gain * m, "0.00")});
    WriteStageGrid(
        report, {"Period", std::string("Target Daily Gain (") + (report.sim.Metric ? "kg/d" : "lb/d") + ")"},
        rows);
}

} // namespace

void TargetWeightsReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "TargetWeightsReport", [&] {
        OpenSection(report, 32, "Target Weights and Target Average Daily Gain");
        WriteTargetWeightInputs(report, group);
        // Growing/finishing groups still get the inputs table, then a note instead of the grids;
        // the early return also skips the closing line breaks.
        if (group.AnimalType == kGrowingFinishing) {
            report.doc.paragraph("Target Weights output not applicable for Growing/Finishing animals.");
            return;
        }
        WriteTargetWeights(report, group);
        WriteTargetGains(report, group);
        // The gains grid ends with no breaks of its own, unlike the weights grid, so these two
        // close the section.
        WriteLineBreaks(report.doc, 2);
    });
}

} // namespace zorv
