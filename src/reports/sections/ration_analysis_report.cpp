#include "reports/sections/ration_analysis_report.h"

#include "core/program_error.h"
#include "core/unit_factors.h"
#include "core/utf8.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/ration_result_table.h"
#include "reports/stored_results.h"

#include <array>

namespace zorv {

using namespace sections;

namespace {

using PerFeedField = SingleArray AnimalGroupResults::*;

// The unit of the amounts fed in block 1 and the costs: kg/d, or lb/d.
struct AmountUnit {
    std::string text;
    float factor = 1.0f;
};

AmountUnit AmountUnitOf(const Simulation& sim)
{
    return sim.Metric ? AmountUnit{"kg/d", 1.0f} : AmountUnit{"lb/d", kLbPerKg};
}

// The fraction tables' columns: carbohydrate Total, A, B1, B2, C, NFC, then
// protein A, B1, B2, B3, C, Total.
constexpr std::array<const char*, 12> kFractionNames{"Total", "A", "B1", "B2", "C", "NFC",
                                                     "A",     "B1", "B2", "B3", "C", "Total"};
const std::array<PerFeedField, 12> kPercentFields{
    &AnimalGroupResults::pCHO_x, &AnimalGroupResults::pCA_x,  &AnimalGroupResults::pCB1_x,
    &AnimalGroupResults::pCB2_x, &AnimalGroupResults::pCC_x,  &AnimalGroupResults::pNFC_x,
    &AnimalGroupResults::pPA_x,  &AnimalGroupResults::pPB1_x, &AnimalGroupResults::pPB2_x,
    &AnimalGroupResults::pPB3_x, &AnimalGroupResults::pPC_x,  &AnimalGroupResults::pProtein_x};
const std::array<PerFeedField, 12> kAmountFields{
    &AnimalGroupResults::CHO_x, &AnimalGroupResults::CA_x,  &AnimalGroupResults::CB1_x,
    &AnimalGroupResults::CB2_x, &AnimalGroupResults::CC_x,  &AnimalGroupResults::NFC_x,
    &AnimalGroupResults::PA_x,  &AnimalGroupResults::PB1_x, &AnimalGroupResults::PB2_x,
    &AnimalGroupResults::PB3_x, &AnimalGroupResults::PC_x,  &AnimalGroupResults::Protein_x};

bool MoreCharacters(std::string_view text, std::string_view than)
{
    return CountCharacters(text) > CountCharacters(than);
}

// A stored amount fed in the unit of the report, formatted with "0.00".
std::string AmountText(const ReportContext& report, std::optional<float> kg, const AmountUnit& unit)
{
    return kg ? report.format(*kg * unit.factor, "0.00") : kNotApplicable;
}

// A ration total in the unit of the report; the pound conversion is made in
// double precision.
std::string TotalAmountText(const ReportContext& report, float kg)
{
    if (report.sim.Metric)
        return report.format(kg, "0.00");
    return report.format(static_cast<double>(kg) * 2.20462, "0.00");
}

// The name sample of the feed-name column: the fed name of the largest
// printed width in the font in force followed by five blanks, or the heading
// when no name is wider. Counting characters would let "Corn Silage" and
// five blanks win over the wider "Soybean Meal 48", which then wrapped.
std::string WidestNameSample(const ReportDocument& doc, const std::vector<FedFeed>& fed)
{
    std::string sample = kFeedNameHeading;
    double widest = doc.textWidth(sample);
    for (const FedFeed& feed : fed) {
        const double width = doc.textWidth(feed.feed->FeedName);
        if (width > widest) {
            sample = feed.feed->FeedName + Blanks(5);
            widest = width;
        }
    }
    return sample;
}

// Block 1: NDF, peNDF and forage fed, added as a whole table. The number
// samples grow with the texts printed; the name sample goes on to the next
// tables, and is returned.
std::string WriteForageTable(ReportContext& report, const AnimalGroupClass& group, const std::vector<FedFeed>& fed,
                             const AmountUnit& unit)
{
    ReportDocument& doc = report.doc;
    WriteSubHeading(report, "NDF, Physically Effective NDF and Forage Analyses");

    const std::string u = " (" + unit.text + ")";
    SampleRow samples{kFeedNameHeading, "Qty. Fed" + u, "NDF" + u, "peNDF" + u, "Forage" + u, ""};
    const std::string headers = samples[0] + "|" + samples[1] + "|" + samples[2] + "|" + samples[3] + "|" + samples[4];
    samples[0] = WidestNameSample(doc, fed);

    const std::size_t rows = fed.size() + 1;
    std::vector<std::vector<std::string>> body(6, std::vector<std::string>(rows));
    for (std::size_t k = 0; k < fed.size(); ++k) {
        const FedFeed& feed = fed[k];
        const std::array<std::string, 4> texts{
            AmountText(report, feed.qtyFed, unit),
            AmountText(report, StoredResult(group.NDF_x, feed.index), unit),
            AmountText(report, StoredResult(group.eNDF_x, feed.index), unit),
            AmountText(report, StoredResult(group.Forage_x, feed.index), unit)};
        body[0][k] = feed.feed->FeedName;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            if (MoreCharacters(texts[c], samples[c + 1]))
                samples[c + 1] = texts[c];
            body[c + 1][k] = texts[c];
        }
    }
    body[0][rows - 1] = kTotalsLabel;
    body[1][rows - 1] = TotalAmountText(report, group.TotalDMFed);
    body[2][rows - 1] = TotalAmountText(report, group.TotalNDF);
    body[3][rows - 1] = TotalAmountText(report, group.TotaleNDF);
    body[4][rows - 1] = TotalAmountText(report, group.TotalForage);

