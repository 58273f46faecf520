/*
 * Turns a group's excretion results into texts and prints them as the Predicted Excretion block.
 * PredictedExcretionValues makes five manure lines scaled by MassFactor in the rate unit, and six
 * gram values for nitrogen and phosphorus. PredictedExcretionBlock opens the block through
 * OpenTwoColumnBlock and prints the manure lines in column 1 of a two-column table. It then prints
 * a grid table: row 1 holds two three-column group headings, row 2 the route names and row 3 the
 * values.
 */
#include "reports/sections/predicted_excretion_block.h"

#include "reports/page_fit.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"
#include "reports/sections/long_section.h"
#include "reports/stored_results.h"

namespace zorv::sections {

PredictedExcretionTexts PredictedExcretionValues(const ReportContext& report, const AnimalGroupClass& g)
{
    const Simulation& sim = report.sim;
    const float mass = MassFactor(sim);
    const std::string rate = RateUnit(sim);
    auto output = [&](const char* label, float kgPerDay) {
        return LabelledValue(report, label, Times(kgPerDay, mass), "0.0", rate);
    };
    // Gram values are not unit-converted; they go to ValueOrNotApplicable with the "0" pattern.
    auto grams = [&](float value) { return ValueOrNotApplicable(report, value, "0"); };
    // The two float parts are added in double precision, then narrowed back to float.
    auto sum = [](float a, float b) { return static_cast<float>(static_cast<double>(a) + b); };

    PredictedExcretionTexts t;
    t.output = {output("Predicted Fecal Dry Matter :  ", g.FecalDryMatter),
                output("Predicted Urine Output :  ", g.TotalUrineOutput),
                output("Predicted Fecal Ouput :  ", g.TotalFecalOutput), "",
                output("Predicted Total Manure :  ", g.TotalManure)};
    // Beef breeds have no phosphorus split.
    const bool beef = g.BreedType == "Beef";
    // The phosphorus fecal and urinary values each add two stored results read at index 1. For
    // beef these two are not applicable, yet the phosphorus total, P_Manure, is still printed.
    t.nitrogenPhosphorus = {
        grams(g.Total_Fecal_N),
        grams(g.Total_Urinary_N),
        grams(g.Total_N_Excretion),
        beef ? kNotApplicable
             : grams(sum(StoredResultOrZero(g.MinFecal_x, 1), StoredResultOrZero(g.MinFeedFecal_x, 1))),
        beef ? kNotApplicable
             : grams(sum(StoredResultOrZero(g.MinUrinary_x, 1), StoredResultOrZero(g.MinExcessUrinary_x, 1))),
        grams(g.P_Manure),
    };
    return t;
}

void PredictedExcretionBlock(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    const SampleRow samples =
        OpenTwoColumnBlock(report, 13, "Predicted Excretion (per cow)", BreakSize::Body);
    const PredictedExcretionTexts t = PredictedExcretionValues(report, group);

    // Only column 1 is filled, so column 2 of every row prints empty.
    std::array<std::array<std::string, 2>, 5> output;
    for (std::size_t r = 0; r < output.size(); ++r)
        output[r][0] = t.output[r];
    WriteTwoColumnTable(doc, output, samples);
    WriteLineBreaks(doc, 1);

    doc.startTable();
    doc.setTableBorder(TableBorder::Grid);
    doc.setColumns(6);
    doc.setRows(3);
    doc.setCellText(1, 1, "Nitrogen Excretion (g/d)");
    doc.setColumnSpan(1, 1, 3);
    doc.setCellText(1, 4, "Phosphorus Excretion (g/d)");
    doc.setColumnSpan(1, 4, 3);
    const std::array<const char*, 6> routes{"Fecal", "Urinary", "Total", "Fecal", "Urinary", "Total"};
    for (int c = 1; c <= 6; ++c) {
        // Table columns run 1 to 6 while the arrays start at 0, hence the c - 1 index.
        doc.setCellText(2, c, routes[static_cast<std::size_t>(c - 1)]);
        doc.setCellText(3, c, t.nitrogenPhosphorus[static_cast<std::size_t>(c - 1)]);
    }
    // Six equal 35-blank samples give the six value columns equal widths within the page.
    SetColumnWidthsWithinPage(doc, SampleRow(6, Blanks(35)));
    doc.setAlignment(CellRange{1, 1, 3, 6}, kGridAlignment);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

} // namespace zorv::sections
