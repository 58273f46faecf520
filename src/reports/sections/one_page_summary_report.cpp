/*
 * Writes one animal group's one-page summary. WriteOpening moves to the top of a page if needed
 * and prints the title. WriteAnimalInputs prints a heading and a borderless grid of the group's
 * inputs. OnePageSummaryReport runs these two inside Trapped, then the balances, performance and
 * diet-table blocks in that order, and passes all three the same OnePageValues.
 */
#include "reports/sections/one_page_summary_report.h"

#include "core/number_format.h"
#include "core/program_error.h"
#include "reports/page_fit.h"
#include "reports/section_frame.h"
#include "reports/sections/one_page_summary_blocks.h"

#include <vector>

namespace zorv {

using namespace sections;

namespace sections::one_page_summary {

using diet_sheets::CellTexts;

std::string TitleText(const ReportContext& report, const AnimalGroupClass& group)
{
    // The title joins the group name, the simulation name as TitleSimulationName gives it, and the
    // current date in short form. For a group named Heifers it reads "One Page Summary (Heifers,
    // <simulation>, <date>)".
    return "One Page Summary (" + group.Name + ", " + TitleSimulationName(report.sim.SimulationName) + ", " +
           report.dates.shortDate(report.dates.now()) + ")";
}

void WriteOpening(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    RestoreSavedOrientation(report);
    // The summary always begins at the top of a page.
    if (doc.currentY() > doc.marginTop())
        doc.freshPage();
    CheckSpace(doc, 40, true);
    doc.setBold(true);
    SetHeadingEmphasis(doc, false);
    // The title is four sizes above the body font, so a body size of 10 gives 14.
    doc.setFontSize(report.sim.BodyFontSize + 4);
    doc.paragraph(TitleText(report, group) + LineBreaks(1));
    // Only bold is reset here; the title font size stays in force until WriteBlockHeading sets
    // kHeadingSize.
    doc.setBold(false);
}

// Leaves the document at kTextSize with bold and heading emphasis off. This is why the table after
// each heading is written in plain text whatever the heading used.
void WriteBlockHeading(ReportContext& report, std::string_view heading)
{
    ReportDocument& doc = report.doc;
    doc.setFontSize(kHeadingSize);
    doc.setBold(true);
    SetHeadingEmphasis(doc, true);
    doc.paragraph(heading);
    doc.setBold(false);
    SetHeadingEmphasis(doc, false);
    doc.setFontSize(kTextSize);
    WriteLineBreaks(doc, 1);
}

// Builds the (row, column, text) cells of a six-row table that uses only columns 1, 3 and 5, so
// columns 2 and 4 stay empty as gaps. Weights and milk are multiplied by MassFactor. Temperatures
// are converted from Celsius only when the simulation is not metric.
CellTexts AnimalInputCells(const Simulation& sim, const AnimalGroupClass& group)
{
    // Plain number text: the system's separator, never the decimal comma.
    const NumberStyle style{sim.Regional, false};
    const auto number = [&style](float value, const char* pattern) { return FormatValue(value, pattern, style); };
    const float mass = MassFactor(sim);

    std::string breed;
    // Any other breeding system leaves the breed empty, so that cell reads "Breed:  " with nothing
    // after it.
    if (group.BreedingSystem == "Straightbred")
        breed = group.Breed;
    else if (group.BreedingSystem == "2-Way Cross")
        breed = group.DamBreed + " / " + group.SireBreed + " (D/S)";
    else if (group.BreedingSystem == "3-Way Cross")
        breed = group.SireBreed + " / " + group.GrandsireBreed + " / " + group.GranddamBreed + " (S/GS/GD)";

    // Dairy groups show CS5; every other breed type shows CS9.
    const float conditionScore = group.BreedType == "Dairy" ? group.CS5 : group.CS9;
    const float previousTemp = sim.Metric ? group.PrevTemp : CelsiusToFahrenheit(group.PrevTemp);
    const float currentTemp = sim.Metric ? group.Temp : CelsiusToFahrenheit(group.Temp);
    const std::string tempUnit = sim.Metric ? " \u00B0C" : " \u00B0F";

    return CellTexts{
        {1, 1, "Animal Type:  " + group.AnimalType},
        {2, 1, "Breed:  " + breed},
        {3, 1, "Age:  " + number(group.Age, "0") + " months"},
        {4, 1, "Shrunk Body Weight:  " + number(group.SBW * mass, "0") + (sim.Metric ? " kg" : " lb")},
        {5, 1, "Days Pregnant:  " + FormatValue(group.DaysPregnant, "0", style) + " days"},
        {6, 1, "Condition Score:  " + number(conditionScore, "0.00")},
        {1, 3, "Age at First Calving:  " + number(group.AgeAtFirstCalving, "0") + " months"},
        {2, 3, "Calving Interval:  " + number(group.CalvingInterval, "0") + " months"},
        {3, 3, "Milk Production:  " + number(group.MilkProduction * mass, "0") + (sim.Metric ? " kg/d" : " lb/d")},
        {4, 3, "Milk Fat:  " + number(group.MilkFat, "0.0") + " (%)"},
        {5, 3, "Milk True Protein:  " + number(group.MilkProtein, "0.0") + " (%)"},
        {6, 3, "Days In Milk:  " + FormatValue(group.DaysSinceCalving, "0", style) + " days"},
        {1, 5, "Previous Temp:  " + number(previousTemp, "0") + tempUnit},
        {2, 5, "Current Temp:  " + number(currentTemp, "0") + tempUnit},
        {3, 5, "Activity:  " + group.Activity},
    };
}

void WriteAnimalInputs(ReportContext& report, const AnimalGroupClass& group)
{
    ReportDocument& doc = report.doc;
    WriteBlockHeading(report, "Animal Inputs");
    // One sample per column: 95, 5, 75, 10 and 75 blanks, plus an empty trailing entry. The narrow
    // 5- and 10-blank samples keep the two gap columns thin.
    const SampleRow samples{Blanks(95), Blanks(5), Blanks(75), Blanks(10), Blanks(75), ""};
    FitSamples(doc, samples);
    doc.startTable();
    doc.setColumns(5);
    doc.setRows(6);
    diet_sheets::SetCellTexts(doc, AnimalInputCells(report.sim, group));
    doc.setTableBorder(TableBorder::None);
    // Widths come from the same samples that FitSamples checked against the page, so the fit and
    // the table agree.
    SetColumnWidthsFromSamples(doc, samples);
    SetRowsToLineHeight(doc);
    doc.endTable();
    WriteLineBreaks(doc, 3);
}

} // namespace sections::one_page_summary

void OnePageSummaryReport(ReportContext& report, const AnimalGroupClass& group)
{
    Trapped(kReportsModule, "OnePageSummaryReport", [&] {
        using namespace one_page_summary;
        // A fresh OnePageValues is made for each summary and handed to the three later blocks in
        // this order.
        OnePageValues values;
        WriteOpening(report, group);
        WriteAnimalInputs(report, group);
        WriteBalances(report, group, values);
        WritePerformance(report, group, values);
        WriteDietTable(report, group, values);
    });
}

} // namespace zorv
