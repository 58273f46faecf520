/*
 * Turns one group's predicted performance into the 10 × 2 texts of the intake block and writes
 * them as a borderless two-column table. ComputePerformanceValues supplies every amount, and each
 * is formatted through LabelledValue with the rate unit. The animal type and days pregnant choose
 * which cells get a text. WriteTwoColumnTable skips empty cells, so row 3 is always blank, as is
 * any cell no branch sets.
 */
#include "reports/sections/intake_performance_block.h"

#include "reports/page_fit.h"
#include "reports/performance_values.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/long_section.h"

namespace zorv::sections {

IntakePerformanceCells IntakePerformanceTexts(const ReportContext& report, const AnimalGroupClass& g)
{
    const Simulation& sim = report.sim;
    const NumberStyle style = sim.numberStyle();
    const std::string rate = RateUnit(sim);
    // Every amount comes from a single ComputePerformanceValues call using the simulation's energy
    // factor.
    const PerformanceValues v = ComputePerformanceValues(sim, g, EnergyFactor(sim));
    // The empty label makes each amount a bare value with its unit. LabelledValue goes through
    // ValueOrNotApplicable, so an absent value gets that function's text.
    auto amount = [&](float value, const char* pattern) { return LabelledValue(report, "", value, pattern, rate); };

    const std::string predicted = amount(v.predictedDMI, "0.0");
    const std::string actual = amount(v.actualDMI, "0.0");
    const std::string maxForage = amount(v.predictedMaxForageIntake, "0.0");
    const std::string forage = amount(v.actualForageIntake, "0.0");
    const std::string target = amount(v.targetADGWithConceptus, "0.00");
    const std::string milk = amount(v.milkProduction, "0.0");
    const std::string meGain = amount(v.meAllowableGain, "0.00");
    const std::string mpGain = amount(v.mpAllowableGain, "0.00");
    const std::string metGain = amount(v.metAllowableGain, "0.00");
    const std::string lysGain = amount(v.lysAllowableGain, "0.00");
    const std::string meMilk = amount(v.meAllowableMilk, "0.0");
    const std::string mpMilk = amount(v.mpAllowableMilk, "0.0");
    const std::string metMilk = amount(v.metAllowableMilk, "0.0");
    const std::string lysMilk = amount(v.lysAllowableMilk, "0.0");
    const std::string meGainWithout = amount(v.meAllowableGainWithoutConceptus, "0.00");
    const std::string mpGainWithout = amount(v.mpAllowableGainWithoutConceptus, "0.00");
    const std::string reserves = amount(v.reserves, "0.0");

    // Pregnant for the target: days above 0; for the allowable gains: days not 0.
    const char* const withConceptus = " (with Conceptus) :  ";
    const char* const plain = " :  ";
    // With DaysPregnant at -3, the target reads plain but the allowable gains read "(with
    // Conceptus)"; at 0 both are plain.
    const bool targetPregnant = g.DaysPregnant > 0;
    const bool gainsPregnant = g.DaysPregnant != 0;
    // This is a substring test, so any type naming "Lactating" counts, unlike IsLactating's two
    // exact types.
    const bool lactating = g.AnimalType.find("Lactating") != std::string::npos;
    const bool heiferOrGrowing = IsHeiferOrGrowing(g);
    const bool pregnantHeifer = g.AnimalType == kReplacementHeifer && g.DaysPregnant > 0;

    IntakePerformanceCells cells;
    // Maps 1-based (row, column) onto the 0-based arrays.
    auto cell = [&cells](int r, int c) -> std::string& {
        return cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
    };
    cell(1, 1) = "Predicted Dry Matter Intake :  " + predicted;
    cell(1, 2) = "Predicted Maximum Forage Intake :  " + maxForage;
    cell(2, 1) = "Actual Dry Matter Intake :  " + actual;
    cell(2, 2) = "Entered Forage Intake :  " + forage;
    // std::string starts the sum so the char pointers are appended to a string rather than added
    // as pointers. The gain lines below use parentheses for the same reason.
    cell(4, 1) = std::string("Target ADG") + (targetPregnant ? withConceptus : plain) + target;
    const char* const gainEnding = gainsPregnant ? withConceptus : plain;
    cell(5, 1) = "ME Allowable Gain" + (gainEnding + meGain);
    cell(6, 1) = "MP Allowable Gain" + (gainEnding + mpGain);
    cell(7, 1) = "MET Allowable Gain" + (gainEnding + metGain);
    cell(8, 1) = "LYS Allowable Gain" + (gainEnding + lysGain);

    // Only the two lactating types and the heifer or growing types fill (4, 2); any other type
    // leaves it empty.
    if (g.AnimalType == kLactatingDairyCow)
        cell(4, 2) = "Entered Milk Production :  " + milk;
    else if (g.AnimalType == kLactatingBeefCow)
        cell(4, 2) = "Predicted Milk Production :  " + milk;
    else if (heiferOrGrowing)
        cell(4, 2) = FeedGainRatioText(g, style);

    // The branches are tried in order, so a lactating type never gets the heifer texts. A pregnant
    // replacement heifer gets the without-conceptus gains instead of the gain-to-feed ratio, yet
    // still gets the feed-to-gain ratio in (4, 2).
    if (lactating) {
        cell(5, 2) = "ME Allowable Milk :  " + meMilk;
        cell(6, 2) = "MP Allowable Milk :  " + mpMilk;
        cell(7, 2) = "MET Allowable Milk :  " + metMilk;
        cell(8, 2) = "LYS Allowable Milk :  " + lysMilk;
        cell(10, 1) = MilkFeedRatioText(g, style);
    } else if (pregnantHeifer) {
        cell(5, 2) = "ME Allowable Gain (w/o Conceptus) :  " + meGainWithout;
        cell(6, 2) = "MP Allowable Gain (w/o Conceptus) :  " + mpGainWithout;
    } else if (heiferOrGrowing) {
        cell(5, 2) = GainFeedRatioText(g, style);
    }
    // The condition score message and reserves fill row 9 for every type that is neither a
    // replacement heifer nor growing-finishing.
    if (!heiferOrGrowing) {
        cell(9, 1) = g.CondScoreMsg;
        cell(9, 2) = "Daily Weight Change due to Reserves:  " + reserves;
    }
    return cells;
}

void IntakePerformanceBlock(ReportContext& report, const AnimalGroupClass& group)
{
    // Room for 14 lines is asked for before the heading, which is followed by a 10-point break;
    // the returned samples size the two columns.
    const SampleRow samples =
        OpenTwoColumnBlock(report, 14, "Intake and Performance Predictions", BreakSize::TenPoint);
    WriteTwoColumnTable(report.doc, IntakePerformanceTexts(report, group), samples);
    WriteLineBreaks(report.doc, 2);
}

} // namespace zorv::sections