    FitSamples(doc, samples);
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.addTable("^+1.5in|^+1.5in|^+1.5in|^+1.5in|^+1.5in", headers, body);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
    return samples[0];
}

void WriteConcentrationLines(ReportContext& report, const AnimalGroupClass& group)
{
    const std::array<std::pair<const char*, float>, 4> lines{{
        {"Forage Concentration in Ration :  ", group.ForageConc},
        {"NDF Concentration in Ration :  ", group.NDFConc},
        {"peNDF Concentration in Ration :  ", group.eNDFConc},
        {"peNDF to NDF Concentration in Ration :  ", group.eNDF_to_NDF_Conc},
    }};
    for (const auto& [label, value] : lines)
        report.doc.paragraph(LineBreaks(1) + label + report.format(value, "00.0%"));
}

// Blocks 2 and 3: the twelve fractions of each feed, as % of dry matter or as
// g/d, without unit conversion or totals.
void WriteFractionTable(ReportContext& report, const AnimalGroupClass& group, const std::vector<FedFeed>& fed,
                        const std::string& unit, const std::array<PerFeedField, 12>& fields,
                        const std::string& pattern, SampleRow samples)
{
    ResultTable table;
    table.groups = {{"Carbohydrate Fractions (" + unit + ")", 6}, {"Protein Fractions (" + unit + ")", 6}};
    for (std::size_t c = 0; c < fields.size(); ++c)
        table.columns.push_back(ResultColumn{kFractionNames[c], fields[c], pattern});
    table.samples = std::move(samples);
    WriteResultTable(report, group, fed, table);
}

// Block 4: the cost of each feed per ton, per head and per group. The totals
// take the rows' form, "$" and two decimals, so that they never carry another
// currency sign than the rows above them.
void WriteCostTable(ReportContext& report, const AnimalGroupClass& group, const std::vector<FedFeed>& fed,
                    const AmountUnit& unit, const std::string& nameSample)
{
    ReportDocument& doc = report.doc;
    const NumberStyle style = report.sim.numberStyle();
    const SampleRow samples{nameSample,        "Cost ($/English Ton)", "Qty. Fed (" + unit.text + ")",
                            "Ind. Cost ($/d)", "Group Cost ($/d)",     ""};
    FitSamples(doc, samples);
    const int n = static_cast<int>(fed.size());
    StartGridTable(doc, n + 3, 5);
    const char* costHeading = report.sim.Metric ? "Cost\r\n($/Metric Ton)" : "Cost\r\n($/English Ton)";
    WriteHeaderRow(doc, 1, 1,
                   {{kFeedNameHeading},
                    {costHeading},
                    {"Qty. Fed - DM (" + unit.text + ")"},
                    {"Per Head ($/d)"},
                    {"Per Group ($/d)"}});
    int row = 1;
    for (const FedFeed& feed : fed) {
        ++row;
        // Cost is $ per metric ton as fed; an English ton is 0.90718 metric ton.
        const std::string cost =
            report.sim.Metric
                ? report.format(feed.feed->Cost, "0.00")
                : report.format(static_cast<double>(feed.feed->Cost) * kShortTonPerMetricTon, "0.00");
        doc.setCellText(row, 1, feed.feed->FeedName);
        doc.setCellText(row, 2, "$" + cost);
        doc.setCellText(row, 3, report.format(feed.qtyFed * unit.factor, "0.0"));
        doc.setCellText(row, 4, DollarsOrNotApplicable(style, StoredResult(group.IndFeedCost_x, feed.index)));
        doc.setCellText(row, 5, DollarsOrNotApplicable(style, StoredResult(group.GrpFeedCost_x, feed.index)));
    }
    doc.setCellText(n + 3, 1, kTotalsLabel);
    doc.setCellText(n + 3, 4, DollarsOrNotApplicable(style, group.TotalIndFeedCost));
    doc.setCellText(n + 3, 5, DollarsOrNotApplicable(style, group.TotalGrpFeedCost));
    EndGridTable(doc, samples);
}

} // namespace

void RationAnalysisReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "RationAnalysisReport", [&] {
        ReportDocument& doc = report.doc;
        const float body = report.sim.BodyFontSize;
        const std::vector<FedFeed> fed = FedFeeds(report.sim, group);
        const int n = static_cast<int>(fed.size());
        const AmountUnit unit = AmountUnitOf(report.sim);

        OpenSection(report, n + 15, "Ration Carbohydrate and Protein Fractions");

        std::string nameSample = WriteForageTable(report, group, fed, unit);
        doc.setFontSize(body);
        WriteConcentrationLines(report, group);
        WriteLineBreaks(doc, 4);

        CheckSpace(doc, n + 7, false);
        WriteSubHeading(report, "Carbohydrate and Protein Composition - Percentage Basis", 2, true);
        nameSample += Blanks(5);
        SampleRow percentSamples{nameSample};
        AppendSamples(percentSamples, 11, "100.00 ");
        percentSamples.insert(percentSamples.end(), {"Protein    ", ""});
        WriteFractionTable(report, group, fed, "%DM", kPercentFields, "0.0", percentSamples);
        WriteLineBreaks(doc, 5);

        CheckSpace(doc, n + 10, false);
        WriteSubHeading(report, "Carbohydrate and Protein Composition - Dry Matter Basis", 2, true);
        nameSample += Blanks(5);
        SampleRow amountSamples{nameSample, "100000.00  "};
        AppendSamples(amountSamples, 10, "1000.00  ");
        amountSamples.insert(amountSamples.end(), {"Protein    ", ""});
        WriteFractionTable(report, group, fed, "g/d", kAmountFields, "0", amountSamples);
        doc.setFontSize(body);
        doc.paragraph(LineBreaks(1) + "Total Protein Content in Ration :  " + report.format(group.TotalProtein, "0") +
                      " (g/d)");
        doc.paragraph(LineBreaks(1) + "Percent Protein in Ration :  " + report.format(group.pTotalProtein, "0.0") +
                      "%");
        WriteLineBreaks(doc, 3);

        CheckSpace(doc, n + 5, false);
        WriteSubHeading(report, "Ration Costs", 2, true);
        WriteCostTable(report, group, fed, unit, nameSample + Blanks(10));
    });
}

} // namespace zorv
