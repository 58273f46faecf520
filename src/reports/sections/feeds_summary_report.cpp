/*
 * Writes the feeds composition section as five grid tables on landscape pages. Each table is
 * described by a FeedTable: a heading, its header rows, optional spanning header rows, and
 * FeedColumns. Each FeedColumn holds a header, a width sample and a function that turns a feed and
 * its 1-based position into cell text. Most columns read stored feed fields. The TDN, DIP and
 * energy columns of table 2 instead read the group's per-feed results by position, and those
 * results may stop short of the collection. WriteFeedTable fits the samples, fills one row per
 * feed and closes the grid. FeedsSummaryReport fixes the order of the tables and the page breaks
 * between them.
 */
#include "reports/sections/feeds_summary_report.h"

#include "core/program_error.h"
#include "core/unit_factors.h"
#include "reports/longest_text.h"
#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/feeds_summary_tables.h"
#include "reports/stored_results.h"

#include <optional>
#include <utility>

namespace zorv {

using namespace sections;

namespace sections::feeds_summary {

namespace {

// Blanks after the longest feed name or category in a width sample.
constexpr int kFeedNameSampleBlanks = 10;

// The group's per-feed result for the feed at `position`, as `text` shows
// it; "N/A" when the group's stored results stop short of that feed (results
// of a run made before feeds were added).
template <class Text> std::string FeedResultText(const SingleArray& results, int position, Text text)
{
    // Example: with 12 stored results, position 13 gives "N/A".
    const std::optional<float> value = StoredResult(results, position);
    return value ? text(*value) : std::string(kNotApplicable);
}

FeedColumn TextColumn(std::string header, std::string sample, std::string FeedClass::*field)
{
    // The lambda captures only the member pointer and ignores the position.
    return {std::move(header), std::move(sample),
            [field](const FeedClass& feed, int) { return feed.*field; }};
}

// Table 1: identity, cost and the main composition values.
FeedTable GeneralTable(const ReportContext& report)
{
    const FeedCollection& feeds = report.sim.FeedsCollection;
    const bool metric = report.sim.Metric;
    // The longer of "Category" and every feed's category, followed by 10 blanks.
    const std::string categorySample =
        LongestText("Category", feeds, [](const FeedPtr& f) -> const std::string& { return f->Category; }) +
        Blanks(kFeedNameSampleBlanks);
    // report is captured by reference and must outlive the table; metric is copied into the
    // lambda.
    FeedColumn cost{metric ? "Cost ($/Metric Ton)" : "Cost ($/English Ton)", Blanks(45),
                    [&report, metric](const FeedClass& feed, int) {
                        // Stored per metric ton; the short ton is taken in double precision.
                        if (metric)
                            return "$" + report.format(feed.Cost, "0.00");
                        return "$" +
                               report.format(static_cast<double>(feed.Cost) * kShortTonPerMetricTon, "0.00");
                    }};
    return {.heading = "General Characteristics",
            .columns = {
                FeedNameColumn(feeds),
                TextColumn("Category", categorySample, &FeedClass::Category),
                TextColumn("IFN", Blanks(30), &FeedClass::IntRefNum),
                std::move(cost),
                FeedValueColumn(report, "Conc. (%DM)", 30, &FeedClass::Conc),
                FeedValueColumn(report, "Forage (%DM)", 30, &FeedClass::Forage),
                FeedValueColumn(report, "DM (%AF)", 30, &FeedClass::DM),
                FeedValueColumn(report, "NDF (%DM)", 30, &FeedClass::NDF),
                FeedValueColumn(report, "peNDF (%NDF)", 35, &FeedClass::eNDF),
                FeedValueColumn(report, "Lignin (%NDF)", 35, &FeedClass::Lignin),
                FeedValueColumn(report, "Fat (%DM)", 30, &FeedClass::Fat),
                FeedValueColumn(report, "Ash (%DM)", 30, &FeedClass::Ash),
                FeedValueColumn(report, "Starch (%NFC)", 35, &FeedClass::Starch),
            }};
}

// Table 2: protein values of the feeds and the group's TDN, DIP and energy
// values of each feed.
FeedTable EnergyProteinTable(const ReportContext& report, const AnimalGroupClass& group)
{
    constexpr int kBlanks = 32;
    const std::string energyUnit = report.sim.CalorieUnits ? " (Mcal/kg)" : " (MJ/kg)";
    const float energyFactor = EnergyFactor(report.sim);
    // A reference to the state's format. The lambda below captures it by value, so each energy
    // column holds its own copy of the string.
    const std::string& energyFormat = report.state.EnergyFormat;
    // results is captured by reference to the group's array, so the group must outlive the table.
    const auto energyColumn = [&](std::string name, const SingleArray& results) {
        return FeedColumn{name + energyUnit, Blanks(kBlanks),
                          [&report, &results, energyFactor, energyFormat](const FeedClass&, int i) {
                              return FeedResultText(results, i, [&](float mcal) {
                                  // The stored value is multiplied by EnergyFactor, so the text
                                  // matches the Mcal or MJ unit in the header.
                                  return report.format(energyFactor * mcal, energyFormat);
                              });
                          }};
    };
    FeedColumn tdn{"TDN (%DM)", Blanks(kBlanks), [&report, &group](const FeedClass&, int i) {
                       // Level 1: the discounted TDN; Level 2: the apparent TDN, a
                       // fraction shown as a whole percentage.
                       if (report.sim.LevelOne)
                           return FeedResultText(group.DiscTDN_x, i,
                                                 [&](float value) { return report.format(value, "0.00"); });
                       // Example: 0.684 is formatted with "0" as 68 and followed by "%".
                       return FeedResultText(group.Frac_TDN_App_x, i, [&](float fraction) {
                           return report.format(100 * fraction, "0") + "%";
                       });
                   }};
    FeedColumn dip{"DIP (%CP)", Blanks(kBlanks), [&report, &group](const FeedClass&, int i) {
                       // The result is a fraction of the feed's protein; the column is in % of CP.
                       return FeedResultText(group.DIP_x, i, [&](float fraction) {
                           // Example: 0.35 shows as "35.00".
                           return report.format(100 * fraction, "0.00");
                       });
                   }};
    return {.heading = "Energy and Protein Values",
            .columns = {
                FeedNameColumn(report.sim.FeedsCollection),
                FeedValueColumn(report, "CP (%DM)", kBlanks, &FeedClass::CP),
                std::move(tdn),
                std::move(dip),
                FeedValueColumn(report, "UIP-1X (%DM)", kBlanks, &FeedClass::UIP1X),
                FeedValueColumn(report, "UIP-3X (%DM)", kBlanks, &FeedClass::UIP3X),
                energyColumn("ME", group.MEng_Conc_x),
                energyColumn("NEl", group.NEl_Conc_x),
                energyColumn("NEm", group.NEm_Conc_x),
                energyColumn("NEg", group.NEg_Conc_x),
                FeedValueColumn(report, "Sol-P (%CP)", kBlanks, &FeedClass::SolP),
                FeedValueColumn(report, "NPN (%Sol-P)", kBlanks, &FeedClass::NPN),
                FeedValueColumn(report, "NDFIP (%CP)", kBlanks, &FeedClass::NDFIP),
                FeedValueColumn(report, "ADFIP (%CP)", kBlanks, &FeedClass::ADFIP),
            }};
}

// Table 3: degradation rates (no protein A) and intestinal digestibilities
// under two rows of grouping headers.
FeedTable DegradationTable(const ReportContext& report)
{
    constexpr int kBlanks = 18;
    FeedColumn name = FeedNameColumn(report.sim.FeedsCollection);
    name.header.clear(); // "Feed Name" heads the first header row only
    const auto column = [&](const char* header, float FeedClass::*field) {
        return FeedValueColumn(report, header, kBlanks, field);
    };
    // Row 1 holds "Feed Name", then spans of 6 and 9 columns, which makes 16 columns. Row 2,
    // starting at column 2, spans 3 + 3 + 3 + 4 + 2 = 15 columns, covering columns 2–16. Row 3
    // holds the column headers.
    return {
        .heading = "Degradation Rates and Intestinal Digestibilities",
        .headerRows = 3,
        .nameRow = 3,
        .spanningRows =
            {
                {1,
                 1,
                 {{kFeedNameHeading},
                  {"Degradation Rates (%/hr)", 6},
                  {"Intestinal Digestibilities (%)", 9}}},
                {2, 2, {{"Carbohydrate", 3}, {"Protein", 3}, {"Carbohydrate", 3}, {"Protein", 4}, {"", 2}}},
            },
        .columns = {
            std::move(name),
            column("A", &FeedClass::CHO_A),
            column("B1", &FeedClass::CHO_B1),
            column("B2", &FeedClass::CHO_B2),
            column("B1", &FeedClass::Protein_B1),
            column("B2", &FeedClass::Protein_B2),
            column("B3", &FeedClass::Protein_B3),
            column("A", &FeedClass::ID_CHO_A),
            column("B1", &FeedClass::ID_CHO_B1),
            column("B2", &FeedClass::ID_CHO_B2),
            column("A", &FeedClass::ID_Protein_A),
            column("B1", &FeedClass::ID_Protein_B1),
            column("B2", &FeedClass::ID_Protein_B2),
            column("B3", &FeedClass::ID_Protein_B3),
            column("Fat (%)", &FeedClass::ID_Fat),
            column("Ash (%)", &FeedClass::ID_Ash),
        }};
}

// The landscape start: a portrait report turns to landscape (an empty page
// is turned, a written one followed by a new page), and the wide tables
// begin on a page of their own in every orientation.
void EnterFeedsLandscape(ReportContext& report)
{
    RestoreSavedOrientation(report);
    EnterLandscape(report);
    // Only a page that already holds something is followed by a new one, so the tables always
    // start at the top of a page.
    if (!report.doc.pageIsBlank())
        report.doc.freshPage();
}

} // namespace

std::string FeedNameSample(const FeedCollection& feeds)
{
    // The longer of the heading and every feed name, followed by 10 blanks.
    return LongestText(kFeedNameHeading, feeds,
                       [](const FeedPtr& f) -> const std::string& { return f->FeedName; }) +
           Blanks(kFeedNameSampleBlanks);
}

FeedColumn FeedNameColumn(const FeedCollection& feeds)
{
    return TextColumn(kFeedNameHeading, FeedNameSample(feeds), &FeedClass::FeedName);
}

FeedColumn FeedValueColumn(const ReportContext& report, std::string header, int sampleBlanks,
                           float FeedClass::*field, std::string_view pattern)
{
    // The pattern is copied into a std::string because a captured string_view could outlive the
    // caller's text.
    return {std::move(header), Blanks(sampleBlanks),
            [&report, field, pattern = std::string(pattern)](const FeedClass& feed, int) {
                return report.format(feed.*field, pattern);
            }};
}

void WriteFeedTable(ReportContext& report, const FeedTable& table)
{
    ReportDocument& doc = report.doc;
    const FeedCollection& feeds = report.sim.FeedsCollection;
    WriteSubHeading(report, table.heading, 2, true);

    SampleRow samples;
    for (const FeedColumn& column : table.columns)
        samples.push_back(column.sample);
    FitSamples(doc, samples);

    const int columns = static_cast<int>(table.columns.size());
    // Example: table 3 with 20 feeds has 3 header rows, so 23 rows.
    StartGridTable(doc, table.headerRows + feeds.size(), columns);
    for (int c = 1; c <= columns; ++c)
        if (!table.columns[c - 1].header.empty())
            doc.setCellText(table.nameRow, c, table.columns[c - 1].header);
    // The spanning rows are written after the column headers, into their own rows.
    for (const SpanningHeaderRow& row : table.spanningRows)
        WriteHeaderRow(doc, row.row, row.firstColumn, row.cells);
    int position = 0;
    for (const FeedPtr& feed : feeds) {
        // Positions count from 1 in collection order. The same number picks the table row and the
        // stored result of a group.
        ++position;
        for (int c = 1; c <= columns; ++c)
            doc.setCellText(table.headerRows + position, c, table.columns[c - 1].value(*feed, position));
    }
    // The fitted samples set the column widths.
    EndGridTable(doc, samples);
}

} // namespace sections::feeds_summary

void FeedsSummaryReport(ReportContext& report, const AnimalGroupClass& group)
{
    using namespace feeds_summary;
    Trapped(kReportsModule, "FeedsSummaryReport", [&] {
        ReportDocument& doc = report.doc;
        // The size is read each time the lambda is called.
        const auto feedCount = [&report] { return report.sim.FeedsCollection.size(); };

        // Turns to landscape and guarantees a page of its own, whatever the orientation before.
        EnterFeedsLandscape(report);
        WriteSectionTitle(report, kFeedsSummaryTitle);

        WriteFeedTable(report, GeneralTable(report));
        WriteLineBreaks(doc, 5);
        // Asks for the feed count + 8 lines before table 2, with false as the third argument.
        CheckSpace(doc, feedCount() + 8, false);

        WriteFeedTable(report, EnergyProteinTable(report, group));
        WriteLineBreaks(doc, 5);
        // Table 3 always starts a new page.
        doc.freshPage();

        WriteFeedTable(report, DegradationTable(report));
        WriteLineBreaks(doc, 5);
        CheckSpace(doc, feedCount() + 8, true); // table 4 begins at the top of a page

        WriteFeedTable(report, MineralsTable(report));
        // Table 5 always starts a new page.
        doc.freshPage();

        WriteFeedTable(report, BioAvailabilitiesTable(report));
        WriteLineBreaks(doc, 3);

        // Leaves landscape once the last table and its line breaks are written.
        LeaveLandscape(report);
    });
}

} // namespace zorv
