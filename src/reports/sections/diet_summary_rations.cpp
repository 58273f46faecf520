// The ration grids of the Diet Summary Sheet: the ration per head, the
// whole group's ration and the ration costs.
#include "core/number_format.h"
#include "core/unit_factors.h"
#include "reports/as_fed_total.h"
#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/diet_summary_blocks.h"
#include "reports/stored_results.h"

namespace zorv::sections::diet_summary {

using diet_sheets::Percent;
using diet_sheets::Quotient;
using diet_sheets::RationRow;
using diet_sheets::Scaled;

namespace {

// part ÷ whole × 100 when both are known.
std::optional<float> ShareOf(std::optional<float> part, std::optional<float> whole)
{
    // Either part missing gives no value, and a known whole not above 0 gives no value through
    // Percent.
    if (!part || !whole)
        return std::nullopt;
    return Percent(*part, *whole);
}

// The sum of a per-feed result over the feeds of a mix, each found by name in
// the feeds collection (a mix feed not there adds nothing).
std::optional<float> MixResultSum(const Simulation& sim, const MixClass& mix, const SingleArray& values)
{
    float sum = 0;
    for (const FeedPtr& feed : mix.MixFeeds) {
        // An index of 0 is treated as not found and skipped; found positions start at 1, as
        // StoredResult expects.
        const int index = sim.FeedsCollection.indexOf(feed->FeedName);
        if (index == 0)
            continue;
        const auto value = StoredResult(values, index);
        // A feed that is found but has no stored result makes the whole sum no value.
        if (!value)
            return std::nullopt;
        sum += *value;
    }
    return sum;
}

// A mix's share of the diet's dry matter: its feeds' shares added one by one.
std::optional<float> MixDietShare(const AnimalGroupClass& group, const MixClass& mix)
{
    float sum = 0;
    for (const FeedPtr& feed : mix.MixFeeds) {
        // Each share goes through Percent, so a TotalDMFed not above 0 makes the mix's share no
        // value. Otherwise feeds fed 3 kg and 2 kg of a 20 kg diet give 15% + 10% = 25%.
        const auto share = Percent(QuantityFed(group, feed->FeedName), group.TotalDMFed);
        if (!share)
            return std::nullopt;
        sum += *share;
    }
    return sum;
}

// A ration grid of `columns` columns and `rows` rows, its first header cell
// set.
void StartRationGrid(ReportDocument& doc, int columns, int rows)
{
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(columns);
    doc.setRows(rows);
    // Only this header cell is common to all three grids; each caller sets the rest of row 1, and
    // row 2 where it has one.
    doc.setCellText(1, 1, "Feed/Mix Name");
}

} // namespace

void WriteRationSummary(ReportContext& report, const AnimalGroupClass& group, const DietSummaryValues& values)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    const NumberStyle style = sim.numberStyle();
    WriteSubHeading(report, "Ration Summary", 1);

    const double factor = MassFactor(sim);
    const std::string unit = sim.Metric ? " (kg/d)" : " (lb/d)";
    const std::string percentSample = "100.00" + Blanks(18);
    const SampleRow samples{values.longestFeedName + Blanks(6), percentSample, percentSample, percentSample,
                            percentSample, ""};
    FitSamples(doc, samples);

    const int dataRows = static_cast<int>(values.rows.size());
    // Two heading rows, then the data from row 3, an empty row and the totals row. With 3 ration
    // rows, data fill rows 3 to 5, row 6 stays empty and the totals go in row 7.
    const int lastRow = dataRows + 4;
    StartRationGrid(doc, 5, lastRow);
    doc.setCellText(1, 2, "Quantities Fed" + unit);
    doc.setColumnSpan(1, 2, 4);
    doc.setCellText(2, 2, "Dry Matter");
    doc.setCellText(2, 3, "% of Diet DM");
    doc.setCellText(2, 4, "As-Fed");
    doc.setCellText(2, 5, "% of Diet AF");

    const std::optional<float> asFedTotal = AsFedTotal(group, sim.FeedsCollection);
    int row = 3;
    for (const RationRow& r : values.rows) {
        // Plain feeds divide their dry matter by TotalDMFed. Mixes add their feeds' individual
        // shares through MixDietShare rather than dividing the mix's summed dry matter.
        const std::optional<float> dietShare =
            r.feed ? Percent(r.dryMatter, group.TotalDMFed) : MixDietShare(group, *r.mix);
        // The as-fed weight comes from the row's recipe or DM. Its share is taken against
        // AsFedTotal for the whole group, so the percentage is not applicable when either value is
        // missing.
        const std::optional<float> asFed = diet_sheets::RowAsFed(r, r.dryMatter);
        doc.setCellText(row, 1, r.name);
        doc.setCellText(row, 2, ValueOrNotApplicable(style, Scaled(r.dryMatter, factor), "0.000"));
        doc.setCellText(row, 3, ValueOrNotApplicable(style, dietShare, "0.00", "%"));
        doc.setCellText(row, 4, ValueOrNotApplicable(style, Scaled(asFed, factor), "0.000"));
        doc.setCellText(row, 5, ValueOrNotApplicable(style, ShareOf(asFed, asFedTotal), "0.00", "%"));
        ++row;
    }

