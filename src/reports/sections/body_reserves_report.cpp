/*
 * Writes the Body Reserves section in three parts. First come the shrunk body weight and condition
 * score the reserves start from. Next is a grid with the empty body at each of the nine condition
 * scores, and last a borderless two-column summary of the group's own reserves. ReserveUnitsOf
 * gathers the mass and energy factors and the unit words once, and both tables use them to convert
 * the group's stored values. The score headings are built first and given to both FitSamples and
 * WriteScoreTable, so the fitted widths and the printed headings come from the same texts.
 */
#include "reports/sections/body_reserves_report.h"

#include "core/animal_group_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/requirement_table_rows.h"


namespace zorv {

using namespace sections;

namespace {

// Multipliers for stored weights and energies. The default of 1 leaves a value unchanged.
struct ReserveUnits {
    float weight = 1;
    float energy = 1;
    std::string weightWord;     // "kg" or "lb"
    std::string weightBrackets; // " (kg)" or " (lb)"
    std::string energyBrackets; // " (Mcal)" or " (MJ)"
};

ReserveUnits ReserveUnitsOf(const Simulation& sim)
{
    ReserveUnits u;
    u.weight = MassFactor(sim);
    u.energy = EnergyFactor(sim);
    // The weight word follows only the Metric flag, while the factor comes from MassFactor, so the
    // two must agree for the unit shown to match the number.
    u.weightWord = sim.Metric ? "kg" : "lb";
    u.weightBrackets = " (" + u.weightWord + ")";
    u.energyBrackets = sim.CalorieUnits ? " (Mcal)" : " (MJ)";
    return u;
}

// The nine column headings of the condition-score table; the ninth is empty.
SampleRow ScoreTableHeadings(const ReserveUnits& u)
{
    return {"Condition Score    ",
            "CS Factor    ",
            "EBW (" + u.weightWord + ")    ",
            "AF   ",
            "AP   ",
            "TF (" + u.weightWord + ")    ",
            "TP (" + u.weightWord + ")    ",
            "TE" + u.energyBrackets,
            ""};
}

// The empty body at condition scores 1 to 9 of the 1-9 scale, the first
// column on the group's own scale.
void WriteScoreTable(ReportContext& report, const AnimalGroupClass& group, const ReserveUnits& u,
                     const SampleRow& headings)
{
    ReportDocument& doc = report.doc;
    // Dairy groups print the first column on a 1-5 scale. For r = 1 this gives 1/2 + 0.5 = 1.0,
    // and for r = 9 it gives 9/2 + 0.5 = 5.0, in half steps. Other groups print r itself.
    const bool dairy = group.BreedType == kBreedTypeDairy;
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(8);
    doc.setRows(10);
    // Each column as wide as its heading and four blanks, narrowed to the
    // room between the margins.
    SampleRow widths;
    // The table has eight columns, so the empty ninth heading is left out here and in the heading
    // row. Only FitSamples sees it.
    for (int c = 0; c < 8; ++c)
        widths.push_back(headings[static_cast<std::size_t>(c)] + Blanks(4));
    SetColumnWidthsFromSamples(doc, widths);
    SetRowTexts(doc, 1, std::vector<std::string>(headings.begin(), headings.begin() + 8));
    const auto value = [&report](float v) { return report.format(v, "0.0"); };
    // Row r + 1 holds score r, so rows 2 to 10 follow the heading row. The per-score accessors and
    // kConditionScoreFactorTexts[r - 1] are indexed on the 1-9 scale whatever the breed.
    for (int r = 1; r <= 9; ++r) {
        const float score = dairy ? static_cast<float>(r) / 2.0f + 0.5f : static_cast<float>(r);
        // AF and AP are proportions and print as stored. EBW, TF and TP are scaled by the weight
        // factor and TE by the energy factor.
        SetRowTexts(doc, r + 1,
                    {value(score), kConditionScoreFactorTexts[r - 1], value(group.EBW_CS_x(r) * u.weight),
                     value(group.AF_CS_x(r)), value(group.AP_CS_x(r)), value(group.TF_CS_x(r) * u.weight),
                     value(group.TP_CS_x(r) * u.weight), value(group.TE_CS_x(r) * u.energy)});
    }
    // The alignment covers all ten rows and all eight columns, including the heading row.
    doc.setAlignment(CellRange{1, 1, 10, 8}, kGridAlignment);
    doc.endTable();
}

void WriteSummaryTable(ReportContext& report, const AnimalGroupClass& group, const ReserveUnits& u)
{
    ReportDocument& doc = report.doc;
    // A weight in kg is converted and followed by two blanks and the unit word, e.g. "450.0  kg".
    const auto weight = [&](float kg) { return report.format(kg * u.weight, "0.0") + "  " + u.weightWord; };
    const auto energy = [&](float mcal, const std::string& pattern) {
        return report.format(mcal * u.energy, pattern) + u.energyBrackets;
    };
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(9);
    SetRowTexts(doc, 1,
                {"Empty Body Weight :  " + weight(group.EBW),
                 "EBW at an Average Condition Score :  " + weight(group.CS5EBW)});
    // Rows of empty cells separate the weight, composition and energy groups of lines.
    SetRowTexts(doc, 2, {"", ""});
    SetRowTexts(doc, 3,
                {"Proportion of Empty Body Fat (AF) :  " + report.format(group.AF, "0.00"),
                 "Total Body Fat (TF) :  " + weight(group.TF)});
    SetRowTexts(doc, 4,
                {"Proportion of Empty Body Protein (AP) :  " + report.format(group.AP, "0.00"),
                 "Total Body Protein (TP) :  " + weight(group.TP)});
    SetRowTexts(doc, 5, {"", ""});
    // Total reserves use the report's energy pattern, while the energy to lose or gain one score
    // is rounded to whole units with "0".
    SetRowTexts(doc, 6, {"Total Energy Reserves (TE) :  " + energy(group.TE, report.state.EnergyFormat), ""});
    SetRowTexts(doc, 7, {"", ""});
    SetRowTexts(doc, 8, {"Energy to Lose 1 CS :  " + energy(group.Lose1CS, "0"), ""});
    SetRowTexts(doc, 9, {"Energy to Gain 1 CS :  " + energy(group.Gain1CS, "0"), ""});
    doc.setTableBorder(TableBorder::None);
    SetEntryColumnWidths(doc, {kTwoColumnEntryWidth, kTwoColumnEntryWidth});
    doc.endTable();
}

} // namespace

void BodyReservesReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "BodyReservesReport", [&] {
        ReportDocument& doc = report.doc;
        const ReserveUnits u = ReserveUnitsOf(report.sim);
        // The score printed matches the scale of the score table's first column: CS5 for dairy,
        // CS9 otherwise.
        const float score = group.BreedType == kBreedTypeDairy ? group.CS5 : group.CS9;

        OpenSection(report, 38, "Body Reserves");
        WriteSubHeading(report, "Inputs Used to Compute Body Reserves", 2, true);
        doc.paragraph("Shrunk Body Weight :  " + report.format(group.SBW * u.weight, "0") + u.weightBrackets +
                      LineBreaks(1));
        doc.paragraph("Condition Score :  " + report.format(score, "0.0") + LineBreaks(1));
        WriteLineBreaks(doc, 2);
        WriteSubHeading(report, "Calculation of Body Reserves Changes", 2, true);

        const SampleRow headings = ScoreTableHeadings(u);
        // The column samples are fitted before the score table opens, so the table is laid out
        // against the fitted widths.
        FitSamples(doc, headings);
        WriteScoreTable(report, group, u, headings);
        WriteLineBreaks(doc, 2);
        WriteSummaryTable(report, group, u);
        WriteLineBreaks(doc, 4);
    });
}

} // namespace zorv
