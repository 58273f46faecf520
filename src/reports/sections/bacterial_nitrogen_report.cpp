#include "reports/sections/bacterial_nitrogen_report.h"

#include "core/program_error.h"
#include "reports/section_frame.h"

#include <array>
#include <string>
#include <string_view>

namespace zorv {

namespace {

constexpr const char* kAvailable = "Available";
constexpr const char* kRequired = "Required";
constexpr const char* kBalance = "Balance";
constexpr const char* kRuminalNH3 = "Ruminal NH3";

// A label, its value formatted with the pattern, then the unit text.
std::string LabelledValue(const ReportContext& report, std::string_view label, float value,
                          std::string_view pattern, std::string_view unit)
{
    return std::string(label) + report.format(value, pattern) + std::string(unit);
}

// Writes the texts of one table row from column 1; an empty text leaves the
// cell empty.
template <std::size_t N>
void SetRowTexts(ReportDocument& doc, int row, const std::array<std::string, N>& texts)
{
    for (std::size_t c = 0; c < N; ++c)
        doc.setCellText(row, static_cast<int>(c) + 1, texts[c]);
}

void WriteRumenFlow(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    WriteSubHeading(report, "Rumen Flow");
    const SampleRow samples{Blanks(75), Blanks(75), ""};
    FitSamples(doc, samples);

    const auto cell = [&](std::string_view label, float value, std::string_view pattern, std::string_view unit) {
        return LabelledValue(report, label, value, pattern, unit);
    };
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(6);
    const float passagePercent = 100.0f * g.LiqPsg;
    SetRowTexts<2>(doc, 1, {cell("Liquid Passage Rate :  ", passagePercent, "0.0", " (%/hr)"),
                            cell("Liquid Survival Rate :  ", g.LiqSurvival, "0.0", " (1/hr)")});
    SetRowTexts<2>(doc, 2, {cell("Liquid Growth Rate :  ", g.LiqGrowth, "0.0", " (1/hr)"), ""});
    SetRowTexts<2>(doc, 3, {"", ""});
    SetRowTexts<2>(doc, 4, {cell("Uptake Coefficient :  ", g.UptakeCoef, "0.0", " (1/hr)"),
                            cell("NSC Bacterial Peptide Uptake :  ", g.NSC_Bact_Peptide_Uptake, "0", " (g/hr)")});
    SetRowTexts<2>(doc, 5, {cell("Peptide Degradation Rate :  ", g.HourlyRDPEP, "0", " (g/hr)"),
                            cell("Liquid Disappearance Rate :  ", g.DisappTime, "0.0", " (hr)")});
    SetRowTexts<2>(doc, 6, {cell("Peptide Uptake Rate :  ", g.PepUptake, "0", " (g/d)"),
                            cell("Peptide Passage Rate :  ", g.PepPassage, "0", " (g/d)")});
    doc.setTableBorder(TableBorder::None);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

void WriteNscBalance(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    const auto sample = [](std::string_view text) { return std::string(text) + Blanks(5); };
    const SampleRow samples{sample(kAvailable),   sample("Peptides"),     sample("Bacterial NH3 (g N/d)"),
                            sample("Diet NH3"),   sample("Recycled NH3"), sample(kRuminalNH3),
                            ""};
    FitSamples(doc, samples);
    SetHeadingEmphasis(doc, true);
    doc.paragraph("NSC Bacterial Nitrogen Balance" + LineBreaks(2));
    SetHeadingEmphasis(doc, false);

    const auto n = [&](float value) { return report.format(value, "0"); };
    doc.startTable();
    doc.setColumns(6);
    doc.setRows(4);
    SetRowTexts<6>(doc, 1, {"", "Peptides", "Bacterial NH3 (g N/d)", "Diet NH3", "Recycled NH3", kRuminalNH3});
    SetRowTexts<6>(doc, 2, {kAvailable, n(g.NSC_Bact_Pep_N_Avail), n(g.NSC_Bact_NH3), n(g.NSC_Diet_NH3),
                            n(g.RecycledN), n(g.NSC_Rum_Avail_NH3)});
    SetRowTexts<6>(doc, 3, {kRequired, n(g.NSC_Bact_Pep_N_Req), "", "", "", n(g.NSC_Rum_Req_NH3)});
    SetRowTexts<6>(doc, 4, {kBalance, n(g.NSC_Bact_Pep_N_Diff), "", "", "", n(g.NSC_Rum_Diff_NH3)});
    doc.setTableBorder(TableBorder::Grid);
    SetColumnWidthsFromSamples(doc, samples);
    doc.setAlignment(CellRange{1, 1, 4, 6}, kGridAlignment);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

void WriteScBalance(ReportContext& report, const AnimalGroupClass& g)
{
    ReportDocument& doc = report.doc;
    const auto sample = [](std::string_view text) { return std::string(text) + Blanks(5); };
    const SampleRow samples{sample(kAvailable), sample(kRuminalNH3), Blanks(15), sample(kAvailable),
                            sample("Total Bacterial N Balance"), ""};
    FitSamples(doc, samples);
    SetHeadingEmphasis(doc, true);
    doc.paragraph("SC Bacterial Nitrogen Balance" + LineBreaks(2));
    SetHeadingEmphasis(doc, false);

    const auto n = [&](float value) { return report.format(value, "0"); };
    doc.startTable();
    doc.setColumns(5);
    doc.setRows(4);
    // Column 3 is an empty spacer between the two balances.
    SetRowTexts<5>(doc, 1, {"", kRuminalNH3, "", "", "Total Bacterial N Balance"});
    SetRowTexts<5>(doc, 2, {kAvailable, n(g.SC_Rum_Avail_NH3), "", kAvailable, n(g.Total_Bact_N_Avail)});
    SetRowTexts<5>(doc, 3, {kRequired, n(g.SC_Rum_Req_NH3), "", kRequired, n(g.Total_Bact_N_Req)});
    SetRowTexts<5>(doc, 4, {kBalance, n(g.SC_Rum_Diff_NH3), "", kBalance, n(g.Total_Bact_N_Diff)});
    doc.setTableBorder(TableBorder::Grid);
    SetColumnWidthsFromSamples(doc, samples);
    doc.setAlignment(CellRange{1, 1, 4, 5}, kGridAlignment);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

void WriteExcretion(ReportContext& report, const AnimalGroupClass& g)
{
    WriteSubHeading(report, "Bacterial Nitrogen Excretion");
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
    for (const auto& line : lines)
        report.doc.paragraph(LabelledValue(report, line.label, line.value, "0", " (g/d)") + LineBreaks(1));
    WriteLineBreaks(report.doc, 4);
}

} // namespace

void BacterialNitrogenReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "BacterialNitrogenReport", [&] {
        OpenSection(report, 11, "Bacterial Nitrogen");
        WriteRumenFlow(report, group);
        CheckSpace(report.doc, 20, false);
        // The font size stays as the width fits leave it from here on.
        WriteSubHeading(report, "Bacterial Nitrogen Balances");
        WriteNscBalance(report, group);
        WriteScBalance(report, group);
        WriteExcretion(report, group);
    });
}

} // namespace zorv
