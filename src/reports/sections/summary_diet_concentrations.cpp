#include "reports/sections/summary_diet_concentrations.h"

#include "reports/as_fed_total.h"
#include "reports/page_fit.h"
#include "reports/section_frame.h"

namespace zorv {

namespace {

constexpr int kRows = 21;

} // namespace

std::optional<float> RationDryMatterPercent(const ReportContext& report, const AnimalGroupClass& group)
{
    const auto asFed = AsFedTotal(group, report.sim.FeedsCollection);
    if (!asFed)
        return std::nullopt;
    return Divided(group.TotalDMFed, *asFed, 100);
}

DietConcentrationColumns SummaryDietConcentrationTexts(const ReportContext& report, const AnimalGroupClass& g,
                                                       float energyFactor)
{
    const Simulation& sim = report.sim;
    const std::string& energyFormat = report.state.EnergyFormat;
    const EnergyConcentration energy = EnergyConcentrationUnit(sim);
    const double dmFed = g.TotalDMFed;
    auto shareOfDM = [&](float amount) { return Divided(amount, dmFed, 100); };
    auto text = [&](const char* label, std::optional<float> value, const char* pattern,
                    const std::string& unit) { return LabelledValue(report, label, value, pattern, unit); };

    DietConcentrationColumns out;
    out.concentrations.resize(kRows);
    out.fermentation.resize(kRows);
    out.rumen.resize(kRows);
    auto c1 = [&out](int row) -> std::string& {
        return out.concentrations[static_cast<std::size_t>(row - 1)];
    };
    auto c3 = [&out](int row) -> std::string& { return out.fermentation[static_cast<std::size_t>(row - 1)]; };
    auto c5 = [&out](int row) -> std::string& { return out.rumen[static_cast<std::size_t>(row - 1)]; };

    c1(1) = "Diet Concentrations";
    c1(3) = text("Ration Dry Matter :  ", RationDryMatterPercent(report, g), "0", "%");
    c1(4) = sim.LevelOne ? text("Apparent TDN :  ", g.TotalDiscTDN, "0", " (%DM)")
                         : text("Apparent TDN :  ", Divided(g.TotalAppTDN, dmFed * 1000, 100), "0", " (%DM)");
    c1(5) = text("ME :  ", Times(g.DietME, energy.factor), energyFormat.c_str(), energy.unit);
    c1(6) = text("NEm :  ", Times(g.DietNEm, energy.factor), energyFormat.c_str(), energy.unit);
    c1(7) = IsHeiferOrGrowing(g)
                ? text("NEg :  ", Times(g.DietNEg, energy.factor), energyFormat.c_str(), energy.unit)
                : text("NEl :  ", Times(g.DietNEl, energy.factor), energyFormat.c_str(), energy.unit);
    c1(8) = text("CP :  ", g.DietCP, "0.0", " (%DM)");
    c1(9) = text("Soluble Protein :  ", Times(g.SolProtein, 100), "0", "%");
    c1(10) = text("DIP :  ", Times(g.TotalDIP, 100), "0", "%");
    c1(11) = text("NDF :  ", Times(g.NDFinRation, 100), "0.0", " (%DM)");
    c1(12) = text("peNDF :  ", shareOfDM(g.TotaleNDF), "0", " (%DM)");
    c1(13) =
        text("Physically Effective NDF Bal. :  ", Times(g.eNDFDiff, MassFactor(sim)), "0.0", RateUnit(sim));
    c1(14) = text("Total Forage in Ration :  ", Times(g.perForageinRation, 100), "0", " (%DM)");
    c1(15) = text("Total NFC :  ", Times(g.TotalNFCinRation, 100), "0", "%");
    c1(16) = text("Ca :  ", Stored(g.MinDietConc_x, 0), "0.00", " (%)");
    c1(17) = text("P :  ", Stored(g.MinDietConc_x, 1), "0.00", " (%)");
    c1(18) = text("DCAB1 (Simple) :  ", g.DCAB1, "0", " meq/kg");
    c1(19) = text("DCAB2 (Complex) :  ", g.DCAB2, "0", " meq/kg");

    c3(3) = text("Dietary Lignin (%DM):  ", g.TotalLigninDM, "0.00", "");
    c3(4) = text("Dietary Lignin (%NDF):  ", g.TotalLigninNDF, "0.00", "");
    c3(5) = text("Forage NDF Intake (%BW):  ", g.TotalForageNDF_BW, "0.00", "");
    c3(7) = text("Starch:  ", shareOfDM(g.TotalStarchDM), "0.00", " (%DM)");
    c3(8) = text("Propionic:  ", shareOfDM(g.TotalPropionic), "0.00", " (%DM)");
    c3(9) = text("Sugar:  ", shareOfDM(g.TotalSugar), "0.00", " (%DM)");
    c3(10) = text("Butyric:  ", shareOfDM(g.TotalButyric), "0.00", " (%DM)");
    c3(11) = text("Lactic:  ", shareOfDM(g.TotalLactic), "0.00", " (%DM)");
    c3(12) = text("IsoButyric:  ", shareOfDM(g.TotalIsoButyric), "0.00", " (%DM)");
    c3(13) = text("Acetic:  ", shareOfDM(g.TotalAcetic), "0.00", " (%DM)");

    const double mpSupplied = Stored(g.MPAvail_x, 0);
    c5(1) = "Rumen Values";
    c5(3) = text("MP From Bact. :  ", g.MPFromBact, "0", " (g/d)");
    c5(4) = text("MP From Undeg. Feed :  ", g.MPFromUndigFeed, "0", " (g/d)");
    c5(5) = text("MP From Bact. :  ", Divided(g.MPFromBact, mpSupplied, 100), "0", " (% MP Sup.)");
    c5(6) = text("MP From Undeg. Feed :  ", Divided(g.MPFromUndigFeed, mpSupplied, 100), "0", " (% MP Sup.)");
    if (!sim.LevelOne) {
        c5(7) = text("Peptide Balance :  ", g.PeptideBal, "0", " (g/d)");
        c5(8) = text("% Peptide Balance :  ", Times(g.perPeptideBal, 100), "0", " (% of Req.)");
        c5(9) = text("Ruminal N Balance :  ", g.RuminalNBal, "0", " (g/d)");
        c5(10) = text("% Ruminal N Balance :  ", Times(g.perRuminalNBal, 100), "0", " (% of Req.)");
        c5(11) = text("% Reduction in FC Digestion :  ", g.FC_RED_Ratio, "0", " (%)");
        c5(12) = text("Predicted Ruminal pH :  ", g.PredRuminalpH, "0.00", "");
        c5(13) = text("Excess N Excreted :  ", g.TotalNBalance, "0", " (g/d)");
        c5(14) = text(g.AnimalType == kLactatingDairyCow ? "Predicted MUN :  " : "Predicted PUN :  ",
                      g.PredictedPUN, "0", " (mg/dl)");
        c5(15) =
            text("Urea Cost :  ", Times(g.UreaCost, energyFactor), energyFormat.c_str(), EnergyRateUnit(sim));
    } else {
        c5(7) = text("Ruminal N Balance :  ", g.RuminalNBal, "0", " (g/d)");
        c5(8) = text("% Ruminal N Balance :  ", Times(g.perRuminalNBal, 100), "0", " (% of Req.)");
        c5(9) = text("Predicted Ruminal pH :  ", g.PredRuminalpH, "0.00", "");
    }
    return out;
}

void SummaryDietConcentrationsTable(ReportContext& report, const AnimalGroupClass& group,
                                    const SectionValues& values)
{
    ReportDocument& doc = report.doc;
    const DietConcentrationColumns columns =
        SummaryDietConcentrationTexts(report, group, values.EnergyFactor);
    CheckSpace(doc, 20, false);
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(5);
    doc.setRows(kRows);
    const std::array<std::pair<int, const std::vector<std::string>*>, 3> filled{
        {{1, &columns.concentrations}, {3, &columns.fermentation}, {5, &columns.rumen}}};
    for (const auto& [column, texts] : filled)
        for (int r = 1; r <= kRows; ++r)
            if (const std::string& t = (*texts)[static_cast<std::size_t>(r - 1)]; !t.empty())
                doc.setCellText(r, column, t);
    doc.setCellBold(CellRange{1, 1, 1, 5}, true);
    SetColumnWidthsWithinPage(doc, SampleRow{Blanks(80), Blanks(5), Blanks(60), Blanks(10), Blanks(95)});
    doc.endTable();
    doc.freshPage();
}

} // namespace zorv
