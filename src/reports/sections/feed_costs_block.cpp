/*
 * Builds the feed cost texts of a group for two layouts. The first is a 14-row text column that
 * SummaryCostsAndPerformanceTable pairs with the performance column. The second is a 6 × 2 cell
 * grid that DietEvaluationFeedCostsBlock writes under a "Feed Costs" heading. Both start from
 * ComputeCostValues and share the row texts built by the helpers in the unnamed namespace.
 * MilkRows and GainRows pair each label with the quantity its cost is divided by. A quantity of 0
 * or below leaves its Summary cell empty, while the Diet Evaluation writes an N/A text for such
 * gains.
 */
#include "reports/sections/feed_costs_block.h"

#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/animal_performance_block.h"

namespace zorv::sections {

namespace {

// The values both variants start from.
struct CostValues {
    // massUnit names the unit in the row texts. massFactor scales a quantity before the daily cost
    // is divided by it.
    std::string massUnit;
    float massFactor = 1;
    // The smaller of the ME and MP allowable milk; income is computed from this value only.
    float minAllowableMilk = 0;
    float milkIncome = 0;
};

CostValues ComputeCostValues(const Simulation& sim, const AnimalGroupClass& g)
{
    // Example: MP allowable milk 30 and ME allowable milk 32 give minAllowableMilk 30, which is 30
    // × 2.20462 = 66.14. With MilkPrice 0.40, the income is 0.40 × 45.3592 × 66.14 / 100 ≈ 12.00.
    CostValues v;
    v.massUnit = MassUnit(sim);
    v.massFactor = MassFactor(sim);
    // Equal allowances take the MP value.
    v.minAllowableMilk = g.MEAllowableMilk >= g.MPAllowableMilk ? g.MPAllowableMilk : g.MEAllowableMilk;
    // The price per hundredweight times the hundredweights of milk.
    v.milkIncome = static_cast<float>(static_cast<double>(g.MilkPrice) * 45.3592 *
                                      (static_cast<double>(v.minAllowableMilk) * 2.20462) / 100);
    return v;
}

// Two decimals, for example "Cost per Animal/d :  $ 5.50".
std::string CostPerAnimalText(const ReportContext& report, const AnimalGroupClass& g)
{
    return "Cost per Animal/d :  $ " + report.format(g.TotalIndFeedCost, "0.00");
}

std::string IncomeText(const ReportContext& report, const AnimalGroupClass& g, const CostValues& v)
{
    // Computed in double and may be negative. For example, 12.00 − 5.50 gives "$6.50 (per
    // head/d)".
    const float income = static_cast<float>(static_cast<double>(v.milkIncome) - g.TotalIndFeedCost);
    return "$" + report.format(income, "0.00") + " (per head/d)";
}

std::string IncomeRowText(const ReportContext& report, const AnimalGroupClass& g, const CostValues& v)
{
    return "Income Over Feed Cost :  " + IncomeText(report, g, v);
}

// "Cost per 100 kg Milk/d :  $ 20.00" and the like; the caller makes sure
// that `quantity` is above 0.
std::string MilkCostText(const ReportContext& report, const AnimalGroupClass& g, const CostValues& v,
                         const char* label, float quantity)
{
    // Example: a quantity of 30 with massFactor 1 gives per100 = 0.3, so a daily cost of 6.00
    // shows as 20.00.
    const double per100 = static_cast<double>(quantity) * v.massFactor / 100;
    return "Cost per 100 " + v.massUnit + label +
           report.format(static_cast<float>(g.TotalIndFeedCost / per100), "0.00");
}

std::string GainCostText(const ReportContext& report, const AnimalGroupClass& g, const CostValues& v,
                         const char* label, float gain)
{
    // Unlike MilkCostText, there is no division by 100. Callers pass only gains above 0, so the
    // divisor is never a zero gain.
    const double mass = static_cast<double>(gain) * v.massFactor;
    return "Cost per " + v.massUnit + label +
           report.format(static_cast<float>(g.TotalIndFeedCost / mass), "0.00");
}

// One cost line: the label that follows "Cost per <unit>" and the quantity its cost is divided by.
struct CostRow {
    const char* label;
    float quantity;
};

// AA comes last, so the Summary's Level One loop, which takes only the first three rows, drops it.
std::array<CostRow, 4> MilkRows(const AnimalGroupClass& g)
{
    return {{{" Milk/d :  $ ", g.MilkProduction},
             {" ME Allowable Milk/d :  $ ", g.MEAllowableMilk},
             {" MP Allowable Milk/d :  $ ", g.MPAllowableMilk},
             {" AA Allowable Milk/d :  $ ", g.AAAllowableMilk}}};
}

// AA again comes last, so Level One takes only the ME and MP rows.
std::array<CostRow, 3> GainRows(const AnimalGroupClass& g)
{
    return {{{" ME Allowable Gain/d :  $ ", g.MEAllowableGain},
             {" MP Allowable Gain/d :  $ ", g.MPAllowableGain},
             {" AA Allowable Gain/d :  $ ", g.AAAllowableGain}}};
}

// Every type but "Dry Cow" and "Lactating Dairy Cow" shows what its gain costs.
bool ShowsGainCosts(const AnimalGroupClass& g)
{
    return g.AnimalType != kDryCow && g.AnimalType != kLactatingDairyCow;
}

} // namespace

std::vector<std::string> SummaryFeedCostTexts(const ReportContext& report, const AnimalGroupClass& g)
{
    const bool levelTwo = !report.sim.LevelOne;
    const CostValues v = ComputeCostValues(report.sim, g);
    std::vector<std::string> column(14);
    // Maps 1-based row numbers onto the vector. Rows never assigned stay "" and the table skips
    // them; row 2 is always one of these.
    auto row = [&column](int r) -> std::string& { return column[static_cast<std::size_t>(r - 1)]; };

    row(1) = "Feed Costs";
    row(3) = CostPerAnimalText(report, g);
    // Milk costs fill rows 4–7 at Level Two and rows 4–6 at Level One, so the income row follows
    // them at 8 or 7.
    const int incomeRow = levelTwo ? 8 : 7;
    if (IsLactating(g)) {
        const auto milk = MilkRows(g);
        const int milkRows = levelTwo ? 4 : 3;
        // A non-positive quantity leaves its own row blank; later rows keep their fixed places and
        // do not move up.
        for (int i = 0; i < milkRows; ++i)
            if (milk[i].quantity > 0)
                row(4 + i) = MilkCostText(report, g, v, milk[i].label, milk[i].quantity);
        row(incomeRow) = IncomeRowText(report, g, v);
    }
    // Example: a Level Two lactating beef cow puts its gains in rows 9–11, while any other type
    // showing gains uses rows 4–6.
    if (ShowsGainCosts(g)) {
        // A lactating beef cow shows its gain costs below the income row, so
        // that they do not take the cells of its milk costs.
        const int first = g.AnimalType == kLactatingBeefCow ? incomeRow + 1 : 4;
        const auto gain = GainRows(g);
        const int gainRows = levelTwo ? 3 : 2;
        for (int i = 0; i < gainRows; ++i)
            if (gain[i].quantity > 0)
                row(first + i) = GainCostText(report, g, v, gain[i].label, gain[i].quantity);
    }
    return column;
}

void SummaryCostsAndPerformanceTable(ReportContext& report, const AnimalGroupClass& group,
                                     const SectionValues& values)
{
    ReportDocument& doc = report.doc;
    // Two samples of 100 blanks each; they size the two columns within the page.
    const SampleRow samples{Blanks(100), Blanks(100)};
    const auto costs = SummaryFeedCostTexts(report, group);
    const auto performance = SummaryPerformanceTexts(report, group, values.EnergyFactor);
    // Asks for the table's 14 rows before it starts, with false as the third argument.
    CheckSpace(doc, 14, false);
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    doc.setRows(14);
    for (int r = 1; r <= 14; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        // Empty texts are not written, so those cells stay empty.
        if (!costs[i].empty())
            doc.setCellText(r, 1, costs[i]);
        if (!performance[i].empty())
            doc.setCellText(r, 2, performance[i]);
    }
    SetCaptionRows(doc);
    SetColumnWidthsWithinPage(doc, samples);
    doc.endTable();
    WriteLineBreaks(doc, 2);
}

FeedCostCells DietEvaluationFeedCostCells(const ReportContext& report, const AnimalGroupClass& g,
                                          std::optional<float> rationAsFed)
{
    const Simulation& sim = report.sim;
    const CostValues v = ComputeCostValues(sim, g);
    // The smaller of the ME and MP allowable gain; equal values take MP. It is used only for the
    // growing-finishing unit cost.
    const float minAllowableGain =
        g.MEAllowableGain >= g.MPAllowableGain ? g.MPAllowableGain : g.MEAllowableGain;
    // Example: 2000 / 2204.62 ≈ 0.9072, so 200.00 per metric ton shows as 181.44 when the report
    // is not metric.
    const float tonFactor = sim.Metric ? 1.0f : static_cast<float>(2000 / 2204.62);
    FeedCostCells cells;
    // Maps 1-based (row, column) pairs onto the array.
    auto cell = [&cells](int r, int c) -> std::string& {
        return cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
    };

    cell(1, 1) = CostPerAnimalText(report, g);
    if (IsLactating(g)) {
        const auto milk = MilkRows(g);
        // The places fill the grid left to right after the cost per animal at (1, 1). All four
        // milk rows are used at both levels.
        const std::array<std::pair<int, int>, 4> places{{{1, 2}, {2, 1}, {2, 2}, {3, 1}}};
        for (std::size_t i = 0; i < milk.size(); ++i)
            if (milk[i].quantity > 0)
                cell(places[i].first, places[i].second) =
                    MilkCostText(report, g, v, milk[i].label, milk[i].quantity);
    }
    if (ShowsGainCosts(g)) {
        const auto gain = GainRows(g);
        // Gains take (3, 2), (4, 1) and (4, 2). A non-positive gain still fills its cell, with the
        // matching N/A text.
        const std::array<std::pair<int, int>, 3> places{{{3, 2}, {4, 1}, {4, 2}}};
        const std::array<const char*, 3> notAvailable{
            " ME Allowable Gain/d :  N/A", " MP Allowable Gain/d :  N/A", " AA Allowable Gain/d :  N/A"};
        for (std::size_t i = 0; i < gain.size(); ++i)
            cell(places[i].first, places[i].second) =
                gain[i].quantity > 0 ? GainCostText(report, g, v, gain[i].label, gain[i].quantity)
                                     : "Cost per " + v.massUnit + notAvailable[i];
    }
    // Every type but growing-finishing gets the income row in (5, 1), preceded by a line break.
    // Growing-finishing gets the cost per unit gain in (5, 2) instead.
    if (g.AnimalType != kGrowingFinishing) {
        cell(5, 1) = LineBreaks(1) + IncomeRowText(report, g, v);
    } else {
        // A negative allowable gain gives a negative cost; no gain at all has none.
        const auto unitCost =
            Divided(g.TotalIndFeedCost, static_cast<double>(v.massFactor) * minAllowableGain);
        cell(5, 2) =
            LineBreaks(1) + "Cost Per Unit Gain:  " +
            (unitCost ? "$" + report.format(*unitCost, "0.000") + (sim.Metric ? " per kg" : " per lb")
                      : std::string(kNotApplicable));
    }
    // TotalFeedCostPerTon is scaled by tonFactor to the report's ton.
    cell(6, 1) = "Cost per Ton DM:  $" + report.format(Times(g.TotalFeedCostPerTon, tonFactor), "0.00");
    // When rationAsFed is absent, or Divided yields nothing, the cell reads "Cost per Ton AF:
    // N/A".
    const auto perTonAsFed = rationAsFed ? Divided(g.TotalDMFed, *rationAsFed,
                                                   static_cast<double>(g.TotalFeedCostPerTon) * tonFactor)
                                         : std::nullopt;
    cell(6, 2) =
        perTonAsFed ? "Cost per Ton AF:  $" + report.format(*perTonAsFed, "0.00") : "Cost per Ton AF:  N/A";
    return cells;
}

void DietEvaluationFeedCostsBlock(ReportContext& report, const AnimalGroupClass& group,
                                  std::optional<float> rationAsFed)
{
    const FeedCostCells cells = DietEvaluationFeedCostCells(report, group, rationAsFed);
    // Opens the block with its "Feed Costs" heading and a 13-line request. It returns the samples
    // that the table widths come from.
    const SampleRow samples = OpenTwoColumnBlock(report, 13, "Feed Costs", BreakSize::Body);
    WriteTwoColumnTable(report.doc, cells, samples);
    WriteLineBreaks(report.doc, 2);
}

} // namespace zorv::sections
