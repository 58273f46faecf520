/*
 * Writes the herd's group excretion table, a ruled grid with a label column and one column per
 * group, 40 rows tall. Each group's column starts with its head count and daily ration cost, read
 * from the group itself. The next 37 figures come from the herd's per-group excretion results,
 * reached through the member pointers of a constant row table. Each row kind carries a metric
 * label and an optional English label, a unit conversion, a number pattern and a percent flag, and
 * the cell writer applies them to every group's value. Column 1 is rewritten with the same label
 * text for every group.
 */
#include "reports/sections/group_excretion_report.h"

#include "core/program_error.h"
#include "reports/section_frame.h"
#include "reports/sections/herd_table_columns.h"
#include "reports/sections/herd_units.h"

#include <cmath>
#include <iterator>
#include <string>
#include <type_traits>

namespace zorv {

namespace {

// Row 1 holds the column headings and rows 2 and 3 the two values read from the group. Rows 4 to
// 40 take the 37 entries of the figure table. Adding a figure row without raising this count stops
// the build at the static assertion below the table.
constexpr int kExcretionTableRows = 40; // the heading row and 39 figures

// How a row's value is converted to the units in force.
enum class Conversion { None, PerMilk, PerGain, Tons, GroupMass };

// Returns the factor of the units helper that matches the conversion under the metric switch. None
// is a plain 1, so shares and counts pass through unchanged.
float FactorOf(Conversion conversion, bool metric)
{
    switch (conversion) {
    case Conversion::None:
        return 1.0f;
    case Conversion::PerMilk:
        return MilkCostUnits(metric).factor;
    case Conversion::PerGain:
        return GainCostUnits(metric).factor;
    case Conversion::Tons:
        return TonsUnits(metric).factor;
    case Conversion::GroupMass:
        return NutrientMassUnits(metric).factor;
    }
    // Reached only by a value outside the five enumerators, which is then treated like None.
    return 1.0f;
}

struct RowKind {
    const char* metricLabel;
    const char* englishLabel; // nullptr: the metric label
    Conversion conversion;
    const char* pattern;
    bool percent; // the share × 100, followed by " %"
};

// A row of the table: its kind and the group's value.
struct FigureRow {
    RowKind kind;
    // Read for each group as figures.*figure, so one row table serves every column.
    float GroupExcretionFigures::*figure;
};

using G = GroupExcretionFigures;
constexpr Conversion kMilk = Conversion::PerMilk;
constexpr Conversion kGain = Conversion::PerGain;
constexpr Conversion kTons = Conversion::Tons;
constexpr Conversion kMass = Conversion::GroupMass;
constexpr Conversion kNone = Conversion::None;

// Rows 3 to 39; rows 1 and 2 read the group itself.
constexpr FigureRow kFigureRows[] = {
    {{"Cost/L Milk", "Cost/cwt Milk", kMilk, "0.00", false}, &G::GroupRationCostPerMilk},
    {{"Cost/kg Gain", "Cost/lb Gain", kGain, "0.00", false}, &G::GroupRationCostPerGain},
    {{"Percent of Ration Purchased", nullptr, kNone, "0", true}, &G::GroupPurchasedFeedFraction},
    {{"Percent of Ration Homegrown", nullptr, kNone, "0", true}, &G::GroupHomeGrownFeedFraction},
    {{"Percent of Ration N Purchased", nullptr, kNone, "0", true}, &G::GroupPurchasedNFraction},
    {{"Percent of Ration P Purchased", nullptr, kNone, "0", true}, &G::GroupPurchasedPFraction},
    {{"Percent of Ration K Purchased", nullptr, kNone, "0", true}, &G::GroupPurchasedKFraction},
    {{"Farm Produced Feed-N (tons/yr)", nullptr, kTons, "0.0", false}, &G::GroupFarmProducedN},
    {{"Farm Produced Feed-P (tons/yr)", nullptr, kTons, "0.0", false}, &G::GroupFarmProducedP},
    {{"Farm Produced Feed-K (tons/yr)", nullptr, kTons, "0.0", false}, &G::GroupFarmProducedK},
    {{"%N in Manure (% Total N Intake)", nullptr, kNone, "0", true}, &G::GroupNInManureFraction},
    {{"%P in Manure (% Total P Intake)", nullptr, kNone, "0", true}, &G::GroupPInManureFraction},
    {{"%K in Manure (% Total K Intake)", nullptr, kNone, "0", true}, &G::GroupKInManureFraction},
    {{"g Excreted-N/L Milk", "g Excreted-N/cwt Milk", kMilk, "0", false}, &G::GroupNExcretedPerMilk},
    {{"g Excreted-P/L Milk", "g Excreted-P/cwt Milk", kMilk, "0", false}, &G::GroupPExcretedPerMilk},
    {{"g Excreted-K/L Milk", "g Excreted-K/cwt Milk", kMilk, "0", false}, &G::GroupKExcretedPerMilk},
    {{"g Excreted-N/kg Gain", "g Excreted-N/lb Gain", kGain, "0", false}, &G::GroupNExcretedPerGain},
    {{"g Excreted-P/kg Gain", "g Excreted-P/lb Gain", kGain, "0", false}, &G::GroupPExcretedPerGain},
    {{"g Excreted-K/kg Gain", "g Excreted-K/lb Gain", kGain, "0", false}, &G::GroupKExcretedPerGain},
    {{"Nitrogen Produced/Excreted", nullptr, kNone, "0", true}, &G::GroupNProducedPerExcreted},
    {{"Phosphorus Produced/Excreted", nullptr, kNone, "0", true}, &G::GroupPProducedPerExcreted},
    {{"Potassium Produced/Excreted", nullptr, kNone, "0", true}, &G::GroupKProducedPerExcreted},
    {{"N-Excreted (kg/group/yr)", "N-Excreted (lbs/group/yr)", kMass, "0", false}, &G::GroupNExcreted},
    {{"N in Urine (kg/group/yr)", "N in Urine (lbs/group/yr)", kMass, "0", false}, &G::GroupNInUrine},
    {{"N in Feces (kg/group/yr)", "N in Feces (lbs/group/yr)", kMass, "0", false}, &G::GroupNInFeces},
    {{"N in Product (kg/group/yr)", "N in Product (lbs/group/yr)", kMass, "0", false}, &G::GroupNInProduct},
    {{"P-Excreted (kg/group/yr)", "P-Excreted (lbs/group/yr)", kMass, "0", false}, &G::GroupPExcreted},
    {{"P in Urine (kg/group/yr)", "P in Urine (lbs/group/yr)", kMass, "0", false}, &G::GroupPInUrine},
    {{"P in Feces (kg/group/yr)", "P in Feces (lbs/group/yr)", kMass, "0", false}, &G::GroupPInFeces},
    {{"P in Product (kg/group/yr)", "P in Product (lbs/group/yr)", kMass, "0", false}, &G::GroupPInProduct},
    {{"K-Excreted (kg/group/yr)", "K-Excreted (lbs/group/yr)", kMass, "0", false}, &G::GroupKExcreted},
    {{"K in Urine (kg/group/yr)", "K in Urine (lbs/group/yr)", kMass, "0", false}, &G::GroupKInUrine},
    {{"K in Feces (kg/group/yr)", "K in Feces (lbs/group/yr)", kMass, "0", false}, &G::GroupKInFeces},
    {{"K in Product (kg/group/yr)", "K in Product (lbs/group/yr)", kMass, "0", false}, &G::GroupKInProduct},
    {{"Pred. Total Manure (tons/group/yr)", nullptr, kTons, "0", false}, &G::GroupTotalManure},
    {{"Pred. Fecal Output (tons/group/yr)", nullptr, kTons, "0", false}, &G::GroupFecalOutput},
    {{"Pred. Urine Output (tons/group/yr)", nullptr, kTons, "0", false}, &G::GroupUrineOutput},
};
// The 37 figure rows, the heading row and the two rows read from the group must add up to the
// table's 40 rows.
static_assert(std::size(kFigureRows) + 3 == kExcretionTableRows);

// Writes the label of a row into column 1 and a group's value into column
// `column`.
template <class Value>
void WriteCell(ReportContext& report, int row, int column, const RowKind& kind, Value value)
{
    const bool metric = report.sim.Metric;
    // The English label is used only when the simulation is not metric and the row has one. For
    // example, "Cost/L Milk" becomes "Cost/cwt Milk", while "Percent of Ration Purchased" keeps
    // its single label.
    report.doc.setCellText(row, 1, metric || kind.englishLabel == nullptr ? kind.metricLabel : kind.englishLabel);
    const float factor = FactorOf(kind.conversion, metric);
    std::string text;
    // An integral value, such as the head count, is formatted as it is, with no percent scaling or
    // unit factor, though a percent kind still appends " %". A floating value is multiplied by 100
    // first for a percent kind, then by the unit factor. For example, a purchased share of 0.35
    // gives 35, formatted "0" and written as "35 %".
    if constexpr (std::is_integral_v<Value>)
        text = report.format(value, kind.pattern);
    else
        text = report.format(Times(kind.percent ? Times(value, 100) : value, factor), kind.pattern);
    if (kind.percent)
        text += " %";
    report.doc.setCellText(row, column, text);
}

// Fills one group's column: rows 2 and 3 from the group, then the figure rows in table order from
// row 4 on, so the table's order is the report's row order.
void WriteGroupColumn(ReportContext& report, const AnimalGroupClass& group, const GroupExcretionFigures& figures,
                      int column)
{
    WriteCell(report, 2, column, RowKind{"Number In Group", nullptr, kNone, "0", false}, group.NumberInGroup);
    WriteCell(report, 3, column, RowKind{"Ration Cost ($/d)", nullptr, kNone, "0.00", false},
              group.GroupRationCost);
    int row = 4;
    for (const FigureRow& r : kFigureRows)
        WriteCell(report, row++, column, r.kind, figures.*r.figure);
}

} // namespace

void GroupExcretionReport(ReportContext& report, const HerdSectionInput& input)
{
    Trapped(kReportsModule, "GroupExcretionReport", [&] {
        ReportDocument& doc = report.doc;
        EnterLandscape(report);
        WriteSectionTitle(report, "Group Excretion Analysis");
        // The first sample, 75 blanks, reserves the label column. Once the cells are written, its
        // measured text width, rounded, becomes column 1's width and the base from which the group
        // columns' width is derived.
        SampleRow samples{Blanks(75)};
        for (const AnimalGroupClass* g : input.groups)
            samples.push_back(GroupColumnSample(*g));
        // The samples end with an empty entry, like every sample row in these sections.
        samples.push_back("");
        FitSamples(doc, samples);

        const int groupCount = static_cast<int>(input.groups.size());
        doc.startTable();
        doc.setTableBorder(TableBorder::Grid);
        doc.setColumns(groupCount + 1);
        doc.setRows(kExcretionTableRows);
        doc.setCellText(1, 1, "");
        // Groups are counted from 1. Group g is entry g − 1 of the list, its figures come from the
        // herd under the same number g, and its values go into column g + 1, after the label
        // column. For example, three groups fill columns 2, 3 and 4 of a four-column table.
        for (int g = 1; g <= groupCount; ++g)
            WriteGroupColumn(report, *input.groups[static_cast<std::size_t>(g - 1)], input.herd.GroupFigures(g), g + 1);
        // Alignment covers the whole grid, heading row included, and is applied after every cell
        // is written.
        doc.setAlignment(CellRange{1, 1, kExcretionTableRows, groupCount + 1}, kGridAlignment);
        const double labelWidth = doc.textWidth(samples.front());
        doc.setColumnWidth(1, static_cast<int>(std::lround(labelWidth)));
        // The group headings come last, after the label column's width is set and the group column
        // width is derived from it.
        WriteGroupColumnHeadings(doc, input.groups, GroupColumnWidth(doc, labelWidth, 1, groupCount));
        doc.endTable();
    });
}

} // namespace zorv
