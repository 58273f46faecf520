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
#include <vector>

namespace zorv::sections::one_page_summary {

using diet_sheets::CellTexts;
using diet_sheets::Percent;
using diet_sheets::RationRow;
using diet_sheets::Scaled;

namespace {

// The headings of both halves: the titles, with the ration's column
// headings beside its title, and their units. The diet parameters begin
// under them, so that they head those too where the table goes on to
// another page.
constexpr int kHeadingRows = 2;
constexpr int kFirstParameterRow = kHeadingRows + 1;
// The table has room for the diet parameters, rows 3 to 24, whatever the
// length of the ration; the ration begins under an empty row.
constexpr int kLeastRows = 24;
constexpr int kFirstRationRow = kHeadingRows + 2;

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

    // Column 5 from kFirstParameterRow down, an empty text between groups.
    const std::vector<std::string> parameters{
        "MP From Bacteria:  " + text(group.MPFromBact, "0", " (g/d)"),
        "MP From Undeg. Feed:  " + text(group.MPFromUndigFeed, "0", " (g/d)"),
        "MP% - Bacterial:  " + text(Percent(group.MPFromBact, mpSupplied), "0.00", " (%)"),
        "",
        "Methionine (%MP):  " + text(Percent(StoredResultOrZero(group.AAA_x, 0), mpSupplied), "0.00", " (%)"),
        "Lysine (%MP):  " + text(Percent(StoredResultOrZero(group.AAA_x, 1), mpSupplied), "0.00", " (%)"),
        "",
        "Ruminal N Balance:  " + text(group.RuminalNBal, "0", " (g/d)"),
        "Peptide Balance:  " + text(group.PeptideBal, "0", " (g/d)"),
        "Urea Cost:  " + text(Scaled(group.UreaCost, values.energyFactor), energy,
                              sim.CalorieUnits ? " (Mcal/d)" : " (MJ/d)"),
        "",
        "Dry Matter:  " + text(asFedTotal ? Percent(group.TotalDMFed, *asFedTotal) : std::nullopt, "0", "%"),
        "Crude Protein:  " + text(group.DietCP, "0.0", " (%DM)"),
        "TDN :  " + text(tdn, "0", " (%DM)"),
        "ME:  " + text(Scaled(group.DietME, densityFactor), energy, densityUnit),
        "NEm:  " + text(Scaled(group.DietNEm, densityFactor), energy, densityUnit),
        gains ? "NEg:  " + text(Scaled(group.DietNEg, densityFactor), energy, densityUnit)
              : "NEl:  " + text(Scaled(group.DietNEl, densityFactor), energy, densityUnit),
        "DIP:  " + text(Scaled(group.TotalDIP, 100), "0", "%"),
        "peNDF:  " + text(Percent(group.TotaleNDF, group.TotalDMFed), "0", " (%DM)"),
        "Total Forage in Ration:  " + text(Scaled(group.perForageinRation, 100), "0", " (%DM)"),
        "Total NFC:  " + text(Scaled(group.TotalNFCinRation, 100), "0", "%"),
        "Cost per Animal/d :  $ " + text(group.TotalIndFeedCost, "0.00", ""),
    };
    // Column 7 the same way: the macro minerals, the trace minerals, the
    // vitamins.
    std::vector<std::string> minerals;
    for (int i = 0; i < 7; ++i)
        minerals.push_back(kMacroMinerals[i] + text(StoredResultOrZero(group.MinDietConc_x, i), "0.00", "% DM"));
    minerals.emplace_back();
    for (int i = 0; i < 7; ++i)
        minerals.push_back(kTraceMinerals[i] + text(StoredResultOrZero(group.MinDietConc_x, 7 + i), "0.00", " ppm"));
    minerals.push_back("Vitamin A :  " + text(StoredResultOrZero(group.MinIntake_x, 14), "0", " KIU/d"));
    minerals.push_back("Vitamin D :  " + text(StoredResultOrZero(group.MinIntake_x, 15), "0", " KIU/d"));
    minerals.push_back("Vitamin E :  " + text(StoredResultOrZero(group.MinIntake_x, 16), "0", " IU/d"));

    CellTexts cells;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        cells.push_back({kFirstParameterRow + static_cast<int>(i), 5, parameters[i]});
    for (std::size_t i = 0; i < minerals.size(); ++i)
        cells.push_back({kFirstParameterRow + static_cast<int>(i), 7, minerals[i]});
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
    const int rows = std::max(kLeastRows, kFirstRationRow - 1 + static_cast<int>(ration.size()));
    // Its headings ("Diet Summary", "Diet Parameters" and the column
    // headings above the first ration row) begin a page with the first
    // three rows under them rather than end one alone; on a page the table
    // goes on to, they show again over its rows.
    CheckSpace(doc, kFirstRationRow - 1 + kRowsUnderHeadings, false);
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(7);
    doc.setRows(rows);

    // Left half: title beside the column headings, their units, and one row
    // per fed feed, then per fed mix.
    doc.setCellText(1, 1, "Diet Summary");
    doc.setCellBold({1, 1, 1, 1}, true);
    SetCellHeadingEmphasis(doc, {1, 1, 1, 1}, true);
    doc.setCellFontSize({1, 1, 1, 1}, kHeadingSize);
    doc.setCellText(1, 2, "DM");
    doc.setCellText(1, 3, "As-Fed");
    doc.setCellText(2, 1, "Feed/Mix Name");
    doc.setCellText(2, 2, weightUnit);
    doc.setCellText(2, 3, weightUnit);
    SetCellHeadingEmphasis(doc, {2, 1, 2, 3}, true);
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

    doc.setAlignment({1, 2, rows, 3}, kGridAlignment);
    doc.setHeadingRows(kHeadingRows);
    SetColumnWidthsWithinPage(doc, samples);
    SetRowsToLineHeight(doc);
    doc.endTable();
}

} // namespace zorv::sections::one_page_summary
