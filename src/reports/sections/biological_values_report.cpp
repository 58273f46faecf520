/*
 * Writes the group section "Biological Values": one row per fed feed with apparent TDN, ME, NEl,
 * NEm and NEg concentrations and DIP, laid out by the shared ration result table. OpenSection is
 * given the number of fed feeds plus eight, and the sample texts give the table's column widths,
 * one sample per column in column order.
 */
#include "reports/sections/biological_values_report.h"

#include "core/program_error.h"
#include "reports/section_frame.h"
#include "reports/sections/ration_result_table.h"

namespace zorv {

using namespace sections;

namespace {

using R = AnimalGroupResults;

// Level 1 shows the discounted TDN, Level 2 the apparent TDN; either is
// "0%" when the value printed is not above 0.
ResultColumn ApparentTdnColumn(bool levelOne)
{
    const std::string heading = "Apparent\r\nTDN (%DM)";
    // Both levels use the same heading. Only the stored member and the factor given to
    // PercentColumn change: 100 for Frac_TDN_App_x and 1 for DiscTDN_x.
    if (!levelOne)
        return PercentColumn(heading, &R::Frac_TDN_App_x, 100);
    return PercentColumn(heading, &R::DiscTDN_x, 1);
}

} // namespace

void BiologicalValuesReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "BiologicalValuesReport", [&] {
        const std::vector<FedFeed> fed = FedFeeds(report.sim, group);
        const std::string longestName = LongestFeedName(report.sim.FeedsCollection);
        OpenSection(report, static_cast<int>(fed.size()) + 8, "Biological Values", TitleBreaks::SeparateParagraph);

        EnergyDensityUnit unit = EnergyDensity(report.sim);
        // The unit is wrapped once in brackets so that each energy heading and sample reads "ME
        // (unit)".
        unit.text = " (" + unit.text + ")";
        const std::string& energyFormat = report.state.EnergyFormat;
        ResultTable table;
        table.columns = {ApparentTdnColumn(report.sim.LevelOne),
                         EnergyColumn("ME" + unit.text, &R::MEng_Conc_x, energyFormat, unit.factor),
                         EnergyColumn("NEl" + unit.text, &R::NEl_Conc_x, energyFormat, unit.factor),
                         EnergyColumn("NEm" + unit.text, &R::NEm_Conc_x, energyFormat, unit.factor),
                         EnergyColumn("NEg" + unit.text, &R::NEg_Conc_x, energyFormat, unit.factor),
                         PercentColumn("DIP (%CP)", &R::DIP_x, 100)};
        // The first sample is the longest name in the whole feed collection plus six blanks, so
        // the name column fits any feed that can be listed.
        table.samples = {longestName + Blanks(6), "TDN (%DM)" + Blanks(5)};
        // These samples follow the energy columns in the same order, so each sample sizes its own
        // column.
        for (const char* name : {"ME", "NEl", "NEm", "NEg"})
            table.samples.push_back(name + unit.text + Blanks(5));
        table.samples.push_back("DIP (%CP)" + Blanks(5));
        WriteResultTable(report, group, fed, table);
        WriteLineBreaks(report.doc, 6);
    });
}

} // namespace zorv
