/*
 * Builds the Summary Report's requirements table as a grid of strings, then writes it.
 * SummaryRequirementsCells fills two heading rows, the row labels in column 1 and body rows 4 to
 * 11 from kBodyRows. ME and MP are read through FunctionValue, methionine and lysine (Level 2
 * only) through AminoAcidValue, and Ca, P and K through MineralValue. Each reader maps a body row
 * to one stored array and reads a missing element as 0. SummaryRequirementsTable fits the font to
 * a sample row before opening the table, then bolds headings and total rows and sets widths from
 * the same samples.
 */
#include "reports/sections/summary_requirements_table.h"

#include "core/mineral_balance_supply.h"
#include "reports/mineral_maintenance.h"
#include "reports/section_frame.h"
#include "reports/stored_results.h"

#include <array>

namespace zorv::sections {

namespace {

// Two heading rows, an empty spacer row 3 and eight body rows 4 to 11.
constexpr int kRequirementTableRows = 11;

// Rows 4 to 11 and the function index of the energy and protein arrays.
struct FunctionRequirementRow {
    int row;
    int function;
};
// Function 0 on rows 8 and 9 makes both show element 0 of the requirement array. On rows 10 and 11
// FunctionValue ignores the function and reads element 0 of the supply and balance arrays.
constexpr std::array<FunctionRequirementRow, 8> kBodyRows{{
    {4, 1},  // maintenance
    {5, 2},  // pregnancy
    {6, 3},  // lactation
    {7, 4},  // growth
    {8, 0},  // net required
    {9, 0},  // total required
    {10, 0}, // total supplied
    {11, 0}, // balance
}};

// Ca, P and K: nutrient indexes 0, 1 and 3.
constexpr std::array<int, 3> kMinerals{0, 1, 3};

SampleRow RequirementsSampleRow()
{
    // The widest row label plus 10 blanks, then seven 25-blank samples: eight samples, one per
    // Level 2 column.
    SampleRow samples{"Total Required" + Blanks(10)};
    for (int c = 0; c < 7; ++c)
        samples.push_back(Blanks(25));
    return samples;
}

float Sum(float a, float b)
{
    // The addition is done in double and rounded back to float once.
    return static_cast<float>(static_cast<double>(a) + b);
}

// ME (Mcal, shown × the energy factor) or MP of a body row: the requirement
// by function, then the total supply and the balance.
float FunctionValue(const SingleArray& required, const SingleArray& supplied, const SingleArray& balance,
                    int row, int function)
{
    switch (row) {
    case 10:
        return StoredResultOrZero(supplied, 0);
    case 11:
        return StoredResultOrZero(balance, 0);
    default:
        return StoredResultOrZero(required, function);
    }
}

float MineralValue(const AnimalGroupClass& g, int row, int n)
{
    switch (row) {
    case 4:
        return MineralMaintenance(g, n);
    case 5:
        return StoredResultOrZero(g.MinPregnancy_x, n);
    case 6:
        return StoredResultOrZero(g.MinLactation_x, n);
    case 7:
        return StoredResultOrZero(g.MinGrowth_x, n);
    case 8:
        return StoredResultOrZero(g.MinNetReq_x, n);
    case 9:
        return StoredResultOrZero(g.MinRequired_x, n);
    case 10:
        // Total supplied comes from MineralBalanceSupply(g) rather than from a stored field of the
        // group.
        return StoredResultOrZero(MineralBalanceSupply(g), n);
    default:
        return StoredResultOrZero(g.MinExcess_x, n);
    }
}

float AminoAcidValue(const AnimalGroupClass& g, int row, int a)
{
    switch (row) {
    case 4:
        return StoredResultOrZero(g.MPAA_x, a);
    case 5:
        return StoredResultOrZero(g.PPAA_x, a);
    case 6:
        return StoredResultOrZero(g.LPAA_x, a);
    case 7:
        return StoredResultOrZero(g.GPAA_x, a);
    case 8:
    // Net and total required both read AAReq_x, so rows 8 and 9 show the same amino acid figure.
    case 9:
        return StoredResultOrZero(g.AAReq_x, a);
    case 10:
        return StoredResultOrZero(g.AAA_x, a);
    default:
        // Balance is supplied minus required: 50 supplied and 45 required gives 5; with both
        // arrays missing it is 0.
        return Sum(StoredResultOrZero(g.AAA_x, a), -StoredResultOrZero(g.AAReq_x, a));
    }
}

} // namespace

std::vector<std::vector<std::string>>
SummaryRequirementsCells(const ReportContext& report, const AnimalGroupClass& group, float energyFactor)
{
    const bool levelOne = report.sim.LevelOne;
    const int columns = levelOne ? 6 : 8;
    // Every cell starts empty, which keeps row 3 a blank spacer and leaves the heading cell of
    // column 1 "".
    std::vector<std::vector<std::string>> cells(kRequirementTableRows, std::vector<std::string>(columns));
    auto cell = [&cells](int row, int column) -> std::string& { return cells[row - 1][column - 1]; };

    const std::vector<std::string> headings =
        levelOne ? std::vector<std::string>{"", "ME", "MP", "Ca", "P", "K"}
                 : std::vector<std::string>{"", "ME", "MP", "MET", "LYS", "Ca", "P", "K"};
    for (int c = 1; c <= columns; ++c) {
        cell(1, c) = headings[c - 1];
        // Row 2 gets "(g/d)" in every column first; the cells of column 1 and the ME column are
        // then overwritten below.
        cell(2, c) = "(g/d)";
    }
    cell(2, 1) = "Requirements";
    cell(2, 2) = report.sim.CalorieUnits ? "(Mcal/d)" : "(MJ/d)";

    cell(4, 1) = "Maintenance";
    cell(5, 1) = "Pregnancy";
    cell(6, 1) = "Lactation";
    cell(7, 1) = IsHeiferOrGrowing(group) ? "Allowable Growth" : "Growth";
    cell(8, 1) = "Net Required";
    cell(9, 1) = "Total Required";
    cell(10, 1) = "Total Supplied";
    cell(11, 1) = "Balance";

    const std::string& energyFormat = report.state.EnergyFormat;
    // At Level 1 the minerals sit in columns 4 to 6. At Level 2, methionine and lysine take
    // columns 4 and 5, which moves the minerals to 6 to 8.
    const int firstMineral = levelOne ? 4 : 6;
    for (const FunctionRequirementRow& r : kBodyRows) {
        // ME is multiplied by energyFactor and formatted with the report's energy pattern. MP, the
        // amino acids and the minerals use "0".
        cell(r.row, 2) = report.format(
            Times(FunctionValue(group.MEReq_x, group.MEAvail_x, group.MEDiff_x, r.row, r.function),
                  energyFactor),
            energyFormat);
        cell(r.row, 3) = report.format(
            FunctionValue(group.MPReq_x, group.MPAvail_x, group.MPDiff_x, r.row, r.function), "0");
        if (!levelOne)
            for (int a = 0; a < 2; ++a)
                cell(r.row, 4 + a) = report.format(AminoAcidValue(group, r.row, a), "0");
        for (std::size_t m = 0; m < kMinerals.size(); ++m)
            cell(r.row, firstMineral + static_cast<int>(m)) =
                report.format(MineralValue(group, r.row, kMinerals[m]), "0");
    }
    return cells;
}

void SummaryRequirementsTable(ReportContext& report, const AnimalGroupClass& group,
                              const SectionValues& values)
{
    ReportDocument& doc = report.doc;
    const SampleRow samples = RequirementsSampleRow();
    // The font is fitted before the table opens; the same samples set the widths before it closes.
    FitSamples(doc, samples);

    const auto cells = SummaryRequirementsCells(report, group, values.EnergyFactor);
    // Row 1's length is the column count, 6 or 8, used for the bold and alignment ranges.
    const int columns = static_cast<int>(cells.front().size());
    StartTableWithCells(doc, TableBorder::None, cells);
    // Bold covers both heading rows across all columns and the labels of rows 8 to 11 (net, total
    // required, total supplied, balance).
    doc.setCellBold(CellRange{1, 1, 2, columns}, true);
    doc.setCellBold(CellRange{8, 1, 11, 1}, true);
    doc.setAlignment(CellRange{1, 1, kRequirementTableRows, columns}, kGridAlignment);
    SetColumnWidthsFromSamples(doc, samples);
    doc.endTable();
}

} // namespace zorv::sections
