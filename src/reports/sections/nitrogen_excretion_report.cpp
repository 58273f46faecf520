/*
 * Writes the Nitrogen Excretion section of one animal group as seven blocks in a fixed order: a
 * per-feed influx grid, the animal requirements grid, bacterial nitrogen flow, excretion by
 * source, total excretion, and the distribution and digestibility percentages. Nearly every number
 * is read straight from the group's computed nitrogen fields and printed as whole grams. The only
 * values worked out here are bacterial nitrogen utilized after absorption, the home-grown part of
 * feed nitrogen, and percentages of the feeds' nitrogen through PercentOf. NitrogenExcretionReport
 * runs the blocks inside Trapped after opening the section, and the feeds that get influx rows
 * come from FedFeeds.
 */
#include "reports/sections/nitrogen_excretion_report.h"

#include "reports/section_frame.h"
#include "reports/sections/requirement_table_rows.h"

#include <array>

namespace zorv {

using namespace sections;

namespace {

// Whole grams of nitrogen.
std::string GramsText(const ReportContext& report, float value)
{
    // The "0" pattern gives whole grams, and every gram value of the section goes through here.
    return report.format(value, "0");
}

// numerator ÷ denominator × 100 as "12.3%"; the fixed text "0.0%" when the
// denominator is not above 0 (nothing is divided).
std::string PercentOf(const ReportContext& report, float numerator, float denominator)
{
    // A denominator of 0, a negative one or NaN gives the fixed text, so a group with no feed
    // nitrogen shows 0.0% on every percentage line.
    if (!(denominator > 0))
        return "0.0%";
    // Divided in double: 150 g out of 600 g prints as 25.0%.
    const auto percent = static_cast<float>(static_cast<double>(numerator) / denominator * 100.0);
    return report.format(percent, "0.0") + "%";
}

// Three line breaks, then the heading of a block that needs 18 lines on
// its page.
void StartKeptBlock(ReportContext& report, const char* heading)
{
    WriteLineBreaks(report.doc, 3);
    CheckSpace(report.doc, 18, false);
    WriteSubHeading(report, heading, 2, true);
}

// One row per fed feed: all feeds, then the purchased ones, fed, fecal and utilized.
void WriteFeedInflux(ReportContext& report, const AnimalGroupClass& group, const std::vector<FedFeed>& fed,
                     const std::string& longestName)
{
    ReportDocument& doc = report.doc;
    const int feedRows = static_cast<int>(fed.size());
    // The room asked for grows with the number of fed feeds, 8 lines above it.
    CheckSpace(doc, feedRows + 8, false);
    WriteSubHeading(report, "Feed Nitrogen Influx", 2, true);

    // The first sample is the longest name in the whole feeds collection, not only among the fed
    // feeds.
    const SampleRow samples = SamplesFollowedBy(
        {longestName, "Feed-N", "Fecal-N", "N-Utilized", "Pur. Feed-N", "Pur. Fecal-N", "Pur. N-Utilized"},
        5);
    FitSamples(doc, samples);

    // Row 1 holds the headers, row 2 the unit, the feeds run from row 3, one row stays empty and
    // the totals take the last row: 3 fed feeds give 7 rows, with row 6 empty.
    const int rows = feedRows + 4;
    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(7);
    doc.setRows(rows);
    SetRowTexts(doc, 1,
                {"Feed Name", "Feed-N", "Fecal-N", "N-Utilized", "Purchased\r\nFeed-N",
                 "Purchased\r\nFecal-N", "Purchased\r\nN-Utilized"});
    // The unit is written once, under the first value column, and given a column span of 6 from
    // there.
    doc.setCellText(2, 2, "(g/d)");
    doc.setColumnSpan(2, 2, 6);
    int row = 3;
    for (const FedFeed& f : fed) {
        // f.index is the feed's position in the group's per-feed results, and every value of the
        // row is read at it.
        const int i = f.index;
        SetRowTexts(doc, row,
                    {f.feed->FeedName, GramsText(report, group.N_Feed_x(i)),
                     GramsText(report, group.N_Feed_Fecal_x(i)),
                     GramsText(report, group.N_Feed_Absorbed_x(i)),
                     GramsText(report, group.Purchased_N_Feed_x(i)),
                     GramsText(report, group.Purchased_N_Feed_Fecal_x(i)),
                     GramsText(report, group.Purchased_N_Feed_Absorbed_x(i))});
        ++row;
    }
    doc.setAlignment(CellRange{1, 1, rows, 7}, kGridAlignment);
    doc.setCellBold(CellRange{1, 1, 1, 7}, true);
    SetColumnWidthsFromSamples(doc, samples);
    // The totals are the group's own totals, not sums of the printed rows.
    SetRowTexts(doc, rows,
                {"Totals", GramsText(report, group.N_Feed_Total), GramsText(report, group.N_Feed_Fecal_Total),
                 GramsText(report, group.N_Feed_Absorbed_Total),
                 GramsText(report, group.Purchased_N_Feed_Total),
                 GramsText(report, group.Purchased_N_Feed_Fecal_Total),
                 GramsText(report, group.Purchased_N_Feed_Absorbed_Total)});
    doc.endTable();
}

// Metabolizable, net and urinary nitrogen of maintenance, pregnancy,
// lactation and growth.
void WriteAnimalRequirements(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    StartKeptBlock(report, "Animal Nitrogen Requirements");

    const SampleRow samples = SamplesFollowedBy(
        {"Maintenance", "True Protein (NPN not included)", "Metabolizable", "Net", "Urinary"}, 10);
    FitSamples(doc, samples);

    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(5);
    // Rows 2, 7, 9, 11 and 13 stay empty as spacing between the labelled groups.
    doc.setRows(14);
    const auto g = [&report](float value) { return GramsText(report, value); };
    SetRowTexts(doc, 1, {"", "", "Metabolizable", "Net", "Urinary"});
    SetRowTexts(doc, 2, {"", "", "", "", ""});
    // Scurf, tissue and metabolic fecal nitrogen show the same value as both metabolizable and net
    // and have no urinary part; only the maintenance total separates them.
    SetRowTexts(doc, 3, {"Maintenance", "Scurf", g(group.Scurf_N), g(group.Scurf_N), ""});
    SetRowTexts(doc, 4, {"", "Tissue", g(group.Tissue_N), g(group.Tissue_N), ""});
    SetRowTexts(doc, 5, {"", "Metabolic Fecal", g(group.MFN_N), g(group.MFN_N), ""});
    SetRowTexts(doc, 6,
                {"", "Total", g(group.Maintenance_N), g(group.Maintenance_N_Retained),
                 g(group.Metabolic_Maintenance_Urinary_N)});
    SetRowTexts(doc, 8,
                {"Pregnancy", "", g(group.Pregnancy_N), g(group.Pregnancy_N_Retained),
                 g(group.Metabolic_Pregnancy_Urinary_N)});
    SetRowTexts(doc, 10,
                {"Lactation", "True Protein (NPN not included)", g(group.Lactation_N),
                 g(group.Lactation_N_Retained), g(group.Metabolic_Lactation_Urinary_N)});
    SetRowTexts(
        doc, 12,
        {"Growth", "", g(group.Growth_N), g(group.Growth_N_Retained), g(group.Metabolic_Growth_Urinary_N)});
    SetRowTexts(
        doc, 14,
        {"Total", "", g(group.Total_N), g(group.Total_N_Retained), g(group.Metabolic_Total_Urinary_N)});
    doc.setAlignment(CellRange{1, 1, 14, 5}, kGridAlignment);
    // Bold goes on the labels of column 1 and on the header row; the sublabels of column 2 get
    // label emphasis instead.
    doc.setCellBold(CellRange{1, 1, 14, 1}, true);
    doc.setCellBold(CellRange{1, 1, 1, 5}, true);
    SetLabelEmphasis(doc, CellRange{1, 2, 14, 2}, true);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

// Bacterial nitrogen and where it goes. Written at the font size the
// requirements table left.
void WriteBacterialFlow(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    WriteLineBreaks(doc, 3);
    WriteSubHeading(report, "Bacterial Nitrogen Flow");

    // Two wide blank samples set up a two-column layout of label-and-value texts.
    const SampleRow samples{Blanks(110), Blanks(100)};
    FitSamples(doc, samples);

    const auto text = [&report](const char* label, float value) {
        return std::string(label) + GramsText(report, value) + " (g/d)";
    };
    // Utilized is absorbed minus nucleic acids, computed in double: 300 g absorbed with 40 g of
    // nucleic acids gives 260 g/d.
    const auto utilized =
        static_cast<float>(static_cast<double>(group.Total_Absorbed_Bact_N) - group.Total_BNA_N);
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(3);
    SetRowTexts(doc, 1,
                {text("Total Bacterial Nitrogen :  ", group.Bact_N_Total),
                 text("Bacterial Nucleic Acids (Urinary) :  ", group.Total_BNA_N)});
    SetRowTexts(doc, 2,
                {text("Total Absorbed Bacterial Nitrogen :  ", group.Total_Absorbed_Bact_N),
                 text("Bacterial Excess Nitrogen (Urinary) :  ", group.Bact_Urinary_N_Excess)});
    SetRowTexts(doc, 3,
                {text("Bacterial Nitrogen Utilized (Post-Absorption) :  ", utilized),
                 text("Fecal Bacterial Nitrogen :  ", group.Total_Fecal_Bact_N)});
    // This layout table has no border, unlike the grids before and after it.
    doc.setTableBorder(TableBorder::None);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

// Fecal sources on the left, urinary sources on the right.
void WriteExcretionBySource(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    StartKeptBlock(report, "Nitrogen Excretion");

    // The empty third sample keeps column 3 as a gap between the fecal pair and the urinary pair.
    const SampleRow samples = SamplesFollowedBy({"Metabolic Fecal Nitrogen", "Fecal (g/d)", "",
                                                 "Tissue Turnover (Maintenance)", "Excess MP Nitrogen"},
                                                10);
    FitSamples(doc, samples);

    const auto g = [&report](float value) { return GramsText(report, value); };
    doc.startTable();
    doc.setTableBorder(TableBorder::Box);
    doc.setColumns(5);
    doc.setRows(8);
    // The urinary sources fill rows 2 to 6 while the fecal ones stop at row 4; row 7 stays empty
    // above the totals.
    SetRowTexts(doc, 1, {"", "Fecal (g/d)", "", "", "Urinary (g/d)"});
    SetRowTexts(doc, 2,
                {"Feed", g(group.N_Feed_Fecal_Total), "", "Bacterial Excess Nitrogen",
                 g(group.Bact_Urinary_N_Excess)});
    SetRowTexts(
        doc, 3,
        {"Bacterial", g(group.Total_Fecal_Bact_N), "", "Bacterial Nucleic Acids", g(group.Total_BNA_N)});
    SetRowTexts(doc, 4,
                {"Metabolic Fecal Nitrogen", g(group.MFN_N), "", "Met. to Net Supply",
                 g(group.Metabolic_Total_Urinary_N)});
    SetRowTexts(doc, 5, {"", "", "", "Tissue Turnover (Maintenance)", g(group.Tissue_N)});
    SetRowTexts(doc, 6, {"", "", "", "Excess MP Nitrogen", g(group.ExcessMP_N)});
    // These totals are the group's Total_Fecal_N and Total_Urinary_N, not sums of the rows above.
    SetRowTexts(doc, 8, {"Total", g(group.Total_Fecal_N), "", "Total", g(group.Total_Urinary_N)});
    doc.setAlignment(CellRange{1, 1, 8, 5}, kGridAlignment);
    doc.setCellBold(CellRange{1, 1, 1, 5}, true);
    SetLabelEmphasis(doc, CellRange{2, 1, 8, 1}, true);
    SetLabelEmphasis(doc, CellRange{2, 4, 8, 4}, true);
    doc.setRowHeight(1, 325);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

void WriteTotalExcretion(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    StartKeptBlock(report, "Total Nitrogen Excretion");

    const SampleRow samples = SamplesFollowedBy({"Urinary", "XXX (g/d)"}, 10);
    FitSamples(doc, samples);

    const auto g = [&report](float value) { return GramsText(report, value) + " (g/d)"; };
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    // Row 3 stays empty, leaving a gap before the total.
    doc.setRows(4);
    SetRowTexts(doc, 1, {"Fecal", g(group.Total_Fecal_N)});
    SetRowTexts(doc, 2, {"Urinary", g(group.Total_Urinary_N)});
    // The total is read from Total_N_Excretion, not added up from the two lines above.
    SetRowTexts(doc, 4, {"Total", g(group.Total_N_Excretion)});
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

// Where the nitrogen intake goes, in % of the feeds' nitrogen.
void WriteDistribution(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    WriteLineBreaks(doc, 3);
    WriteSubHeading(report, "Nitrogen Distribution (% of Total Nitrogen Intake)", 2, true);
    // Every line is a share of N_Feed_Total. Manure is total excretion, so it overlaps Fecal and
    // Urine and the lines need not add up to 100%. Fecal 180 g out of 600 g reads 30.0%.
    const std::array<std::pair<const char*, float>, 7> lines{{
        {"Fecal :  ", group.Total_Fecal_N},
        {"Urine :  ", group.Total_Urinary_N},
        {"Manure :  ", group.Total_N_Excretion},
        {"Milk :  ", group.Lactation_N_Retained},
        {"Growth :  ", group.Growth_N_Retained},
        {"Pregnancy :  ", group.Pregnancy_N_Retained},
        {"Maintenance :  ", group.Maintenance_N_Retained},
    }};
    // Each line is its own paragraph ending in one line break.
    for (const auto& [label, value] : lines)
        doc.paragraph(label + PercentOf(report, value, group.N_Feed_Total) + LineBreaks(1));
}

// The absorbed share of the ration's nitrogen: all feeds, purchased feeds,
// and the home-grown rest.
void WriteDigestibility(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    WriteLineBreaks(doc, 3);
    WriteSubHeading(report, "Digestibility of Nitrogen", 2, true);
    // The home-grown figures are the totals less the purchased ones, computed in double: 400 g
    // absorbed of 600 g fed, with 150 of 250 g purchased, leaves 250 of 350 g, printed as 71.4%.
    const auto homeAbsorbed = static_cast<float>(static_cast<double>(group.N_Feed_Absorbed_Total) -
                                                 group.Purchased_N_Feed_Absorbed_Total);
    const auto homeFed =
        static_cast<float>(static_cast<double>(group.N_Feed_Total) - group.Purchased_N_Feed_Total);
    doc.paragraph("Total Ration Nitrogen :  " +
                  PercentOf(report, group.N_Feed_Absorbed_Total, group.N_Feed_Total) + LineBreaks(1));
    doc.paragraph("Purchased Nitrogen :  " +
                  PercentOf(report, group.Purchased_N_Feed_Absorbed_Total, group.Purchased_N_Feed_Total) +
                  LineBreaks(1));
    // When all feed nitrogen is purchased, the home-grown nitrogen fed comes to 0 and this line
    // reads 0.0%.
    doc.paragraph("Home Grown Nitrogen :  " + PercentOf(report, homeAbsorbed, homeFed) + LineBreaks(1));
    WriteLineBreaks(doc, 4);
}

} // namespace

void NitrogenExcretionReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "NitrogenExcretionReport", [&] {
        // The longest name and the fed feeds are gathered before the section opens; the blocks
        // then run strictly in this order, each adding to the document after the one before.
        const std::string longestName = LongestFeedName(report.sim.FeedsCollection);
        const std::vector<FedFeed> fed = FedFeeds(report.sim, group);
        OpenSection(report, 31, "Nitrogen Excretion");
        WriteFeedInflux(report, group, fed, longestName);
        WriteAnimalRequirements(report, group);
        WriteBacterialFlow(report, group);
        WriteExcretionBySource(report, group);
        WriteTotalExcretion(report, group);
        WriteDistribution(report, group);
        WriteDigestibility(report, group);
    });
}

} // namespace zorv
