// The Diet Summary Sheet's intake and performance predictions: intakes,
// target gain, milk, the gain and milk that energy, protein and the first
// limiting amino acid allow, body reserves and DCAB, laid out by animal
// type, pregnancy and first-limiting amino acid.
#include "core/animal_group_texts.h"
#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_summary_blocks.h"

#include <string>

namespace zorv::sections::diet_summary {

using diet_sheets::CellTexts;

namespace {
// The table has eleven rows of two columns, and WritePredictions also uses this count for its
// space check.
constexpr int kPredictionRows = 11;
} // namespace

CellTexts PredictionCells(const Simulation& sim, const AnimalGroupClass& group)
{
    const NumberStyle style = sim.numberStyle();
    const float factor = MassFactor(sim);
    const std::string unit = sim.Metric ? " (kg/d)" : " (lb/d)";
    // Formats kg × MassFactor with the given pattern and appends the unit. For example, 20 kg with
    // factor f prints 20 × f followed by " (kg/d)" or " (lb/d)".
    const auto mass = [&](double kg, const char* pattern) {
        return FormatValue(static_cast<float>(kg * factor), pattern, style) + unit;
    };
    const std::string dcabSimple = FormatValue(group.DCAB1, "0", style) + " meq/kg";
    const std::string dcabComplex = FormatValue(group.DCAB2, "0", style) + " meq/kg";

    const std::string& type = group.AnimalType;
    // Any nonzero DaysPregnant counts as pregnant for the labels, while the heifer rows below need
    // a value above 0.
    const bool pregnant = group.DaysPregnant != 0;
    // Any type containing "Lactating" gets the allowable-milk texts. Only the two named lactating
    // types get a milk line in row 4; any other type leaves that cell empty.
    const bool lactating = type.find("Lactating") != std::string::npos;
    const bool grows = type == kGrowingFinishing || type == kReplacementHeifer;
    const std::int32_t firstLimiting = group.FirstLimitAANum;

    std::string milkLine;
    if (type == kLactatingDairyCow)
        milkLine = "Entered Milk Production :  " + mass(group.MilkProduction, "0.0");
    else if (type == kLactatingBeefCow)
        milkLine = "Predicted Milk Production :  " + mass(group.MilkProduction, "0.0");

    // Rows 3 and 5 are set empty as spacers. Column 2 of rows 6 and 7 holds text only for
    // lactating types and may be replaced below.
    CellTexts cells{
        {1, 1, "Predicted Dry Matter Intake :  " + mass(group.PredictedDMI, "0.0")},
        {1, 2, "Predicted Maximum Forage Intake :  " + mass(group.PredMaxForageIntake, "0.0")},
        {2, 1, "Actual Dry Matter Intake :  " + mass(group.ActualDMI, "0.0")},
        {2, 2, "Entered Forage Intake :  " + mass(group.ActualForageIntake, "0.0")},
        {3, 1, ""},
        {3, 2, ""},
        {4, 1, "Target ADG with Conceptus :  " + mass(group.TargetADGwConceptus, "0.00")},
        {4, 2, milkLine},
        {5, 1, ""},
        {5, 2, ""},
        {6, 1, (pregnant ? "ME Allowable Gain (with Conceptus) :  " : "ME Allowable Gain :  ") +
                   mass(group.MEAllowableGain, "0.00")},
        {6, 2, lactating ? "ME Allowable Milk :  " + mass(group.MEAllowableMilk, "0.0") : ""},
        {7, 1, (pregnant ? "MP Allowable Gain (with Conceputs) :  " : "MP Allowable Gain :  ") +
                   mass(group.MPAllowableGain, "0.00")},
        {7, 2, lactating ? "MP Allowable Milk :  " + mass(group.MPAllowableMilk, "0.0") : ""},
    };
    // A pregnant replacement heifer gets column 2 of rows 6 and 7 replaced with gains without the
    // conceptus. The MP figure subtracts ADGPreg ÷ 1000 from MPAllowableGain, so 0.80 and 400 give
    // 0.80 − 0.40 = 0.40.
    if (type == kReplacementHeifer && group.DaysPregnant > 0) {
        cells.push_back({6, 2, "ME Allowable Gain (w/o Conceptus) :  " + mass(group.SWG, "0.00")});
        cells.push_back({7, 2, "MP Allowable Gain (w/o Conceptus) :  " +
                                   mass(static_cast<double>(group.MPAllowableGain) - group.ADGPreg / 1000.0, "0.00")});
    }
    // 0 names methionine and 1 names lysine. Any other value gives row 8 no text in either column.
    if (firstLimiting == 0 || firstLimiting == 1) {
        const std::string acid = firstLimiting == 0 ? "MET" : "LYS";
        cells.push_back({8, 1, acid + (pregnant ? " Allowable Gain (with Conceptus) :  " : " Allowable Gain :  ") +
                                   mass(group.AAAllowableGain, "0.00")});
        cells.push_back({8, 2, lactating ? acid + " Allowable Milk :  " + mass(group.AAAllowableMilk, "0.0") : ""});
    }
    cells.push_back({9, 1, ""});
    cells.push_back({9, 2, ""});
    // Growing types have no condition-score row, so DCAB moves up to row 10 and row 11 is set
    // empty. Other types show condition score and reserves in row 10 and DCAB in row 11.
    if (!grows) {
        cells.push_back({10, 1, group.CondScoreMsg});
        cells.push_back({10, 2, "Daily Weight Change due to Reserves:  " + mass(group.Reserves_WG, "0.0")});
        cells.push_back({11, 1, "DCAB1 (Simple) :  " + dcabSimple});
        cells.push_back({11, 2, "DCAB2 (Complex) :  " + dcabComplex});
    } else {
        cells.push_back({10, 1, "DCAB1 (Simple) :  " + dcabSimple});
        cells.push_back({10, 2, "DCAB2 (Complex) :  " + dcabComplex});
        cells.push_back({11, 1, ""});
        cells.push_back({11, 2, ""});
    }
    return cells;
}

void WritePredictions(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    // The heading, its blank line and the eleven rows, each one line high:
    // the block stays on one page, so its last lines (condition score and
    // DCAB) never stand alone on the next.
    CheckSpace(doc, kPredictionRows + 2, false);
    WriteSubHeading(report, "Intake and Performance Predictions", 1, true);
    // Two equal wide samples give the table two columns of matching width. They are fitted before
    // the table starts and applied after the texts are set.
    const SampleRow samples{Blanks(100), Blanks(100)};
    FitSamples(doc, samples);

    doc.startTable();
    doc.setColumns(2);
    doc.setRows(kPredictionRows);
    diet_sheets::SetCellTexts(doc, PredictionCells(report.sim, group));
    SetRowsToLineHeight(doc);
    doc.setTableBorder(TableBorder::None);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

} // namespace zorv::sections::diet_summary
