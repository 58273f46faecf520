// The One Page Summary's animal performance: intakes, then by animal type and
// solution level the milk or gain that energy, protein and amino acids allow,
// balances, target gains, body reserves and the feed-efficiency ratios.
#include "core/animal_group_texts.h"
#include "reports/page_fit.h"
#include "reports/performance_values.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/long_section.h"
#include "reports/sections/one_page_summary_blocks.h"

#include <string>

namespace zorv::sections::one_page_summary {

using diet_sheets::CellTexts;

// Returns (row, column, text) cells for a 7-row, 3-column table in which columns 1 and 3 carry
// text. Every type gets the DMI rows 1 and 2 in column 1, and the rest depends on AnimalType and
// the solution level. An unlisted type gets only the two DMI rows.
CellTexts PerformanceCells(const ReportContext& report, const AnimalGroupClass& group, const OnePageValues& values)
{
    const Simulation& sim = report.sim;
    const NumberStyle style = sim.numberStyle();
    const bool levelOne = sim.LevelOne;
    const PerformanceValues v = ComputePerformanceValues(sim, group, values.energyFactor);
    const std::string weightUnit = RateUnit(sim);
    // Each rate text is the formatted number followed by the simulation's rate unit.
    const auto weight = [&](float value, const char* pattern) { return report.format(value, pattern) + weightUnit; };
    // The amino-acid texts are empty on Level One, where no layout shows them.
    const auto acid = [&](float value, const char* pattern) {
        return levelOne ? std::string() : weight(value, pattern);
    };

    // All texts are formatted up front, even though each animal type uses only some of them.
    const std::string milkProduction = weight(v.milkProduction, "0.0");
    const std::string meMilk = weight(v.meAllowableMilk, "0.0");
    const std::string mpMilk = weight(v.mpAllowableMilk, "0.0");
    const std::string metMilk = acid(v.metAllowableMilk, "0.0");
    const std::string lysMilk = acid(v.lysAllowableMilk, "0.0");
    const std::string weightChange = weight(v.reserves, "0.0");
    const std::string meBalance = report.format(v.meBalance, report.state.EnergyFormat) + EnergyRateUnit(sim);
    const std::string mpBalance = report.format(v.mpBalance, "0.0") + " (g/d)";
    const std::string targetWith = weight(v.targetADGWithConceptus, "0.00");
    const std::string targetWithout = weight(v.targetADGWithoutConceptus, "0.00");
    const std::string meGain = weight(v.meAllowableGain, "0.00");
    const std::string meGainWithout = weight(v.meAllowableGainWithoutConceptus, "0.00");
    const std::string mpGain = weight(v.mpAllowableGain, "0.00");
    const std::string mpGainWithout = weight(v.mpAllowableGainWithoutConceptus, "0.00");
    const std::string metGain = acid(v.metAllowableGain, "0.00");
    const std::string lysGain = acid(v.lysAllowableGain, "0.00");

    CellTexts cells{
        {1, 1, "DMI - Actual:  " + weight(v.actualDMI, "0.0")},
        {2, 1, "DMI - Predicted:  " + weight(v.predictedDMI, "0.0")},
    };
    const auto add = [&cells](int row, int column, std::string text) { cells.push_back({row, column, std::move(text)}); };

    const std::string& type = group.AnimalType;
    if (type == kLactatingDairyCow || type == kLactatingBeefCow) {
        add(3, 1, "Inputted Milk Production:  " + milkProduction);
        add(4, 1, "ME Allowable Milk:  " + meMilk);
        add(5, 1, "MP Allowable Milk:  " + mpMilk);
        // Column 3 is filled from row 1 down. On Level Two, MET and LYS take rows 1 and 2, which
        // pushes reserves, condition score and the milk/feed ratio down to rows 3 to 5; on Level
        // One those three fill rows 1 to 3.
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
        // Column 3 rows 1 to 3 are already taken here, so on Level Two the ratios end on row 7,
        // the last row of the table.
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
        // On Level One the two ratios take column 3 rows 1 and 2; on Level Two, MET fills column 1
        // row 5 and LYS fills column 3 row 1.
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
    // Column 2 is a narrow gap between the two 100-blank text columns.
    const SampleRow samples{Blanks(100), Blanks(10), Blanks(100)};
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(3);
    // Seven rows is the deepest any layout reaches, set by the heifer on Level Two.
    doc.setRows(7);
    // The page fit comes with the table already started: the table is laid
    // out on whatever page is current when it ends.
    CheckSpace(doc, 8, false);
    diet_sheets::SetCellTexts(doc, PerformanceCells(report, group, values));
    SetColumnWidthsWithinPage(doc, samples);
    SetRowsToLineHeight(doc);
    doc.endTable();
    // Three line breaks separate this block from the next one.
    WriteLineBreaks(doc, 3);
}

} // namespace zorv::sections::one_page_summary
