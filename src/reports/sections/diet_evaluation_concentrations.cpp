/*
 * Fills and writes the Diet Evaluation's two concentration tables.
 * DietEvaluationConcentrationTexts takes the shared texts from DietConcentrationTexts and adds the
 * cells only this section prints. It places each pair into a fixed slot of a 16-row and a 12-row
 * array. Slots not assigned stay as two empty strings and print as blank spacer rows.
 * DietEvaluationConcentrationBlocks then writes the first array under its heading, starts a new
 * page and writes the second.
 */
#include "reports/sections/diet_evaluation_concentrations.h"

#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_concentration_texts.h"
#include "reports/sections/long_section.h"

namespace zorv::sections {

namespace {

// "MP From Bacteria:  1200 (g/d),    60 (% MP Sup.)".
std::string MPSourceText(const ReportContext& report, const char* label, float grams,
                         std::optional<float> share)
{
    // The grams and the share sit in one cell, joined by a comma and three blanks. The share's
    // label is empty, so only its number and unit follow.
    return LabelledValue(report, label, grams, "0", " (g/d)") + ", " + Blanks(3) +
           LabelledValue(report, "", share, "0", " (% MP Sup.)");
}

// The balance and the share of the requirement of a limiting amino acid.
TwoColumnRow LimitingAminoAcidTexts(const ReportContext& report, std::int32_t index, float balance,
                                    float share)
{
    // The amino acid's name, looked up from its stored index, starts both labels of the row.
    const std::string name = AminoAcidName(index);
    // The share is a fraction of the requirement. For example, 0.95 times 100 prints as "95% of
    // Required".
    return {LabelledValue(report, name + " Balance :  ", balance, "0", " (g/d)"),
            LabelledValue(report, name + " :  ", Times(share, 100), "0", "%") + " of Required"};
}

void WriteHeadedTable(ReportContext& report, const char* heading, std::span<const TwoColumnRow> rows)
{
    // The block's samples come from OpenTwoColumnBlock and set the widths of the table written
    // under the heading.
    const SampleRow samples = OpenTwoColumnBlock(report, 20, heading, BreakSize::TenPoint);
    WriteTwoColumnTable(report.doc, rows, samples);
}

} // namespace

DietEvaluationConcentrationCells
DietEvaluationConcentrationTexts(const ReportContext& report, const AnimalGroupClass& g, float energyFactor)
{
    const Simulation& sim = report.sim;
    const SharedConcentrationTexts shared = DietConcentrationTexts(report, g, energyFactor);
    const EnergyDensityUnit energy = EnergyDensity(sim);
    const std::string energyUnit = " (" + energy.text + " DM)";
    const float mass = MassFactor(sim);
    const std::string rate = RateUnit(sim);
    auto text = [&](const char* label, std::optional<float> value, std::string_view pattern,
                    std::string_view unit = {}) {
        return LabelledValue(report, label, value, pattern, unit);
    };
    // Energies always with two decimals here.
    auto energyText = [&](const char* label, float mcalPerKg) {
        // Energies are stored per kg of dry matter and scaled by the density factor into the unit
        // shown in the brackets.
        return text(label, Times(mcalPerKg, energy.factor), "0.00", energyUnit);
    };
    // NDF intake as a share of the body weight needs a body weight.
    const std::optional<float> ndfOfBodyWeight =
        g.SBW > 0 ? Divided(g.TotalNDF, g.SBW, 100) : std::optional<float>();

    DietEvaluationConcentrationCells cells;
    // Slots 5, 10 and 15 are never set and print as empty rows that group the table's lines.
    auto& b = cells.balances;
    b[0] = {text("Physically Effective NDF Req. :  ", Times(g.eNDFReq, mass), "0.0", rate),
            MPSourceText(report, "MP From Bacteria:  ", g.MPFromBact, shared.mpFromBacteriaShare)};
    b[1] = {text("Physically Effective NDF Sup. :  ", Times(g.eNDFSupp, mass), "0.0", rate),
            MPSourceText(report, "MP From Undeg. Feed :  ", g.MPFromUndigFeed, shared.mpFromUndegradedShare)};
    // Cells taken from the shared texts print exactly as in the Summary Report.
    b[2] = {shared.eNDFBalance, text("Diet CP :  ", g.DietCP, "0.0", " (%DM)")};
    b[3] = {shared.peNDF, shared.rationDryMatter};
    b[4] = {text("NDF in Ration :  ", Times(g.NDFinRation, 100), "0.0", " (%DM)"),
            text("NDF :  ", ndfOfBodyWeight, "0.0", " (% Body Weight)")};
    b[6] = {energyText("Diet ME :  ", g.DietME),
            text("Total DIP :  ", Times(g.TotalDIP, 100), "0.0", " (% CP)")};
    b[7] = {energyText("Diet NEl :  ", g.DietNEl),
            text("Soluble Protein :  ", Times(g.SolProtein, 100), "0.0", " (% CP)")};
    b[8] = {energyText("Diet NEm :  ", g.DietNEm),
            text("Total NFC in Ration :  ", Times(g.TotalNFCinRation, 100), "0.0", " (% DM)")};
    b[9] = {energyText("Diet NEg :  ", g.DietNEg),
            text("Total Fat in Ration :  ", Times(g.TotalFatinRation, 100), "0.0", " (% DM)")};
    // Each balance row pairs the amount in g/d on the left with the same balance as a share of the
    // requirement on the right.
    b[11] = {shared.ruminalN,
             text("Ruminal N Balance :  ", Times(g.perRuminalNBal, 100), "0", " (% of Req.)")};
    b[12] = {shared.peptide, text("Peptide Balance :  ", Times(g.perPeptideBal, 100), "0", " (% of Req.)")};
    b[13] = LimitingAminoAcidTexts(report, g.FirstLimitAANum, g.FirstLimitAA, g.perFirstLimitAA);
    b[14] = LimitingAminoAcidTexts(report, g.SecondLimitAANum, g.SecondLimitAA, g.perSecondLimitAA);

    // Slots 4 and 7 stay empty as spacer rows. Rows 6 and 11 have only a left cell.
    auto& c = cells.continued;
    c[0] = {shared.ruminalPH, shared.predictedUreaN};
    c[1] = {shared.excessN, shared.ureaCost};
    c[2] = {text("DMI/Maintenance DMI :  ", g.DMIvsDMIMaint, "0.0", " x Maintenance"), shared.totalForage};
    c[3] = {shared.dcab1, shared.dcab2};
    c[5] = {shared.ligninDM, shared.forageNDF};
    c[6] = {shared.ligninNDF, ""};
    c[8] = {shared.starch, shared.sugar};
    c[9] = {shared.lactic, shared.acetic};
    c[10] = {shared.propionic, shared.butyric};
    c[11] = {shared.isoButyric, ""};
    return cells;
}

void DietEvaluationConcentrationBlocks(ReportContext& report, const AnimalGroupClass& group,
                                       float energyFactor)
{
    const DietEvaluationConcentrationCells cells =
        DietEvaluationConcentrationTexts(report, group, energyFactor);
    WriteHeadedTable(report, "Diet Concentrations and Rumen Balances", cells.balances);
    // The second table starts on a new page whatever room is left after the first.
    report.doc.freshPage();
    WriteHeadedTable(report, "Diet Concentrations (continued)", cells.continued);
    WriteLineBreaks(report.doc, 2);
}

} // namespace zorv::sections
