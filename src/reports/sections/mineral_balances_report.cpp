#include "reports/sections/mineral_balances_report.h"

#include "reports/section_frame.h"
#include "reports/sections/mineral_table_headings.h"

#include <string>

namespace zorv {

using namespace sections;

namespace {

// Nutrient n in column n + 1: these tables have no label column.
constexpr int kBalanceColumns = kNutrientCount;

// Column widths: blanks, the last column sized by "IU/d" and blanks.
SampleRow BalanceSamples()
{
    SampleRow samples(14, Blanks(13));
    samples.push_back(Blanks(17));
    samples.push_back(Blanks(17));
    samples.push_back("IU/d" + Blanks(9));
    return samples;
}

SampleRow ConcentrationSamples()
{
    SampleRow samples(7, Blanks(12));
    samples.insert(samples.end(), 9, Blanks(15));
    samples.push_back("IU/d" + Blanks(7));
    return samples;
}

void StartNutrientTable(ReportDocument& doc, const NutrientUnitHeadings& units)
{
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(kBalanceColumns);
    doc.setRows(3);
    WriteNutrientHeadings(doc, 1, units);
}

void EndNutrientTable(ReportDocument& doc, const SampleRow& samples)
{
    doc.setAlignment(CellRange{1, 1, 3, kBalanceColumns}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

void WriteMineralBalanceRows(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    WriteSubHeading(report, "Balances", 1);
    StartNutrientTable(doc, DailyAmountHeadings());
    for (int n = 0; n < kNutrientCount; ++n) {
        const float balance = group.MinExcess_x(n);
        const int column = n + 1;
        doc.setCellText(3, column, report.format(balance, "0"));
        // A shortfall shows in red.
        doc.setCellTextColor(CellRange{3, column, 3, column}, balance < 0 ? kRed : kBlack);
    }
    EndNutrientTable(doc, BalanceSamples());
}

void WriteConcentrations(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    const bool metric = report.sim.Metric;
    WriteSubHeading(report, "Dietary Concentrations", 1, true);
    StartNutrientTable(doc, ConcentrationHeadings(metric));
    // Vitamins per lb with English units, divided in single precision.
    const float perPound = metric ? 1.0f : kLbPerKg;
    for (int n = 0; n < kNutrientCount; ++n) {
        const float value = group.MinDietConc_x(n);
        doc.setCellText(3, n + 1, report.format(n >= kFirstVitamin ? value / perPound : value, "0.00"));
    }
    EndNutrientTable(doc, ConcentrationSamples());
}

} // namespace

void MineralBalancesReport(ReportContext& report, const AnimalGroupClass& group)
{
    RestoreSavedOrientation(report);
    EnterLandscape(report);
    // No page fit and no width fit: the tables print at the body size.
    WriteSectionTitle(report, "Mineral Balances Report");
    WriteMineralBalanceRows(report, group);
    WriteLineBreaks(report.doc, 3);
    WriteConcentrations(report, group);
    LeaveLandscape(report);
}

} // namespace zorv
