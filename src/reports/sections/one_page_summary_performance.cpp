// The One Page Summary's animal performance: intakes, then by animal type and
// solution level the milk or gain that energy, protein and amino acids allow,
// balances, target gains, body reserves and the feed-efficiency ratios.
#include "core/animal_group_texts.h"
#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/one_page_summary_blocks.h"

#include <string>

namespace zorv::sections::one_page_summary {

using diet_sheets::CellTexts;

CellTexts PerformanceCells(const ReportContext& report, const AnimalGroupClass& group, const OnePageValues& values)
{
    const Simulation& sim = report.sim;
    const NumberStyle style = sim.numberStyle();
    const bool levelOne = sim.LevelOne;
    const float weightFactor = MassFactor(sim);
    const std::string weightUnit = sim.Metric ? " (kg/d)" : " (lb/d)";
    const std::string energyUnit = sim.CalorieUnits ? " (Mcal/d)" : " (MJ/d)";
    const auto weight = [&](double kg, const char* pattern) {
        return report.format(static_cast<float>(kg * weightFactor), pattern) + weightUnit;
    };
    // The amino-acid texts are empty on Level One, where no layout shows them.
    const auto acid = [&](const SingleArray& allowed, int index, const char* pattern) {
        return levelOne ? std::string() : weight(allowed(index), pattern);
    };

    const std::string milkProduction = weight(group.MilkProduction, "0.0");
    const std::string meMilk = weight(group.MEAllowableMilk, "0.0");
    const std::string mpMilk = weight(group.MPAllowableMilk, "0.0");
    const std::string metMilk = acid(group.AALactAllowed_x, 0, "0.0");
    const std::string lysMilk = acid(group.AALactAllowed_x, 1, "0.0");
    const std::string weightChange = weight(group.Reserves_WG, "0.0");
    const std::string meBalance =
        report.format(static_cast<float>(static_cast<double>(group.MEDiff_x(0)) * values.energyFactor),
                      report.state.EnergyFormat) +
        energyUnit;
    const std::string mpBalance = report.format(group.MPDiff_x(0), "0.0") + " (g/d)";
    const std::string targetWith = weight(group.TargetADGwConceptus, "0.00");
    const std::string targetWithout = weight(group.TargetADGwoConceptus, "0.00");
    const std::string meGain = weight(group.MEAllowableGain, "0.00");
    const std::string meGainWithout = weight(group.SWG, "0.00");
    const std::string mpGain = weight(group.MPAllowableGain, "0.00");
    const std::string mpGainWithout = weight(static_cast<double>(group.MPAllowableGain) - group.ADGPreg / 1000.0, "0.00");
    const std::string metGain = acid(group.AAGainAllowed_x, 0, "0.00");
    const std::string lysGain = acid(group.AAGainAllowed_x, 1, "0.00");

    CellTexts cells{
        {1, 1, "DMI - Actual:  " + weight(group.ActualDMI, "0.0")},
        {2, 1, "DMI - Predicted:  " + weight(group.PredictedDMI, "0.0")},
    };
    const auto add = [&cells](int row, int column, std::string text) { cells.push_back({row, column, std::move(text)}); };

    const std::string& type = group.AnimalType;
    if (type == kLactatingDairyCow || type == kLactatingBeefCow) {
        add(3, 1, "Inputted Milk Production:  " + milkProduction);
        add(4, 1, "ME Allowable Milk:  " + meMilk);
        add(5, 1, "MP Allowable Milk:  " + mpMilk);
        int row = 1;
        if (!levelOne) {
            add(row++, 3, "MET Allowable Milk:  " + metMilk);
            add(row++, 3, "LYS Allowable Milk:  " + lysMilk);
        }
        add(row++, 3, "Daily Weight Change due to Reserves:  " + weightChange);
        add(row++, 3, group.CondScoreMsg);
        add(row, 3, MilkFeedRatioText(group, style));
    } else if (type == kDryCow) {
        add(3, 1, "ME Balance:  " + meBalance);
        add(4, 1, "MP Balance:  " + mpBalance);
        add(5, 1, "Daily Weight Change due to Reserves:  " + weightChange);
        add(1, 3, group.CondScoreMsg);
    } else if (type == kReplacementHeifer) {
        add(3, 1, "Target ADG with Conceptus:  " + targetWith);
        add(4, 1, "Target ADG w/o Conceptus:  " + targetWithout);
        add(5, 1, "ME Allowable Gain:  " + meGain);
        add(1, 3, "ME Allowable Gain (w/o Conceptus):  " + meGainWithout);
        add(2, 3, "MP Allowable Gain:  " + mpGain);
        add(3, 3, "MP Allowable Gain (w/o Conceptus):  " + mpGainWithout);
        int row = 4;
        if (!levelOne) {
            add(row++, 3, "MET Allowable Gain:  " + metGain);
            add(row++, 3, "LYS Allowable Gain:  " + lysGain);
        }
        add(row++, 3, FeedGainRatioText(group, style));
        add(row, 3, GainFeedRatioText(group, style));
    } else if (type == kGrowingFinishing) {
        add(3, 1, "ME Allowable Gain :  " + meGain);
        add(4, 1, "MP Allowable Gain:  " + mpGain);
        int row = 1;
        if (!levelOne) {
            add(5, 1, "MET Allowable Gain:  " + metGain);
            add(1, 3, "LYS Allowable Gain:  " + lysGain);
            row = 3; // row 2 of column 3 stays empty
        }
        add(row++, 3, FeedGainRatioText(group, style));
        add(row, 3, GainFeedRatioText(group, style));
    }
    return cells;
}

void WritePerformance(ReportContext& report, const AnimalGroupClass& group, const OnePageValues& values)
{
    ReportDocument& doc = report.doc;
    WriteBlockHeading(report, "Animal Performance");
    const SampleRow samples{Blanks(100), Blanks(10), Blanks(100)};
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(3);
    doc.setRows(7);
    // The page fit comes with the table already started: the table is laid
    // out on whatever page is current when it ends.
    CheckSpace(doc, 8, false);
    diet_sheets::SetCellTexts(doc, PerformanceCells(report, group, values));
    SetColumnWidthsWithinPage(doc, samples);
    SetRowsToLineHeight(doc);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

} // namespace zorv::sections::one_page_summary
