/*
 * Writes the diet summary block as one or two borderless three-column tables. DietSummaryFeedRows
 * and DietSummaryMixRows turn the group's fed quantities into formatted rows. DietSummaryBlock
 * lays out the feed table with a bold title in row 1, headings in row 3 and data from row 5. The
 * mix table follows with headings in row 1 and data from row 3. Both tables size their columns
 * from the same samples.
 */
#include "reports/sections/diet_summary_block.h"

#include "reports/as_fed_total.h"
#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"

#include <optional>

namespace zorv::sections {

namespace {

std::string Quantity(const ReportContext& report, std::optional<float> kgPerDay)
{
    // A missing quantity goes to ValueOrNotApplicable as no value. A known one is first multiplied
    // by MassFactor, so 10 kg with a factor f is passed as 10 × f.
    if (!kgPerDay)
        return ValueOrNotApplicable(report, std::nullopt, "0.000");
    return ValueOrNotApplicable(report, Times(*kgPerDay, MassFactor(report.sim)), "0.000");
}

// A table of names and their two quantities, with its underlined headings in
// `headingRow`.
void StartQuantityTable(ReportDocument& doc, int rows, int headingRow, const char* nameHeading,
                        const std::string& unit)
{
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(3);
    doc.setRows(rows);
    doc.setCellText(headingRow, 1, nameHeading);
    doc.setCellText(headingRow, 2, "DM" + unit);
    doc.setCellText(headingRow, 3, "As-Fed" + unit);
    SetCellHeadingEmphasis(doc, CellRange{headingRow, 1, headingRow, 3}, true);
}

// The two quantity columns: centred from `firstRow` to the last row.
void FinishTable(ReportDocument& doc, int firstRow, const SampleRow& samples)
{
    // Covers rows firstRow through the table's full row count, and only columns 2 and 3, so the
    // name column keeps its own alignment.
    doc.setAlignment(CellRange{firstRow, 2, doc.rows(), 3}, kGridAlignment);
    SetColumnWidthsWithinPage(doc, samples);
    doc.endTable();
}

void WriteRows(ReportDocument& doc, int firstRow, const std::vector<DietSummaryRow>& rows)
{
    int r = firstRow;
    for (const DietSummaryRow& row : rows) {
        // Row arrays are 0-based while table cells are 1-based, hence c - 1.
        for (int c = 1; c <= 3; ++c)
            doc.setCellText(r, c, row[static_cast<std::size_t>(c - 1)]);
        ++r;
    }
}

} // namespace

std::vector<DietSummaryRow> DietSummaryFeedRows(const ReportContext& report, const AnimalGroupClass& group)
{
    std::vector<DietSummaryRow> rows;
    for (const FedFeed& fed : FedFeeds(report.sim, group)) {
        if (fed.feed->MixFeed)
            continue;
        rows.push_back({fed.feed->FeedName, Quantity(report, fed.qtyFed),
                        Quantity(report, AsFedAmount(fed.qtyFed, fed.feed->DM))});
    }
    return rows;
}

std::vector<DietSummaryRow> DietSummaryMixRows(const ReportContext& report, const AnimalGroupClass& group)
{
    std::vector<DietSummaryRow> rows;
    for (const MixPtr& mix : report.sim.MixesCollection) {
        float mixDM = 0;
        for (const FeedPtr& feed : mix->MixFeeds)
            mixDM = static_cast<float>(static_cast<double>(mixDM) + QuantityFed(group, feed->FeedName));
        // The !(x > 0) form also skips a NaN sum, so a mix with nothing fed gets no row.
        if (!(mixDM > 0))
            continue;
        // Starts at 0 so that the first known amount is added. Once any feed has no as-fed amount,
        // the total stays no value for the rest of the loop and the cell prints as not applicable.
        std::optional<float> asFed = 0.0f;
        for (const FeedPtr& feed : mix->MixFeeds) {
            const auto amount = AsFedAmount(Times(feed->MixPercent, mixDM), feed->DM);
            asFed = amount && asFed
                        ? std::optional<float>(static_cast<float>(static_cast<double>(*asFed) + *amount))
                        : std::nullopt;
        }
        rows.push_back({mix->MixName, Quantity(report, mixDM), Quantity(report, asFed)});
    }
    return rows;
}

void DietSummaryBlock(ReportContext& report, const AnimalGroupClass& group, const SectionValues& values)
{
    ReportDocument& doc = report.doc;
    const std::string unit = RateUnit(report.sim);
    const SampleRow samples{values.LongestFeedName, Blanks(40), Blanks(40)};

    const auto feeds = DietSummaryFeedRows(report, group);
    // Four rows beyond the feeds: the title in row 1, an empty row 2, headings in row 3 and an
    // empty row 4 before the data.
    StartQuantityTable(doc, static_cast<int>(feeds.size()) + 4, 3, "Feed Name", unit);
    doc.setCellText(1, 1, "Diet Summary");
    doc.setCellBold(CellRange{1, 1, 1, 1}, true);
    WriteRows(doc, 5, feeds);
    FinishTable(doc, 3, samples);
    WriteLineBreaks(doc, 2);

    const auto mixes = DietSummaryMixRows(report, group);
    if (mixes.empty())
        return;
    // Two rows beyond the mixes: headings in row 1, an empty row 2 and data from row 3. The mix
    // table has no title row of its own.
    StartQuantityTable(doc, static_cast<int>(mixes.size()) + 2, 1, "Mix Name", unit);
    WriteRows(doc, 3, mixes);
    FinishTable(doc, 1, samples);
}

} // namespace zorv::sections
