/*
 * Builds the Summary Report's 21-row, five-column diet table. SummaryDietConcentrationTexts first
 * collects the texts of columns 1, 3 and 5 into three parallel vectors, taking many of them
 * ready-made from DietConcentrationTexts and formatting the rest through LabelledValue.
 * SummaryDietConcentrationsTable then runs the page-fit check and writes only the non-empty texts,
 * leaving columns 2 and 4 as gaps. It finishes by sizing the columns from blank samples and
 * starting a fresh page.
 */
#include "reports/sections/summary_diet_concentrations.h"

#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_concentration_texts.h"
#include "reports/stored_results.h"

namespace zorv::sections {

namespace {

// One row count serves all three text columns and the table itself; rows never assigned stay empty
// strings and are skipped when written.
constexpr int kConcentrationRows = 21;

} // namespace

DietConcentrationColumns SummaryDietConcentrationTexts(const ReportContext& report, const AnimalGroupClass& g,
                                                       float energyFactor)
{
    const Simulation& sim = report.sim;
    const std::string& energyFormat = report.state.EnergyFormat;
    const EnergyDensityUnit energy = EnergyDensity(sim);
    const std::string energyUnit = " (" + energy.text + " DM)";
    const double dmFed = g.TotalDMFed;
    const SharedConcentrationTexts shared = DietConcentrationTexts(report, g, energyFactor);
    // Binds the report so each row names only its label, value, number pattern and unit.
    auto text = [&](const char* label, std::optional<float> value, std::string_view pattern,
                    std::string_view unit) { return LabelledValue(report, label, value, pattern, unit); };

    DietConcentrationColumns out;
    // Sizing all three vectors to 21 up front lets the accessors below assign any row in any
    // order; unassigned rows stay "".
    out.concentrations.resize(kConcentrationRows);
    out.fermentation.resize(kConcentrationRows);
    out.rumen.resize(kConcentrationRows);
    // The accessors take 1-based table rows, so c1(1) is element 0 of the concentrations column.
    auto c1 = [&out](int row) -> std::string& {
        return out.concentrations[static_cast<std::size_t>(row - 1)];
    };
    auto c3 = [&out](int row) -> std::string& { return out.fermentation[static_cast<std::size_t>(row - 1)]; };
    auto c5 = [&out](int row) -> std::string& { return out.rumen[static_cast<std::size_t>(row - 1)]; };

    c1(1) = "Diet Concentrations";
    c1(3) = shared.rationDryMatter;
    // Level 1 shows the stored TotalDiscTDN as is; otherwise apparent TDN is computed from
    // TotalAppTDN and the dry matter fed (dmFed × 1000) through Divided.
    c1(4) = sim.LevelOne ? text("Apparent TDN :  ", g.TotalDiscTDN, "0", " (%DM)")
                         : text("Apparent TDN :  ", Divided(g.TotalAppTDN, dmFed * 1000, 100), "0", " (%DM)");
    c1(5) = text("ME :  ", Times(g.DietME, energy.factor), energyFormat, energyUnit);
    c1(6) = text("NEm :  ", Times(g.DietNEm, energy.factor), energyFormat, energyUnit);
    // Heifers and growing animals get NEg in row 7, all others NEl; the row never shows both.
    c1(7) = IsHeiferOrGrowing(g) ? text("NEg :  ", Times(g.DietNEg, energy.factor), energyFormat, energyUnit)
                                 : text("NEl :  ", Times(g.DietNEl, energy.factor), energyFormat, energyUnit);
    c1(8) = text("CP :  ", g.DietCP, "0.0", " (%DM)");
    c1(9) = text("Soluble Protein :  ", Times(g.SolProtein, 100), "0", "%");
    c1(10) = text("DIP :  ", Times(g.TotalDIP, 100), "0", "%");
    c1(11) = text("NDF :  ", Times(g.NDFinRation, 100), "0.0", " (%DM)");
    c1(12) = shared.peNDF;
    c1(13) = shared.eNDFBalance;
    c1(14) = shared.totalForage;
    c1(15) = text("Total NFC :  ", Times(g.TotalNFCinRation, 100), "0", "%");
    // Ca and P are elements 0 and 1 of MinDietConc_x, shown as 0 when the array does not hold
    // them, as for a group never computed.
    c1(16) = text("Ca :  ", StoredResultOrZero(g.MinDietConc_x, 0), "0.00", " (%)");
    c1(17) = text("P :  ", StoredResultOrZero(g.MinDietConc_x, 1), "0.00", " (%)");
    c1(18) = shared.dcab1;
    c1(19) = shared.dcab2;

    c3(3) = shared.ligninDM;
    c3(4) = shared.ligninNDF;
    c3(5) = shared.forageNDF;
    c3(7) = shared.starch;
    c3(8) = shared.propionic;
    c3(9) = shared.sugar;
    c3(10) = shared.butyric;
    c3(11) = shared.lactic;
    c3(12) = shared.isoButyric;
    c3(13) = shared.acetic;

    c5(1) = "Rumen Values";
    c5(3) = text("MP From Bact. :  ", g.MPFromBact, "0", " (g/d)");
    c5(4) = text("MP From Undeg. Feed :  ", g.MPFromUndigFeed, "0", " (g/d)");
    // Rows 5 and 6 repeat the labels of rows 3 and 4 but show the shares of MP supply from the
    // shared texts instead of grams per day.
    c5(5) = text("MP From Bact. :  ", shared.mpFromBacteriaShare, "0", " (% MP Sup.)");
    c5(6) = text("MP From Undeg. Feed :  ", shared.mpFromUndegradedShare, "0", " (% MP Sup.)");
    // Level 2 fills rows 7 to 15 of column 5. Level 1 has no peptide, FC digestion, excess N or
    // urea rows, so ruminal N, its balance and pH move up to rows 7 to 9, and rows 10 to 15 stay
    // empty.
    if (!sim.LevelOne) {
        c5(7) = shared.peptide;
        c5(8) = text("% Peptide Balance :  ", Times(g.perPeptideBal, 100), "0", " (% of Req.)");
        c5(9) = shared.ruminalN;
        c5(10) = text("% Ruminal N Balance :  ", Times(g.perRuminalNBal, 100), "0", " (% of Req.)");
        c5(11) = text("% Reduction in FC Digestion :  ", g.FC_RED_Ratio, "0", " (%)");
        c5(12) = shared.ruminalPH;
        c5(13) = shared.excessN;
        c5(14) = shared.predictedUreaN;
        c5(15) = shared.ureaCost;
    } else {
        c5(7) = shared.ruminalN;
        c5(8) = text("% Ruminal N Balance :  ", Times(g.perRuminalNBal, 100), "0", " (% of Req.)");
        c5(9) = shared.ruminalPH;
    }
    return out;
}

void SummaryDietConcentrationsTable(ReportContext& report, const AnimalGroupClass& group,
                                    const SectionValues& values)
{
    ReportDocument& doc = report.doc;
    const DietConcentrationColumns columns =
        SummaryDietConcentrationTexts(report, group, values.EnergyFactor);
    // The page-fit check runs before startTable so that it acts before any cell is written.
    CheckSpace(doc, 20, false);
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(5);
    doc.setRows(kConcentrationRows);
    // Column numbers paired with their text vectors; columns 2 and 4 get no texts and serve as
    // gaps.
    const std::array<std::pair<int, const std::vector<std::string>*>, 3> filled{
        {{1, &columns.concentrations}, {3, &columns.fermentation}, {5, &columns.rumen}}};
    for (const auto& [column, texts] : filled)
        for (int r = 1; r <= kConcentrationRows; ++r)
            if (const std::string& t = (*texts)[static_cast<std::size_t>(r - 1)]; !t.empty())
                doc.setCellText(r, column, t);
    SetCaptionRows(doc);
    SetRowsToLineHeight(doc);
    // Five samples of 80, 5, 60, 10 and 95 blanks measure the five columns, the narrow 5 and 10
    // for the two gap columns.
    SetColumnWidthsWithinPage(doc, SampleRow{Blanks(80), Blanks(5), Blanks(60), Blanks(10), Blanks(95)});
    doc.endTable();
    // The fresh page makes the next Summary Report block start on a new page.
    doc.freshPage();
}

} // namespace zorv::sections