    // Alignment and widths are applied over the whole grid, the totals row included, before that
    // row is filled.
    doc.setAlignment({1, 1, lastRow, 5}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    // Row lastRow - 1 stays empty above the totals.
    doc.setCellText(lastRow, 1, "Totals");
    // Totals print with two decimals while the rows use three. Both percentage columns are left
    // empty in this row.
    doc.setCellText(lastRow, 2, ValueOrNotApplicable(style, Scaled(group.TotalDMFed, factor), "0.00"));
    doc.setCellText(lastRow, 3, "");
    doc.setCellText(lastRow, 4, ValueOrNotApplicable(style, Scaled(asFedTotal, factor), "0.00"));
    doc.setCellText(lastRow, 5, "");
    doc.endTable();
    WriteLineBreaks(doc, 2);
}

void WriteGroupRationSummary(ReportContext& report, const AnimalGroupClass& group, DietSummaryValues& values)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    const NumberStyle style = sim.numberStyle();
    // fedFeeds counts each fed mix feed on its own, and eight more lines cover the heading and the
    // grid's extra rows.
    CheckSpace(doc, values.fedFeeds + 8, true);
    WriteSubHeading(report,
                    "Group Ration Summary  (" + FormatValue(group.NumberInGroup, "0", style) + " Animals in Group)",
                    1, true);

    const double factor = MassFactor(sim);
    const std::string unit = sim.Metric ? "kg/d" : "lb/d";
    // The sample is stored back into values here, so WriteRationCosts, which widens it, must run
    // after this method; until then firstSample is an empty string.
    values.firstSample = values.longestFeedName + Blanks(6);
    const SampleRow samples{values.firstSample, Blanks(50), Blanks(50)};
    FitSamples(doc, samples);

    const int dataRows = static_cast<int>(values.rows.size());
    // One heading row, then data from row 2, an empty row and the totals in row dataRows + 3. With
    // 4 ration rows, data fill rows 2 to 5, row 6 stays empty and the totals go in row 7.
    const int lastRow = dataRows + 3;
    StartRationGrid(doc, 3, lastRow);
    doc.setCellText(1, 2, unit + LineBreaks(1) + "(Dry Matter)");
    doc.setCellText(1, 3, unit + LineBreaks(1) + "(As-Fed)");

    const double head = group.NumberInGroup;
    float totalDryMatter = 0;
    std::optional<float> totalAsFed = 0.0f;
    int row = 2;
    for (const RationRow& r : values.rows) {
        float dryMatter = 0;
        // A plain feed's per-head dry matter is scaled by the head count, so 50 head at 2.5 kg
        // gives 125 kg. A mix sums head × each of its feeds' own quantities, rounding each product
        // to single.
        if (r.feed) {
            dryMatter = static_cast<float>(head * r.dryMatter);
        } else {
            for (const FeedPtr& feed : r.mix->MixFeeds)
                dryMatter += static_cast<float>(head * QuantityFed(group, feed->FeedName));
        }
        // The recipe is applied to the group's dry matter rather than to the per-head figure.
        const std::optional<float> asFed = diet_sheets::RowAsFed(r, dryMatter);
        totalDryMatter += dryMatter;
        // One row without an as-fed weight makes the as-fed total no value for the rest of the
        // grid, while the dry-matter total keeps adding.
        if (totalAsFed && asFed)
            *totalAsFed += *asFed;
        else
            totalAsFed.reset();
        doc.setCellText(row, 1, r.name);
        // Group quantities print as whole numbers.
        doc.setCellText(row, 2, ValueOrNotApplicable(style, Scaled(dryMatter, factor), "0"));
        doc.setCellText(row, 3, ValueOrNotApplicable(style, Scaled(asFed, factor), "0"));
        ++row;
    }

