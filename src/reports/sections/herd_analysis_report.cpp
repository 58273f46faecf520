/*
 * Writes the whole-herd analysis section: a summary table and a rations table whose cell
 * arrangement depends on a herd layout, two ruled N-P-K grids and three manure lines. The layout
 * comes from the groups: any lactating beef cow selects beef, otherwise any group with milk
 * selects milking. For each borderless table, every label-and-value text is built into a map keyed
 * by letter, and a constant layout array picks which letter goes into which cell. Letters a layout
 * leaves out are built but never written.
 */
#include "reports/sections/herd_analysis_report.h"

#include "core/animal_group_texts.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "core/unit_factors.h"
#include "reports/section_frame.h"
#include "reports/sections/herd_units.h"

#include <array>
#include <map>
#include <string>

namespace zorv {

namespace {

using CellTexts = std::map<char, std::string>;
// The cells of a two-column table by layout: a key of the cell texts, or 0
// for an empty cell.
template <std::size_t Rows>
using LayoutCells = std::array<std::array<std::array<char, 2>, Rows>, 3>;

// Herd Analysis: rows A to J.
constexpr LayoutCells<5> kSummaryCells{{
    {{{'C', 'D'}, {'E', 'F'}, {'G', 'H'}, {'I', 'J'}, {0, 0}}}, // beef
    {{{'A', 'B'}, {'C', 'D'}, {'E', 'F'}, {'G', 'H'}, {'I', 'J'}}}, // milking
    {{{'A', 0}, {'G', 'I'}, {'F', 'E'}, {0, 0}, {0, 0}}},           // non-milking
}};

// Rations: rows K to P.
constexpr LayoutCells<3> kRationCells{{
    {{{'K', 'L'}, {'N', 'P'}, {0, 0}}},
    {{{'K', 'L'}, {'M', 'N'}, {'O', 'P'}}},
    {{{'K', 'L'}, {'P', 'N'}, {'O', 0}}},
}};

// The herd's milk per period in pounds, converted in double precision.
std::string AnnualMilkInPounds(const ReportContext& report, const WholeHerdResults& herd)
{
    // Serves both the non-metric annual milk cell and the width samples, so both show the same
    // text.
    return report.format(static_cast<double>(herd.HerdAnnualMilkProduction) * kPoundsPerKilogram, "#,##0") + " lb/yr";
}

// The annual-milk sample of the width fits, always in pounds.
std::string AnnualMilkSample(const ReportContext& report, const WholeHerdResults& herd)
{
    // The width samples use this pound text under either unit switch, so the second column is
    // sized the same way in both unit systems.
    return "Average Milk Production of Lactating Cattle :  " + AnnualMilkInPounds(report, herd);
}

// Builds all ten texts, A to J; the layout arrays decide which appear. Beef shows C to J, milking
// all ten, and non-milking only A, G, I, F and E.
CellTexts SummaryTexts(const ReportContext& report, const WholeHerdResults& herd, HerdAnalysisLayout layout)
{
    const bool metric = report.sim.Metric;
    const UnitFactor rate = RateUnits(metric);
    const UnitFactor weight = BodyWeightUnits(metric);
    const UnitFactor energy = HerdEnergyUnits(report.sim.CalorieUnits);
    // The beef layout formats its energies with a fixed "0.00"; the other layouts use the state's
    // energy pattern.
    const std::string energyPattern = layout == HerdAnalysisLayout::Beef ? "0.00" : report.state.EnergyFormat;
    const std::string rateUnit = std::string(" ") + rate.unit;
    const auto energyText = [&](const char* label, float value) {
        return label + report.format(Times(value, energy.factor), energyPattern) + energy.unit;
    };

    // In the milking layout the head count goes through SingleText with the regional decimal
    // separator; the other layouts use thousands grouping and no decimals.
    const std::string headCount = layout == HerdAnalysisLayout::Milking
                                      ? SingleText(herd.HerdNumberOfAnimals,
                                                   report.sim.numberStyle().regional.decimalSeparator)
                                      : report.format(herd.HerdNumberOfAnimals, "#,##0");
    // Metric shows the stored value in kg, otherwise the pound text shared with the samples.
    const std::string annualMilk =
        metric ? report.format(herd.HerdAnnualMilkProduction, "#,##0") + " kg/yr" : AnnualMilkInPounds(report, herd);
    return CellTexts{
        {'A', "Number of Cattle in Herd :  " + headCount},
        {'B', "Daily Milk Production :  " +
                  report.format(Times(herd.HerdDailyMilkProduction, rate.factor), "#,##0") + rateUnit},
        {'C', "Annual Milk Production :  " + annualMilk},
        {'D', "Average Milk Production of Lactating Cattle :  " +
                  report.format(Times(herd.HerdAvgLactatingMilkProduction, rate.factor), "0.0") + rateUnit},
        {'E', "Average Gain of Growing Cattle :  " +
                  report.format(Times(herd.HerdAvgGrowingGain, rate.factor), "0.00") + rateUnit},
        {'F', "Average Shrunk Body Weight of All Cattle :  " +
                  report.format(Times(herd.HerdAvgShrunkBodyWeight, weight.factor), "0") + " " + weight.unit},
        {'G', energyText("ME Balance (All Groups) :  ", herd.HerdMEBalanceAllGroups)},
        {'H', energyText("ME Balance (Lactating Groups) :  ", herd.HerdMEBalanceLactatingGroups)},
        {'I', energyText("ME Required (All Groups) :  ", herd.HerdMERequiredAllGroups)},
        {'J', energyText("ME Required (Lactating Groups) :  ", herd.HerdMERequiredLactatingGroups)},
    };
}

// Builds the six ration texts, K to P. Every layout shows K and L; beef adds N and P, milking M to
// P, and non-milking P, N and O. Shares are multiplied by 100 with one decimal, so 0.625 gives
// "62.5 %". O is the daily total cost and P the annual one.
CellTexts RationTexts(const ReportContext& report, const WholeHerdResults& herd)
{
    const UnitFactor milkCost = MilkCostUnits(report.sim.Metric);
    const UnitFactor gainCost = GainCostUnits(report.sim.Metric);
    return CellTexts{
        {'K', "Percentage of Home Grown Feeds :  " + report.format(Times(herd.HerdHomeGrownFeedFraction, 100), "0.0") +
                  " %"},
        {'L', "Percentage of Purchased Feeds :  " + report.format(Times(herd.HerdPurchasedFeedFraction, 100), "0.0") +
                  " %"},
        {'M', "Average Ration Cost for Milk Production :  " +
                  report.format(Times(herd.HerdRationCostPerMilk, milkCost.factor), "#,##0.00") + " " +
                  milkCost.unit},
        {'N', "Average Ration Cost for Gain :  " +
                  report.format(Times(herd.HerdRationCostPerGain, gainCost.factor), "#,##0.00") + " " +
                  gainCost.unit},
        {'O', "Total Ration Cost of Herd :  " + report.format(herd.HerdDailyRationCost, "#,##0.00") + " $/d"},
        {'P', "Total Ration Cost of Herd :  " + report.format(herd.HerdAnnualRationCost, "#,##0") + " $/yr"},
    };
}

// A borderless two-column table of label-and-value cells, its columns as
// wide as the first two samples.
template <std::size_t Rows>
void WriteHerdTwoColumnTable(ReportDocument& doc, const SampleRow& samples, const LayoutCells<Rows>& cells,
                             HerdAnalysisLayout layout, const CellTexts& texts)
{
    // The fit runs before the table starts, from the same samples that later set the column
    // widths.
    FitSamples(doc, samples);
    doc.startTable();
    doc.setRows(static_cast<int>(Rows));
    doc.setColumns(2);
    // The outer index is the layout's integer value, so the arrays' blocks must follow the
    // enumeration's order, which their comments give as beef, milking, non-milking.
    const auto& rows = cells[static_cast<std::size_t>(layout)];
    for (std::size_t r = 0; r < Rows; ++r)
        for (std::size_t c = 0; c < 2; ++c)
            if (const char key = rows[r][c]; key != 0)
                doc.setCellText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, texts.at(key));
    doc.setTableBorder(TableBorder::None);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

void WriteHerdSummary(ReportContext& report, const WholeHerdResults& herd, HerdAnalysisLayout layout)
{
    const UnitFactor rate = RateUnits(report.sim.Metric);
    WriteSubHeading(report, "Herd Analysis", 2, true);
    // The samples are full label-and-value texts padded with blanks, measured for the two column
    // widths.
    const SampleRow samples{"Average Gain of Growing Cattle :  " +
                                report.format(Times(herd.HerdAvgGrowingGain, rate.factor), "0.00") + " " +
                                rate.unit + Blanks(15),
                            AnnualMilkSample(report, herd) + Blanks(15), ""};
    WriteHerdTwoColumnTable(report.doc, samples, kSummaryCells, layout, SummaryTexts(report, herd, layout));
}

void WriteRations(ReportContext& report, const WholeHerdResults& herd, HerdAnalysisLayout layout)
{
    const UnitFactor weight = BodyWeightUnits(report.sim.Metric);
    CheckSpace(report.doc, 9, false);
    WriteSubHeading(report, "Rations", 2, true);
    // Texts for the fit and the widths only.
    const SampleRow samples{"Average Ration Cost for Milk Production :  " +
                                report.format(Times(herd.HerdRationCostPerMilk, weight.factor), "#,##0.00") +
                                " " + weight.unit + Blanks(20),
                            AnnualMilkSample(report, herd) + Blanks(10), ""};
    WriteHerdTwoColumnTable(report.doc, samples, kRationCells, layout, RationTexts(report, herd));
}

// A ruled four-column table of N, P and K: an empty corner and the three
// headings, then one row per label; its columns as wide as the first four
// samples.
void StartNutrientGrid(ReportDocument& doc, int rows, const std::array<std::string, 3>& headings)
{
    // Row 1 is the heading row: an empty corner and the three headings in columns 2 to 4. Callers
    // fill rows 2 on, then call EndNutrientGrid.
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setRows(rows);
    doc.setColumns(4);
    doc.setCellText(1, 1, "");
    for (int n = 0; n < 3; ++n)
        doc.setCellText(1, n + 2, headings[static_cast<std::size_t>(n)]);
}

void EndNutrientGrid(ReportDocument& doc, const SampleRow& samples)
{
    // Alignment spans every row the document reports for the table, so it depends on
    // StartNutrientGrid having set the row count.
    doc.setAlignment(CellRange{1, 1, doc.rows(), 4}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

void WriteNutrients(ReportContext& report, const WholeHerdResults& herd)
{
    ReportDocument& doc = report.doc;
    const UnitFactor mass = NutrientMassUnits(report.sim.Metric);
    CheckSpace(doc, 13, false);
    WriteSubHeading(report, "Nutrients", 2, true);
    const SampleRow samples{"Average Percent Purchased       ", "Nitrogen             ", "Phosphorus          ",
                            "Potassium            ", ""};
    FitSamples(doc, samples);
    // Seven rows: the heading row and the six rows below it.
    StartNutrientGrid(doc, 7, {"Nitrogen", "Phosphorus", "Potassium"});
    const std::string massLabel = std::string(" (") + mass.unit + ")";
    struct Row {
        std::string label;
        std::array<float, 3> values;
        float factor;
        const char* pattern;
        const char* suffix;
    };
    // The share and efficiency rows multiply by 100 and end in " %", so a purchased N share of
    // 0.42 gives "42 %". The four mass rows use the unit factor and carry the unit in their label.
    const Row rows[] = {
        {"Average Percent Purchased",
         {herd.HerdPurchasedNFraction, herd.HerdPurchasedPFraction, herd.HerdPurchasedKFraction},
         100,
         "#,##0",
         " %"},
        {"Excreted" + massLabel, {herd.HerdNExcreted, herd.HerdPExcreted, herd.HerdKExcreted}, mass.factor, "#,##0", ""},
        {"Urinary" + massLabel, {herd.HerdNInUrine, herd.HerdPInUrine, herd.HerdKInUrine}, mass.factor, "#,##0", ""},
        {"Fecal" + massLabel, {herd.HerdNInFeces, herd.HerdPInFeces, herd.HerdKInFeces}, mass.factor, "#,##0", ""},
        {"Product" + massLabel, {herd.HerdNInProduct, herd.HerdPInProduct, herd.HerdKInProduct}, mass.factor, "#,##0",
         ""},
        {"Efficiency of Nutrient Use", {herd.HerdNEfficiency, herd.HerdPEfficiency, herd.HerdKEfficiency}, 100, "0",
         " %"},
    };
    // Data rows start under the heading row and follow the order of the rows array.
    int r = 2;
    for (const Row& row : rows) {
        doc.setCellText(r, 1, row.label);
        for (int n = 0; n < 3; ++n)
            doc.setCellText(r, n + 2, report.format(Times(row.values[n], row.factor), row.pattern) + row.suffix);
        ++r;
    }
    EndNutrientGrid(doc, samples);
    WriteLineBreaks(doc, 3);
}

void WriteFarmProduced(ReportContext& report, const WholeHerdResults& herd)
{
    ReportDocument& doc = report.doc;
    const UnitFactor tons = TonsUnits(report.sim.Metric);
    const std::string tonsLabel = std::string("(") + tons.unit + ")";
    CheckSpace(doc, 7, false);
    WriteSubHeading(report, "N, P and K Content of Farm Produced Feeds", 2, true);
    const SampleRow samples{"Excreted - Farm Produced   ", "Nitrogen " + tonsLabel + "   ",
                            "Phosphorus " + tonsLabel + "   ", "Potassium " + tonsLabel + "   ", ""};
    FitSamples(doc, samples);
    // Three rows: the headings, the farm-produced feeds, and the excreted amounts less the
    // farm-produced ones.
    StartNutrientGrid(doc, 3, {"Nitrogen " + tonsLabel, "Phosphorus " + tonsLabel, "Potassium " + tonsLabel});
    // Every value is converted to the tons unit and given one decimal.
    const auto fill = [&](int row, const char* label, const std::array<float, 3>& values) {
        doc.setCellText(row, 1, label);
        for (int n = 0; n < 3; ++n)
            doc.setCellText(row, n + 2, report.format(Times(values[n], tons.factor), "0.0"));
    };
    fill(2, "Farm Produced Feeds", {herd.HerdFarmProducedN, herd.HerdFarmProducedP, herd.HerdFarmProducedK});
    fill(3, "Excreted - Farm Produced",
         {herd.HerdNExcretedLessFarmProduced, herd.HerdPExcretedLessFarmProduced, herd.HerdKExcretedLessFarmProduced});
    EndNutrientGrid(doc, samples);
    WriteLineBreaks(doc, 4);
}

void WriteManure(ReportContext& report, const WholeHerdResults& herd)
{
    ReportDocument& doc = report.doc;
    const UnitFactor tons = TonsUnits(report.sim.Metric);
    const auto amount = [&](float value) {
        return report.format(Times(value, tons.factor), "0") + " " + tons.unit;
    };
    CheckSpace(doc, 2, false);
    WriteSubHeading(report, "Manure (Wet)", 2, true);
    // The fecal line ends in ten blanks and the total-manure line in a line break; the urine line
    // comes last.
    doc.paragraph("Predicted Fecal Output :  " + amount(herd.HerdFecalOutput) + Blanks(10));
    doc.paragraph("Predicted Total Manure :  " + amount(herd.HerdTotalManure) + LineBreaks(1));
    doc.paragraph("Predicted Urine Output :  " + amount(herd.HerdUrineOutput));
}

} // namespace

// Scans the groups in order. The first lactating beef cow returns the beef layout at once,
// whatever milk other groups give. Otherwise any group with milk above zero selects milking, and
// an empty list or a list with no milk selects non-milking.
HerdAnalysisLayout HerdAnalysisLayoutOf(const ReportGroups& groups)
{
    bool milking = false;
    for (const AnimalGroupClass* g : groups) {
        if (g->AnimalType == kLactatingBeefCow)
            return HerdAnalysisLayout::Beef;
        milking = milking || g->MilkProduction > 0;
    }
    return milking ? HerdAnalysisLayout::Milking : HerdAnalysisLayout::NonMilking;
}

void HerdAnalysisReport(ReportContext& report, const HerdSectionInput& input)
{
    Trapped(kReportsModule, "HerdAnalysisReport", [&] {
        const HerdAnalysisLayout layout = HerdAnalysisLayoutOf(input.groups);
        // The layout is settled and page space checked before the title. The subsections then
        // follow in a fixed order.
        CheckSpace(report.doc, 13, true);
        WriteSectionTitle(report, "Whole Herd Analysis");
        WriteHerdSummary(report, input.herd, layout);
        WriteRations(report, input.herd, layout);
        WriteNutrients(report, input.herd);
        WriteFarmProduced(report, input.herd);
        WriteManure(report, input.herd);
    });
}

} // namespace zorv
