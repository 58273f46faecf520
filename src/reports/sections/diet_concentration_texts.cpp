/*
 * Builds the labelled cell texts that the Summary Report and the Diet Evaluation print alike, so
 * both sections format each value the same way. Each text goes through LabelledValue with a label,
 * an optional value, a number pattern and a unit. Amounts of a nutrient become shares of the dry
 * matter fed through shareOfDM. A share or ratio is none when its divisor leaves no result, as for
 * the MP shares when no MP is supplied.
 */
#include "reports/sections/diet_concentration_texts.h"

#include "reports/as_fed_total.h"
#include "reports/section_frame.h"
#include "reports/sections/long_section.h"
#include "reports/stored_results.h"

namespace zorv::sections {

std::optional<float> RationDryMatterPercent(const ReportContext& report, const AnimalGroupClass& group)
{
    // With no as-fed total the percentage is none rather than a division by a missing value.
    const auto asFed = AsFedTotal(group, report.sim.FeedsCollection);
    if (!asFed)
        return std::nullopt;
    // For example, 20 of dry matter over an as-fed total of 30 gives 66.67, printed as "67%" with
    // pattern "0".
    return Divided(group.TotalDMFed, *asFed, 100);
}

SharedConcentrationTexts DietConcentrationTexts(const ReportContext& report, const AnimalGroupClass& g,
                                                float energyFactor)
{
    const Simulation& sim = report.sim;
    const double dmFed = g.TotalDMFed;
    // The amount over TotalDMFed, times 100. For example, 5 with 20 fed gives 25.00 (%DM).
    auto shareOfDM = [&](float amount) { return Divided(amount, dmFed, 100); };
    auto text = [&](const char* label, std::optional<float> value, std::string_view pattern,
                    std::string_view unit = {}) {
        return LabelledValue(report, label, value, pattern, unit);
    };

    SharedConcentrationTexts t;
    t.rationDryMatter = text("Ration Dry Matter :  ", RationDryMatterPercent(report, g), "0", "%");
    t.peNDF = text("peNDF :  ", shareOfDM(g.TotaleNDF), "0", " (%DM)");
    t.eNDFBalance =
        text("Physically Effective NDF Bal. :  ", Times(g.eNDFDiff, MassFactor(sim)), "0.0", RateUnit(sim));
    // perForageinRation is a fraction. Multiplying by 100 turns 0.45 into "45 (%DM)".
    t.totalForage = text("Total Forage in Ration :  ", Times(g.perForageinRation, 100), "0", " (%DM)");
    t.dcab1 = text("DCAB1 (Simple) :  ", g.DCAB1, "0", " meq/kg");
    t.dcab2 = text("DCAB2 (Complex) :  ", g.DCAB2, "0", " meq/kg");
    t.ligninDM = text("Dietary Lignin (%DM):  ", g.TotalLigninDM, "0.00");
    t.ligninNDF = text("Dietary Lignin (%NDF):  ", g.TotalLigninNDF, "0.00");
    t.forageNDF = text("Forage NDF Intake (%BW):  ", g.TotalForageNDF_BW, "0.00");
    t.starch = text("Starch:  ", shareOfDM(g.TotalStarchDM), "0.00", " (%DM)");
    t.propionic = text("Propionic:  ", shareOfDM(g.TotalPropionic), "0.00", " (%DM)");
    t.sugar = text("Sugar:  ", shareOfDM(g.TotalSugar), "0.00", " (%DM)");
    t.butyric = text("Butyric:  ", shareOfDM(g.TotalButyric), "0.00", " (%DM)");
    t.lactic = text("Lactic:  ", shareOfDM(g.TotalLactic), "0.00", " (%DM)");
    t.isoButyric = text("IsoButyric:  ", shareOfDM(g.TotalIsoButyric), "0.00", " (%DM)");
    t.acetic = text("Acetic:  ", shareOfDM(g.TotalAcetic), "0.00", " (%DM)");
    t.ruminalN = text("Ruminal N Balance :  ", g.RuminalNBal, "0", " (g/d)");
    t.peptide = text("Peptide Balance :  ", g.PeptideBal, "0", " (g/d)");
    t.ruminalPH = text("Predicted Ruminal pH :  ", g.PredRuminalpH, "0.00");
    t.excessN = text("Excess N Excreted :  ", g.TotalNBalance, "0", " (g/d)");
    // Only the label depends on the animal type. Both cases print PredictedPUN.
    t.predictedUreaN =
        text(g.AnimalType == kLactatingDairyCow ? "Predicted MUN :  " : "Predicted PUN :  ", g.PredictedPUN,
             "0", " (mg/dl)");
    // The cost is scaled by the caller's energy factor and printed with the report's energy
    // pattern.
    t.ureaCost = text("Urea Cost :  ", Times(g.UreaCost, energyFactor), report.state.EnergyFormat,
                      EnergyRateUnit(sim));
    // The MP supplied is the stored result at index 0, or zero when none is stored. Zero then
    // leaves both MP shares empty.
    const double mpSupplied = StoredResultOrZero(g.MPAvail_x, 0);
    t.mpFromBacteriaShare = Divided(g.MPFromBact, mpSupplied, 100);
    t.mpFromUndegradedShare = Divided(g.MPFromUndigFeed, mpSupplied, 100);
    return t;
}

} // namespace zorv::sections
