/*
 * Writes the group section "Maintenance Requirements". It has a protein block of two tables and a
 * balance line, then five blocks of labelled energy lines in a fixed order. Each later block fits
 * its lines to the page, writes its subheading and passes its stored values to WriteLines.
 * WriteLines multiplies each value by the factor of a UnitChoice and adds that choice's unit text.
 * The UnitChoice helpers pick both from the simulation's CalorieUnits and Metric flags.
 * RecycledNitrogenText is declared in the header for use outside this file, and block 5 also calls
 * it.
 */
#include "reports/sections/maintenance_report.h"

#include "core/program_error.h"
#include "core/unit_factors.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"

#include <cmath>
#include <string_view>

namespace zorv {

using namespace sections;

namespace {

// Serves two purposes: the suffix of the grams lambda in block 1 and the unit text of the grams
// UnitChoice in block 5.
constexpr const char* kGramsPerDay = " (g/d)";
// The conversions as written, before a factor is held in single precision.
constexpr double kMJPerMcalExact = 4.1868;

// One unit choice: the factor that multiplies the stored value and the text
// after the number.
struct UnitChoice {
    // Multiplied with the stored value in single precision by WriteLines; 1 leaves the value as
    // stored.
    float factor;
    std::string unit;
};

// Mcal (per day, per m^2) or MJ: the suffix names the energy unit.
UnitChoice EnergyUnits(const Simulation& sim, std::string_view perWhat)
{
    // The energy unit comes from CalorieUnits and the factor from EnergyFactor, so text and number
    // always agree. With MJ and "/d" the unit reads " (MJ/d)" and 2.5 stored Mcal prints as about
    // 10.47.
    const std::string_view energy = sim.CalorieUnits ? "Mcal" : "MJ";
    return {EnergyFactor(sim), " (" + std::string(energy) + std::string(perWhat) + ")"};
}

// Gives " (Mcal/d/kg/SBW^0.75)" or " (MJ/d/kg/SBW^0.75)", with the same factor as any other energy
// line.
UnitChoice BasalRateUnits(const Simulation& sim)
{
    return EnergyUnits(sim, "/d/kg/SBW^0.75");
}
UnitChoice EnergyPerDayUnits(const Simulation& sim)
{
    return EnergyUnits(sim, "/d");
}
UnitChoice HeatProductionUnits(const Simulation& sim)
{
    return EnergyUnits(sim, "/m^2/d");
}

// Insulation has energy in the denominator, so MJ divides by 4.1868 rather than multiplying. A
// stored 1.0 deg C/Mcal/m^2/d prints as about 0.24 deg C/MJ/m^2/d.
UnitChoice InsulationUnits(const Simulation& sim)
{
    if (sim.CalorieUnits)
        return {1.0f, " (deg C/Mcal/m^2/d)"};
    return {static_cast<float>(1.0 / kMJPerMcalExact), " (deg C/MJ/m^2/d)"};
}

// The four combinations of energy and mass unit. Going from per kg to per lb divides by the pounds
// per kilogram, and MJ also multiplies by 4.1868.
UnitChoice EnergyConcentrationUnits(const Simulation& sim)
{
    if (sim.CalorieUnits)
        return sim.Metric ? UnitChoice{1.0f, " (Mcal/kg)"}
                          : UnitChoice{static_cast<float>(1.0 / kPoundsPerKilogram), " (Mcal/lb)"};
    return sim.Metric ? UnitChoice{kMJPerMcal, " (MJ/kg)"}
                      : UnitChoice{static_cast<float>(kMJPerMcalExact / kPoundsPerKilogram), " (MJ/lb)"};
}

// For English units, one square metre is 1 / 0.3048² ≈ 10.764 square feet, so a stored 5 m^2
// prints as about 53.82 ft^2.
UnitChoice AreaUnits(const Simulation& sim)
{
    if (sim.Metric)
        return {1.0f, " (m^2)"};
    constexpr double kMetresPerFoot = 0.3048000831494627;
    return {static_cast<float>(1.0 / (kMetresPerFoot * kMetresPerFoot)), " (ft^2)"};
}

// Dry matter intakes: kg or lb per day.
UnitChoice IntakeUnits(const Simulation& sim)
{
    // With English units the stored kg/d value is multiplied by kLbPerKg.
    return sim.Metric ? UnitChoice{1.0f, " (kg/d)"} : UnitChoice{kLbPerKg, " (lb/d)"};
}

// One line paragraph: the label, the value text, the unit and `breaks` line
// breaks.
void WriteLine(ReportDocument& doc, std::string_view label, const std::string& value, std::string_view unit,
               int breaks = 1)
{
    // The breaks are appended to the paragraph's text. A count of 0 lets the caller add its own
    // breaks afterward, as blocks 1 and 5 do.
    doc.paragraph(std::string(label) + value + std::string(unit) + LineBreaks(breaks));
}

// A line of a stored value: the value times the unit's factor (a
// single-precision product), formatted and followed by the unit text.
struct Line {
    const char* label;
    float value;
    std::string_view pattern;
    // Points at a UnitChoice local to the calling block, which lives until WriteLines returns.
    const UnitChoice* units = nullptr; // none: no factor and no unit text
    int breaks = 1;
};

void WriteLines(ReportContext& report, std::initializer_list<Line> lines)
{
    for (const Line& line : lines) {
        // The product is formed in float before formatting. A value with no units prints exactly
        // as stored.
        const float value = line.units ? line.value * line.units->factor : line.value;
        WriteLine(report.doc, line.label, report.format(value, line.pattern),
                  line.units ? std::string_view(line.units->unit) : std::string_view(), line.breaks);
    }
}

// Block 1: the protein lost by scurf, urine and feces, the MP requirements
// by function and the MP balance.
void WriteProteinBlock(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    WriteSubHeading(report, "Metabolizable Protein Requirements");
    // Whole grams with " (g/d)"; the same lambda forms the three loss texts and the balance line.
    const auto grams = [&](float value) { return report.format(value, "0") + kGramsPerDay; };
    const std::string scurf = grams(g.SPA);
    const std::string urinary = grams(g.UPA);
    const std::string fecal = grams(g.FPN);

    // The samples carry more blanks than the cell texts, so each column is sized by its sample,
    // not by its text. Row 2, column 2 is never given text.
    const SampleRow proteinSamples{"Metabolic Fecal Protein :       " + fecal,
                                   "Urinary Protein :      " + urinary};
    FitSamples(doc, proteinSamples);
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(2);
    doc.setCellText(1, 1, "Scurf Protein :  " + scurf);
    doc.setCellText(1, 2, "Urinary Protein :  " + urinary);
    doc.setCellText(2, 1, "Metabolic Fecal Protein :  " + fecal);
    doc.setTableBorder(TableBorder::None);
    SetColumnWidthsFromSamples(doc, proteinSamples);
    doc.endTable();
    WriteLineBreaks(doc, 1);

    // Five samples of 15 characters each make the five requirement columns equally wide.
    const SampleRow requirementSamples{"Pregnancy      ", "Lactation      ", "Maintenance    ",
                                       "Growth         ", "Total          "};
    FitSamples(doc, requirementSamples);
    // Listed in the same order as the row-2 headings, so column c reads columns[c - 1].
    const struct {
        const char* heading;
        float value;
    } columns[] = {
        {"Pregnancy", g.MPPreg}, {"Lactation", g.MPLact}, {"Maintenance", g.MPMaint},
        {"Growth", g.MPGrowth},  {"Total", g.MPTotal},
    };
    doc.startTable();
    doc.setRows(3);
    doc.setColumns(5);
    doc.setCellText(1, 1, std::string("Metabolizable Protein Requirements") + kGramsPerDay);
    // The title in row 1 spans all five columns above the headings and values.
    doc.setColumnSpan(1, 1, 5);
    for (int c = 1; c <= 5; ++c) {
        doc.setCellText(2, c, columns[c - 1].heading);
        doc.setCellText(3, c, report.format(columns[c - 1].value, "0"));
    }
    doc.setTableBorder(TableBorder::Grid);
    SetColumnWidthsFromSamples(doc, requirementSamples);
    doc.setAlignment(CellRange{1, 1, 3, 5}, kGridAlignment);
    doc.endTable();
    WriteLineBreaks(doc, 1);

    // No breaks here, so the four breaks that follow end the block.
    WriteLine(doc, "(Supplied - Required) MP  :  ", grams(g.MPTotalDiff), "", 0);
    WriteLineBreaks(doc, 4);
}

// Block 2: basal metabolism, the previous temperature and activity.
void WriteWithoutStressBlock(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    // Fits the block's 18 lines to the page before its heading is written.
    CheckSpace(doc, 18, false);
    WriteSubHeading(report, "Computations for Net Energy for Maintenance (Without Stress)", 2, true);
    const UnitChoice basal = BasalRateUnits(sim);
    const UnitChoice celsius{1.0f, " (deg. C)"};
    const UnitChoice kcal{1.0f, " (kcal/d)"};
    // The model keeps the activity requirement in Mcal/d; the line shows it
    // in kcal/d beside the four energies it adds up.
    const UnitChoice activityKcal{1000.0f, " (kcal/d)"};
    // With Mcal the basal requirement keeps four decimals; with MJ one, since the values are about
    // 4.19 times larger.
    WriteLines(report,
               {{"     Basal Metabolism Requirement :  ", g.a1, sim.CalorieUnits ? "0.0000" : "0.0", &basal},
                {"     Previous Month's Adjusted (for Humidity and Sunlight) Average Temperature :  ",
                 g.TpAdj, "0.0", &celsius},
                {"     Maintenance Adjustment for Previous Temperature Effect :  ", g.a2, "0.000", &basal},
                {"     Energy Spent Standing :  ", g.STAND, "0.0", &kcal},
                {"     Energy Spent Changing Position :  ", g.PSCHANGE, "0.0", &kcal},
                {"     Energy Spent Walking on Flat Ground :  ", g.FLATDISTANCE, "0.0", &kcal},
                {"     Energy Spent Walking on Sloped Ground :  ", g.SLOPEDDISTANCE, "0.0", &kcal},
                {"     Activity Requirement for Standing, Changing Position and Walking :  ", g.ACT, "0.0",
                 &activityKcal, 2}});

    const UnitChoice perDay = EnergyPerDayUnits(sim);
    // Italic only for the block's summary line and switched off right after it, so the next block
    // starts upright.
    doc.setItalic(true);
    WriteLines(report, {{"Net Energy for Maintenance Requirement (With Activity, Without Stress) :  ",
                         g.NEm_NS, sim.CalorieUnits ? "0.00" : "0.0", &perDay}});
    doc.setItalic(false);
    WriteLineBreaks(doc, 4);
}

// Block 3: the multipliers, the diet's energy values and the intake for
// maintenance.
void WriteWithStressBlock(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    // The shared format pattern for energy values, set once in the report's state and used by
    // blocks 3 to 6.
    const std::string& energy = report.state.EnergyFormat;
    CheckSpace(doc, 11, false);
    WriteSubHeading(report, "Computations for Net Energy for Maintenance (With Stress)", 2, true);
    const UnitChoice concentration = EnergyConcentrationUnits(sim);
    WriteLines(report,
               {{"     Additive Effect on NEm Multiplier :  ", g.NEmAdditive, "0.0"},
                {"     Condition Score Effect on NEm Multiplier :  ", g.NEm_CS, "0.0"},
                {"     Net Energy Value of Diet for Maintenance :  ", g.NEma, energy, &concentration}});
    // The English intake is formed in double precision.
    const std::string intake = sim.Metric
                                   ? report.format(g.Im_NS, "0.00")
                                   : report.format(static_cast<double>(g.Im_NS) * kPoundsPerKilogram, "0.00");
    // The value is already formatted above, so only the unit text of IntakeUnits is used here.
    WriteLine(doc, "     Dry Matter Intake Required for Maintenance (No Stress) :  ", intake,
              IntakeUnits(sim).unit);
    const UnitChoice perDay = EnergyPerDayUnits(sim);
    WriteLines(report, {{"     Diet Net Energy Concentration for Gain :  ", g.NEga, energy, &concentration},
                        {"     Net Energy Available for Production :  ", g.NEFP, energy, &perDay}});
    WriteLineBreaks(doc, 3);
}

// Block 4: surface area, heat production, insulation, cold and heat stress.
void WriteEnvironmentBlock(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    const std::string& energy = report.state.EnergyFormat;
    const UnitChoice area = AreaUnits(sim);
    CheckSpace(doc, 18, false);
    WriteSubHeading(report, "Environmental Stress Calculations", 2, true);
    const UnitChoice heat = HeatProductionUnits(sim);
    const UnitChoice insulation = InsulationUnits(sim);
    const UnitChoice perDay = EnergyPerDayUnits(sim);
    const UnitChoice celsius{1.0f, " (deg C)"};
    // The heat stress multiplier has no unit and ends the list with two breaks before the italic
    // summary lines.
    WriteLines(report, {{"     Surface Area :  ", g.SA, "0.00", &area},
                        {"     Heat Production :  ", g.HE, energy, &heat},
                        {"     Mud Adjustment Factor for External Insulation :  ", g.MudAdj, "0.00"},
                        {"     Hide Adjustment Factor for External Insulation :  ", g.HideAdj, "0.00"},
                        {"     External Insulation :  ", g.EI, "0.00", &insulation},
                        {"     Tissue (Internal) Insulation :  ", g.TI, "0.00", &insulation},
                        {"     Total Insulation :  ", g.INSUL, "0.00", &insulation},
                        {"     Lower Critical Temperature :  ", g.LCT, "0.0", &celsius},
                        {"     Metabolizable Energy Required for Cold Stress :  ", g.MEcs, energy, &perDay},
                        {"     Net Energy Required for Cold Stress :  ", g.NEmcs, energy, &perDay},
                        {"     Heat Stress Multiplier :  ", g.NEmhs, "0.00", nullptr, 2}});
    doc.setItalic(true);
    WriteLines(report, {{"Net Energy Required for Maintenance (With Stress) :  ", g.NEMaint, energy, &perDay},
                        {"Metabolizable Energy Required for Maintenance, With Stress (No Urea Cost) :  ",
                         g.MEm_WO_Urea, energy, &perDay, 2}});
    doc.setItalic(false);
    WriteLineBreaks(doc, 3);
}

// Block 5: nitrogen recycled and balances, the energy cost of urea.
void WriteDietaryProteinBlock(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    const std::string& energy = report.state.EnergyFormat;
    // Fits the block's 13 lines to the page before its heading.
    CheckSpace(doc, 13, false);
    WriteSubHeading(report, "Adjustment for Dietary Protein", 2, true);
    const UnitChoice grams{1.0f, kGramsPerDay};
    WriteLines(report, {{"Excess MP Nitrogen :  ", g.ExcessMP_N, "0.00", &grams}});
    // RecycledNitrogenText already holds "g/d" and the share, so no unit text follows.
    WriteLine(doc, "Recycled Urea Nitrogen :  ", RecycledNitrogenText(report, g), "");
    const UnitChoice perDay = EnergyPerDayUnits(report.sim);
    WriteLines(report, {{"Rumen N Balance :  ", g.RuminalNBal, "0.00", &grams},
                        {"Peptide Balance :  ", g.PEPBAL, "0.00", &grams},
                        {"ME Urea Cost :  ", g.UREA, energy, &perDay, 2}});

    doc.setItalic(true);
    // No breaks on the italic line; the four breaks after it close the block.
    WriteLines(report, {{"Total ME Required for Maintenance with Urea cost:  ", g.MEm, energy, &perDay, 0}});
    doc.setItalic(false);
    WriteLineBreaks(doc, 4);
}

// Block 6: the intake for maintenance and the energy left for gain.
void WriteMiscellaneousBlock(ReportContext& report, const AnimalGroupClass& g)
{
    // The last block; it writes no trailing breaks.
    CheckSpace(report.doc, 6, false);
    WriteSubHeading(report, "Miscellaneous Factors", 2, true);
    const UnitChoice intake = IntakeUnits(report.sim);
    const UnitChoice perDay = EnergyPerDayUnits(report.sim);
    WriteLines(report, {{"Dry Matter Intake Required for Maintenance :  ", g.Im, "0.00", &intake},
                        {"Net Energy Content of Diet Available for Gain :  ", g.RE, report.state.EnergyFormat,
                         &perDay}});
}

} // namespace

std::string sections::RecycledNitrogenText(const ReportContext& report, const AnimalGroupClass& group)
{
    // A ration without nitrogen has no share to show.
    std::string share = kNotApplicable;
    // Only a nonzero nitrogen intake is divided by. For 12.3 g/d recycled and 151.8 g/d intake,
    // the share is 12.3 × 100 / 151.8 ≈ 8.1, giving "12.3 g/d (8.1% of N intake)".
    if (group.N_Feed_Total != 0) {
        const float percent = group.RecycledN * 100.0f / group.N_Feed_Total;
        // Catches a share that is NaN or infinite, such as a tiny intake that overflows the
        // quotient, and leaves it "N/A".
        if (std::isfinite(percent))
            share = report.format(percent, "0.0") + "%";
    }
    return report.format(group.RecycledN, "0.0") + " g/d (" + share + " of N intake)";
}

void MaintenanceReport(ReportContext& report, const AnimalGroupClass& group)
{
    // The section runs inside Trapped with the module and method name. OpenSection fits 17 lines
    // and writes the section title before block 1.
    Trapped(kReportsModule, "MaintenanceReport", [&] {
        OpenSection(report, 17, "Maintenance Requirements");
        WriteProteinBlock(report, group);
        // The width fits above set the size of everything up to the next
        // heading, the next page fit included.
        WriteWithoutStressBlock(report, group);
        WriteWithStressBlock(report, group);
        WriteEnvironmentBlock(report, group);
        WriteDietaryProteinBlock(report, group);
        WriteMiscellaneousBlock(report, group);
    });
}

} // namespace zorv
