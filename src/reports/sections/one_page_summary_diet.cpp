// The One Page Summary's last table: the ration as fed on the left, the diet
// parameters (protein sources, amino acids, rumen balances, energy, fibre,
// cost) and the ration's minerals and vitamins on the right.
#include "core/animal_group_texts.h"
#include "reports/as_fed_total.h"
#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_sheet_rations.h"
#include "reports/sections/one_page_summary_blocks.h"
#include "reports/stored_results.h"

#include <algorithm>
#include <array>
#include <string>

namespace zorv::sections::one_page_summary {

using diet_sheets::CellTexts;
using diet_sheets::Percent;
using diet_sheets::RationRow;
using diet_sheets::Scaled;

namespace {

// The table has room for the diet parameters, rows 1 to 24, whatever the
// length of the ration.
constexpr int kLeastRows = 24;
constexpr int kFirstRationRow = 5;

constexpr std::array<const char*, 7> kMacroMinerals{"Calcium:  ", "Phosphorus:  ", "Magnesium:  ", "Potassium:  ",
                                                    "Sodium:  ",  "Chlorine:  ",   "Sulfur:  "};
constexpr std::array<const char*, 7> kTraceMinerals{"Cobalt :  ",    "Copper :  ",   "Iodine :  ", "Iron :  ",
                                                    "Manganese :  ", "Selenium :  ", "Zinc :  "};

} // namespace

CellTexts DietParameterCells(const ReportContext& report, const AnimalGroupClass& group, const OnePageValues& values)
{
    const Simulation& sim = report.sim;
    const NumberStyle style = sim.numberStyle();
    const auto text = [&style](std::optional<float> value, std::string_view pattern, std::string_view unit) {
        return ValueOrNotApplicable(style, value, pattern, unit);
    };
    const std::string& energy = report.state.EnergyFormat;
    const double densityFactor = values.energyFactor / static_cast<double>(PerMassDivisor(sim));
    const std::string densityUnit =
        std::string(sim.CalorieUnits ? " (Mcal" : " (MJ") + (sim.Metric ? "/kg DM)" : "/lb DM)");
    const float mpSupplied = StoredResultOrZero(group.MPAvail_x, 0);
    const std::optional<float> asFedTotal = AsFedTotal(group, sim.FeedsCollection);
    // Level One runs keep their TDN as a share of dry matter; the true TDN is
    // a Level Two result.
    const std::optional<float> tdn = sim.LevelOne
                                         ? std::optional<float>(group.TotalDiscTDN)
                                         : Percent(group.TotalTrueTDN, static_cast<double>(group.TotalDMFed) * 1000.0);
    const bool gains = group.AnimalType == kReplacementHeifer || group.AnimalType == kGrowingFinishing;

    CellTexts cells{
        {3, 5, "MP From Bacteria:  " + text(group.MPFromBact, "0", " (g/d)")},
        {4, 5, "MP From Undeg. Feed:  " + text(group.MPFromUndigFeed, "0", " (g/d)")},
        {5, 5, "MP% - Bacterial:  " + text(Percent(group.MPFromBact, mpSupplied), "0.00", " (%)")},
        {6, 5, ""},
        {7, 5, "Methionine (%MP):  " + text(Percent(StoredResultOrZero(group.AAA_x, 0), mpSupplied), "0.00", " (%)")},
        {8, 5, "Lysine (%MP):  " + text(Percent(StoredResultOrZero(group.AAA_x, 1), mpSupplied), "0.00", " (%)")},
        {9, 5, ""},
        {10, 5, "Ruminal N Balance:  " + text(group.RuminalNBal, "0", " (g/d)")},
        {11, 5, "Peptide Balance:  " + text(group.PeptideBal, "0", " (g/d)")},
        {12, 5, "Urea Cost:  " + text(Scaled(group.UreaCost, values.energyFactor), energy,
                                      sim.CalorieUnits ? " (Mcal/d)" : " (MJ/d)")},
        {13, 5, ""},
        {14, 5, "Dry Matter:  " + text(asFedTotal ? Percent(group.TotalDMFed, *asFedTotal) : std::nullopt, "0", "%")},
        {15, 5, "Crude Protein:  " + text(group.DietCP, "0.0", " (%DM)")},
        {16, 5, "TDN :  " + text(tdn, "0", " (%DM)")},
        {17, 5, "ME:  " + text(Scaled(group.DietME, densityFactor), energy, densityUnit)},
        {18, 5, "NEm:  " + text(Scaled(group.DietNEm, densityFactor), energy, densityUnit)},
        {19, 5, gains ? "NEg:  " + text(Scaled(group.DietNEg, densityFactor), energy, densityUnit)
                      : "NEl:  " + text(Scaled(group.DietNEl, densityFactor), energy, densityUnit)},
        {20, 5, "DIP:  " + text(Scaled(group.TotalDIP, 100), "0", "%")},
        {21, 5, "peNDF:  " + text(Percent(group.TotaleNDF, group.TotalDMFed), "0", " (%DM)")},
        {22, 5, "Total Forage in Ration:  " + text(Scaled(group.perForageinRation, 100), "0", " (%DM)")},
        {23, 5, "Total NFC:  " + text(Scaled(group.TotalNFCinRation, 100), "0", "%")},
        {24, 5, "Cost per Animal/d :  $ " + text(group.TotalIndFeedCost, "0.00", "")},
    };
    for (int i = 0; i < 7; ++i)
        cells.push_back({3 + i, 7, kMacroMinerals[i] + text(StoredResultOrZero(group.MinDietConc_x, i), "0.00", "% DM")});
    cells.push_back({10, 7, ""});
    for (int i = 0; i < 7; ++i)
        cells.push_back({11 + i, 7, kTraceMinerals[i] + text(StoredResultOrZero(group.MinDietConc_x, 7 + i), "0.00", " ppm")});
    cells.push_back({18, 7, "Vitamin A :  " + text(StoredResultOrZero(group.MinIntake_x, 14), "0", " KIU/d")});
    cells.push_back({19, 7, "Vitamin D :  " + text(StoredResultOrZero(group.MinIntake_x, 15), "0", " KIU/d")});
    cells.push_back({20, 7, "Vitamin E :  " + text(StoredResultOrZero(group.MinIntake_x, 16), "0", " IU/d")});
    return cells;
}

void WriteDietTable(ReportContext& report, const AnimalGroupClass& group, const OnePageValues& values)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    const NumberStyle style = sim.numberStyle();
    const double weightFactor = MassFactor(sim);
    const std::string weightUnit = sim.Metric ? " (kg/d)" : " (lb/d)";
    const SampleRow samples{Blanks(90), Blanks(20), Blanks(20), Blanks(10), Blanks(70), Blanks(3), Blanks(50)};

