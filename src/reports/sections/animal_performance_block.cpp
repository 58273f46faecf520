#include "reports/sections/animal_performance_block.h"

#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/long_section.h"
#include "reports/stored_results.h"

namespace zorv::sections {

std::vector<std::string> SummaryPerformanceTexts(const ReportContext& report, const AnimalGroupClass& g,
                                                 float energyFactor)
{
    const Simulation& sim = report.sim;
    const bool levelTwo = !sim.LevelOne;
    const std::string rate = RateUnit(sim);
    const float mass = MassFactor(sim);
    const NumberStyle style = sim.numberStyle();
    auto amount = [&](const char* label, float value, const char* pattern) {
        return LabelledValue(report, label, Times(value, mass), pattern, rate);
    };

    const std::string predicted = amount("DMI - Predicted :  ", g.PredictedDMI, "0.0");
    const std::string actual = amount("DMI - Actual :  ", g.ActualDMI, "0.0");
    const std::string milk = amount("Inputted Milk Production :  ", g.MilkProduction, "0.0");
    const std::string meMilk = amount("ME Allowable Milk :  ", g.MEAllowableMilk, "0.0");
    const std::string mpMilk = amount("MP Allowable Milk :  ", g.MPAllowableMilk, "0.0");
    std::string metMilk;
    std::string lysMilk;
    if (levelTwo) {
        metMilk = amount("MET Allowable Milk :  ", StoredResultOrZero(g.AALactAllowed_x, 0), "0.0");
        lysMilk = amount("LYS Allowable Milk :  ", StoredResultOrZero(g.AALactAllowed_x, 1), "0.0");
    }
    const std::string reserves = amount("Daily Weight Change due to Reserves:  ", g.Reserves_WG, "0.0");
    const std::string meBalance =
        LabelledValue(report, "ME Balance :  ", Times(StoredResultOrZero(g.MEDiff_x, 0), energyFactor),
                      report.state.EnergyFormat, EnergyRateUnit(sim));
    const std::string mpBalance =
        LabelledValue(report, "MP Balance :  ", StoredResultOrZero(g.MPDiff_x, 0), "0.0", " (g/d)");
    const std::string targetWith = amount("Target ADG with Conceptus :  ", g.TargetADGwConceptus, "0.00");
    const std::string targetWithout = amount("Target ADG w/o Conceptus :  ", g.TargetADGwoConceptus, "0.00");
    const std::string meGain = amount("ME Allowable Gain :  ", g.MEAllowableGain, "0.00");
    const std::string meGainWithout = amount("ME Allowable Gain (w/o Conceptus) :  ", g.SWG, "0.00");
    const std::string mpGain = amount("MP Allowable Gain :  ", g.MPAllowableGain, "0.00");
    const std::string mpGainWithout = amount(
        "MP Allowable Gain (w/o Conceptus) :  ",
        static_cast<float>(static_cast<double>(g.MPAllowableGain) - static_cast<double>(g.ADGPreg) / 1000),
        "0.00");
    std::string metGain;
    std::string lysGain;
    if (levelTwo) {
        metGain = amount("MET Allowable Gain :  ", StoredResultOrZero(g.AAGainAllowed_x, 0), "0.00");
        lysGain = amount("LYS Allowable Gain :  ", StoredResultOrZero(g.AAGainAllowed_x, 1), "0.00");
    }
    const std::string feedGain = FeedGainRatioText(g, style);
    const std::string gainFeed = GainFeedRatioText(g, style);

    // Rows 5 onward, by animal type.
    std::vector<std::string> byType;
    if (IsLactating(g)) {
        byType = {milk, meMilk, mpMilk};
        if (levelTwo)
            byType.insert(byType.end(), {metMilk, lysMilk});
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

    std::vector<std::string> column{"Animal Performance", "", actual, predicted};
    column.insert(column.end(), byType.begin(), byType.end());
    column.resize(14);
    return column;
}

} // namespace zorv::sections
