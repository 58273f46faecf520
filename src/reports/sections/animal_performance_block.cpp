/*
 * Builds the 14 texts of the Summary Report's performance column. ComputePerformanceValues
 * supplies the numbers, and each number becomes a labelled text with its unit. The group's animal
 * type then chooses which lines follow the two intake lines. When LevelOne is off, the methionine
 * and lysine allowable lines are added. The list is then padded or cut to exactly 14 entries.
 */
#include "reports/sections/animal_performance_block.h"

#include "reports/performance_values.h"
#include "reports/report_texts.h"
#include "reports/sections/long_section.h"

namespace zorv::sections {

std::vector<std::string> SummaryPerformanceTexts(const ReportContext& report, const AnimalGroupClass& g,
                                                 float energyFactor)
{
    const Simulation& sim = report.sim;
    const bool levelTwo = !sim.LevelOne;
    // Amounts take this rate unit through the amount lambda. The ME balance uses EnergyFormat and
    // the energy rate unit, and the MP balance uses a fixed " (g/d)".
    const std::string rate = RateUnit(sim);
    const NumberStyle style = sim.numberStyle();
    const PerformanceValues v = ComputePerformanceValues(sim, g, energyFactor);
    auto amount = [&](const char* label, float value, const char* pattern) {
        return LabelledValue(report, label, value, pattern, rate);
    };

    // Every text is built up front whatever the animal type, and only some of them reach the
    // column.
    const std::string predicted = amount("DMI - Predicted :  ", v.predictedDMI, "0.0");
    const std::string actual = amount("DMI - Actual :  ", v.actualDMI, "0.0");
    const std::string milk = amount("Inputted Milk Production :  ", v.milkProduction, "0.0");
    const std::string meMilk = amount("ME Allowable Milk :  ", v.meAllowableMilk, "0.0");
    const std::string mpMilk = amount("MP Allowable Milk :  ", v.mpAllowableMilk, "0.0");
    const std::string metMilk = amount("MET Allowable Milk :  ", v.metAllowableMilk, "0.0");
    const std::string lysMilk = amount("LYS Allowable Milk :  ", v.lysAllowableMilk, "0.0");
    const std::string reserves = amount("Daily Weight Change due to Reserves:  ", v.reserves, "0.0");
    const std::string meBalance =
        LabelledValue(report, "ME Balance :  ", v.meBalance, report.state.EnergyFormat, EnergyRateUnit(sim));
    const std::string mpBalance = LabelledValue(report, "MP Balance :  ", v.mpBalance, "0.0", " (g/d)");
    const std::string targetWith = amount("Target ADG with Conceptus :  ", v.targetADGWithConceptus, "0.00");
    const std::string targetWithout = amount("Target ADG w/o Conceptus :  ", v.targetADGWithoutConceptus, "0.00");
    const std::string meGain = amount("ME Allowable Gain :  ", v.meAllowableGain, "0.00");
    const std::string meGainWithout =
        amount("ME Allowable Gain (w/o Conceptus) :  ", v.meAllowableGainWithoutConceptus, "0.00");
    const std::string mpGain = amount("MP Allowable Gain :  ", v.mpAllowableGain, "0.00");
    const std::string mpGainWithout =
        amount("MP Allowable Gain (w/o Conceptus) :  ", v.mpAllowableGainWithoutConceptus, "0.00");
    const std::string metGain = amount("MET Allowable Gain :  ", v.metAllowableGain, "0.00");
    const std::string lysGain = amount("LYS Allowable Gain :  ", v.lysAllowableGain, "0.00");
    const std::string feedGain = FeedGainRatioText(g, style);
    const std::string gainFeed = GainFeedRatioText(g, style);

    // Rows 5 onward, by animal type.
    std::vector<std::string> byType;
    // IsLactating is tested first, then the three AnimalType values in turn. Any other type leaves
    // byType empty, so rows 5 to 14 are blank.
    if (IsLactating(g)) {
        byType = {milk, meMilk, mpMilk};
        if (levelTwo)
            byType.insert(byType.end(), {metMilk, lysMilk});
        // CondScoreMsg is the group's own text and is placed as it stands.
        byType.insert(byType.end(), {g.CondScoreMsg, reserves, MilkFeedRatioText(g, style)});
    } else if (g.AnimalType == kDryCow) {
        byType = {meBalance, mpBalance, g.CondScoreMsg, reserves};
    } else if (g.AnimalType == kReplacementHeifer) {
        byType = {targetWith, targetWithout, meGain, meGainWithout, mpGain, mpGainWithout};
        if (levelTwo)
            byType.insert(byType.end(), {metGain, lysGain});
        byType.insert(byType.end(), {feedGain, gainFeed});
    } else if (g.AnimalType == kGrowingFinishing) {
        byType = {meGain, mpGain};
        if (levelTwo)
            byType.insert(byType.end(), {metGain, lysGain});
        byType.insert(byType.end(), {feedGain, gainFeed});
    }

    // Row 1 holds the caption and row 2 is blank. Actual DMI comes in row 3, before predicted DMI
    // in row 4.
    std::vector<std::string> column{"Animal Performance", "", actual, predicted};
    column.insert(column.end(), byType.begin(), byType.end());
    // Short lists are padded with "". For example, a dry cow gives 4 + 4 = 8 texts and gets 6
    // blanks, and a level-two replacement heifer gives 4 + 10 = 14 exactly. Any entries past 14
    // would be dropped.
    column.resize(14);
    return column;
}

} // namespace zorv::sections