    const std::vector<RationRow> ration = diet_sheets::RationRows(sim, group);
    const int rows = std::max(kLeastRows, static_cast<int>(ration.size()) + 4);
    // Its headings ("Diet Summary", "Diet Parameters" and the column
    // headings above the first ration row) begin a page with the first
    // three rows under them rather than end one alone.
    CheckSpace(doc, kFirstRationRow - 1 + kRowsUnderHeadings, false);
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(7);
    doc.setRows(rows);

    // Left half: title, headers and one row per fed feed, then per fed mix.
    doc.setCellText(1, 1, "Diet Summary");
    doc.setCellBold({1, 1, 1, 1}, true);
    SetCellHeadingEmphasis(doc, {1, 1, 1, 1}, true);
    doc.setCellFontSize({1, 1, 1, 1}, kHeadingSize);
    doc.setCellText(2, 1, "");
    doc.setCellText(2, 2, "DM");
    doc.setCellText(2, 3, "As-Fed");
    doc.setCellText(3, 1, "Feed/Mix Name");
    doc.setCellText(3, 2, weightUnit);
    doc.setCellText(3, 3, weightUnit);
    SetCellHeadingEmphasis(doc, {3, 1, 3, 3}, true);
    int row = kFirstRationRow;
    for (const RationRow& r : ration) {
        doc.setCellText(row, 1, r.name);
        doc.setCellText(row, 2, ValueOrNotApplicable(style, Scaled(r.dryMatter, weightFactor), "0.000"));
        doc.setCellText(row, 3,
                        ValueOrNotApplicable(
                            style, Scaled(diet_sheets::RowAsFed(r, r.dryMatter), weightFactor), "0.000"));
        ++row;
    }

    // Right half: the diet parameters.
    doc.setCellText(1, 5, "Diet Parameters");
    doc.setCellBold({1, 5, 1, 5}, true);
    SetCellHeadingEmphasis(doc, {1, 5, 1, 5}, true);
    doc.setCellFontSize({1, 5, 1, 5}, kHeadingSize);
    diet_sheets::SetCellTexts(doc, DietParameterCells(report, group, values));

    doc.setAlignment({2, 2, rows, 3}, kGridAlignment);
    SetColumnWidthsWithinPage(doc, samples);
    SetRowsToLineHeight(doc);
    doc.endTable();
}

} // namespace zorv::sections::one_page_summary
