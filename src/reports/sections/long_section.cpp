/*
 * Helpers shared by the long-section blocks: values computed once per simulation, a guarded
 * division, labelled values, table writers that skip empty cells, the heading and width fit that
 * open a two-column block, animal-type tests and unit texts. OpenTwoColumnBlock returns the
 * samples that WriteTwoColumnTable later needs for its column widths, so a block calls them in
 * that order.
 */
#include "reports/sections/long_section.h"

#include "core/number_format.h"
#include "reports/report_texts.h"
#include "reports/section_frame.h"

#include <cmath>
#include <vector>

namespace zorv::sections {

SectionValues ComputeSectionValues(const Simulation& sim)
{
    SectionValues values;
    const std::string longest = LongestFeedName(sim.FeedsCollection);
    // With no feeds, LongestFeedName keeps its default and gets no blanks. Otherwise it is the
    // longest name plus five blanks.
    if (!sim.FeedsCollection.empty())
        values.LongestFeedName = longest + Blanks(5);
    values.SolutionLevelText = sim.LevelOne ? "  (Level One Solution - " : "  (Level Two Solution - ";
    values.SimulationTitle = TitleSimulationName(sim.SimulationName);
    values.EnergyFactor = EnergyFactor(sim);
    return values;
}

std::string ReportDate(const ReportContext& report)
{
    return report.dates.shortDate(report.dates.now());
}

// Example: Divided(3, 4, 100) gives 75. A zero denominator gives nullopt, as does a result that is
// infinite or NaN once narrowed to float, such as 1e39 / 1, which overflows.
std::optional<float> Divided(double numerator, double denominator, double scale)
{
    if (denominator == 0)
        return std::nullopt;
    const float result = static_cast<float>(numerator / denominator * scale);
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

std::string LabelledValue(const ReportContext& report, std::string_view label, std::optional<float> value,
                          std::string_view pattern, std::string_view unit)
{
    return std::string(label) + ValueOrNotApplicable(report, value, pattern, unit);
}

void StartTableWithCells(ReportDocument& doc, TableBorder border,
                         const std::vector<std::vector<std::string>>& cells)
{
    const int rows = static_cast<int>(cells.size());
    // The column count comes from the first row, so every row needs at least that many entries. No
    // rows gives a 0 × 0 table.
    const int columns = cells.empty() ? 0 : static_cast<int>(cells.front().size());
    // The table is left open: the caller sets widths and calls endTable.
    doc.startTable();
    doc.setTableBorder(border);
    doc.setRows(rows);
    doc.setColumns(columns);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            if (const std::string& text = cells[r - 1][c - 1]; !text.empty())
                doc.setCellText(r, c, text);
}

void WriteTwoColumnTable(ReportDocument& doc, std::span<const std::array<std::string, 2>> rows,
                         const SampleRow& samples)
{
    doc.startTable();
    doc.setColumns(2);
    doc.setRows(static_cast<int>(rows.size()));
    int r = 0;
    for (const auto& row : rows) {
        ++r;
        for (int c = 1; c <= 2; ++c)
            if (const std::string& text = row[static_cast<std::size_t>(c - 1)]; !text.empty())
                doc.setCellText(r, c, text);
    }
    // Border, row heights and column widths are set after the cells and before endTable closes the
    // table.
    doc.setTableBorder(TableBorder::None);
    SetRowsToLineHeight(doc);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

void WriteBlockHeading(ReportContext& report, std::string_view heading, BreakSize breakSize)
{
    // At body size the heading sits over one break. Otherwise the heading gets none, a single
    // break is written at 10 points, and the font returns to BodyFontSize.
    if (breakSize == BreakSize::Body) {
        WriteSubHeading(report, heading, 1, true);
        return;
    }
    WriteSubHeading(report, heading, 0, true);
    report.doc.setFontSize(10);
    WriteLineBreaks(report.doc, 1);
    report.doc.setFontSize(report.sim.BodyFontSize);
}

SampleRow OpenTwoColumnBlock(ReportContext& report, int lines, std::string_view heading, BreakSize breakSize)
{
    // Space is checked before the heading, so the heading counts toward the block's lines.
    CheckSpace(report.doc, lines, false);
    WriteBlockHeading(report, heading, breakSize);
    // Both columns get the same sample of 100 blanks; the fitted samples are returned for
    // WriteTwoColumnTable.
    SampleRow samples{Blanks(100), Blanks(100)};
    FitSamples(report.doc, samples);
    return samples;
}

bool IsLactating(const AnimalGroupClass& group)
{
    return group.AnimalType == kLactatingDairyCow || group.AnimalType == kLactatingBeefCow;
}

bool IsHeiferOrGrowing(const AnimalGroupClass& group)
{
    return group.AnimalType == kReplacementHeifer || group.AnimalType == kGrowingFinishing;
}

std::string RateUnit(const Simulation& sim)
{
    return sim.Metric ? " (kg/d)" : " (lb/d)";
}

std::string MassUnit(const Simulation& sim)
{
    return sim.Metric ? "kg" : "lb";
}

std::string EnergyRateUnit(const Simulation& sim)
{
    return sim.CalorieUnits ? " (Mcal/d)" : " (MJ/d)";
}

} // namespace zorv::sections
