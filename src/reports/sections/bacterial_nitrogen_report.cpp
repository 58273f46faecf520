/*
 * Writes the "Bacterial Nitrogen" section. It holds a two-column rumen flow table without rules,
 * two ruled balance tables for NSC and SC bacterial nitrogen, and a run of excretion lines, all
 * read straight from group fields. Each labelled value is label, formatted number and unit joined
 * by NitrogenLine. Each table is given as rows of texts from column 1 and filled by
 * SetNitrogenRows. A 20-line page check comes before the balances heading.
 */
#include "reports/sections/bacterial_nitrogen_report.h"

#include "core/program_error.h"
#include "reports/section_frame.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorv {

namespace {

constexpr const char* kAvailable = "Available";
constexpr const char* kRequired = "Required";
constexpr const char* kBalance = "Balance";
constexpr const char* kRuminalNH3 = "Ruminal NH3";
constexpr const char* kBacterialNH3 = "Bacterial NH3 (g N/d)";
constexpr const char* kTotalBalance = "Total Bacterial N Balance";

// A label, its value formatted with the pattern, then the unit text.
std::string NitrogenLine(const ReportContext& report, std::string_view label, float value,
                         std::string_view pattern, std::string_view unit)
{
    // The three pieces are joined as they stand, so the unit carries its own leading space.
    return std::string(label) + report.format(value, pattern) + std::string(unit);
}

using NitrogenRows = std::vector<std::vector<std::string>>;

// Writes the texts of each row from column 1.
void SetNitrogenRows(ReportDocument& doc, const NitrogenRows& rows)
{
    // Text row r goes to document row r + 1. A row shorter than the table leaves its remaining
    // cells unset.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            doc.setCellText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
}

std::string WithFiveBlanks(std::string_view text)
{
    return std::string(text) + Blanks(5);
}

// A balance table: its width fit, the underlined heading, then a grid of
// the rows, one column per sample but the last (an empty text).
void WriteBalanceTable(ReportContext& report, std::string_view heading, const SampleRow& samples,
                       const NitrogenRows& rows)
{
    ReportDocument& doc = report.doc;
    // The width fit comes before the heading, so the underlined heading is written at whatever
    // size the fit leaves.
    FitSamples(doc, samples);
    SetHeadingEmphasis(doc, true);
    doc.paragraph(std::string(heading) + LineBreaks(2));
    SetHeadingEmphasis(doc, false);

    // The final empty sample gives no column. For example, the NSC samples have 7 entries, which
    // gives 6 columns, matching the 6 texts of each row.
    const int columns = static_cast<int>(samples.size()) - 1;
    const int rowCount = static_cast<int>(rows.size());
    doc.startTable();
    doc.setColumns(columns);
    doc.setRows(rowCount);
    SetNitrogenRows(doc, rows);
    // The border is set before the widths, because SetColumnWidthsFromSamples treats a ruled table
    // differently from one without rules.
    doc.setTableBorder(TableBorder::Grid);
    SetColumnWidthsFromSamples(doc, samples);
    doc.setAlignment(CellRange{1, 1, rowCount, columns}, kGridAlignment);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

void WriteRumenFlow(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    WriteSubHeading(report, "Rumen Flow");
    // The two 75-blank samples make two wide columns; the empty third sample adds none.
    const SampleRow samples{Blanks(75), Blanks(75), ""};
    FitSamples(doc, samples);

    const auto cell = [&](std::string_view label, float value, std::string_view pattern,
                          std::string_view unit) {
        return NitrogenLine(report, label, value, pattern, unit);
    };
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(6);
    // LiqPsg is shown per cent per hour, so it is multiplied by 100; for example, 0.05 becomes 5
    // before formatting.
    const float passagePercent = 100.0f * g.LiqPsg;
    // Row 2 has a blank second cell and row 3 is an empty spacer row between the rates and the
    // peptide figures.
    SetNitrogenRows(doc,
                    {
                        {cell("Liquid Passage Rate :  ", passagePercent, "0.0", " (%/hr)"),
                         cell("Liquid Survival Rate :  ", g.LiqSurvival, "0.0", " (1/hr)")},
                        {cell("Liquid Growth Rate :  ", g.LiqGrowth, "0.0", " (1/hr)"), ""},
                        {"", ""},
                        {cell("Uptake Coefficient :  ", g.UptakeCoef, "0.0", " (1/hr)"),
                         cell("NSC Bacterial Peptide Uptake :  ", g.NSC_Bact_Peptide_Uptake, "0", " (g/hr)")},
                        {cell("Peptide Degradation Rate :  ", g.HourlyRDPEP, "0", " (g/hr)"),
                         cell("Liquid Disappearance Rate :  ", g.DisappTime, "0.0", " (hr)")},
                        {cell("Peptide Uptake Rate :  ", g.PepUptake, "0", " (g/d)"),
                         cell("Peptide Passage Rate :  ", g.PepPassage, "0", " (g/d)")},
                    });
    // With no rules set before the widths, the columns take the entry widths of a table without
    // rules.
    doc.setTableBorder(TableBorder::None);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

void WriteNscBalance(ReportContext& report, const AnimalGroupClass& g)
{
    // Every balance figure is formatted with "0".
    const auto n = [&](float value) { return report.format(value, "0"); };
    // The table has a header row, then Available, Required and Balance rows. Required and Balance
    // have values only under Peptides and Ruminal NH3; the three columns between them are blank.
    WriteBalanceTable(report, "NSC Bacterial Nitrogen Balance",
                      {WithFiveBlanks(kAvailable), WithFiveBlanks("Peptides"), WithFiveBlanks(kBacterialNH3),
                       WithFiveBlanks("Diet NH3"), WithFiveBlanks("Recycled NH3"),
                       WithFiveBlanks(kRuminalNH3), ""},
                      {
                          {"", "Peptides", kBacterialNH3, "Diet NH3", "Recycled NH3", kRuminalNH3},
                          {kAvailable, n(g.NSC_Bact_Pep_N_Avail), n(g.NSC_Bact_NH3), n(g.NSC_Diet_NH3),
                           n(g.RecycledN), n(g.NSC_Rum_Avail_NH3)},
                          {kRequired, n(g.NSC_Bact_Pep_N_Req), "", "", "", n(g.NSC_Rum_Req_NH3)},
                          {kBalance, n(g.NSC_Bact_Pep_N_Diff), "", "", "", n(g.NSC_Rum_Diff_NH3)},
                      });
}

void WriteScBalance(ReportContext& report, const AnimalGroupClass& g)
{
    // The ruminal NH3 balance sits in column 2 with its labels in column 1, and the total
    // bacterial N balance sits in column 5 with the labels repeated in column 4. Six samples give
    // 5 columns.
    const auto n = [&](float value) { return report.format(value, "0"); };
    // Column 3 is an empty spacer between the two balances.
    WriteBalanceTable(report, "SC Bacterial Nitrogen Balance",
                      {WithFiveBlanks(kAvailable), WithFiveBlanks(kRuminalNH3), Blanks(15),
                       WithFiveBlanks(kAvailable), WithFiveBlanks(kTotalBalance), ""},
                      {
                          {"", kRuminalNH3, "", "", kTotalBalance},
                          {kAvailable, n(g.SC_Rum_Avail_NH3), "", kAvailable, n(g.Total_Bact_N_Avail)},
                          {kRequired, n(g.SC_Rum_Req_NH3), "", kRequired, n(g.Total_Bact_N_Req)},
                          {kBalance, n(g.SC_Rum_Diff_NH3), "", kBalance, n(g.Total_Bact_N_Diff)},
                      });
}

void WriteExcretion(ReportContext& report, const AnimalGroupClass& g)
{
    WriteSubHeading(report, "Bacterial Nitrogen Excretion");
    // Utilized is absorbed bacterial N less urinary nucleic-acid N; for example, 300 − 40 = 260.
    const float utilized = g.Total_Absorbed_Bact_N - g.Total_BNA_N;
    const struct {
        const char* label;
        float value;
    } lines[] = {
        {"Total Bacterial Nitrogen :  ", g.Bact_N_Total},
        {"Total Absorbed Bacterial Nitrogen :  ", g.Total_Absorbed_Bact_N},
        {"Bacterial Nitrogen Utilized (Post-Absorption) :  ", utilized},
        {"Bacterial Nucleic Acids (Urinary) :  ", g.Total_BNA_N},
        {"Bacterial Excess Nitrogen (Urinary) :  ", g.Bact_Urinary_N_Excess},
        {"Fecal Bacterial Nitrogen :  ", g.Total_Fecal_Bact_N},
    };
    // Each line is its own paragraph ending in one line break, and four more breaks close the
    // section.
    for (const auto& line : lines)
        report.doc.paragraph(NitrogenLine(report, line.label, line.value, "0", " (g/d)") + LineBreaks(1));
    WriteLineBreaks(report.doc, 4);
}

} // namespace

void BacterialNitrogenReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "BacterialNitrogenReport", [&] {
        // The page fit keeps 11 lines together at the top of a page with the title.
        OpenSection(report, 11, "Bacterial Nitrogen");
        WriteRumenFlow(report, group);
        // The balances heading and the start of the tables need 20 lines; otherwise they go to the
        // next page.
        CheckSpace(report.doc, 20, false);
        // The font size stays as the width fits leave it from here on.
        WriteSubHeading(report, "Bacterial Nitrogen Balances");
        WriteNscBalance(report, group);
        WriteScBalance(report, group);
        WriteExcretion(report, group);
    });
}

} // namespace zorv