    doc.setAlignment({1, 1, lastRow, 3}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.setCellText(lastRow, 1, "Totals");
    doc.setCellText(lastRow, 2, ValueOrNotApplicable(style, Scaled(totalDryMatter, factor), "0"));
    doc.setCellText(lastRow, 3, ValueOrNotApplicable(style, Scaled(totalAsFed, factor), "0"));
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

void WriteRationCosts(ReportContext& report, const AnimalGroupClass& group, const DietSummaryValues& values)
{
    ReportDocument& doc = report.doc;
    const Simulation& sim = report.sim;
    const NumberStyle style = sim.numberStyle();
    const int dataRows = static_cast<int>(values.rows.size());
    CheckSpace(doc, dataRows + 6, false);
    WriteSubHeading(report, "Ration Costs", 1, true);
    doc.setFontSize(sim.BodyFontSize);

    const double factor = MassFactor(sim);
    const double priceFactor = sim.Metric ? 1.0 : kShortTonPerMetricTon;
    const std::string unit = sim.Metric ? " (kg/d)" : " (lb/d)";
    // The first sample widens the group summary's stored sample by ten more blanks. The others are
    // header-like texts that size the remaining columns.
    const SampleRow samples{values.firstSample + Blanks(10), "Cost ($/English Ton)", "Qty. Fed (" + unit + ")",
                            "Ind. Cost ($/d)", "Group Cost ($/d)"};
    FitSamples(doc, samples);

    // Same layout as the group grid: headings in row 1, data from row 2, an empty row, then the
    // totals in row dataRows + 3.
    const int lastRow = dataRows + 3;
    StartRationGrid(doc, 5, lastRow);
    doc.setCellText(1, 2, std::string("Cost") + LineBreaks(1) + (sim.Metric ? "($/Metric Ton)" : "($/English Ton)"));
    doc.setCellText(1, 3, "Qty. Fed - DM " + unit);
    doc.setCellText(1, 4, "Per Head ($/d)");
    doc.setCellText(1, 5, "Per Group ($/d)");

    int row = 2;
    for (const RationRow& r : values.rows) {
        doc.setCellText(row, 1, r.name);
        if (r.feed) {
            // Plain feeds read their per-head and per-group costs from the stored results at the
            // feed's collection position.
            doc.setCellText(row, 2, DollarsOrNotApplicable(style, Scaled(r.feed->Cost, priceFactor)));
            doc.setCellText(row, 3, ValueOrNotApplicable(style, Scaled(r.dryMatter, factor), "0.000"));
            doc.setCellText(row, 4,
                            DollarsOrNotApplicable(style, StoredResult(group.IndFeedCost_x, r.feedIndex)));
            doc.setCellText(row, 5,
                            DollarsOrNotApplicable(style, StoredResult(group.GrpFeedCost_x, r.feedIndex)));
        } else {
            const std::optional<float> perHead = MixResultSum(sim, *r.mix, group.IndFeedCost_x);
            const std::optional<float> perGroup = MixResultSum(sim, *r.mix, group.GrpFeedCost_x);
            // The mix's price per ton as fed: its cost per head over the
            // as-fed weight of its feeds' own quantities.
            std::optional<float> price;
            // AsFedTotal here runs over the mix's own feeds. For example, 0.50 per head over 4 kg
            // as fed is 0.125 per kg, which × 1000 is 125 per ton before priceFactor is applied.
            if (const auto asFed = AsFedTotal(group, r.mix->MixFeeds); asFed && perHead)
                price = Scaled(Quotient(*perHead, *asFed), 1000.0 * priceFactor);
            doc.setCellText(row, 2, DollarsOrNotApplicable(style, price));
            // Mix dry matter prints with two decimals, while plain feeds use three.
            doc.setCellText(row, 3, ValueOrNotApplicable(style, Scaled(r.dryMatter, factor), "0.00"));
            doc.setCellText(row, 4, DollarsOrNotApplicable(style, perHead));
            doc.setCellText(row, 5, DollarsOrNotApplicable(style, perGroup));
        }
        ++row;
    }

    // Row lastRow - 1 stays empty above the totals, which print in the rows'
    // own "$" form whatever the system's currency.
    doc.setCellText(lastRow, 1, "Totals");
    doc.setCellText(lastRow, 2, "");
    doc.setCellText(lastRow, 3, ValueOrNotApplicable(style, Scaled(group.TotalDMFed, factor), "0.000"));
    // Per-head and per-group totals come from the group's stored totals rather than from adding up
    // the rows above.
    doc.setCellText(lastRow, 4, DollarsOrNotApplicable(style, group.TotalIndFeedCost));
    doc.setCellText(lastRow, 5, DollarsOrNotApplicable(style, group.TotalGrpFeedCost));
    doc.setAlignment({1, 1, lastRow, 5}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

} // namespace zorv::sections::diet_summary
