/*
 * Builds the "Ration Nutrients Supplied and Required" table as a 9 × 7 grid of strings and writes
 * it into the report document. NutrientsSuppliedCells fills in the headings, the units, the row
 * labels and the formatted ME and MP values from the group's stored arrays. NutrientsSuppliedTable
 * sets the section's EnergyFactor first and passes that same factor to the cell builder. It then
 * writes the grid, merges the unit cells and sizes the columns from sample texts. ME values are
 * multiplied by the energy factor, while MP values are printed in g/d exactly as stored.
 */
#include "reports/sections/nutrients_supplied_table.h"

#include "reports/section_frame.h"
#include "reports/stored_results.h"

namespace zorv::sections {

namespace {

constexpr int kSuppliedTableRows = 9;
constexpr int kSuppliedTableColumns = 7;

} // namespace

std::vector<std::vector<std::string>> NutrientsSuppliedCells(const ReportContext& report,
                                                             const AnimalGroupClass& g, float energyFactor)
{
    std::vector<std::vector<std::string>> cells(kSuppliedTableRows,
                                                std::vector<std::string>(kSuppliedTableColumns));
    // Translates the table's 1-based (row, column) into the 0-based vectors, so cell(1, 1) is
    // cells[0][0]; rows above 9 or columns above 7 fall outside the grid.
    auto cell = [&cells](int row, int column) -> std::string& { return cells[row - 1][column - 1]; };

    const std::vector<const char*> headings{
        "", "ME Available", "ME Required", "ME Balance", "MP Available", "MP Required", "MP Balance"};
    for (int c = 1; c <= kSuppliedTableColumns; ++c)
        cell(1, c) = headings[c - 1];
    // This unit sits in column 2 only, and the span set on row 2 stretches it over all three ME
    // columns; the "(g/d)" in column 5 stretches over the MP columns the same way.
    cell(2, 2) = report.sim.CalorieUnits ? "(Mcal/d)" : "(MJ/d)";
    cell(2, 5) = "(g/d)";

    cell(3, 1) = "Total";
    cell(4, 1) = "Percent Difference";
    cell(5, 1) = "Maintenance";
    cell(6, 1) = "Pregnancy";
    cell(7, 1) = "Lactation";
    cell(8, 1) = IsHeiferOrGrowing(g) ? "Allowable Gain" : "Gain";
    cell(9, 1) = "Reserves";

    const std::string& energyFormat = report.state.EnergyFormat;
    // Row 4 is skipped because its only values are the two percentages written after the loop, so
    // its ME and MP Available and Required cells stay empty.
    for (int row = 3; row <= kSuppliedTableRows; ++row) {
        if (row == 4)
            continue;
        // Maps the row to the stored index: the Total row reads index 0 and rows 5 to 9 read
        // indices 1 to 5. For example, Maintenance in row 5 reads index 1 and Reserves in row 9
        // reads index 5.
        const int i = row == 3 ? 0 : row - 4;
        cell(row, 2) = report.format(Times(StoredResultOrZero(g.MEAvail_x, i), energyFactor), energyFormat);
        cell(row, 3) = report.format(Times(StoredResultOrZero(g.MEReq_x, i), energyFactor), energyFormat);
        cell(row, 4) = report.format(Times(StoredResultOrZero(g.MEDiff_x, i), energyFactor), energyFormat);
        cell(row, 5) = report.format(StoredResultOrZero(g.MPAvail_x, i), "0");
        cell(row, 6) = report.format(StoredResultOrZero(g.MPReq_x, i), "0");
        cell(row, 7) = report.format(StoredResultOrZero(g.MPDiff_x, i), "0");
    }
    // The percent differences go under the two Balance columns, in the otherwise empty Percent
    // Difference row.
    cell(4, 4) = report.format(g.perMEDiffTotal, "0.00") + "%";
    cell(4, 7) = report.format(g.perMPDiffTotal, "0") + "%";
    return cells;
}

void NutrientsSuppliedTable(ReportContext& report, const AnimalGroupClass& group, SectionValues& values)
{
    ReportDocument& doc = report.doc;
    WriteSubHeading(report, "Ration Nutrients Supplied and Required", 1);
    // Column widths come from these sample texts; the first is the longest row label plus four
    // blanks.
    const SampleRow samples{"Percent Difference" + Blanks(4),
                            "ME Available  ",
                            "ME Required  ",
                            "ME Balance  ",
                            "MP Available  ",
                            "MP Required  ",
                            "MP Balance  "};
    FitSamples(doc, samples);
    // This must be set before the cells are built, because the ME values are scaled by it, and the
    // value stays in the section's values for later use.
    values.EnergyFactor = EnergyFactor(report.sim);
    const auto cells = NutrientsSuppliedCells(report, group, values.EnergyFactor);
    StartTableWithCells(doc, TableBorder::Grid, cells);
    doc.setColumnSpan(2, 2, 3);
    doc.setColumnSpan(2, 5, 3);
    doc.setAlignment(CellRange{1, 1, kSuppliedTableRows, kSuppliedTableColumns}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

} // namespace zorv::sections
