/*
 * Builds the Summary Report's animal and environmental inputs table. SummaryInputsTexts converts
 * the group's inputs to display units and returns two equal-length text columns: masses are scaled
 * by the mass factor, and temperature and wind speed are converted when not metric.
 * SummaryInputsTable writes their non-empty texts side by side in a borderless two-column table,
 * then three line breaks. The row count depends on the group: 11 when lactating, 8 otherwise, and
 * the environment column fills only up to row 8.
 */
#include "reports/sections/summary_inputs_block.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/unit_factors.h"
#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/long_section.h"

namespace zorv::sections {

namespace {

// FormatValue of a number's plain text.
std::string FormatPlain(const ReportContext& report, float value, std::string_view pattern)
{
    // The value goes through PlainNumberText first, so the pattern and the simulation's number
    // style are applied to that text form rather than to the float.
    return FormatValue(PlainNumberText(value), pattern, report.sim.numberStyle());
}

} // namespace

InputsSummaryColumns SummaryInputsTexts(const ReportContext& report, const AnimalGroupClass& g)
{
    const Simulation& sim = report.sim;
    const bool metric = sim.Metric;
    const float massFactor = MassFactor(sim);
    const std::string weightUnit = metric ? " (kg)" : " (lb)";
    const std::string temperatureUnit = metric ? " deg C" : " deg F";
    // Temperatures are held in Celsius; only the non-metric case converts, through
    // CelsiusToFahrenheit, before one-decimal formatting.
    auto temperature = [&](float celsius) {
        return FormatPlain(report, metric ? celsius : CelsiusToFahrenheit(celsius), "0.0") + temperatureUnit;
    };

    InputsSummaryColumns out;
    // Lactating groups need rows 8 to 11 for milk, pregnancy, lactation number and days in milk.
    // Both vectors get the same size so the table loop can index them together.
    const int rows = IsLactating(g) ? 11 : 8;
    out.animal.resize(static_cast<std::size_t>(rows));
    out.environment.resize(static_cast<std::size_t>(rows));
    auto a = [&out](int row) -> std::string& { return out.animal[static_cast<std::size_t>(row - 1)]; };
    auto e = [&out](int row) -> std::string& { return out.environment[static_cast<std::size_t>(row - 1)]; };

    a(1) = "Summary of Animal Inputs";
    a(3) = "Animal Type :  " + g.AnimalType;
    a(4) = "Age :  " + PlainNumberText(g.Age) + " months";
    a(5) = "Shrunk Body Weight :  " + report.format(Times(g.SBW, massFactor), "0") + weightUnit;
    a(6) = "Mature Weight :  " + report.format(Times(g.MW, massFactor), "0") + weightUnit;
    // Dairy breeds show the 1-5 condition score (CS5); any other breed type shows the 1-9 score
    // (CS9).
    a(7) = g.BreedType == "Dairy" ? "Condition Score (1-5) :  " + FormatPlain(report, g.CS5, "0.0")
                                  : "Condition Score (1-9) :  " + FormatPlain(report, g.CS9, "0.0");
    if (IsLactating(g)) {
        a(8) = "Milk Production :  " + report.format(Times(g.MilkYield, massFactor), "0.0") + RateUnit(sim);
        a(9) = "Days Pregnant :  " + PlainNumberText(g.DaysPregnant);
        a(10) = "Lacatation Number :  " + PlainNumberText(g.LactationNumber);
        a(11) = "Days in Milk :  " + PlainNumberText(g.DaysSinceCalving);
    } else if (g.AnimalType == kDryCow || g.AnimalType == kReplacementHeifer) {
        a(8) = "Days Pregnant :  " + PlainNumberText(g.DaysPregnant);
    }

    e(1) = "Summary of Environmental Inputs";
    e(3) = "Previous Temperature :  " + temperature(g.PrevTemp);
    e(4) = "Current Temperature :  " + temperature(g.Temp);
    e(5) = "Humidity :  " + FormatPlain(report, g.RH, "0") + "%";
    // Non-metric wind speed is the stored value times kMphPerKph. The unit text starts with its
    // own space after the added " ", so number and unit are separated by two spaces.
    e(6) = "Wind Speed :  " + FormatPlain(report, Times(g.WindSpeed, metric ? 1.0f : kMphPerKph), "0.00") +
           " " + (metric ? " (kph)" : " (mph)");
    e(7) = "Coat Condition :  " + g.HairCoat;
    e(8) = "Housing Type :  " + g.Activity;
    return out;
}

void SummaryInputsTable(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    CheckSpace(doc, 12, false);
    const SampleRow samples{Blanks(85), Blanks(85), ""};
    const InputsSummaryColumns columns = SummaryInputsTexts(report, group);
    const int rows = static_cast<int>(columns.animal.size());
    doc.startTable();
    doc.setTableBorder(TableBorder::None);
    doc.setColumns(2);
    doc.setRows(rows);
    for (int r = 1; r <= rows; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        // Empty texts are not written, leaving row 2 and the environment rows past 8 as blank
        // cells.
        if (!columns.animal[i].empty())
            doc.setCellText(r, 1, columns.animal[i]);
        if (!columns.environment[i].empty())
            doc.setCellText(r, 2, columns.environment[i]);
    }
    SetCaptionRows(doc);
    SetColumnWidthsWithinPage(doc, samples);
    doc.endTable();
    // Three line breaks separate this table from the diet summary that follows it in the Summary
    // Report.
    WriteLineBreaks(doc, 3);
}

} // namespace zorv::sections
