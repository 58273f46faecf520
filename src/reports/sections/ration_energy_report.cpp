/*
 * Writes a group's "Ration Energy" section. RationEnergyReport packs the fed feeds, the longest
 * feed name and the energy-density unit into an EnergySection. It then writes a TDN table,
 * choosing the Level 1 or Level 2 form from the LevelOne flag, followed by a metabolizable-energy
 * table, a net-energy table and three paragraphs of ration totals. Each table is a ResultTable
 * given to WriteResultTable. Stored values are scaled at print time by EnergyFactor or by the
 * density unit's factor, and the totals are scaled the same way so they match their columns.
 */
#include "reports/sections/ration_energy_report.h"

#include "core/program_error.h"
#include "reports/section_frame.h"
#include "reports/sections/ration_result_table.h"

namespace zorv {

using namespace sections;

namespace {

using R = AnimalGroupResults;

// The values shared by every table of this section, built once per report call.
struct EnergySection {
    ReportContext& report;
    const AnimalGroupClass& group;
    std::vector<FedFeed> fed;
    std::string longestName;
    EnergyDensityUnit concentration;

    // Six blanks after the longest name size the feed-name column in every table here.
    std::string nameSample() const { return longestName + Blanks(6); }
    std::string format(float value, std::string_view pattern) const { return report.format(value, pattern); }
    // The fraction is scaled to a whole percentage; for example, 0.5 gives "50%".
    std::string percent(float fraction) const { return report.format(fraction * 100, "0") + "%"; }
};

// Level 1: TDN, discounted TDN and DE of each feed.
ResultTable LevelOneTdnTable(const EnergySection& s)
{
    const Simulation& sim = s.report.sim;
    const AnimalGroupClass& g = s.group;
    // DE is stored in Mcal per kg of dry matter.
    const float deScale = sim.Metric ? EnergyFactor(sim) : static_cast<float>(1.0 / 2.20462) * EnergyFactor(sim);
    // The unit text follows the same two flags as deScale, so the heading and the numbers agree.
    const std::string deUnit = std::string(sim.CalorieUnits ? "Mcal" : "MJ") + (sim.Metric ? "/kg" : "/lb");
    ResultTable table;
    table.columns = {{"TDN (%DM)", &R::TDN_x, "0"},
                     {"Disc. TDN (%DM)", &R::DiscTDN_x, "0"},
                     {"DE (" + deUnit + ")", &R::DE_x, "0", deScale}};
    // The DE total is scaled by deScale like its column; the TDN totals are printed as stored.
    table.totals = {s.format(g.TotalTDN, "0"), s.format(g.TotalDiscTDN, "0"), s.format(g.TotalDE * deScale, "0")};
    table.samples = {s.nameSample()};
    // Three wide samples, one per result column.
    AppendSamples(table.samples, 3, "100.00" + Blanks(24));
    return table;
}

// Level 2: apparent and true TDN of each feed, g/d and % of dry matter. The
// apparent values not above 0 show as 0; the true ones as formatted.
ResultTable LevelTwoTdnTable(const EnergySection& s)
{
    const AnimalGroupClass& g = s.group;
    ResultTable table;
    table.groups = {{"TDN Fractions", 4}};
    ResultColumn appGrams{"App\r\n(g/d)", &R::TDN_App_x, "0"};
    // A non-positive apparent gram value prints as "0" instead of a formatted negative.
    appGrams.guarded = "0";
    // The apparent % column is guarded through PercentColumn. The true % column has the same scale
    // and suffix but no guard, so a negative true value still prints.
    table.columns = {appGrams, PercentColumn("App\r\n(%DM)", &R::Frac_TDN_App_x, 100), {"True\r\n(g/d)", &R::TDN_True_x, "0"},
                     {"True\r\n(%DM)", &R::Frac_TDN_True_x, "0", 100, "%"}};
    table.totals = {s.format(g.TotalAppTDN, "0"), s.percent(g.TotalFracAppTDN), s.format(g.TotalTrueTDN, "0"),
                    s.percent(g.TotalFracTrueTDN)};
    table.samples = {s.nameSample()};
    AppendSamples(table.samples, 4, "100.00" + Blanks(12));
    return table;
}

// ME of each feed per day and per unit of dry matter. The daily ME is never
// per lb; its total always has two decimals.
void WriteMetabolizableEnergy(EnergySection& s)
{
    ReportContext& report = s.report;
    const Simulation& sim = report.sim;
    const std::string& energyFormat = report.state.EnergyFormat;
    const std::string concentrationHeading = "ME Concentration (" + s.concentration.text + ")";
    ResultTable table;
    // EnergyColumn guards both columns: a value not above 0 shows as "0.00".
    table.columns = {EnergyColumn(sim.CalorieUnits ? "ME (Mcal/d)" : "ME (MJ/d)", &R::MEng_x, energyFormat,
                                  EnergyFactor(sim)),
                     EnergyColumn(concentrationHeading, &R::MEng_Conc_x, energyFormat, s.concentration.factor)};
    // The daily total uses the fixed "0.00" pattern, while the concentration total follows the
    // user's energy format.
    table.totals = {s.format(s.group.MEI * EnergyFactor(sim), "0.00"),
                    s.format(s.group.TotalMEConc * s.concentration.factor, energyFormat)};
    table.samples = {s.nameSample(), "ME (Mcal/d)" + Blanks(5), concentrationHeading + Blanks(5)};
    WriteResultTable(report, s.group, s.fed, table);
}

// NEm, NEl and NEg concentrations of each feed. The width fit measures seven
// samples, room for three daily values that the table does not show.
void WriteNetEnergy(EnergySection& s)
{
    ReportContext& report = s.report;
    const std::string& energyFormat = report.state.EnergyFormat;
    const float factor = s.concentration.factor;
    ResultTable table;
    // One group header spans the three concentration columns, which gives the table two header
    // rows.
    table.groups = {{"Energy Concentrations (" + s.concentration.text + ")", 3}};
    table.columns = {EnergyColumn("NEm", &R::NEm_Conc_x, energyFormat, factor),
                     EnergyColumn("NEl", &R::NEl_Conc_x, energyFormat, factor),
                     EnergyColumn("NEg", &R::NEg_Conc_x, energyFormat, factor)};
    table.samples = {s.nameSample()};
    AppendSamples(table.samples, 6, "100.00" + Blanks(8));
    WriteResultTable(report, s.group, s.fed, table);
}

// The ration's net-energy concentrations, as formatted whatever their sign.
void WriteRationTotals(EnergySection& s)
{
    ReportContext& report = s.report;
    // Builds one labelled line: the total scaled by the density factor, formatted with the energy
    // pattern, followed by the unit.
    const auto line = [&](const char* label, float total) {
        return label + s.format(total * s.concentration.factor, report.state.EnergyFormat) + " (" +
               s.concentration.text + ")" + LineBreaks(1);
    };
    // Back to the body font after the table's width fit, so the totals do not inherit the table's
    // size.
    report.doc.setFontSize(report.sim.BodyFontSize);
    report.doc.paragraph(LineBreaks(1) + line("Total NEm Concentration in Ration :  ", s.group.TotalNEmConc));
    report.doc.paragraph(line("Total NEl Concentration in Ration :  ", s.group.TotalNElConc));
    report.doc.paragraph(line("Total NEg Concentration in Ration :  ", s.group.TotalNEgConc));
}

} // namespace

void RationEnergyReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "RationEnergyReport", [&] {
        EnergySection s{report, group, FedFeeds(report.sim, group),
                        LongestFeedName(report.sim.FeedsCollection), EnergyDensity(report.sim)};
        const int n = static_cast<int>(s.fed.size());
        const bool levelOne = report.sim.LevelOne;
        ReportDocument& doc = report.doc;

        // Reserves room for the fed rows plus twelve lines before the section title.
        OpenSection(report, n + 12, "Ration Energy");
        WriteSubHeading(report, levelOne ? "TDN and DE" : "TDN Fractions");
        // Both table forms share the same writer; only the columns and totals differ with the
        // level.
        WriteResultTable(report, group, s.fed, levelOne ? LevelOneTdnTable(s) : LevelTwoTdnTable(s));
        WriteLineBreaks(doc, 4);

        // Each following sub-section first asks for room for its feed rows plus a fixed number of
        // lines.
        CheckSpace(doc, n + 8, false);
        WriteSubHeading(report, "Metabolizable Energy", 2, true);
        WriteMetabolizableEnergy(s);
        WriteLineBreaks(doc, 4);

        CheckSpace(doc, n + 10, false);
        WriteSubHeading(report, "Net Energy (Maintenance, Growth & Lactation)", 2, true);
        WriteNetEnergy(s);
        WriteRationTotals(s);
    });
}

} // namespace zorv
