/*
 * Writes the growth requirements section of one group: a heading, a two-column table of the inputs
 * behind the growth computation, then one paragraph per computed step. Units are settled once from
 * the simulation's metric and calorie switches and passed to both writers, so masses and energy
 * concentrations share one conversion. Daily energies are written either in Mcal with the step's
 * own pattern or converted to MJ with one decimal.
 */
#include "reports/sections/growth_report.h"

#include "core/animal_group_texts.h"
#include "core/number_text.h"
#include "reports/section_frame.h"
#include "reports/sections/requirement_table_rows.h"

namespace zorv {

using namespace sections;

namespace {

// Units of the section under the simulation's switches.
struct GrowthUnits {
    float mass = 1;                // kg → kg or lb
    std::string weight;            // " (kg)" or " (lb)"
    std::string daily;             // " (kg/d)" or " (lb/d)"
    float concentration = 1;       // Mcal/kg → the unit of `concentrationText`
    std::string concentrationText; // " (Mcal/kg)", " (MJ/kg)", " (Mcal/lb)" or " (MJ/lb)"
};

GrowthUnits GrowthUnitsOf(const Simulation& sim)
{
    GrowthUnits u;
    u.mass = MassFactor(sim);
    u.weight = sim.Metric ? " (kg)" : " (lb)";
    u.daily = sim.Metric ? " (kg/d)" : " (lb/d)";
    // The concentration factor combines the energy unit and the mass unit: MJ multiplies by 4.1868
    // and per-pound divides by 2.20462. For example, 2.5 Mcal/kg reported in MJ/lb becomes 2.5 ×
    // 4.1868 / 2.20462 ≈ 4.75.
    const double energy = sim.CalorieUnits ? 1.0 : 4.1868;
    const double perMass = sim.Metric ? 1.0 : 1.0 / 2.20462;
    u.concentration = static_cast<float>(energy * perMass);
    u.concentrationText =
        std::string(" (") + (sim.CalorieUnits ? "Mcal" : "MJ") + (sim.Metric ? "/kg)" : "/lb)");
    return u;
}

void WriteGrowthInputs(ReportContext& report, const AnimalGroupClass& group, const GrowthUnits& u)
{
    ReportDocument& doc = report.doc;
    const std::string& energyFormat = report.state.EnergyFormat;
    // Diet energy concentrations are converted, formatted with the state's energy pattern and
    // followed by the unit text.
    const auto concentration = [&](float value) {
        return report.format(value * u.concentration, energyFormat) + u.concentrationText;
    };

    WriteSubHeading(report, "Major Inputs Affecting Calculation of Growth Requirements", 2, true);
    // Each of the four rows pairs a group input with a diet value. The age uses the regional
    // decimal separator instead of a number pattern.
    WriteTwoColumnLabelTable(
        doc, {{"Animal Type :  " + group.AnimalType,
               "Dry Matter Intake :  " + report.format(group.TotalDMFed * u.mass, "0.00") + u.weight},
              {"Age :  " + SingleText(group.Age, report.sim.Regional.decimalSeparator) + " (months)",
               "Diet ME :  " + concentration(group.TotalMEConc)},
              {"Body Weight :  " + report.format(group.SBW * u.mass, "0") + u.weight,
               "Diet NEm :  " + concentration(group.TotalNEmConc)},
              {"Mature Weight :  " + report.format(group.MW * u.mass, "0") + u.weight,
               "Diet NEg :  " + concentration(group.TotalNEgConc)}});
    WriteLineBreaks(doc, 3);
}

void WriteCalculation(ReportContext& report, const AnimalGroupClass& group, const GrowthUnits& u)
{
    ReportDocument& doc = report.doc;
    const bool mcal = report.sim.CalorieUnits;
    // Each step is one paragraph of label, value and unit, closed by the given number of line
    // breaks. The break counts space the steps into blocks, and the final line passes 0.
    const auto line = [&doc](const std::string& label, const std::string& value, const std::string& unit,
                             int breaks) { doc.paragraph(label + value + unit + LineBreaks(breaks)); };
    const auto mass = [&](float value, const char* pattern) {
        return report.format(value * u.mass, pattern);
    };
    // An energy per day: in Mcal with `mcalPattern`, in MJ with "0.0".
    const auto energyLine = [&](const std::string& label, float mcalPerDay, const char* mcalPattern,
                                int breaks) {
        // In MJ the step's own pattern is replaced by "0.0" after the value is multiplied by
        // kMJPerMcal.
        if (mcal)
            line(label, report.format(mcalPerDay, mcalPattern), " (Mcal/d)", breaks);
        else
            line(label, report.format(mcalPerDay * kMJPerMcal, "0.0"), " (MJ/d)", breaks);
    };

    WriteSubHeading(report, "Calculation of Growth Requirements", 2, true);
    line("EQSBW :  ", mass(group.EQSBW, "0"), u.weight, 1);
    // The empty-body-weight, target gain and EBG lines are left out for replacement heifers and
    // growing-finishing cattle; every other type gets them.
    if (group.AnimalType != kReplacementHeifer && group.AnimalType != kGrowingFinishing) {
        line("EQEBW : ", mass(group.EQEBW, "0"), u.weight, 1);
        line("Target ADG w/o Conceptus :  ", mass(group.TargetADGwoConceptus, "0.00"), u.daily, 1);
        line("EBG :  ", mass(group.EBG, "0.00"), u.daily, 1);
    }
    doc.paragraph(LineBreaks(1));
    energyLine("NE Required for Maintenance :  ", group.NEMaint, "0.00", 1);
    energyLine("ME Required for Maintenance :  ", group.MEm, "0.00", 2);
    line("Dry Matter Intake Required for Maintenance :  ", mass(group.Im, "0.00"), u.daily, 1);
    // Dry matter left for growth is the amount fed minus Im and Ip, computed in double before the
    // mass conversion. For example, 20 fed, 8 for Im and 1 for Ip gives 11 kg/d.
    const auto availableDM =
        static_cast<float>((static_cast<double>(group.TotalDMFed) - group.Im - group.Ip) * u.mass);
    line("Dry Matter Available for Growth :  ", report.format(availableDM, "0.00"), u.daily, 2);
    energyLine("Net Energy Available for Growth :  ", group.RE, "0.00", 1);
    energyLine("Metabolizable Energy Required for Growth  :  ", group.MEGrowth, "0.00", 2);
    line("ME Allowable Gain (w/o Pregnancy) :  ", mass(group.SWG, "0.00"), u.daily, 1);
    line("ME Allowable Gain (with Pregnancy) :  ", mass(group.MEAllowableGain, "0.00"), u.daily, 1);
    energyLine("ME Mammogenesis :  ", group.MEMammogenesis, "0.0", 1);
    // The totals are summed in double and narrowed to float only for formatting.
    const auto meMaintenanceAndGrowth = static_cast<float>(static_cast<double>(group.MEm) + group.MEGrowth);
    energyLine("(Maintenance + Growth) ME Requirement  :  ", meMaintenanceAndGrowth, "0.0", 2);
    // Protein in gain is the growth MP times the efficiency ratio, and the next line shows that
    // ratio as a percent. For example, 400 g/d at 0.40 gives "160" g/d and "40.0%".
    const auto proteinInGain =
        static_cast<float>(static_cast<double>(group.MPGrowth) * group.ProteinInGainToMPg);
    line("Protein in Gain :  ", report.format(proteinInGain, "0"), " (g/d)", 1);
    line("Efficiency of MP for Growth :  ", report.format(group.ProteinInGainToMPg * 100.0f, "0.0"), "%", 1);
    line("Metabolizable Protein Required for Growth  :  ", report.format(group.MPGrowth, "0"), " (g/d)", 1);
    line("MP Mammogenesis :  ", report.format(group.MPMammogenesis, "0"), " (g/d)", 1);
    line("Metabolizable Protein Required for Maintenance :  ", report.format(group.MPMaint, "0"), " (g/d)",
         1);
    const auto mpMaintenanceAndGrowth =
        static_cast<float>(static_cast<double>(group.MPMaint) + group.MPGrowth);
    line("(Maintenance + Growth) MP Requirement  :  ", report.format(mpMaintenanceAndGrowth, "0"), " (g/d)",
         0);
}

} // namespace

void GrowthReport(ReportContext& report, const AnimalGroupClass& group)
{
    // The units are computed once, before the section opens, and the inputs table precedes the
    // calculation steps.
    Trapped(kReportsModule, "GrowthReport", [&] {
        const GrowthUnits units = GrowthUnitsOf(report.sim);
        OpenSection(report, 29, "Growth Requirements");
        WriteGrowthInputs(report, group, units);
        WriteCalculation(report, group, units);
    });
}

} // namespace zorv
