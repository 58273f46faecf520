#include "reports/sections/cho_fermentability_report.h"

#include "core/program_error.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/ration_result_table.h"
#include "reports/stored_results.h"

#include <array>

namespace zorv {

using namespace sections;

namespace {

// Shown for a share whose divisor is not above 0, whatever the decimal
// separator.
constexpr const char* kNoShare = "0.0%";
constexpr int kFermentabilityColumns = 10;

using Row = std::array<std::string, kFermentabilityColumns>;

// The carbohydrate fed with the listed feeds, g/d, summed in collection order.
struct FedSums {
    float a = 0;
    float b1 = 0;
    float nfc = 0;
};

struct Cells {
    const ReportContext& report;

    // A share, one decimal and "%"; stored as a Single before it is formatted.
    std::string pct(double value) const { return report.format(static_cast<float>(value), "0.0") + "%"; }
    std::string pct(std::optional<float> value) const
    {
        return value ? pct(static_cast<double>(*value)) : kNotApplicable;
    }
    std::string grams(std::optional<float> value) const
    {
        return value ? report.format(*value, "0") : kNotApplicable;
    }
};

// One feed's row; q is its quantity fed, kg DM/d. The shares relate grams
// degraded to grams fed (the factor 1000 turns kg into g).
Row FeedFermentabilityRow(const Cells& cells, const AnimalGroupClass& g, const FedFeed& feed, FedSums& sums)
{
    const int i = feed.index;
    const double q = feed.qtyFed;
    const double ndf = feed.feed->NDF;
    const auto pCA = StoredResult(g.pCA_x, i);
    const auto pCB1 = StoredResult(g.pCB1_x, i);
    const auto rdca = StoredResult(g.RDCA_x, i);
    const auto rdcb1 = StoredResult(g.RDCB1_x, i);
    const auto rdcb2 = StoredResult(g.RDCB2_x, i);
    const auto ca = StoredResult(g.CA_x, i);
    const auto cb1 = StoredResult(g.CB1_x, i);
    const auto nfc = StoredResult(g.NFC_x, i);
    sums.a += ca.value_or(0);
    sums.b1 += cb1.value_or(0);
    sums.nfc += nfc.value_or(0);

    Row row;
    row[0] = feed.feed->FeedName;
    row[1] = cells.pct(pCA);
    row[2] = cells.pct(ndf);
    if (!rdcb2)
        row[3] = kNotApplicable;
    else
        row[3] = q > 0 && ndf > 0 ? cells.pct(100.0 * *rdcb2 / (1000.0 * q * ndf / 100.0)) : kNoShare;
    row[4] = cells.grams(rdcb2);
    row[5] = cells.pct(pCB1);
    row[6] = cells.pct(static_cast<double>(feed.feed->Starch));
    if (!rdcb1 || !pCB1)
        row[7] = kNotApplicable;
    else
        row[7] = q > 0 && *pCB1 > 0 ? cells.pct(100.0 * *rdcb1 / (1000.0 * q * *pCB1 / 100.0)) : kNoShare;
    row[8] = cells.grams(rdcb1);
    if (!rdca || !rdcb1 || !rdcb2)
        row[9] = kNotApplicable;
    else
        row[9] = q > 0 ? cells.pct(100.0 * (static_cast<double>(*rdca) + *rdcb1 + *rdcb2) / (1000.0 * q)) : kNoShare;
    return row;
}

// The totals: columns 2, 6, 7 and 8 from the sums over the listed feeds, the
// others from the group's stored totals. Column 7 is the B1 share of the
// non-fibre carbohydrate, where the feed rows show starch.
Row TotalsRow(const Cells& cells, const AnimalGroupClass& g, const FedSums& sums)
{
    const double dm = g.TotalDMFed;
    const double ndfConc = g.NDFConc;
    Row row;
    row[0] = kTotalsLabel;
    row[1] = dm > 0 ? cells.pct(100.0 * sums.a / (1000.0 * dm)) : kNoShare;
    row[2] = cells.pct(100.0 * ndfConc);
    row[3] = dm > 0 && ndfConc > 0 ? cells.pct(100.0 * g.TotalRDCB2 / (1000.0 * dm * ndfConc)) : kNoShare;
    row[4] = cells.grams(g.TotalRDCB2);
    row[5] = dm > 0 ? cells.pct(100.0 * sums.b1 / (1000.0 * dm)) : kNoShare;
    row[6] = sums.nfc > 0 ? cells.pct(100.0 * sums.b1 / sums.nfc) : kNoShare;
    row[7] = dm > 0 && sums.b1 > 0 ? cells.pct(100.0 * g.TotalRDCB1 / sums.b1) : kNoShare;
    row[8] = cells.grams(g.TotalRDCB1);
    row[9] = dm > 0 ? cells.pct(100.0 * (static_cast<double>(g.TotalRDCA) + g.TotalRDCB1 + g.TotalRDCB2) / (1000.0 * dm))
                    : kNoShare;
    return row;
}

void WriteRow(ReportDocument& doc, int row, const Row& cells)
{
    for (int c = 0; c < kFermentabilityColumns; ++c)
        doc.setCellText(row, c + 1, cells[c]);
}

} // namespace

void CHOFermentabilityReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "CHOFermentabilityReport", [&] {
        ReportDocument& doc = report.doc;
        const std::vector<FedFeed> fed = FedFeeds(report.sim, group);
        const std::string longestName = LongestFeedName(report.sim.FeedsCollection);
        const int n = static_cast<int>(fed.size());

        // This section does not ask for the top of a page.
        RestoreSavedOrientation(report);
        CheckSpace(doc, 31, false);
        WriteSectionTitle(report, "Carbohydrate Fermentability", TitleBreaks::SeparateParagraph);
        CheckSpace(doc, n + 8, false);

        SampleRow samples;
        for (const std::string& text : {longestName, std::string("A (%DM)"), std::string("NDF (%DM)"),
                                        std::string("% of NDF"), std::string("g/d"), std::string("B1 (%DM)"),
                                        std::string("B1 (%NSC)"), std::string("% of B1"), std::string("g/d"),
                                        std::string("Degraded (%DM)")})
            samples.push_back(text + Blanks(8));
        samples.push_back("");
        FitSamples(doc, samples);

        StartGridTable(doc, n + 5, kFermentabilityColumns);
        WriteHeaderRow(doc, 1, 4, {{"B2 CHO Degraded", 2}, {}, {}, {"B1 CHO Degraded", 2}});
        WriteRow(doc, 2,
                 {kFeedNameHeading, "A (%DM)", "NDF (%DM)", "% of NDF", "g/d", "B1 (%DM)", "B1 (%NSC)", "% of B1",
                  "g/d", "Total CHO\r\nDegraded (%DM)"});
        const Cells cells{report};
        FedSums sums;
        int row = 3;
        for (const FedFeed& feed : fed)
            WriteRow(doc, ++row, FeedFermentabilityRow(cells, group, feed, sums));
        WriteRow(doc, n + 5, TotalsRow(cells, group, sums));
        EndGridTable(doc, samples);
        WriteLineBreaks(doc, 4);
    });
}

} // namespace zorv
